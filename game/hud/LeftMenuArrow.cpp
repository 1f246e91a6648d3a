#include "game/hud/LeftMenuArrow.h"

#include <nlohmann/json.hpp>

const char* LeftMenuArrow::TriggerName(EArrowPosition position) {
    switch (position) {
        case EArrowPosition::Top: return "Top";
        case EArrowPosition::MidTop: return "MidTop";
        case EArrowPosition::MidDown: return "MidDown";
        case EArrowPosition::Down: return "Down";
    }
    return "Top";
}

void LeftMenuArrow::Refresh(EArrowPosition position) {
    currentPosition = position;
    if (_animator) _animator->SetTrigger(TriggerName(position));
}

void LeftMenuArrow::DumpState(nlohmann::json& out) const { out["currentPosition"] = TriggerName(currentPosition); }
