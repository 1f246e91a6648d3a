#pragma once
// The two profile cards of the fight setup screens: the player's (wins, rank, the active team,
// its stats, the deck and team buttons, the team switch) and the opponent's (portrait, name,
// wins, rank, the boss marks, its team and stats).
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bugs/FightStats.h"
#include "game/tournament/OpponentDataObject.h"

class BugFightSetupDisplayOpponent;
class BugFightSetupDisplayPlayer;
class FightSetupTeamActions;

// The three stat read-outs of a card.
struct FightSetupStats {
    engine::Ref<engine::Text> strength, defense, energy;
    void Show(const FightStats& stats);
};

class FightSetupProfileCardPlayer : public engine::Component {
public:
    // Set in the screen.
    engine::Ref<engine::Text> _winsText;
    engine::Ref<engine::Text> _rankText;
    std::vector<engine::Ref<BugFightSetupDisplayPlayer>> _bugDisplays;
    FightSetupStats _stats;
    engine::Ref<engine::Button> _cardsButton;
    engine::Ref<FightSetupTeamActions> _teamActions;

    void Initialize();
    void Refresh();
    // The team button and the empty slots' add buttons: to the collection.
    void OnChangeTeamClicked();

};

class FightSetupProfileCardOpponent : public engine::Component {
public:
    // Set in the screen.
    engine::Ref<engine::Image> _profilePicture;
    engine::Ref<engine::Text> _nameText;
    engine::Ref<engine::Text> _winsText;
    engine::Ref<engine::Text> _rankText;
    engine::Ref<engine::GameObject> _bossBackground;
    engine::Ref<engine::GameObject> _bossLightnings;
    std::vector<engine::Ref<BugFightSetupDisplayOpponent>> _bugDisplays;
    FightSetupStats _stats;

    void Initialize(const OpponentDataObject* opponent);
    const std::vector<BugDataPtr>& FightTeam() const { return _fightTeam; }
    const OpponentDataObject* Data() const { return _data; }


private:
    std::vector<BugDataPtr> _fightTeam;
    const OpponentDataObject* _data = nullptr;
};

// "wins: {n}" and "rank: #{n}" as both cards write them.
std::string FightSetupWinsText(int wins);
std::string FightSetupRankText(int rank);
