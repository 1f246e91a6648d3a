/*
 * Draws the push timer on the pushing side's icon and empties the other one.
 */
#include "game/fight/FightUIPusherIcons.h"

#include "engine/core/GameObject.h"
#include "game/fight/FightManager.h"

void FightUIPusherIcons::Refresh() {
    const bool ongoing = FightManager::IsFightOngoing();
    const bool left = FightManager::IsPusherLeft();
    const float ratio = FightManager::PusherTimerRatio();
    if (_leftIcon) _leftIcon->SetFillAmount(ongoing && left ? ratio : 0.0f);
    if (_rightIcon) _rightIcon->SetFillAmount(ongoing && !left ? ratio : 0.0f);
    // Outside a fight both icons are empty, but the push and hold pictures stay as they were.
    if (!ongoing) return;
    // SetActive is called only on a real change, as this runs every frame.
    if (_pushImage && _pushImage->activeSelf() != left) _pushImage->SetActive(left);
    if (_holdImage && _holdImage->activeSelf() == left) _holdImage->SetActive(!left);
}

void FightUIPusherIcons::OnPusherChanged() {
    Refresh();
    if (_animator) _animator->SetTrigger(TRIGGER_CHANGE);
}
