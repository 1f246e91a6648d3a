// Time to read the shipped tables: all of them, and each step of the paced loading on its own
// (a step must fit in one frame). Reads the packed tables of the build's asset folder.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/config/ConfigTables.h"

namespace {

using Step = bool (ConfigTables::*)();

constexpr Step kSteps[] = {
    &ConfigTables::InitConfig,         &ConfigTables::InitDialogue,        &ConfigTables::InitLanguage,
    &ConfigTables::InitShop,           &ConfigTables::InitCards,           &ConfigTables::InitBugs,
    &ConfigTables::InitMap,            &ConfigTables::InitSummerPiggyBank, &ConfigTables::InitDailySouvenirs,
    &ConfigTables::InitOpponentDatas,
};
constexpr const char* kStepNames[] = {"1 settings",   "2 dialogue",  "3 language",      "4 shop",
                                      "5 cards",      "6 bugs",      "7 destinations",  "8 piggy bank",
                                      "9 daily",      "10 opponents"};

void BM_LoadAllTables(benchmark::State& state) {
    engine::Log::SetEcho(false);
    for (auto _ : state) {
        ConfigTables tables;
        if (!tables.LoadAll()) {
            state.SkipWithError(tables.loadError() ? tables.loadError()->Message().c_str() : "tables did not load");
            break;
        }
        benchmark::DoNotOptimize(tables.BugsDict().size());
    }
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

void BM_LoadStep(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const auto step = static_cast<std::size_t>(state.range(0));
    state.SetLabel(kStepNames[step]);
    ConfigTables tables;
    if (!tables.LoadAll()) {
        state.SkipWithError("tables did not load");
        return;
    }
    for (auto _ : state) {
        if (!(tables.*kSteps[step])()) {
            state.SkipWithError("step failed");
            break;
        }
    }
}
BENCHMARK(BM_LoadStep)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
