#pragma once
// One side of the fight scene: its bugs' figures in their holders, placed where the scene's fight
// (FightSim) has the team on the line: the team's object sits at x = position × arena radius.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/bugs/BugData.h"
#include "game/bugs/FightStats.h"

class Bug;

class FightTeam : public engine::Component {
public:
    // Set in the scene.
    bool _isLeftTeam = true;
    std::vector<engine::Ref<engine::Transform>> _bugHolders;

    bool IsLeftTeam() const { return _isLeftTeam; }
    float FightPosition() const;
    const std::vector<engine::Ref<Bug>>& Bugs() const { return _bugs; }
    const std::vector<BugDataPtr>& BugDatas() const { return _bugDatas; }
    const FightStats& BaseStats() const { return _baseStats; }

    // Current stats: the base stats under this side's stat modifier levels, each at least 1.
    FightStats Stats() const;
    // base × (1 + m × level) for level ≥ 0, base × (1 + m)^level below, rounded half to even.
    static std::int32_t GetModifiedStat(std::int32_t base, int level);

    void Initialize(const std::vector<BugDataPtr>& team);
    // Sends the team to `position` (a NoLose side stays inside), as the fight's rules would.
    void MoveToPosition(float position);
    // Starts a knockback of `distance` on this team, as a card would.
    void Knockback(float distance);
    // The figure follows the fight: its place and its bugs' walk or push animation.
    void Step(float dt);

    void DumpState(nlohmann::json& out) const override;

private:
    void ClearBugs();
    std::vector<engine::Ref<Bug>> _bugs;
    std::vector<BugDataPtr> _bugDatas;
    FightStats _baseStats;
};
