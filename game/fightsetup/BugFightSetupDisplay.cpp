/*
 * Fills one team slot of a fight setup screen from a bug, or switches the bug's group off when
 * there is none. Refresh stores the bug before it draws, and the player's variant runs that base
 * pass first, then shows its empty group for a missing bug. A later click acts on the bug stored
 * by the last Refresh.
 */
#include "game/fightsetup/BugFightSetupDisplay.h"

#include "engine/core/GameObject.h"
#include "game/art/ArtParams.h"
#include "game/fightsetup/FightSetupUIManager.h"
#include "game/hud/TableHUDManager.h"
#include "game/uikit/UIKit.h"

int BugFightSetupDisplay::ShinyMarks(const BugData* bug) {
    return bug && bug->IsShiny() ? bug->ShinyLevel() + 1 : 0;
}

void BugFightSetupDisplay::Refresh(const BugDataPtr& bug) {
    _bug = bug;
    if (_bugGroup) _bugGroup->SetActive(static_cast<bool>(bug));
    if (!bug) return;
    if (_pictureHolder) {
        // Counts down so the remaining indices stay valid even if a destroyed child leaves the
        // list at once.
        for (int i = _pictureHolder->childCount() - 1; i >= 0; --i) engine::Destroy(&_pictureHolder->GetChild(i)->gameObject());
        auto* rect = dynamic_cast<engine::RectTransform*>(_pictureHolder.Get());
        const engine::Vec2 size = rect ? rect->sizeDelta() : engine::Vec2{200, 200};
        engine::Image* picture =
            UIKit::Picture("Picture", *_pictureHolder, {0, 0}, size, ArtParams::GetBugSprite(bug.get()));
        picture->preserveAspect = true;
        picture->raycastTarget = false;
    }
    if (_nameText) _nameText->SetText(bug->DisplayName());
    if (_levelText) _levelText->SetText(UIKit::Format("ui_level_value", {std::to_string(bug->Level())}));
    const int marks = ShinyMarks(bug.get());
    // Mark k needs k + 1 marks: shiny level 1 earns 2, so marks 0 and 1 light and mark 2 stays
    // off.
    for (std::size_t k = 0; k < _shinyMarks.size(); ++k)
        if (_shinyMarks[k]) _shinyMarks[k]->SetActive(marks >= static_cast<int>(k) + 1);
}

void BugFightSetupDisplayPlayer::Refresh(const BugDataPtr& bug) {
    BugFightSetupDisplay::Refresh(bug);
    if (_emptyGroup) _emptyGroup->SetActive(!bug);
}

void BugFightSetupDisplayPlayer::OnClicked() {
    if (_bug) FightSetupUIManager::OpenBugPanel(_bug);
}

void BugFightSetupDisplayPlayer::OnAddClicked() { TableHUDManager::MoveToCollection(); }
