#include "game/bot/BalanceTool.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "game/bot/FightBot.h"
#include "game/collection/CollectionManager.h"
#include "game/fight/FightManager.h"
#include "game/fight/FightStartEndManager.h"
#include "game/fight/FightTeamsManager.h"
#include "game/flow/GlobalData.h"
#include "game/flow/SceneNames.h"
#include "game/tutorial/TutorialManager.h"

BalanceTool::FightResult BalanceTool::RunFight(const std::vector<BugDataPtr>& team, const OpponentDataObjectPtr& opponent,
                                               std::uint64_t seed, float maxSeconds) {
    CollectionManager::ClearTeam();
    for (const BugDataPtr& bug : team) {
        if (!CollectionManager::HasBug(bug)) CollectionManager::AddBug(bug);
        CollectionManager::SelectBug(bug);
    }
    GlobalData::SetSeasonFightOnGoing(false);
    GlobalData::SetOpponent(opponent);
    // A player past the first fight's tutorial: its dialogue would hold the fight's clock.
    TutorialManager::SetIsTutoFightDone(true);
    engine::SceneManager::LoadScene(SceneNames::SCENE_FIGHT);
    FightResult result;
    engine::Engine::RunFrame(kStep);  // the scene becomes active at the end of this frame
    // Seeded once the old scene is gone, so whatever ran there cannot shift the fight's draws.
    engine::Random::InitState(seed);
    engine::GameObject::Create("FightBot")->AddComponent<FightBot>();
    // The end screens would go on to change scene; the tool only reads the result.
    FightStartEndManager::With([](auto& end) { end.loadScene = [](std::string_view, bool) {}; });
    bool started = false;
    const int limit = static_cast<int>(maxSeconds / kStep);
    for (int frame = 0; frame < limit; ++frame) {
        engine::Engine::RunFrame(kStep);
        ++result.frames;
        if (FightManager::IsFightOngoing()) started = true;
        if (started && !FightManager::IsFightOngoing()) {
            result.finished = true;
            const FightTeam* right = FightTeamsManager::OpponentTeam();
            result.won = right && right->FightPosition() > 1.0f;
            result.fightTime = FightManager::TotalFightTime();
            break;
        }
    }
    if (!result.finished) result.fightTime = FightManager::TotalFightTime();
    return result;
}

BalanceTool::Summary BalanceTool::Run(const std::vector<BugDataPtr>& team, const OpponentDataObjectPtr& opponent, int seeds,
                                      std::uint64_t firstSeed) {
    Summary s;
    double time = 0;
    for (int i = 0; i < seeds; ++i) {
        const FightResult r = RunFight(team, opponent, firstSeed + static_cast<std::uint64_t>(i));
        ++s.fights;
        if (r.won) ++s.wins;
        if (!r.finished) ++s.unfinished;
        time += r.fightTime;
    }
    s.meanFightTime = s.fights ? static_cast<float>(time / s.fights) : 0.0f;
    return s;
}
