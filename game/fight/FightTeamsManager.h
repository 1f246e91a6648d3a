#pragma once
// The two teams of the fight scene: their figures on the line, which follow the scene's fight
// (FightSim moves the teams, keeps their contact and ends the fight).
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"
#include "game/fight/FightTeam.h"

class FightTeamsManager : public Singleton<FightTeamsManager> {
public:
    // Set in the scene.
    engine::Ref<FightTeam> _leftTeam;
    engine::Ref<FightTeam> _rightTeam;

    static FightTeam* PlayerTeam();
    static FightTeam* OpponentTeam();
    static FightTeam* Team(bool isLeftTeam) { return isLeftTeam ? PlayerTeam() : OpponentTeam(); }
    // Contact is exact equality of the two positions.
    static bool AreTeamsInContact();
    static FightTeam* PusherTeam();
    static FightTeam* DefenderTeam();
    static void Initialize();

    // Each team's figure follows the fight: its place on the line and its bugs' animations.
    static void StepTeams(float dt);

    void DumpState(nlohmann::json& out) const override;
};
