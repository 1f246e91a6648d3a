/*
 * Keeps two toggles and the global game speed in step, reading the speed to show it and writing it
 * when a toggle goes on.
 */
#include "game/fight/SpeedButtonsController.h"

#include "game/player/TimeManager.h"

void SpeedButtonsController::RefreshTogglesStatus() {
    const EGameSpeedName current = TimeManager::GetCurrentSpeedName();
    // A speed other than these two leaves both toggles as they are.
    if (current == EGameSpeedName::Paused && _pauseToggle) _pauseToggle->SetIsOnWithoutNotify(true);
    if (current == EGameSpeedName::Normal && _normalToggle) _normalToggle->SetIsOnWithoutNotify(true);
}

void SpeedButtonsController::OnPauseToggleValueChanged(bool isOn) {
    if (isOn) TimeManager::ChangeTimeSpeed(EGameSpeedName::Paused);
}

void SpeedButtonsController::OnNormalToggleValueChanged(bool isOn) {
    if (isOn) TimeManager::ChangeTimeSpeed(EGameSpeedName::Normal);
}
