// CPU per presented frame through the real window (SDL, OpenGL; software GL under Xvfb on a build
// machine): the fight at its busiest (three bugs a side, modifiers, every effect spawned again
// and again), the map of a returning player with its HUD, the capture with its catch bar swinging, and
// the collection table. Every measured frame is drawn whole (the pass forgets what is on screen
// before each one), so the figure is what a frame costs when it must be presented, the
// rasteriser's work and the swap included: the process's CPU time (all its threads: the software
// rasteriser's too) over the frames.
//
//   bench_window                 every scene, each in a process of its own; prints the table
//   bench_window SCENE [FRAMES]  one scene (fight, map, capture, collection); prints its row;
//                                map-part: the map with a small change a frame, drawn in part
//
// Needs a display (DISPLAY set; tests/visual/with_display.sh gives one). Pin it to compare:
// taskset -c 0,1 bench_window. Set LP_NUM_THREADS to fix the software rasteriser's threads.
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/headless/ObjectFinder.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Occlusion.h"
#include "engine/render/RenderPass.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "game/boot/GameDataSetup.h"
#include "support/BusyFight.h"
#include "game/bugs/BugsManager.h"
#include "game/catching/CatchManager.h"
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
#include "game/flow/SceneTransitionManager.h"
#include "game/hud/TableHUDManager.h"
#include "game/localization/LocalInit.h"
#include "game/persistence/SaveManager.h"
#include "game/player/GameClock.h"
#include "game/player/PlayerData.h"
#include "game/map/DestinationDataObject.h"
#include "game/scenes/CaptureScene.h"
#include "game/scenes/FightScene.h"
#include "game/scenes/SceneCatalog.h"
#include "game/tournament/TournamentManager.h"
#include "game/tutorial/TutorialManager.h"
#include "support/BenchDataDir.h"

namespace {

constexpr double kStep = 1.0 / 60.0;

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
double WallSeconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Window {
    std::unique_ptr<engine::Platform> platform;
    std::unique_ptr<engine::FrameLoop> loop;
    bool Open() {
        platform = engine::MakeSdlPlatform();
        if (!platform) return false;
        loop = std::make_unique<engine::FrameLoop>(*platform);
        loop->SetFixedStep(kStep);  // unpaced: frames follow one another as fast as they are drawn
        return true;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop->Step();
    }
    bool RunUntil(std::string_view scene, int limit = 1200) {
        for (int i = 0; i < limit && engine::SceneManager::GetActiveScene().name() != scene; ++i) loop->Step();
        return engine::SceneManager::GetActiveScene().name() == scene &&
               (Frames(1), true);
    }
};

void LoadTables() {
    engine::Resources::Reset();
    LocalInit::OverrideLanguageForRun("English");
    auto* local = engine::GameObject::Create("LocalInit")->AddComponent<LocalInit>();
    local->LoadLanguage();
    engine::DontDestroyOnLoad(&local->gameObject());
    auto* config = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
    config->LoadAll();
    engine::DontDestroyOnLoad(&config->gameObject());
    GameDataSetup::Ensure();
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
}

// Sets the scene up in the window; `everyFrame` runs before each measured frame.
bool SetUpFight(Window& w, void (*&everyFrame)(long)) {
    LoadTables();
    const char* species[] = {"EmperorDragonfly", "StagBeetle", "BuffTailedBumblebee"};
    for (int i = 0; i < 3; ++i) {
        BugDataPtr bug = BugsManager::GenerateBugData(BugsManager::GetBugDataObjectByID(species[i]), 14, i == 0);
        if (!bug) return false;
        CollectionManager::AddBug(bug);
        CollectionManager::SelectBug(bug);
    }
    for (int i = 0; i < 64 && !GlobalData::OpponentDataObject(); ++i) {
        TournamentManager::SetCurrentOpponentIndex(i);
        const OpponentDataObject* o = TournamentManager::CurrentOpponent();
        if (o && o->FightTeam().size() == 3) GlobalData::SetOpponent(std::make_shared<OpponentDataObject>(*o));
    }
    if (!GlobalData::OpponentDataObject()) return false;
    engine::SceneManager::RegisterScene(std::string(SceneNames::SCENE_FIGHT), FightScene::Build);
    TutorialManager::SetIsTutoFightDone(true);
    engine::SceneManager::LoadScene(std::string(SceneNames::SCENE_FIGHT));
    w.Frames(3);
    FightStartEndManager::Instance()->StopAllCoroutines();
    FightManager::StartFight();
    bench::AddBusyModifiers();
    for (int i = 0; i < 60; ++i) {
        bench::KeepEffectsUp(i);
        w.Frames(1);
    }
    everyFrame = bench::KeepEffectsUp;
    return FightManager::IsFightOngoing();
}

bool SetUpMap(Window& w) {
    GameClock::SetOverride(1780308000, 0);
    SceneCatalog::RegisterScenes();
    engine::SceneManager::LoadScene(0);
    if (!w.RunUntil(SceneNames::SCENE_MAIN_MENU)) return false;
    // A returning player: past the map's first guides and the opening dialogues.
    for (int guide = 1; guide <= 4; ++guide) PlayerData::AddCompleteGuideId(guide);
    TutorialManager::SetIsTutoMapDone(true);
    TutorialManager::SetIsTutoShopDone(true);
    SceneTransitionManager::LoadScene(SceneNames::SCENE_MAP);
    if (!w.RunUntil(SceneNames::SCENE_MAP)) return false;
    w.Frames(60);
    return true;
}

bool SetUpCollection(Window& w) {
    if (!SetUpMap(w)) return false;
    TableHUDManager::MoveToCollection();
    w.Frames(90);
    return true;
}

bool SetUpCapture(Window& w) {
    LoadTables();
    PlayerData::AddCompleteGuideId(3);
    PlayerData::AddCompleteGuideId(4);
    PlayerData::ChangeHoney(-100);
    engine::SceneManager::RegisterScene(std::string(SceneNames::SCENE_CAPTURE), CaptureSceneBuilder::Build);
    engine::SceneManager::RegisterScene(std::string(SceneNames::SCENE_MAP), [](engine::Scene&) {});
    GlobalData::SetDestination(std::make_shared<DestinationDataObject>(EDestinationName::Swamp));
    engine::SceneManager::LoadScene(std::string(SceneNames::SCENE_CAPTURE));
    w.Frames(5);
    std::string error;
    engine::GameObject* spot = engine::ObjectFinder::FindUnique("Spot3/Clickable", error);
    if (!spot || !engine::EventSystem::current()->SimulateClick(*spot)) return false;
    w.Frames(100);
    if (!CatchManager::Instance() || !CatchManager::Instance()->IsCatching()) return false;
    w.Frames(30);
    return true;
}

// BENCH_WINDOW_DUMP=1: the quads of the last frame that fill most, as the renderer gets them.
void DumpBigQuads() {
    engine::DrawList list, sorted;
    engine::Color clear;
    engine::RenderPass::Build(list, clear);
    list.Sort();
    engine::OcclusionCuller culler;
    culler.Cull(list.quads(), sorted.quads());
    struct Row { double area; std::size_t index; };
    std::vector<Row> rows;
    double total = 0, texOpaque = 0, texBlend = 0, plainOpaque = 0, plainBlend = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const engine::DrawQuad& q = sorted.quads()[i];
        float x0 = q.pos[0].x, x1 = x0, y0 = q.pos[0].y, y1 = y0;
        for (const engine::Vec2& p : q.pos) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        x0 = std::max(x0, 0.0f), y0 = std::max(y0, 0.0f), x1 = std::min(x1, 1920.0f), y1 = std::min(y1, 1080.0f);
        const double a = x1 > x0 && y1 > y0 ? double(x1 - x0) * (y1 - y0) / (1920.0 * 1080.0) : 0;
        total += a;
        (q.texture ? (q.opaque ? texOpaque : texBlend) : (q.opaque ? plainOpaque : plainBlend)) += a;
        rows.push_back({a, i});
    }
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.area > b.area; });
    std::printf("  fills %.2f over %zu quads: pictures blended %.2f, opaque %.2f; plain blended %.2f, opaque %.2f; the largest:\n",
                total, sorted.size(), texBlend, texOpaque, plainBlend, plainOpaque);
    for (std::size_t r = 0; r < rows.size() && r < 25; ++r) {
        const engine::DrawQuad& q = sorted.quads()[rows[r].index];
        std::printf("  #%-4zu %.3f key %d tex %dx%d col %.2f %.2f %.2f a %.2f box %.0f,%.0f-%.0f,%.0f uv %.3f,%.3f-%.3f,%.3f%s%s\n",
                    rows[r].index, rows[r].area, q.sortKey, q.texture ? q.texture->width : 0,
                    q.texture ? q.texture->height : 0, q.color.r, q.color.g, q.color.b, q.color.a,
                    std::min({q.pos[0].x, q.pos[1].x, q.pos[2].x, q.pos[3].x}), std::min({q.pos[0].y, q.pos[1].y, q.pos[2].y, q.pos[3].y}),
                    std::max({q.pos[0].x, q.pos[1].x, q.pos[2].x, q.pos[3].x}), std::max({q.pos[0].y, q.pos[1].y, q.pos[2].y, q.pos[3].y}),
                    q.uv[3].x, q.uv[3].y, q.uv[1].x, q.uv[1].y, q.clipped ? " clipped" : "", q.opaque ? " opaque" : "");
    }
}

int RunScene(const std::string& scene, int frames) {
    engine::Log::SetEcho(false);
    bench::DataDir dir("bugsummer-bench-window-" + scene);
    engine::DataDir::SetPath(dir.path());
    engine::Prefs::ResetForTests(dir.path());
    engine::Engine::Init({3});
    Window w;
    if (!w.Open()) {
        std::fprintf(stderr, "bench_window: no window (is DISPLAY set?)\n");
        return 2;
    }
    engine::Resources::Reset();
    void (*everyFrame)(long) = nullptr;
    bool ok = false;
    if (scene == "fight") ok = SetUpFight(w, everyFrame);
    else if (scene == "map") ok = SetUpMap(w);
    else if (scene == "capture") ok = SetUpCapture(w);
    else if (scene == "collection") ok = SetUpCollection(w);
    else if (scene == "map-part") {
        // The map with one small change a frame (the coin counter): each frame is drawn in part
        // over the renderer's copy of the last one, as the clock's second is.
        ok = SetUpMap(w);
        everyFrame = [](long) { PlayerData::ChangeMoney(1, true); };
    }
    else {
        std::fprintf(stderr, "bench_window: no scene %s (fight, map, capture, collection)\n", scene.c_str());
        return 2;
    }
    if (!ok) {
        std::fprintf(stderr, "bench_window: the %s did not set up\n", scene.c_str());
        return 1;
    }
    w.Frames(10);
    long uploads = 0;
    const std::uint64_t partBefore = engine::RenderPass::framesDrawnInPart();
    const double cpu0 = CpuSeconds(), wall0 = WallSeconds();
    for (long i = 0; i < frames; ++i) {
        if (everyFrame) everyFrame(i);
        if (scene != "map-part") engine::RenderPass::Invalidate();  // drawn whole, whatever changed
        w.loop->Step();
        uploads += w.platform->renderer().stats().textureUploads;
    }
    const double cpu = CpuSeconds() - cpu0, wall = WallSeconds() - wall0;
    const engine::RenderStats stats = w.platform->renderer().stats();
    std::printf("%-10s %8.2f %8.2f %7d %6d %7d %8.2f %7.2f\n", scene.c_str(), 1000.0 * cpu / frames, 1000.0 * wall / frames,
                stats.quads, stats.drawCalls, engine::RenderPass::lastCulled(), static_cast<double>(uploads) / frames,
                static_cast<double>(engine::RenderPass::framesDrawnInPart() - partBefore) / frames);
    std::fflush(stdout);
    if (std::getenv("BENCH_WINDOW_DUMP")) DumpBigQuads();
    w.loop.reset();
    engine::RenderPass::Uninstall();
    engine::Engine::Shutdown();
    w.platform.reset();
    GameClock::ClearOverride();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 300;
    if (argc > 1) {
        if (std::strcmp(argv[1], "--header") == 0) {
            std::printf("%-10s %8s %8s %7s %6s %7s %8s %7s\n", "scene", "cpu_ms", "wall_ms", "quads", "calls", "culled", "uploads", "in_part");
            return 0;
        }
        return RunScene(argv[1], frames);
    }
    std::printf("%-10s %8s %8s %7s %6s %7s %8s %7s\n", "scene", "cpu_ms", "wall_ms", "quads", "calls", "culled", "uploads", "in_part");
    std::fflush(stdout);
    int worst = 0;
    for (const char* scene : {"fight", "map", "capture", "collection", "map-part"}) {
        const pid_t child = fork();
        if (child == 0) {
            execl("/proc/self/exe", argv[0], scene, std::to_string(frames).c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) worst = 1;
    }
    return worst;
}
