#pragma once
// One side of the fight: its bugs in their holders, its fight position on the line, its running
// knockback and the sum of its bugs' stats. The team's object sits at x = position × arena radius.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/bugs/BugData.h"
#include "game/bugs/FightStats.h"
#include "game/fight/sim/FightLine.h"

class Bug;

class FightTeam : public engine::Component {
public:
    // Set in the scene.
    bool _isLeftTeam = true;
    std::vector<engine::Ref<engine::Transform>> _bugHolders;

    bool IsLeftTeam() const { return _isLeftTeam; }
    float FightPosition() const { return _fightPosition; }
    const std::vector<engine::Ref<Bug>>& Bugs() const { return _bugs; }
    const std::vector<BugDataPtr>& BugDatas() const { return _bugDatas; }
    const FightStats& BaseStats() const { return _baseStats; }
    float KnockbackTimer() const { return _knockback.Timer(); }

    // Current stats: the base stats under this side's stat modifier levels, each at least 1.
    FightStats Stats() const;
    // base × (1 + m × level) for level ≥ 0, base × (1 + m)^level below, rounded half to even.
    static std::int32_t GetModifiedStat(std::int32_t base, int level);

    void Initialize(const std::vector<BugDataPtr>& team);
    void Lose();
    void MoveToPosition(float position);
    void MoveNoContact(float dt);
    void Knockback(float distance);
    void UpdateKnockback(float dt);
    // One fight frame: the knockback slide and the bugs' walk or push animation.
    void Step(float dt);

    void DumpState(nlohmann::json& out) const override;

private:
    void ClearBugs();
    std::vector<engine::Ref<Bug>> _bugs;
    std::vector<BugDataPtr> _bugDatas;
    float _fightPosition = 0;
    FightLine::Knockback _knockback;
    FightStats _baseStats;
};
