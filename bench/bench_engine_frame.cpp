// One engine frame with 1,000 updating components, 200 running tweens and 200 coroutines.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Coroutine.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Tween.h"

#include "support/AllocationCounter.h"

namespace {
using namespace engine;

class Spinner : public Component {
public:
    float angle = 0;

protected:
    void Update() override { angle += 1.0f; }
};

// Never finishes, so it resumes once per frame for the whole run; it keeps a reference to
// `counter`, which must outlive it.
Coroutine Ticker(int& counter) {
    for (;;) {
        ++counter;
        co_await NextFrame{};
    }
}

void BM_EngineFrame(benchmark::State& state) {
    Log::SetEcho(false);
    Engine::Init({});
    std::vector<GameObject*> objects;
    for (int i = 0; i < 1000; ++i) {
        GameObject* go = GameObject::Create("Spinner");
        go->AddComponent<Spinner>();
        objects.push_back(go);
    }
    int counter = 0;
    for (int i = 0; i < 200; ++i) objects[static_cast<std::size_t>(i)]->GetComponent<Spinner>()->StartCoroutine(Ticker(counter));
    // Sized once and not resized later, because the tweens below write through pointers to its
    // elements.
    std::vector<float> values(200);
    for (int i = 0; i < 200; ++i) {
        float* slot = &values[static_cast<std::size_t>(i)];
        Tween::Float(0, 1, 2, [slot](float v) { *slot = v; }).SetLoops(-1, LoopType::Yoyo);
    }
    Engine::RunFrame(1.0 / 60);  // Start phase
    // Both warm-up frames run before the allocation count is read, so first-frame work stays out
    // of the average.
    Engine::RunFrame(1.0 / 60);
    const long before = bench::allocations.load();
    for (auto _ : state) {
        Engine::RunFrame(1.0 / 60);
        benchmark::DoNotOptimize(counter);
    }
    // Allocations during the timed loop divided by its iterations, each of which is one frame: 500
    // over 1000 frames gives 0.5.
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::allocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["tweens"] = Tween::ActiveCount();
    // Runs while `counter` and `values` still exist, since the coroutines and tweens started above
    // refer to them.
    Engine::Init({});
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
