/*
 * Opens and closes a two-team drop-down and makes the team picked there the active one. A toggle
 * going on sets the team in CollectionManager, then both setup managers refresh, since they show
 * the same team. While the list is open, Update closes it on a press outside its rectangle.
 */
#include "game/fightsetup/FightSetupTeamActions.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/collection/CollectionManager.h"
#include "game/fightsetup/FightSeasonSetupUIManager.h"
#include "game/fightsetup/FightSetupUIManager.h"

void FightSetupTeamActions::Initialize() {
    SetOpen(false);
    const bool team1 = CollectionManager::IsFightTeam1();
    if (_toggleTeam1) _toggleTeam1->SetIsOnWithoutNotify(team1);
    if (_toggleTeam2) _toggleTeam2->SetIsOnWithoutNotify(!team1);
}

void FightSetupTeamActions::SetOpen(bool open) {
    _isOpen = open;
    if (_animator) _animator->SetBool("Open", open);
}

void FightSetupTeamActions::OnSwitchClicked() {
    SetOpen(!_isOpen);
    _openedFrame = engine::Time::frameCount();
}

void FightSetupTeamActions::Close() { SetOpen(false); }

void FightSetupTeamActions::Update() {
    // The press that opened it is not one outside it.
    if (!_isOpen || engine::Time::frameCount() == _openedFrame) return;
    if (!engine::Input::GetMouseButtonDown(0)) return;
    if (_dropdownRect && _dropdownRect->ContainsScreenPoint(engine::Input::mousePosition())) return;
    SetOpen(false);
}

namespace {
void ChooseTeam(bool team1) {
    // Picking the team that is already active sets nothing, but the screens are still refreshed.
    if (CollectionManager::IsFightTeam1() != team1) CollectionManager::SetFightTeam(team1);
    FightSetupUIManager::Refresh();
    FightSeasonSetupUIManager::Refresh();
}
}  // namespace

void FightSetupTeamActions::OnTeam1Toggled(bool on) {
    // Only a toggle going on picks a team, so the other one going off changes nothing.
    if (on) ChooseTeam(true);
}

void FightSetupTeamActions::OnTeam2Toggled(bool on) {
    if (on) ChooseTeam(false);
}
