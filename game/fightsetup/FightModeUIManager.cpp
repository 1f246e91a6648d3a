/*
 * Shows and hides the fight mode chooser, whose instance is recorded in Awake, and turns its
 * buttons into a fight mode plus a table move. Each button sets the mode first, so it is already
 * in place when the move runs.
 */
#include "game/fightsetup/FightModeUIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/hud/TableHUDManager.h"

namespace {
struct State {
    engine::Ref<FightModeUIManager> instance;
};

State& S() {
    static State state;
    return state;
}
}  // namespace

FightModeUIManager* FightModeUIManager::Instance() { return S().instance.Get(); }

void FightModeUIManager::Awake() {
    TableScreen::Awake();
    S().instance = this;
}

void FightModeUIManager::Open() {
    With([](auto& self) { self.gameObject().SetActive(true); });
}

void FightModeUIManager::Close() {
    With([](auto& self) { self.gameObject().SetActive(false); });
}

void FightModeUIManager::OnNormalModeClicked() {
    TableHUDManager::SetFightMode(EFightMode::Normal);
    TableHUDManager::MoveToFightSetup();
}

void FightModeUIManager::OnSeasonModeClicked() {
    TableHUDManager::SetFightMode(EFightMode::Season);
    TableHUDManager::MoveToFightSetup();
}

void FightModeUIManager::OnExitFightClicked() {
    TableHUDManager::SetFightMode(EFightMode::None);
    // Leaving for the map also switches the HUD layer on; the two mode choices make no such call.
    TableHUDManager::ActiveHudLayer(true);
    TableHUDManager::MoveToMap();
}
