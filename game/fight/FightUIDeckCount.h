#pragma once
// One side's draw-pile size on the fight's head-up display, as a plain number.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class FightUIDeckCount : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Text> _text;
    bool _isPlayer = true;

    // Shows the side's deck count; the label is only rebuilt when the number changed.
    void Refresh();
    void ResetShown() { _shown = -1; }

    void DumpState(nlohmann::json& out) const override;

private:
    int _shown = -1;
};
