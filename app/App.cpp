#include "App.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <ostream>
#include <random>
#include <stdexcept>

#include "PlatformChoice.h"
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
#include "engine/storage/Prefs.h"
#include "game/bot/AutoPlayer.h"
#include "game/config/DataCheck.h"
#include "game/localization/LocalInit.h"
#include "game/persistence/SaveManager.h"
#include "game/scenes/GalleryScene.h"
#include "game/scenes/SceneCatalog.h"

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
    try {
        return Run(options, out, err);
    } catch (const std::exception& e) {
        // Nothing should get here; if something does, say what instead of aborting silently.
        err << "bugsummer: fatal error: " << e.what() << '\n';
        return kFailed;
    }
}

int App::Run(const CommandLineOptions& options, std::ostream& out, std::ostream& err) {
    // Everything the command line names is checked before the game starts, so a typo never
    // leaves a half-started game or a save written to the wrong place.
    std::optional<engine::Script> script;
    if (!options.script.empty()) {
        auto loaded = engine::LoadScript(options.script);
        if (!loaded.ok()) {
            for (const auto& e : loaded.errors) err << e << '\n';
            return kUsage;
        }
        script = std::move(loaded.script);
    }
    if (!options.assets.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(options.assets, ec))
            return UsageError(err, "--assets: '" + options.assets + "' is not a directory");
        engine::Resources::SetSource(engine::MakeDirectorySource(options.assets));
    }
    if (!options.dataDir.empty()) {
        std::error_code ec;
        if (std::filesystem::exists(options.dataDir, ec) && !std::filesystem::is_directory(options.dataDir, ec))
            return UsageError(err, "--data-dir: '" + options.dataDir + "' is not a directory");
    }

    if (options.checkData) return CheckData(out, err);
    // The bot plays the game itself; it has nothing to do on the gallery's single screen.
    if (options.gallery && options.autoplay) return UsageError(err, "--gallery and --autoplay cannot be used together");

    // Listening from the very start: expect-log looks at every line the game ever wrote.
    std::optional<engine::LogCapture> capture;
    if (script) capture.emplace();

    if (!options.dataDir.empty()) engine::DataDir::SetPath(options.dataDir);
    const std::uint64_t seed = options.seed ? *options.seed : FreshSeed();
    engine::Engine::Init(engine::EngineConfig{seed});
    engine::Random::InitState(seed);
    engine::Log::Info("Random seed: " + std::to_string(seed));

    engine::SetPlatform(ChoosePlatform(options.headless, err));
    if (std::string why; !engine::DataDir::CheckWritable(why)) {
        // Playing on would lose everything the player does.
        engine::Log::Error("The data directory cannot be written, progress will not be saved: " + why);
        err << "bugsummer: the data directory " << engine::DataDir::Path().string()
            << " cannot be written, so nothing would be saved: " << engine::Excerpt(why, 300) << '\n';
        if (engine::CurrentPlatform().headless()) {
            engine::SetPlatform(nullptr);
            return kFailed;
        }
        SaveManager::SetRecoveryNotice(ESaveRecoveryNotice::CannotWrite);
    }
    // --lang stands in for the stored language choice for this run only; nothing is written.
    if (!options.lang.empty())
        LocalInit::OverrideLanguageForRun(options.lang == "zh" ? "ChineseSimplified" : "English");
    engine::Platform& platform = engine::CurrentPlatform();

    SceneCatalog::RegisterScenes();
    // The gallery shows fixed texts in both languages and places its own holders and audio
    // managers, so it needs neither the tables nor the boot: it opens at once.
    if (options.gallery) engine::SceneManager::LoadScene(std::string(SCENE_GALLERY));
    else engine::SceneManager::LoadScene(0);
    if (options.autoplay) {
        // The bot's object survives every scene change; it plays from the main menu on.
        engine::GameObject::Create("AutoPlayer")->AddComponent<AutoPlayer>();
        engine::Log::Info("Autoplay: the bot plays this run");
    }

    engine::FrameLoop loop(platform);
    loop.SetFrameLimit(options.frames);
    int code = kOk;
    bool runOn = true;
    if (script) {
        engine::ScriptRunner runner(*script, loop, *capture, out);
        const engine::ScriptOutcome outcome = runner.Run();
        if (!outcome.ok()) {
            err << outcome.message << '\n';
            code = kFailed;
        }
        // A finished script ends an automated (headless) run; in a window the game goes on.
        runOn = outcome.status == engine::ScriptOutcome::Status::Completed && !platform.headless();
    }
    if (runOn) loop.RunToEnd();

    if (!options.screenshot.empty() && !platform.SaveScreenshot(options.screenshot)) {
        if (platform.headless()) {
            err << "bugsummer: headless runs draw nothing, no screenshot written to " << options.screenshot << '\n';
        } else {
            err << "bugsummer: could not write the screenshot " << options.screenshot << '\n';
            if (code == kOk) code = kFailed;
        }
    }

    engine::Engine::Shutdown();
    // Saves asked for up to the last frame (and by the quit itself) reach the disk.
    SaveManager::Flush();
    // Preferences changed since their last flush (volumes, resolution) are not lost on quit.
    engine::Prefs::Save();
    engine::SetPlatform(nullptr);
    return code;
}
