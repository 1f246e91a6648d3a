#pragma once
// The two teams of the fight: contact, movement with and without contact, and the end check.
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

    // One fight frame of the pair: walking or pushing (unless paused), contact, the end check.
    static void Step(float dt);
    // One fight frame of each team: its knockback slide and its bugs' animations.
    static void StepTeams(float dt);
    static void MoveTeams(float dt);
    static void CheckEndOfFight();

    void DumpState(nlohmann::json& out) const override;

private:
    static void MoveWithContact(float dt);
    static void MoveWithoutContact(float dt);
    bool _areTeamsInContact = false;
};
