#include "game/fight/FightTeam.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/achievements/AchievementsManager.h"
#include "game/bugs/BugsManager.h"
#include "game/fight/Bug.h"
#include "game/fight/FightBugFigure.h"
#include "game/fight/FightManager.h"
#include "game/fight/FightModifiersManager.h"
#include "game/fight/FightOpponentCardsManager.h"
#include "game/fight/FightParams.h"
#include "game/fight/FightPlayerCardsManager.h"
#include "game/fight/FightTeamsManager.h"

std::int32_t FightTeam::GetModifiedStat(std::int32_t base, int level) {
    const float m = FightParams::StatsModifierMultiplier();
    const float factor = level >= 0 ? 1.0f + m * static_cast<float>(level)
                                    : std::pow(1.0f + m, static_cast<float>(level));
    return static_cast<std::int32_t>(std::nearbyint(static_cast<float>(base) * factor));
}

FightStats FightTeam::Stats() const {
    const FightStats levels = FightModifiersManager::GetStatsModifiers(_isLeftTeam);
    FightStats s{GetModifiedStat(_baseStats.Strength, levels.Strength), GetModifiedStat(_baseStats.Defense, levels.Defense),
                 GetModifiedStat(_baseStats.Energy, levels.Energy)};
    return s.Clamped();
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
        if (!data) continue;
        if (i >= _bugHolders.size() || !_bugHolders[i]) {
            engine::Log::Error("FightTeam: 队伍虫子数量超过虫子位置数量 " + std::to_string(team.size()));
            break;
        }
        engine::Transform* holder = _bugHolders[i].Get();
        engine::GameObject* figure = BugsManager::InstantiateBug(data, holder);
        if (!figure) figure = FightBugFigure::Build(data, holder, !_isLeftTeam);
        Bug* bug = figure->GetComponentInChildren<Bug>(true);
        if (!bug) {
            bug = figure->AddComponent<Bug>();
            bug->Initialize(data);
        }
        figure->transform().localPosition = bug->FightPositionOffset();
        bug->SetSpritesLayer(static_cast<int>(i) + 1);
        _bugs.emplace_back(bug);
        _bugDatas.push_back(data);
        _baseStats = _baseStats + data->FightStats();
        if (_isLeftTeam)
            FightPlayerCardsManager::RegisterCards(data->Cards(), bug, false);
        else
            FightOpponentCardsManager::RegisterCards(data->Cards(), bug, false);
    }
    if (_isLeftTeam) {
        FightPlayerCardsManager::ResetEnergyTimer();
        FightPlayerCardsManager::ResetDeck();
    } else {
        FightOpponentCardsManager::ResetEnergyTimer();
        FightOpponentCardsManager::ResetDeck();
    }
}

void FightTeam::Lose() {
    _knockback.Stop();
    for (const auto& bug : _bugs)
        if (bug) bug->Lose();
}

void FightTeam::MoveToPosition(float position) {
    const bool outside = position < -1.0f || position > 1.0f;
    _fightPosition = outside ? FightLine::Clamp(position, _isLeftTeam, FightModifiersManager::HasModifier(EModifierEffect::NoLose, _isLeftTeam),
                                                FightModifiersManager::HasModifier(EModifierEffect::NoLose, !_isLeftTeam))
                             : position;
    engine::Vec3 p = transform().localPosition;
    p.x = _fightPosition * FightParams::ArenaRadius();
    transform().localPosition = p;
}

void FightTeam::MoveNoContact(float dt) {
    const float step = FightLine::WalkStep(FightModifiersManager::HasModifier(EModifierEffect::Fast, _isLeftTeam), dt);
    MoveToPosition(_isLeftTeam ? _fightPosition + step : _fightPosition - step);
}

void FightTeam::Knockback(float distance) {
    if (FightModifiersManager::HasModifier(EModifierEffect::NoKnockback, _isLeftTeam)) {
        FightModifiersManager::ShowModifier(EModifierEffect::NoKnockback, _isLeftTeam);
        return;
    }
    _knockback.Start(_fightPosition, distance, _isLeftTeam);
    if (!_isLeftTeam) AchievementsManager::CheckKnockback(distance / FightParams::BaseKnockback());
}

void FightTeam::UpdateKnockback(float dt) {
    if (const auto position = _knockback.Step(dt)) MoveToPosition(*position);
}

void FightTeam::Step(float dt) {
    UpdateKnockback(dt);
    const bool inContact = FightTeamsManager::AreTeamsInContact();
    const bool isPusher = FightManager::IsPusherLeft() == _isLeftTeam;
    const bool push = !inContact || isPusher;
    for (const auto& bug : _bugs)
        if (bug) bug->RefreshAnimation(push, !push);
}

void FightTeam::DumpState(nlohmann::json& out) const {
    const FightStats s = Stats();
    out["isLeftTeam"] = _isLeftTeam;
    out["fightPosition"] = _fightPosition;
    out["bugs"] = _bugs.size();
    out["stats"] = {s.Strength, s.Defense, s.Energy};
}
