/*
 * Remembers the active menu button's name and passes it unchanged to the animator as trigger.
 */
#include "game/hud/LeftMenuArrow.h"

#include <nlohmann/json.hpp>

void LeftMenuArrow::Refresh(const std::string& button) {
    currentButton = button;
    if (_animator) _animator->SetTrigger(button);
}

void LeftMenuArrow::DumpState(nlohmann::json& out) const { out["currentPosition"] = currentButton; }
