// The capture headless: one whole frame of the capture scene (update, layout, batching and
// submission into a renderer that only counts) while the catch bar swings at the Swamp (cursor,
// zones that move, shrink and fade, the net), and one frame on the search screen; and drawing a
// visit's species at the Swamp with five searches. Heap allocations per frame are counted.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/headless/ObjectFinder.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "game/boot/GameDataSetup.h"
#include "game/catching/CatchManager.h"
#include "game/catching/GachaManager.h"
#include "game/config/ConfigManager.h"
#include "game/flow/GlobalData.h"
#include "game/flow/SceneNames.h"
#include "game/map/DestinationDataObject.h"
#include "game/persistence/MainSaveData.h"
#include "game/persistence/SaveManager.h"
#include "game/player/PlayerData.h"
#include "game/scenes/CaptureScene.h"

#include "engine/render/RenderPass.h"
#include "support/AllocationCounter.h"
#include "support/CountingRenderer.h"
#include "support/BenchDataDir.h"

namespace {

constexpr double kStep = 1.0 / 60.0;

void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::RunFrame(kStep);
}

// A process with the shipped tables and a new game's save, the guide steps of the capture done,
// in a data directory of its own that the run keeps until it ends.
[[nodiscard]] std::unique_ptr<bench::DataDir> Boot() {
    engine::Log::SetEcho(false);
    auto dir = std::make_unique<bench::DataDir>("bugsummer-bench-capture");
    engine::Engine::Init({});
    engine::Resources::Reset();
    auto* config = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
    config->LoadAll();
    engine::DontDestroyOnLoad(&config->gameObject());
    GameDataSetup::Ensure();
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
    PlayerData::AddCompleteGuideId(3);
    PlayerData::AddCompleteGuideId(4);
    PlayerData::ChangeHoney(-100);  // no honey: the cursor keeps its full speed
    engine::SceneManager::RegisterScene(std::string(SceneNames::SCENE_CAPTURE), CaptureSceneBuilder::Build);
    engine::SceneManager::RegisterScene(std::string(SceneNames::SCENE_MAP), [](engine::Scene&) {});
    return dir;
}

// The Forest moves and shrinks its zones: the busiest bar but the Swamp's (which fades as well).
void OpenCapture(EDestinationName destination) {
    GlobalData::SetDestination(std::make_shared<DestinationDataObject>(destination));
    engine::SceneManager::LoadScene(std::string(SceneNames::SCENE_CAPTURE));
    Frames(5);
}

void BM_CaptureFrameCatchBarSwinging(benchmark::State& state) {
    const auto dir = Boot();
    bench::CountingRenderer renderer;
    engine::RenderPass::EnsureInstalled(renderer);
    OpenCapture(EDestinationName::Swamp);
    std::string error;
    engine::GameObject* spot = engine::ObjectFinder::FindUnique("Spot3/Clickable", error);
    if (!spot || !engine::EventSystem::current()->SimulateClick(*spot)) {
        state.SkipWithError("no spot to search");
        return;
    }
    Frames(100);
    if (!CatchManager::Instance() || !CatchManager::Instance()->IsCatching()) {
        state.SkipWithError("the catch did not start");
        return;
    }
    Frames(60);  // warm: every label and zone laid out once
    const long before = bench::allocations.load();
    long frames = 0;
    for (auto _ : state) {
        engine::Engine::RunFrame(kStep);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(bench::allocations.load() - before) / static_cast<double>(frames));
    state.counters["still_catching"] = CatchManager::Instance()->IsCatching() ? 1 : 0;
    state.counters["draw_calls"] = renderer.stats().drawCalls;
    state.counters["quads"] = renderer.stats().quads;
    state.counters["fills"] = renderer.fills;
    engine::RenderPass::Uninstall();
}
BENCHMARK(BM_CaptureFrameCatchBarSwinging)->Unit(benchmark::kMicrosecond);

void BM_CaptureFrameSearching(benchmark::State& state) {
    const auto dir = Boot();
    bench::CountingRenderer renderer;
    engine::RenderPass::EnsureInstalled(renderer);
    OpenCapture(EDestinationName::Forest);
    Frames(60);
    const long before = bench::allocations.load();
    long frames = 0;
    for (auto _ : state) {
        engine::Engine::RunFrame(kStep);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(bench::allocations.load() - before) / static_cast<double>(frames));
    state.counters["draw_calls"] = renderer.stats().drawCalls;
    state.counters["quads"] = renderer.stats().quads;
    state.counters["fills"] = renderer.fills;
    engine::RenderPass::Uninstall();
}
BENCHMARK(BM_CaptureFrameSearching)->Unit(benchmark::kMicrosecond);

void BM_GenerateVisitSwampFiveSearches(benchmark::State& state) {
    const auto dir = Boot();
    PlayerSaveData data = PlayerData::PrepareSaveData();
    data.GlassLevel = 4;
    data.BookLevel = 5;
    data.Day = 31;
    data.HasDoneFirstCatch = true;
    PlayerData::LoadSave(data);
    GlobalData::SetDestination(std::make_shared<DestinationDataObject>(EDestinationName::Swamp));
    GachaManager::Initialize();
    GachaManager::GenerateGacha();  // the destination's species resolved once, as at the first visit
    for (auto _ : state) {
        GachaManager::GenerateGacha();
        benchmark::DoNotOptimize(GachaManager::ShuffledResult().data());
    }
}
BENCHMARK(BM_GenerateVisitSwampFiveSearches)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
