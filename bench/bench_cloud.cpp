// The cloud save under load and the cost of requests to the frame.
//   FrameTenInFlight/Waiting  a frame while ten requests wait on a server that does not answer
//   FrameTenInFlight/Busy     a frame while ten store/read requests run against the service (its
//                             storage slowed to 30 ms a request, like a remote database), each
//                             answer queueing the next: callbacks and starts inside the frames
// Both measure the main thread's CPU time per frame; the goal is under 2 ms.
//   FrameCloudUpload/BigSave  a frame while the cloud save uploads a 4 MB save handed over every
//                             50 ms by another thread (the save writer's place)
//   CloudLoad/Sqlite, CloudLoad/Postgres  200 players at once, each storing and reading back 20
//                             saves: requests per second and latency percentiles
#include <benchmark/benchmark.h>

#include <ctime>

#include "../tests/server/CloudTestSupport.h"
#include "../tests/server/PostgresFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "game/server/HttpManager.h"
#include "game/server/ServerAsk.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "game/persistence/DefaultSave.h"
#include "game/persistence/MainSaveData.h"
#include "game/persistence/SaveJson.h"
#include "game/persistence/SaveManager.h"
#include "game/server/CloudSave.h"
#include <atomic>
#include <thread>
#include "server/CloudLoad.h"

namespace {

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void MeasureFrames(benchmark::State& state) {
    double worst = 0, inFlight = 0;
    for (auto _ : state) {
        inFlight += static_cast<double>(HttpManager::InFlight() + HttpManager::httpList.size());
        double before = ThreadCpuMs();
        engine::Engine::RunFrame(1.0 / 60);
        double spent = ThreadCpuMs() - before;
        worst = std::max(worst, spent);
        state.SetIterationTime(spent / 1e3);
        std::this_thread::sleep_for(std::chrono::microseconds(500));  // let the transfers move
    }
    state.counters["worst_frame_cpu_ms"] = worst;
    state.counters["mean_in_flight"] = inFlight / static_cast<double>(state.iterations());
}

void FrameTenInFlightWaiting(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine::Init();
    cloudtest::RawServer silent(nullptr);
    for (int i = 0; i < 10; ++i) {
        HttpManager::HttpBase http;
        http.url = silent.Url("/wait");
        http.timeout = 600;
        HttpManager::Request(http);
    }
    cloudtest::PumpUntil([] { return HttpManager::InFlight() == 10; });
    MeasureFrames(state);
    engine::Engine::Init();
    engine::net::SetHttpClient(nullptr);
}
BENCHMARK(FrameTenInFlightWaiting)->Name("FrameTenInFlight/Waiting")->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

// Storage that takes its time, so that requests stay in flight for a few frames.
class SlowStorage final : public cloud::CloudStorage {
public:
    explicit SlowStorage(std::unique_ptr<cloud::CloudStorage> inner) : _inner(std::move(inner)) {}
    cloud::StoreStatus Store(const std::string& p, std::int64_t ts, const std::string& d) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        return _inner->Store(p, ts, d);
    }
    cloud::ReadResult Read(const std::string& p) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        return _inner->Read(p);
    }
    void Forget(std::int64_t before) override { _inner->Forget(before); }
    bool CreateAccount(const std::string& a, const std::string& s, std::int64_t t) override {
        return _inner->CreateAccount(a, s, t);
    }
    std::optional<std::string> AccountSecret(const std::string& a, bool& failed) override {
        return _inner->AccountSecret(a, failed);
    }
    bool Healthy() override { return _inner->Healthy(); }
    cloud::StoreStatus AddLinkCode(const std::string& c, const std::string& a, const std::string& p, std::int64_t ts,
                                   std::int64_t e) override {
        return _inner->AddLinkCode(c, a, p, ts, e);
    }
    LinkStatus RedeemLinkCode(const std::string& c, std::int64_t now, std::string& a) override {
        return _inner->RedeemLinkCode(c, now, a);
    }

private:
    std::unique_ptr<cloud::CloudStorage> _inner;
};

void FrameTenInFlightBusy(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine::Init();
    cloudtest::TempDir dir;
    std::string error;
    auto cloud = std::make_unique<cloudtest::Cloud>(
        "", cloud::ServiceSettings{},
        std::make_unique<SlowStorage>(cloud::OpenSqliteStorage(dir.File("db"), 16, false, error)));
    ServerAsk& ask = ServerAsk::Single();
    ask.SetSalt(cloudtest::kSalt);
    ask.configData = ServerAsk::ParseConfig(cloudtest::ConfigFor(cloud->port));
    ask.SetOpenId("bench7");
    ask.SetServerAPI();
    const std::string save(20000, 's');  // a save of some size
    int answers = 0;
    std::function<void(int)> next = [&](int i) {
        if (i % 2) ask.GetData([&, i](const std::string&) { ++answers; next(i + 1); });
        else ask.UpdateData(save, [&, i] { ++answers; next(i + 1); });
    };
    for (int i = 0; i < 10; ++i) next(i);
    cloudtest::PumpUntil([] { return HttpManager::InFlight() == 10; });
    MeasureFrames(state);
    state.counters["answers"] = answers;
    engine::Engine::Init();
    engine::net::SetHttpClient(nullptr);
    cloud.reset();
}
BENCHMARK(FrameTenInFlightBusy)->Name("FrameTenInFlight/Busy")->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

// A frame while the cloud save uploads big saves: the save writer hands a save of 20,000 bugs
// (about 4 MB of text) over every 50 ms from a thread of its own, as it does after each durable
// save; the frames send them one at a time. The main thread's CPU per frame; the goal is under 2 ms.
void FrameCloudUploadBigSave(benchmark::State& state) {
    engine::Log::SetEcho(false);
    cloudtest::TempDir dir;
    engine::DataDir::SetPath(dir.path);
    engine::Prefs::ResetForTests(dir.path);
    engine::Engine::Init();
    cloud::ServiceSettings settings;
    settings.recordSigning = false;
    settings.maxBodyBytes = 16u << 20;
    auto service = std::make_unique<cloudtest::Cloud>(dir.File("cloud.db"), settings);
    ServerAsk::Single().SetConfigUrls({service->Base() + "/config"});
    CloudSave::Install();
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
    CloudSave::TurnOn();
    cloudtest::PumpUntil([] { return CloudSave::CurrentState() == CloudSave::State::On && HttpManager::InFlight() == 0; });
    MainSaveData big = DefaultSave::SaveData();
    big.CollectionManagerSaveData.Bugs.resize(20000);
    state.counters["save_bytes"] = static_cast<double>(SaveJson::Dump(big).size());
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        for (int i = 0; !stop; ++i) {
            big.PlayerSaveData.Money = i;  // each one a new save
            CloudSave::OnDurableSave(big);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    MeasureFrames(state);
    stop = true;
    writer.join();
    state.counters["uploads"] = CloudSave::Uploads();
    engine::Engine::Init();
    engine::net::SetHttpClient(nullptr);
    service.reset();
    engine::Prefs::ResetForTests();
    engine::DataDir::ResetToDefault();
}
BENCHMARK(FrameCloudUploadBigSave)->Name("FrameCloudUpload/BigSave")->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

void Report(benchmark::State& state, const cloud::LoadReport& report) {
    state.counters["requests"] = report.requests;
    state.counters["req_per_s"] = report.RequestsPerSecond();
    state.counters["p50_ms"] = report.p50Ms;
    state.counters["p99_ms"] = report.p99Ms;
    state.counters["max_ms"] = report.maxMs;
    state.counters["errors"] = report.errors;
    state.counters["mismatches"] = report.mismatches;
    if (!report.finished || report.errors || report.mismatches) state.SkipWithError(report.firstProblem.c_str());
}

void CloudLoadSqlite(benchmark::State& state) {
    cloudtest::TempDir dir;
    cloudtest::Cloud cloud(dir.File("db"));
    for (auto _ : state) {
        cloud::LoadReport report = cloud::RunLoad(cloud.DataUrl(), cloudtest::kSalt, 200, 20, 120);
        state.SetIterationTime(report.seconds);
        Report(state, report);
    }
    engine::net::SetHttpClient(nullptr);
}
BENCHMARK(CloudLoadSqlite)->Name("CloudLoad/Sqlite")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void CloudLoadPostgres(benchmark::State& state) {
    std::string why;
    auto postgres = cloudtest::PostgresServer::Start(why);
    if (!postgres) {
        state.SkipWithError(why.c_str());
        for (auto _ : state) {}
        return;
    }
    std::string error;
    auto storage = cloud::OpenPostgresStorage(postgres->conninfo, 16, error);
    cloudtest::Cloud cloud("", {}, std::move(storage));
    for (auto _ : state) {
        cloud::LoadReport report = cloud::RunLoad(cloud.DataUrl(), cloudtest::kSalt, 200, 20, 120);
        state.SetIterationTime(report.seconds);
        Report(state, report);
    }
    engine::net::SetHttpClient(nullptr);
}
BENCHMARK(CloudLoadPostgres)->Name("CloudLoad/Postgres")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
