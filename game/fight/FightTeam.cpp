/*
 * Builds the figures of one side and keeps them where the fight has the team. Position and current
 * stats are asked from the running fight each time, not stored; without one the position is 0 and
 * the stats are the clamped base stats. Changes go into the fight through FightManager::Change,
 * and Step copies the outcome back to the scene.
 */
#include "game/fight/FightTeam.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/bugs/BugsManager.h"
#include "game/fight/Bug.h"
#include "game/fight/FightBugFigure.h"
#include "game/fight/FightManager.h"
#include "game/fight/FightParams.h"
#include "game/fight/FightTeamsManager.h"

std::int32_t FightTeam::GetModifiedStat(std::int32_t base, int level) { return FightParams::ModifiedStat(base, level); }

float FightTeam::FightPosition() const {
    const FightSim* sim = FightManager::Sim();
    return sim ? sim->Position(_isLeftTeam) : 0.0f;
}

FightStats FightTeam::Stats() const {
    if (const FightSim* sim = FightManager::Sim()) return sim->Stats(_isLeftTeam);
    return _baseStats.Clamped();
}

void FightTeam::ClearBugs() {
    for (const auto& bug : _bugs)
        if (bug) engine::Destroy(&bug->gameObject());
    _bugs.clear();
    _bugDatas.clear();
}

void FightTeam::Initialize(const std::vector<BugDataPtr>& team) {
    ClearBugs();
    _baseStats = {};
    for (std::size_t i = 0; i < team.size(); ++i) {
        const BugDataPtr& data = team[i];
        // A null entry leaves its holder empty: for {A, null, B}, B stands in the third holder but
        // is index 1 in Bugs().
        if (!data) continue;
        if (i >= _bugHolders.size() || !_bugHolders[i]) {
            engine::Log::Error("FightTeam: 队伍虫子数量超过虫子位置数量 " + std::to_string(team.size()));
            // Stops the whole loop, so later bugs get no figure and add nothing to the base stats.
            break;
        }
        engine::Transform* holder = _bugHolders[i].Get();
        engine::GameObject* figure = BugsManager::InstantiateBug(data, holder);
        if (!figure) figure = FightBugFigure::Build(data, holder, !_isLeftTeam);
        Bug* bug = figure->GetComponentInChildren<Bug>(true);
        // A prefab may bring its own Bug; one added here must be initialised before its offset is
        // read below.
        if (!bug) {
            bug = figure->AddComponent<Bug>();
            bug->Initialize(data);
        }
        figure->transform().localPosition = bug->FightPositionOffset();
        bug->SetSpritesLayer(static_cast<int>(i) + 1);
        _bugs.emplace_back(bug);
        _bugDatas.push_back(data);
        _baseStats = _baseStats + data->FightStats();
    }
}

void FightTeam::MoveToPosition(float position) {
    FightManager::Change([&](FightSim& sim) { sim.SetPosition(_isLeftTeam, position); });
    // Shows the new place at once instead of at the next step.
    Step(0);
}

void FightTeam::Knockback(float distance) {
    FightManager::Change([&](FightSim& sim) { sim.Knockback(_isLeftTeam, distance); });
}

void FightTeam::Step(float) {
    engine::Vec3 p = transform().localPosition;
    // Position 0.5 with a radius of 6 gives x = 3; y and z keep their values.
    p.x = FightPosition() * FightParams::ArenaRadius();
    transform().localPosition = p;
    const bool inContact = FightTeamsManager::AreTeamsInContact();
    const bool isPusher = FightManager::IsPusherLeft() == _isLeftTeam;
    // Apart, both teams push; in contact only the pusher does, and the other side gets the
    // opposite flags.
    const bool push = !inContact || isPusher;
    for (const auto& bug : _bugs)
        if (bug) bug->RefreshAnimation(push, !push);
}

void FightTeam::DumpState(nlohmann::json& out) const {
    const FightStats s = Stats();
    out["isLeftTeam"] = _isLeftTeam;
    out["fightPosition"] = FightPosition();
    out["bugs"] = _bugs.size();
    out["stats"] = {s.Strength, s.Defense, s.Energy};
}
