// Saving and loading the main save with collections of 10 to 200,000 bugs.
//
//   SaveMain         the main thread's part of a save: the snapshot of the managers and the hand-
//                    over to the background writer, which is idle, as between the saves of play,
//                    one bug changed since the last save (aim: under 2 ms at 200,000 bugs)
//   SaveMainFirst    the same for the first save after a load, which writes every bug's record
//   SaveMainBackToBack  the same with saves one after the other while the writer is busy: they
//                    coalesce, and the main thread shares the allocator with the writer (the save
//                    points; a scene change and the quit do this)
//   SaveEveryFrame   a change and the frame's save decision, frame after frame: a snapshot
//                    when the writer is free, else the mark waits ("snapshots" counts them)
//   SaveMainWritten  the same followed by waiting for the writer: JSON, AES, Base64 and the
//                    atomic file replace, the whole cost of one save
//   LoadMainSave     reading, decrypting, parsing and handing the record to every manager
//                    (aim: under 5 ms at 1,000 bugs)
//
// Usage: bench_save [--bugs=N] [benchmark options]; N from 10 to 200,000 (default: 1,000, 10,000,
// 100,000 and 200,000). Every case works in a fresh temporary directory that it removes. The run
// ends with a table of how each figure grows with the number of bugs.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "game/collection/CollectionManager.h"
#include "game/persistence/DefaultSave.h"
#include "game/persistence/SaveManager.h"
#include "support/BenchDataDir.h"
#include "support/GrowthReporter.h"

namespace {

constexpr int kMinBugs = 10;
constexpr int kMaxBugs = 200000;

struct SaveSetup {
    bench::DataDir dir{"bugsummer-bench-save"};

    explicit SaveSetup(int bugs) {
        engine::Log::SetEcho(false);
        engine::Engine::Init({});

        MainSaveData save = DefaultSave::SaveData();
        for (int i = 0; i < bugs; ++i) {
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
    ~SaveSetup() { engine::Engine::Init({}); }  // waits for the writer before the directory goes
};

void Count(benchmark::State& state) {
    state.counters["bugs"] = static_cast<double>(SaveManager::CurrentSaveData().CollectionManagerSaveData.Bugs.size());
}

void SaveMain(benchmark::State& state) {
    SaveSetup setup(static_cast<int>(state.range(0)));
    // The first save of a run writes every bug's record (SaveMainFirst); play's saves after it
    // rewrite only the records of bugs that changed.
    SaveManager::SaveMain(false);
    SaveManager::Flush();
    const CollectionManager::BugList& bugs = CollectionManager::Bugs();
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SaveManager::Flush();
        // What a save of play follows: one bug changed (a level, a favourite, a name).
        const BugDataPtr& bug = bugs[next++ % bugs.size()];
        bug->SetFavorite(!bug->IsFavorite());
        state.ResumeTiming();
        benchmark::DoNotOptimize(SaveManager::SaveMain(false));
    }
    Count(state);
}

// The first save after a load: no earlier list to reuse, every bug's record written.
void SaveMainFirst(benchmark::State& state) {
    SaveSetup setup(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        SaveManager::Flush();
        SaveManager::LoadMainSave(SaveManager::LoadManagers);
        state.ResumeTiming();
        benchmark::DoNotOptimize(SaveManager::SaveMain(false));
    }
    Count(state);
}

// The snapshot alone: every manager's part, copied.
void BuildMainSaveFile(benchmark::State& state) {
    SaveSetup setup(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(SaveManager::BuildMainSaveFile());
    Count(state);
}

// A change every frame with the writer left to itself: each frame's decision (the snapshot, or
// the mark waiting while the writer still writes).
void SaveEveryFrame(benchmark::State& state) {
    SaveSetup setup(static_cast<int>(state.range(0)));
    SaveManager::SaveMain(false);
    SaveManager::Flush();
    const CollectionManager::BugList& bugs = CollectionManager::Bugs();
    std::size_t next = 0;
    const int snapshots = SaveManager::SnapshotsTaken();
    for (auto _ : state) {
        const BugDataPtr& bug = bugs[next++ % bugs.size()];
        bug->SetFavorite(!bug->IsFavorite());
        SaveRequest::MarkDirty(ESaveUrgency::Durable);
        benchmark::DoNotOptimize(SaveManager::SavePending());
    }
    state.counters["snapshots"] = SaveManager::SnapshotsTaken() - snapshots;
    Count(state);
}

void SaveMainBackToBack(benchmark::State& state) {
    SaveSetup setup(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(SaveManager::SaveMain(false));
    Count(state);
}

void SaveMainWritten(benchmark::State& state) {
    SaveSetup setup(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(SaveManager::SaveMain(false));
        SaveManager::Flush();
    }
    Count(state);
}

void LoadMainSave(benchmark::State& state) {
    SaveSetup setup(static_cast<int>(state.range(0)));
    SaveManager::SaveMain(false);
    SaveManager::Flush();
    for (auto _ : state) SaveManager::LoadMainSave(SaveManager::LoadManagers);
    Count(state);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> counts{1000, 10000, 100000, 200000};
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strncmp(arg, "--bugs=", 7) != 0) {
            rest.push_back(argv[i]);
            continue;
        }
        int n = 0;
        const char* text = arg + 7;
        auto [end, ec] = std::from_chars(text, text + std::strlen(text), n);
        if (ec != std::errc() || *end != '\0' || n < kMinBugs || n > kMaxBugs) {
            std::fprintf(stderr, "bench_save: --bugs expects a number from %d to %d\n", kMinBugs, kMaxBugs);
            return 2;
        }
        counts = {n};
    }
    // SaveMain waits, untimed, for the file to be written before each timed save: a fixed count
    // keeps the run short where the save takes microseconds and the disk milliseconds.
    benchmark::internal::Benchmark* idle = benchmark::RegisterBenchmark("SaveMain", SaveMain);
    idle->Iterations(counts.back() > 10000 ? 20 : 200);
    benchmark::internal::Benchmark* first = benchmark::RegisterBenchmark("SaveMainFirst", SaveMainFirst);
    first->Iterations(counts.back() > 10000 ? 5 : 50);
    for (auto* bench : {idle, first, benchmark::RegisterBenchmark("SaveMainBackToBack", SaveMainBackToBack),
                        benchmark::RegisterBenchmark("SaveEveryFrame", SaveEveryFrame),
                        benchmark::RegisterBenchmark("BuildMainSaveFile", BuildMainSaveFile),
                        benchmark::RegisterBenchmark("SaveMainWritten", SaveMainWritten),
                        benchmark::RegisterBenchmark("LoadMainSave", LoadMainSave)}) {
        bench->Unit(benchmark::kMillisecond)->ArgName("bugs");
        for (int n : counts) bench->Arg(n);
    }
    int restCount = static_cast<int>(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    if (benchmark::ReportUnrecognizedArguments(restCount, rest.data())) return 2;
    bench::GrowthReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
