/*
 * Gives access to the two teams, the player's on the left and the opponent's on the right, and
 * passes set-up and stepping on to them. The fight itself decides contact and pusher; either team
 * can be null, so callers test for it.
 */
#include "game/fight/FightTeamsManager.h"

#include <nlohmann/json.hpp>

#include "game/collection/CollectionManager.h"
#include "game/fight/FightManager.h"
#include "game/flow/GlobalData.h"
#include "game/tournament/OpponentDataObject.h"

FightTeam* FightTeamsManager::PlayerTeam() {
    return Read([](const auto& self) { return self._leftTeam.Get(); }, static_cast<FightTeam*>(nullptr));
}

FightTeam* FightTeamsManager::OpponentTeam() {
    return Read([](const auto& self) { return self._rightTeam.Get(); }, static_cast<FightTeam*>(nullptr));
}

bool FightTeamsManager::AreTeamsInContact() {
    const FightSim* sim = FightManager::Sim();
    // False without a fight or with a team missing, and FightTeam::Step then treats the teams as
    // apart.
    return sim && PlayerTeam() && OpponentTeam() && sim->AreTeamsInContact();
}

FightTeam* FightTeamsManager::PusherTeam() { return FightManager::IsPusherLeft() ? PlayerTeam() : OpponentTeam(); }
FightTeam* FightTeamsManager::DefenderTeam() { return FightManager::IsPusherLeft() ? OpponentTeam() : PlayerTeam(); }

void FightTeamsManager::Initialize() {
    FightTeam* left = PlayerTeam();
    FightTeam* right = OpponentTeam();
    // Both teams are filled or neither is.
    if (!left || !right) return;
    left->Initialize(CollectionManager::FightTeam());
    const auto& opponent = GlobalData::OpponentDataObject();
    // Without an opponent the list is empty, and initialising with it still clears the figures of
    // an earlier fight.
    const std::vector<BugDataPtr> opponentTeam = opponent ? opponent->FightTeam() : std::vector<BugDataPtr>{};
    right->Initialize(opponentTeam);
}

void FightTeamsManager::StepTeams(float dt) {
    if (FightTeam* left = PlayerTeam()) left->Step(dt);
    if (FightTeam* right = OpponentTeam()) right->Step(dt);
}

void FightTeamsManager::DumpState(nlohmann::json& out) const {
    out["inContact"] = AreTeamsInContact();
    if (_leftTeam) out["left"] = _leftTeam->FightPosition();
    if (_rightTeam) out["right"] = _rightTeam->FightPosition();
}
