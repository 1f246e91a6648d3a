#include "App.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <ostream>
#include <random>
#include <stdexcept>
#include <variant>

#include "EndSignals.h"
#include "PlatformChoice.h"
#ifdef BUGSUMMER_HAS_DESKTOP
#include "engine/platform/sdl/SdlPlatform.h"
#endif
#include "engine/core/Engine.h"
#include "engine/core/Excerpt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/Platform.h"
#include "engine/platform/headless/ScriptRunner.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/DataDirLock.h"
#include "engine/storage/Prefs.h"
#include "game/ads/DevAdHost.h"
#include "game/boot/GameConfig.h"
#include "game/bot/AutoPlayer.h"
#include "game/config/DataCheck.h"
#include "game/localization/LocalInit.h"
#include "game/persistence/SaveManager.h"
#include "game/persistence/SaveTroubleBanner.h"
#include "game/settings/CloudSaveView.h"
#include "game/scenes/GalleryScene.h"
#include "game/scenes/SceneCatalog.h"
#include "game/state/GameState.h"

namespace {

std::uint64_t FreshSeed() {
    std::random_device device;
    const auto ticks = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return (static_cast<std::uint64_t>(device()) << 32 ^ device()) ^ ticks;
}

int UsageError(std::ostream& err, const std::string& message) {
    err << "bugsummer: " << message << "\nTry 'bugsummer --help' for the options.\n";
    return App::kUsage;
}

int CheckData(std::ostream& out, std::ostream& err) {
    const auto problems = DataCheck::Run();
    if (problems.empty()) {
        out << "Data check passed.\n";
        return App::kOk;
    }
    for (const auto& problem : problems) err << problem << '\n';
    err << "Data check found " << problems.size() << " problem(s).\n";
    return App::kFailed;
}

}  // namespace

int App::Main(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    CommandLineResult parsed = CommandLine::Parse(args);
    if (!parsed.ok()) return UsageError(err, parsed.error);
    const CommandLineOptions& options = *parsed.options;
    if (options.help) {
        out << CommandLine::Usage();
        return kOk;
    }
    if (options.version) {
        out << "bugsummer " << GameConfig::version << '\n';
        return kOk;
    }
    try {
        return Run(options, out, err);
    } catch (const std::exception& e) {
        // Nothing should get here; if something does, say what instead of aborting silently.
        err << "bugsummer: fatal error: " << e.what() << '\n';
        return kFailed;
    }
}

// What a run needs, every part of the command line checked and loaded before anything starts.
struct App::Plan {
    const CommandLineOptions& options;
    std::optional<engine::Script> script;
    std::uint64_t seed = 0;
    engine::DataDirLock lock;  // held from boot to the end of the run
};

// The plan of a run, or the exit code that ends it before the game starts (a bad script or path,
// a finished data check). Everything the command line names is checked here, so a typo never
// leaves a half-started game or a save written to the wrong place.
std::variant<App::Plan, int> App::MakePlan(const CommandLineOptions& options, std::ostream& out, std::ostream& err) {
    Plan plan{options, std::nullopt, 0, {}};
    if (!options.script.empty()) {
        auto loaded = engine::LoadScript(options.script);
        if (!loaded.ok()) {
            for (const auto& e : loaded.errors) err << e << '\n';
            return kUsage;
        }
        plan.script = std::move(loaded.script);
    }
    if (!options.assets.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(options.assets, ec))
            return UsageError(err, "--assets: '" + engine::Excerpt(options.assets, 300) + "' is not a directory");
        // An empty or wrong folder would leave the game on its loading screen for good.
        const std::filesystem::path tables = std::filesystem::path(options.assets) / "ConfigV2";
        if (!std::filesystem::is_directory(tables, ec) || std::filesystem::is_empty(tables, ec))
            return UsageError(err, "--assets: '" + engine::Excerpt(options.assets, 300) +
                                       "' holds no game tables (no ConfigV2 folder with the packed tables)");
    }
    if (!options.dataDir.empty()) {
        std::error_code ec;
        if (std::filesystem::exists(options.dataDir, ec) && !std::filesystem::is_directory(options.dataDir, ec))
            return UsageError(err, "--data-dir: '" + options.dataDir + "' is not a directory");
    }
    if (!options.assets.empty()) engine::Resources::SetSource(engine::MakeDirectorySource(options.assets));
    if (options.checkData) return CheckData(out, err);
    // The bot plays the game itself; it has nothing to do on the gallery's single screen.
    if (options.gallery && options.autoplay) return UsageError(err, "--gallery and --autoplay cannot be used together");
    if (options.screenshotCanvas && options.screenshot.empty())
        return UsageError(err, "--screenshot-canvas needs --screenshot OUT.png");
    plan.seed = options.seed ? *options.seed : FreshSeed();
    return plan;
}

// One copy of the game per data directory: a second one would write over the first one's
// progress. 0 when this run may go on, else its exit code.
int App::LockDataDir(Plan& plan, std::ostream& err) {
    if (!plan.options.dataDir.empty()) engine::DataDir::SetPath(plan.options.dataDir);
    std::string why;
    switch (plan.lock.Acquire(engine::DataDir::Path(), why)) {
        case engine::DataDirLock::Result::Held:
            return kOk;
        case engine::DataDirLock::Result::Unavailable:
            // A directory that cannot be written is reported (and handled) by the boot.
            engine::Log::Warning("No lock on the data directory: " + why);
            return kOk;
        case engine::DataDirLock::Result::InUse:
            break;
    }
    err << "bugsummer: " << engine::Excerpt(why, 300) << "; close it first (or give this one --data-dir)\n";
    // The tables (and their texts) are not loaded yet: the box says it in both languages.
    ShowDesktopMessage(plan.options.headless, "Bug Summer",
                       "Bug Summer is already running with this save (" + engine::DataDir::Path().string() +
                           "). Close the other copy first.\n\n《虫虫夏日》已经在使用这个存档运行。请先关闭另一个。");
    return kUsage;
}

// Engine, platform and first scene: after this the loop can run. False when the run must stop
// here (a headless run whose progress could not be saved).
bool App::Boot(const Plan& plan, std::ostream& err) {
    const CommandLineOptions& options = plan.options;
    engine::Engine::Init(engine::EngineConfig{plan.seed});
    engine::Random::InitState(plan.seed);
    engine::Log::Info("Random seed: " + std::to_string(plan.seed));
    // Where the tables, font and art come from (an installed game: beside its bin directory).
    engine::Log::Info("Assets: " + (options.assets.empty() ? engine::Resources::AssetDirectory() : options.assets));
    // A desktop has no advertisement host; the placeholder one only when asked for.
    DevAdHost::SetEnabled(options.devAds);

    engine::SetPlatform(ChoosePlatform(options.headless, err));
    if (std::string why; !engine::DataDir::CheckWritable(why)) {
        // Playing on would lose everything the player does.
        engine::Log::Error("The data directory cannot be written, progress will not be saved: " + why);
        err << "bugsummer: the data directory " << engine::DataDir::Path().string()
            << " cannot be written, so nothing would be saved: " << engine::Excerpt(why, 300) << '\n';
        if (engine::CurrentPlatform().headless()) {
            engine::SetPlatform(nullptr);
            return false;
        }
        SaveManager::SetRecoveryNotice(ESaveRecoveryNotice::CannotWrite);
    }
    // --lang stands in for the stored language choice for this run only; nothing is written.
    if (!options.lang.empty())
        LocalInit::OverrideLanguageForRun(options.lang == "zh" ? "ChineseSimplified" : "English");

    SceneCatalog::RegisterScenes();
    // The gallery shows fixed texts in both languages and places its own holders and audio
    // managers, so it needs neither the tables nor the boot: it opens at once.
    if (options.gallery) {
        SetGalleryPage(options.speciesGallery ? GalleryPage::Species : GalleryPage::Widgets);
        engine::SceneManager::LoadScene(std::string(SCENE_GALLERY));
    }
    else {
        engine::SceneManager::LoadScene(0);
        // Whatever scene is up, the player hears when saving stops working.
        SaveTroubleBanner::Place();
        // The cloud copy follows every durable save once the player turned it on; a choice between
        // two different saves shows over any screen.
        CloudConflictDialog::Place();
    }
    if (options.autoplay) {
        // The bot's object survives every scene change; it plays from the main menu on.
        engine::GameObject::Create("AutoPlayer")->AddComponent<AutoPlayer>();
        engine::Log::Info("Autoplay: the bot plays this run");
    }
    return true;
}

// Frames until the game ends: the script's, then (in a window) the player's.
int App::Loop(Plan& plan, engine::LogCapture* capture, std::ostream& out, std::ostream& err) {
    const CommandLineOptions& options = plan.options;
    engine::Platform& platform = engine::CurrentPlatform();
    engine::FrameLoop loop(platform);
    std::int64_t frames = options.frames;
    // A window was wanted and none could open: nobody can play a headless game, so it shows it
    // runs and stops instead of running unseen until killed.
    if (platform.headless() && !options.headless && frames == 0 && !plan.script) {
        frames = kFallbackFrames;
        err << "bugsummer: running " << kFallbackFrames << " frames headless, then stopping\n";
    }
    loop.SetFrameLimit(frames);
    // An end signal stops the loop after the frame it arrives in.
    engine::Engine::AddPhaseHook(engine::Engine::Phase::Input, [] {
        if (EndSignals::Received() != 0) engine::Engine::RequestQuit();
    });
    int code = kOk;
    bool runOn = true;
    if (plan.script) {
        engine::ScriptRunner runner(*plan.script, loop, *capture, out);
        const engine::ScriptOutcome outcome = runner.Run();
        if (!outcome.ok()) {
            err << outcome.message << '\n';
            code = kFailed;
        }
        // A finished script ends an automated (headless) run; in a window the game goes on.
        runOn = outcome.status == engine::ScriptOutcome::Status::Completed && !platform.headless();
    }
    if (runOn) loop.RunToEnd();
    return code;
}

// The screenshot, the engine's end and the preferences; the run's exit code.
int App::Finish(const Plan& plan, int code, std::ostream& err) {
    const CommandLineOptions& options = plan.options;
    engine::Platform& platform = engine::CurrentPlatform();
    if (!options.screenshot.empty()) {
        const bool written = options.screenshotCanvas ? platform.SaveScreenshot(options.screenshot)
                                                      : platform.SaveWindowScreenshot(options.screenshot);
        if (!written && platform.headless()) {
            err << "bugsummer: headless runs draw nothing, no screenshot written to " << options.screenshot << '\n';
        } else if (!written) {
            err << "bugsummer: could not write the screenshot " << options.screenshot << '\n';
            if (code == kOk) code = kFailed;
        }
    }
    if (const int signal = EndSignals::Received(); signal != 0) {
        // Ended from outside (a logout, a closed terminal): what changed since the last save is
        // kept, as the window's close keeps it.
        engine::Log::Warning("Ended by signal " + std::to_string(signal) + ": saving before the end");
        if (SaveManager::IsSaveLoaded()) SaveManager::SaveMain(false);
    } else if (!platform.headless() && SaveManager::IsSaveLoaded()) {
        // The player closed the window or quit from a menu: candies, tickets and the like changed
        // since the last save are kept too.
        SaveManager::SaveMain(false);
    }
    engine::Engine::Shutdown();
    // Saves asked for up to the last frame (and by the quit itself) reach the disk.
    SaveManager::Flush();
    // A window told the player; an automated run says so in its exit code.
    if (platform.headless() && SaveManager::FailedWrites() > 0) {
        err << "bugsummer: " << SaveManager::FailedWrites() << " save file write(s) failed in this run; see the log\n";
        if (code == kOk) code = kFailed;
    } else if (platform.headless() && !SaveManager::WritesBlockedBy().empty()) {
        err << "bugsummer: nothing was saved in this run: "
            << engine::Excerpt(SaveManager::WritesBlockedBy(), 300) << '\n';
        if (code == kOk) code = kFailed;
    }
    // Preferences changed since their last flush (volumes, resolution) are not lost on quit.
    engine::Prefs::Save();
    engine::SetPlatform(nullptr);
    DevAdHost::SetEnabled(std::nullopt);
    return code;
}

int App::Run(const CommandLineOptions& options, std::ostream& out, std::ostream& err) {
    auto planned = MakePlan(options, out, err);
    if (const int* code = std::get_if<int>(&planned)) return *code;
    Plan& plan = std::get<Plan>(planned);
    // Listening from the very start: expect-log looks at every line the game ever wrote.
    std::optional<engine::LogCapture> capture;
    if (plan.script) capture.emplace();
    if (const int code = LockDataDir(plan, err)) return code;
    EndSignals::Install();
    struct SignalsBack {
        ~SignalsBack() { EndSignals::Reset(); }
    } signalsBack;
    // The game state of this run: made here, read from the save by the loading scene
    // (SaveManager::LoadMainSave, then GameState::Load in the written order), torn down when the
    // run ends, after Finish has written and flushed the last save.
    GameState state;
    GameState::Owner stateOwner(state);
#ifdef BUGSUMMER_HAS_DESKTOP
    // The display went away and the X library is ending the process: keep the progress.
    engine::SetSdlAbruptExitHook([] {
        if (SaveManager::IsSaveLoaded()) SaveManager::SaveMain(false);
        SaveManager::Flush();
        engine::Prefs::Save();
    });
#endif
    if (!Boot(plan, err)) return kFailed;
    const int code = Loop(plan, capture ? &*capture : nullptr, out, err);
    const int result = Finish(plan, code, err);
#ifdef BUGSUMMER_HAS_DESKTOP
    engine::SetSdlAbruptExitHook(nullptr);
#endif
    return result;
}
