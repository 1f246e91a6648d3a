#include "game/fightsetup/FightModeUIManager.h"

#include "engine/core/GameObject.h"
#include "game/hud/TableHUDManager.h"

void FightModeUIManager::Awake() {
    TableScreen::Awake();
    _instance = this;
}

void FightModeUIManager::Open() {
    if (FightModeUIManager* self = Instance()) self->gameObject().SetActive(true);
}

void FightModeUIManager::Close() {
    if (FightModeUIManager* self = Instance()) self->gameObject().SetActive(false);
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
    TableHUDManager::ActiveHudLayer(true);
    TableHUDManager::MoveToMap();
}
