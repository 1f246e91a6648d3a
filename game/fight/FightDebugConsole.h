#pragma once
// A read-out for trying fights: both teams' current strength, defence and energy, modifiers
// included. The label is rebuilt only when a number changed.
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/bugs/FightStats.h"

class FightDebugConsole : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Text> _text;

    // "TEAM 1\nSTR: 10\nDEF: 8\nNRG: 14\n\nTEAM 2\n..." for the left and the right team.
    static std::string Format(const FightStats& left, const FightStats& right);


protected:
    void Update() override;

private:
    std::optional<FightStats> _shownLeft, _shownRight;
};
