// Writing and reading the main save with a collection of 1,000 bugs: JSON, AES and Base64, and
// the atomic file replace. Each should stay well under 5 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "game/persistence/DefaultSave.h"
#include "game/persistence/SaveManager.h"

namespace {

// Built before the timed loop, so starting the engine and filling the collection stay out of the
// measured time.
struct SaveSetup {
    std::filesystem::path dir;

    SaveSetup() {
        engine::Log::SetEcho(false);
        // mkdtemp writes the unique suffix over the six X characters, so the pattern has to be a
        // mutable string that outlives the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "bugsummer-bench-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        engine::DataDir::SetPath(dir);
        engine::Prefs::ResetForTests(dir);
        engine::Engine::Init({});

        MainSaveData save = DefaultSave::SaveData();
        // Modulo cycles vary the records but repeat exactly on each run: bug 50 gets level 21, IVs
        // {1, 0, 2}, day 19 and is one of the 20 shiny ones.
        for (int i = 0; i < 1000; ++i) {
            BugSaveData bug;
            bug.BugSpeciesID = i % 2 ? "SevenSpotLadybird" : "BuffTailedBumblebee";
            bug.Level = 1 + i % 30;
            bug.IVs = {i % 7, i % 5, i % 3};
            bug.DisplayName = "Bug " + std::to_string(i);
            bug.IsShiny = i % 50 == 0;
            bug.CaughtLocation = "Farm";
            bug.CaughtDay = i % 31;
            bug.CaughtSession = i;
            bug.Personality = "Brave";
            save.CollectionManagerSaveData.Bugs.push_back(bug);
        }
        SaveManager::SetDefaultSave(save);
        SaveManager::LoadMainSave(SaveManager::LoadManagers);
    }
    ~SaveSetup() {
        engine::Engine::Init({});
        // The error code overload reports a failed removal without throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

void SaveMain(benchmark::State& state) {
    SaveSetup setup;
    for (auto _ : state) benchmark::DoNotOptimize(SaveManager::SaveMain(false));
    state.counters["bugs"] = static_cast<double>(SaveManager::GetMainSaveData().CollectionManagerSaveData.Bugs.size());
}
BENCHMARK(SaveMain)->Unit(benchmark::kMillisecond);

void LoadMainSave(benchmark::State& state) {
    SaveSetup setup;
    // Puts a save written by SaveMain on disk before the first timed load.
    SaveManager::SaveMain(false);
    for (auto _ : state) SaveManager::LoadMainSave(SaveManager::LoadManagers);
    // Read after the loop but before the setup is destroyed; a count other than 1,000 means that
    // the loads lost or repeated records.
    state.counters["bugs"] = static_cast<double>(SaveManager::GetMainSaveData().CollectionManagerSaveData.Bugs.size());
}
BENCHMARK(LoadMainSave)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
