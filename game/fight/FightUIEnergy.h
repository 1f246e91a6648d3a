#pragma once
// One side's energy on the fight's head-up display: a plain number, "Use" when the player spends
// or gains energy through a card, "No" when a tapped card is too dear.
#include <climits>

#include "engine/core/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class FightUIEnergy : public engine::Component {
public:
    static constexpr std::string_view TRIGGER_USE = "Use";
    static constexpr std::string_view TRIGGER_NO = "No";

    // Set in the scene.
    engine::Ref<engine::Text> _text;
    bool _isPlayer = true;
    engine::Ref<engine::Animator> _animator;

    // Shows the side's energy; the label is only rebuilt when the number changed.
    void Refresh(bool playUseAnimation);
    void PlayNotEnough();
    // Forget what is shown, so the next Refresh writes the label again (a new fight).
    void ResetShown() { _shown = kNothingShown; }
    int NotEnoughCount() const { return _notEnough; }

    void DumpState(nlohmann::json& out) const override;

private:
    static constexpr int kNothingShown = INT_MIN;
    int _shown = kNothingShown;
    int _notEnough = 0;
};
