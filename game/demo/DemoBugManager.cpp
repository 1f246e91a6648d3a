/*
 * Connects the demo-import panel's buttons to the import rules: each click is passed on, and the
 * panel is redrawn or animated when the rules report that something happened. Refresh reads its
 * values from the rules object again each time, so the panel holds no copy of the index or
 * selection that could go stale.
 */
#include "game/demo/DemoBugManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Transform.h"

void DemoBugManager::Initialize() { _import.Initialize(); }

void DemoBugManager::CheckDemoSave() {
    if (!_import.CheckDemoSave()) return;
    Refresh();
    Trigger(ANIMATOR_TRIGGER_OPEN);
}

void DemoBugManager::OnButtonLeftClicked() {
    if (_import.MoveLeft()) Refresh();
}

void DemoBugManager::OnButtonRightClicked() {
    if (_import.MoveRight()) Refresh();
}

void DemoBugManager::OnButtonOkClicked() {
    if (_import.SelectBug()) Trigger(ANIMATOR_TRIGGER_CLOSE);
}

void DemoBugManager::Refresh() {
    if (engine::Transform* holder = _bugHolder.Get()) {
        // Counts down so that the indexes still to visit stay valid even if a child leaves the
        // list as it is destroyed.
        for (int i = holder->childCount() - 1; i >= 0; --i) engine::Destroy(&holder->GetChild(i)->gameObject());
        const BugDataPtr& bug = _import.CurrentBugData();
        const BugDataObjectPtr species = bug ? bug->DataObject() : nullptr;
        if (species && species->UITemplate()) species->UITemplate()(bug, holder);
    }
    if (auto* text = _nameText.Get()) text->SetText(_import.NameText());
    if (auto* text = _sizeText.Get()) text->SetText(_import.SizeText());
    if (auto* star = _favoriteStar.Get()) star->SetActive(_import.ShowFavoriteStar());
    if (auto* star = _shinyStar.Get()) star->SetActive(_import.ShowShinyStar());
    // With 3 bugs at index 0 the left arrow is hidden and the right one shown (0 < 2); with a
    // single bug both are hidden.
    if (auto* button = _buttonLeft.Get()) button->SetActive(_import.ShowLeftButton());
    if (auto* button = _buttonRight.Get()) button->SetActive(_import.ShowRightButton());
}

void DemoBugManager::Trigger(const char* name) {
    if (auto* animator = _animator.Get()) animator->SetTrigger(name);
}

void DemoBugManager::DumpState(nlohmann::json& out) const {
    out["bugs"] = _import.BugCount();
    out["index"] = _import.BugIndex();
    out["hasSelectedBug"] = _import.HasSelectedBug();
}
