#include <cstdint>
#include <memory>

#include "EngineFixture.h"

using namespace engine;
using namespace enginetest;

namespace {
using EngineHooksTest = EngineTest;
constexpr std::uint64_t kCanary = 0x5eed5eed5eed5eedULL;
}  // namespace

// A hook that registers more hooks grows the hook list under itself; it must keep running on
// intact state, and the hooks it added start with the next frame.
TEST_F(EngineHooksTest, HookAddingHooksKeepsRunningAndNewHooksWaitAFrame) {
    int added = 0;
    int addedRuns = 0;
    std::uint64_t seen = 0;
    bool done = false;
    // The canary comes first so it sits where a freed block's bookkeeping would land.
    Engine::AddPhaseHook(Engine::Phase::Input, [canary = kCanary, &added, &addedRuns, &seen, &done] {
        if (done) return;
        done = true;
        for (int i = 0; i < 200; ++i, ++added) Engine::AddPhaseHook(Engine::Phase::Input, [&addedRuns] { ++addedRuns; });
        seen = canary;
    });
    Frames(1);
    EXPECT_EQ(seen, kCanary);
    EXPECT_EQ(addedRuns, 0);
    Frames(1);
    EXPECT_EQ(addedRuns, added);
}

TEST_F(EngineHooksTest, HookRemovingItselfStopsAfterThisCall) {
    int runs = 0;
    int id = 0;
    id = Engine::AddPhaseHook(Engine::Phase::Draw, [&] {
        ++runs;
        Engine::RemovePhaseHook(id);
    });
    Frames(3);
    EXPECT_EQ(runs, 1);
}

// Reset handlers live for the whole process, so this one registers its follower only once.
TEST_F(EngineHooksTest, ResetHandlerRegisteringAnotherRunsItFromNextInit) {
    static int followerRuns = 0;
    static bool registered = false;
    static std::uint64_t seen = 0;
    if (!registered) {
        registered = true;
        Engine::AddResetHandler([canary = kCanary] {
            static bool once = false;
            if (!once) {
                once = true;
                for (int i = 0; i < 64; ++i) Engine::AddResetHandler([] {});
                Engine::AddResetHandler([] { ++followerRuns; });
            }
            seen = canary;
        });
    }
    const int before = followerRuns;
    Engine::Init({});
    EXPECT_EQ(seen, kCanary);
    EXPECT_EQ(followerRuns, before);
    Engine::Init({});
    EXPECT_EQ(followerRuns, before + 1);
}

// A sink that removes itself while it runs must not destroy its own callable mid-call.
TEST_F(EngineHooksTest, LogSinkRemovingItselfStaysAliveUntilItReturns) {
    auto token = std::make_shared<int>(7);
    std::weak_ptr<int> watch = token;
    bool aliveAfterRemove = false;
    int calls = 0;
    int id = 0;
    id = Log::AddSink([token, &watch, &aliveAfterRemove, &calls, &id](const LogLine&) {
        // Only locals after the removal: the captures are what is being tested.
        std::weak_ptr<int>* w = &watch;
        bool* alive = &aliveAfterRemove;
        ++calls;
        Log::RemoveSink(id);
        *alive = !w->expired();
    });
    token.reset();
    Log::Info("first");
    Log::Info("second");
    EXPECT_TRUE(aliveAfterRemove);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(watch.expired());
}
