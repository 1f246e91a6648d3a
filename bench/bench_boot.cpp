// The boot as a player's start sees it, headless: how long the loading scene's first frame takes,
// the slowest frame up to the main menu, and how many frames and milliseconds until the main
// menu's first frame. One boot per process (the art atlas and the tables are process-wide), so
// the figures are of one run; run it a few times for a spread.
//
//   bench_boot [--paint]      --paint: ignore the packed art atlas and paint it (as builds did)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/Platform.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "game/art/GameArt.h"
#include "game/flow/SceneNames.h"
#include "game/localization/LocalInit.h"
#include "game/scenes/SceneCatalog.h"
#include "support/BenchTempDir.h"

namespace {

// The build's assets without the packed atlas.
class WithoutPackedArt : public engine::ResourceSource {
public:
    WithoutPackedArt() : _inner(engine::MakeDirectorySource(engine::Resources::AssetDirectory())) {}
    std::optional<std::string> Read(std::string_view path) const override {
        if (path == GameArt::kPackedPath) return std::nullopt;
        return _inner->Read(path);
    }

private:
    std::unique_ptr<engine::ResourceSource> _inner;
};

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

int main(int argc, char** argv) {
    const bool paint = argc > 1 && std::strcmp(argv[1], "--paint") == 0;
    const auto processStart = std::chrono::steady_clock::now();
    engine::Log::SetEcho(false);
    bench::TempDir dir("bugsummer-bench-boot");
    engine::DataDir::SetPath(dir.path());
    engine::Prefs::ResetForTests(dir.path());
    if (paint) engine::Resources::SetSource(std::make_unique<WithoutPackedArt>());
    engine::Engine::Init({});
    engine::SetPlatform(std::make_unique<engine::HeadlessPlatform>());
    LocalInit::OverrideLanguageForRun("English");
    SceneCatalog::RegisterScenes();
    engine::SceneManager::LoadScene(0);
    engine::FrameLoop loop(engine::CurrentPlatform());

    double first = 0, slowest = 0;
    int frames = 0;
    bool menu = false;
    while (frames < 600 && !menu) {
        const auto t0 = std::chrono::steady_clock::now();
        loop.Step();
        const double ms = Ms(std::chrono::steady_clock::now() - t0);
        if (frames == 0) first = ms;
        slowest = std::max(slowest, ms);
        ++frames;
        menu = engine::SceneManager::GetActiveScene().name() == SceneNames::SCENE_MAIN_MENU;
    }
    const double total = Ms(std::chrono::steady_clock::now() - processStart);
    std::printf("boot (%s art): first loading frame %.1f ms, slowest frame %.1f ms, main menu after %d frames, %.1f ms "
                "of work%s\n",
                GameArt::Get().fromPack() ? "packed" : "painted", first, slowest, frames, total,
                menu ? "" : " (menu never reached)");
    engine::Engine::Shutdown();
    engine::SetPlatform(nullptr);
    return menu ? 0 : 1;
}
