// The main menu's first frame and the curtain's frames, headless on the shipped tables, drawn
// into a renderer that only counts quads: the work the CPU does for them. The first frame builds
// the scene, loads the save from disk and starts the menu; a curtain's frames run from the
// request to the opened curtain, scene build included. CPU time per frame (this thread).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <utility>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Renderer.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "game/flow/SceneNames.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/menu/MainMenuManager.h"
#include "game/persistence/SaveManager.h"
#include "game/scenes/SceneCatalog.h"
#include "support/BenchTempDir.h"
#include "support/CountingRenderer.h"

namespace {


double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

constexpr double kStep = 1.0 / 60;

// Boots the game (loading scene, tables) into a data directory of its own, up to the main menu.
class Game {
public:
    // fresh: an empty data directory (the first start writes the default save); else the
    // directory the last Game left behind.
    explicit Game(bool fresh = true) {
        engine::Log::SetEcho(false);
        // One directory for the whole run, removed at its end (after the last save is written).
        static bench::TempDir runDir("bs-bench-menu");
        dir = runDir.path();
        SaveManager::Flush();  // the last Game's save is written before its directory is reused or emptied
        if (fresh) std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::DataDir::SetPath(dir);
        engine::Prefs::ResetForTests(dir);
        engine::Engine::Init({});
        engine::RenderPass::EnsureInstalled(renderer);
        SaveManager::ResetState();
        SceneCatalog::RegisterScenes();
        engine::SceneManager::LoadScene(0);
        // The first main menu of the run: its frames are timed apart (glyphs drawn for the first
        // time, the save read from disk for the first time).
        double last = 0;
        for (int i = 0; i < 600 && Scene() != SceneNames::SCENE_MAIN_MENU; ++i) {
            const double start = CpuMs();
            engine::Engine::RunFrame(kStep);
            last = CpuMs() - start;
        }
        const double start = CpuMs();
        engine::Engine::RunFrame(kStep);
        coldFirstFrames = {last, CpuMs() - start};
        // Hold the bar: the menu stays where it is.
        MainMenuManager::OpenPanelSettings();
        MainMenuManager::Instance()->_panelSettings->Close();
    }
    ~Game() {
        engine::RenderPass::Uninstall();
        engine::Engine::Shutdown();
        SaveManager::Flush();
        engine::Prefs::ResetForTests();
        engine::DataDir::ResetToDefault();
    }
    static std::string Scene() { return engine::SceneManager::GetActiveScene().name(); }

    bench::QuadCounter renderer;
    std::filesystem::path dir;
    // The frame that built the first main menu and the one that started it.
    std::pair<double, double> coldFirstFrames{0, 0};
};

void BM_MainMenuFirstFrame(benchmark::State& state) {
    std::pair<double, double> firstStart;
    {
        Game install;  // the very first start: the default save is written
        firstStart = install.coldFirstFrames;
    }
    Game game(false);  // the next run of the program, on that save
    double worst = 0, total = 0;
    int count = 0;
    for (auto _ : state) {
        // The scene is asked for in one frame and built and started in the next; both count.
        const double start = CpuMs();
        engine::SceneManager::LoadScene(std::string(SceneNames::SCENE_MAIN_MENU));
        engine::Engine::RunFrame(kStep);
        engine::Engine::RunFrame(kStep);
        const double ms = CpuMs() - start;
        state.PauseTiming();
        worst = std::max(worst, ms / 2);
        total += ms / 2;
        ++count;
        MainMenuManager::OpenPanelSettings();  // hold the bar until the next round
        state.ResumeTiming();
    }
    state.counters["cpu_ms_per_frame_mean"] = total / std::max(1, count);
    state.counters["cpu_ms_per_frame_max"] = worst;
    state.counters["quads"] = game.renderer.quads;
    state.counters["fills"] = game.renderer.fills;
    state.counters["run_build_frame_ms"] = game.coldFirstFrames.first;
    state.counters["run_start_frame_ms"] = game.coldFirstFrames.second;
    state.counters["install_build_frame_ms"] = firstStart.first;
    state.counters["install_start_frame_ms"] = firstStart.second;
}
BENCHMARK(BM_MainMenuFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_CurtainFrames(benchmark::State& state) {
    Game game;
    double worst = 0, total = 0;
    int frames = 0;
    bool toMap = true;
    for (auto _ : state) {
        // One whole transition (the curtain closes, the scene loads, the curtain opens), between
        // the main menu and the map's stand-in, frame by frame.
        SceneTransitionManager::LoadScene(toMap ? SceneNames::SCENE_MAP : SceneNames::SCENE_MAIN_MENU, !toMap);
        toMap = !toMap;
        do {
            const double start = CpuMs();
            engine::Engine::RunFrame(kStep);
            const double ms = CpuMs() - start;
            worst = std::max(worst, ms);
            total += ms;
            ++frames;
        } while (SceneTransitionManager::IsLoading() || SceneTransitionManager::Instance()->IsCurtainShown());
        state.PauseTiming();
        if (MainMenuManager* menu = MainMenuManager::Instance()) {
            engine::Engine::RunFrame(kStep);
            menu->OpenPanelSettings();
        }
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["cpu_ms_per_frame_mean"] = total / std::max(1, frames);
    state.counters["cpu_ms_per_frame_max"] = worst;
}
BENCHMARK(BM_CurtainFrames)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
