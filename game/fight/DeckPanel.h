#pragma once
// The panel of the fight setup screens that lists the cards a team brings: one row per bug.
#include <vector>

#include "engine/core/Animator.h"
#include "engine/core/Ref.h"
#include "game/bugs/BugData.h"

class BugCardsDisplay;

class DeckPanel : public engine::Component {
public:
    static constexpr std::string_view TRIGGER_OPEN = "Open";
    static constexpr std::string_view TRIGGER_CLOSE = "Close";

    // Set in the screen.
    std::vector<engine::Ref<BugCardsDisplay>> _bugCardsDisplays;
    engine::Ref<engine::Animator> _animator;

    void Initialize();
    // Row i shows bug i; rows past the last bug are hidden.
    void Refresh(const std::vector<BugDataPtr>& bugs);
    void Open();
    void Close();
    void OnCloseButtonClicked() { Close(); }

};
