// One frame of the fight screen at its busiest, headless with the shipped tables: three bugs a
// side (one of them shiny), three modifier icons a side, the player's hand of cards, the drawn
// field, the faces and counters, a running screen shake, and the kick, wind, buff, debuff,
// special and add-card effects spawned again and again so they are always on screen. Both teams
// hold a NoLose modifier, so the fight never ends while it is measured. The budget is 2 ms of
// CPU a frame. Two cases: the frame's update alone, and with its draw list built and handed to a
// renderer that draws nothing (text layout, batching and sorting included; the GPU left out).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/NullRenderer.h"
#include "support/CountingRenderer.h"
#include "engine/render/RenderPass.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "game/boot/GameDataSetup.h"
#include "support/BusyFight.h"
#include "game/bugs/BugsManager.h"
#include "game/collection/CollectionManager.h"
#include "game/config/ConfigManager.h"
#include "game/fight/Bug.h"
#include "game/fight/FightFXManager.h"
#include "game/fight/FightManager.h"
#include "game/fight/FightModifiersManager.h"
#include "game/fight/FightStartEndManager.h"
#include "game/fight/FightTeamsManager.h"
#include "game/fight/ScreenShakeManager.h"
#include "game/flow/GlobalData.h"
#include "game/flow/SceneNames.h"
#include "game/localization/LocalInit.h"
#include "game/persistence/SaveManager.h"
#include "game/scenes/FightScene.h"
#include "game/tournament/TournamentManager.h"
#include "game/tutorial/TutorialManager.h"

#include "support/AllocationCounter.h"
#include "support/BenchDataDir.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

bool SetUpGame() {
    engine::Log::SetEcho(false);
    static bench::DataDir dir("bugsummer-bench-fight-screen");
    engine::Engine::Init({});
    engine::Resources::Reset();
    LocalInit::OverrideLanguageForRun("English");
    engine::GameObject::Create("LocalInit")->AddComponent<LocalInit>()->LoadLanguage();
    if (!engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>()->LoadAll()) return false;
    GameDataSetup::Ensure();
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
    const char* species[] = {"EmperorDragonfly", "StagBeetle", "BuffTailedBumblebee"};
    for (int i = 0; i < 3; ++i) {
        BugDataPtr bug = BugsManager::GenerateBugData(BugsManager::GetBugDataObjectByID(species[i]), 14, i == 0);
        if (!bug) return false;
        CollectionManager::AddBug(bug);
        CollectionManager::SelectBug(bug);
    }
    for (int i = 0; i < 64; ++i) {
        TournamentManager::SetCurrentOpponentIndex(i);
        const OpponentDataObject* o = TournamentManager::CurrentOpponent();
        if (o && o->FightTeam().size() == 3) {
            GlobalData::SetOpponent(std::make_shared<OpponentDataObject>(*o));
            break;
        }
    }
    engine::SceneManager::RegisterScene(std::string(SceneNames::SCENE_FIGHT), FightScene::Build);
    return GlobalData::OpponentDataObject() != nullptr;
}

// `drawn`: the frame also builds its draw list (layout of every text, batching of every picture)
// and hands it to a renderer that draws nothing, so only the GPU's part is left out.
void RunFightScreenFrames(benchmark::State& state, bool drawn) {
    static engine::NullRenderer renderer;
    if (!SetUpGame()) {
        state.SkipWithError("the shipped tables did not load");
        return;
    }
    // After the engine's start, which clears the drawing hook.
    if (drawn) engine::RenderPass::EnsureInstalled(renderer);
    TutorialManager::SetIsTutoFightDone(true);  // the first fight's dialogue would stop the clock
    engine::SceneManager::LoadScene(std::string(SceneNames::SCENE_FIGHT));
    for (int i = 0; i < 3; ++i) engine::Engine::RunFrame(kFrame);
    FightStartEndManager::Instance()->StopAllCoroutines();
    FightManager::StartFight();
    bench::AddBusyModifiers();
    for (int i = 0; i < 60; ++i) {
        bench::KeepEffectsUp(i);
        engine::Engine::RunFrame(kFrame);
    }
    const long before = bench::allocations.load();
    long frames = 0;
    for (auto _ : state) {
        bench::KeepEffectsUp(frames);
        engine::Engine::RunFrame(kFrame);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(bench::allocations.load() - before) / static_cast<double>(frames ? frames : 1));
    state.counters["fight_ongoing"] = FightManager::IsFightOngoing() ? 1 : 0;
    if (drawn) {
        state.counters["quads"] = static_cast<double>(renderer.lastFrame().size());
        engine::DrawList last;
        for (const engine::DrawQuad& q : renderer.lastFrame()) last.Add(q);
        state.counters["fills"] = bench::Fills(last);
    }
    engine::RenderPass::Uninstall();
}

void BM_FightScreenFrameAllEffects(benchmark::State& state) { RunFightScreenFrames(state, false); }
BENCHMARK(BM_FightScreenFrameAllEffects)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_FightScreenFrameAllEffectsDrawn(benchmark::State& state) { RunFightScreenFrames(state, true); }
BENCHMARK(BM_FightScreenFrameAllEffectsDrawn)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
