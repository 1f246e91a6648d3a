/*
 * Runs small coroutines on a component and steps frames of fixed length, to pin down in which
 * frame each kind of wait resumes. The routines write the frame number into a log, which the tests
 * compare with exact values. The rest covers how routines end: by finishing, by a stop from
 * inside, or through their owner being deactivated or destroyed.
 */
#include "EngineFixture.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"

using namespace engine;
using namespace enginetest;

namespace {
class CoroutineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        owner = GameObject::Create("Owner")->AddComponent<Component>();
    }
    // Routines belong to this component. A bare Component is enough, since no hooks of its own are
    // needed.
    Component* owner = nullptr;
    std::vector<std::string> log;
};

// The log is taken by reference and used after each suspension, so it must outlive the routine.
// The fixture's member does.
Coroutine Steps(std::vector<std::string>& log) {
    log.push_back("first");
    co_await NextFrame{};
    log.push_back("second@" + std::to_string(Time::frameCount()));
    co_await EndOfFrame{};
    log.push_back("eof@" + std::to_string(Time::frameCount()));
    co_await EndOfFrame{};
    log.push_back("eof@" + std::to_string(Time::frameCount()));
}

Coroutine WaitGame(std::vector<std::string>& log, float s) {
    co_await WaitForSeconds{s};
    log.push_back("game@" + std::to_string(Time::frameCount()));
}

Coroutine WaitReal(std::vector<std::string>& log, float s) {
    co_await WaitForSecondsRealtime{s};
    log.push_back("real@" + std::to_string(Time::frameCount()));
}

Coroutine Child(std::vector<std::string>& log) {
    log.push_back("child start");
    co_await NextFrame{};
    log.push_back("child end");
}

Coroutine Parent(std::vector<std::string>& log) {
    log.push_back("parent start");
    co_await Child(log);
    log.push_back("parent after child");
}

// Has no end of its own. The count is one for the immediate first step plus one for each frame
// resumed.
Coroutine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame{};
    }
}
}  // namespace

TEST_F(CoroutineTest, FirstStepRunsAtOnceThenNextFrameThenEndOfFrame) {
    owner->StartCoroutine(Steps(log));
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second@1", "eof@1"}));
    Frames(1);
    EXPECT_EQ(log.back(), "eof@2");  // an end-of-frame wait set at the end of a frame goes to the next one
}

TEST_F(CoroutineTest, GameTimeWaitsStopAtTimeScaleZeroRealTimeWaitsDoNot) {
    owner->StartCoroutine(WaitGame(log, 0.5f));
    owner->StartCoroutine(WaitReal(log, 0.5f));
    Time::SetTimeScale(0);
    // Real time advances by the step given to each frame, not by the wall clock: 0.5 s at 1/60 s
    // is 30 frames. The game-time wait makes no progress while the scale is zero.
    Frames(40);
    EXPECT_EQ(log, (std::vector<std::string>{"real@30"}));
    Time::SetTimeScale(1);
    // The game-time wait still needs its full 30 frames after the 40 frozen ones, so it is pending
    // at frame 69 and ends at frame 70.
    Frames(29);
    EXPECT_EQ(log.size(), 1u);
    Frames(1);
    EXPECT_EQ(log.back(), "game@70");
}

TEST_F(CoroutineTest, NestedRoutineResumesCallerWhenItEnds) {
    auto handle = owner->StartCoroutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    EXPECT_TRUE(handle.IsRunning());
    // The child ends and its caller continues within the same frame; returning from a nested
    // routine costs no extra frame.
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent after child"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(CoroutineTest, WaitsForTweenAndConditions) {
    bool flag = false;
    // State comes in as parameters, which live in the coroutine frame. Captures would live in the
    // lambda object and dangle if the routine outlived it.
    auto routine = [](std::vector<std::string>& log, bool& flag) -> Coroutine {
        Tween t = Tween::Float(0, 1, 0.1f, [](float) {});
        co_await t;
        log.push_back("tween@" + std::to_string(Time::frameCount()));
        co_await WaitUntil{[&flag] { return flag; }};
        log.push_back("until");
    };
    owner->StartCoroutine(routine(log, flag));
    Frames(6);  // the tween completes in frame 6; the routine sees it in the next frame
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"tween@7"}));
    Frames(3);
    flag = true;
    Frames(1);
    EXPECT_EQ(log.back(), "until");
}

TEST_F(CoroutineTest, StopsWithItsOwnerAndWhenObjectIsDeactivated) {
    int ticks = 0;
    auto h = owner->StartCoroutine(Forever(ticks));
    Frames(2);
    EXPECT_EQ(ticks, 3);
    owner->gameObject().SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    // Deactivation ended the routine for good. Switching the object back on doesn't resume it, so
    // the count stays at 3.
    owner->gameObject().SetActive(true);
    Frames(2);
    EXPECT_EQ(ticks, 3);

    LogCapture capture;
    owner->gameObject().SetActive(false);
    EXPECT_FALSE(owner->StartCoroutine(Forever(ticks)).IsRunning());
    EXPECT_TRUE(capture.Contains("inactive"));
    owner->gameObject().SetActive(true);

    h = owner->StartCoroutine(Forever(ticks));
    // Destruction is deferred, so a frame has to run before the handle reads as stopped. That also
    // ends the routine before the local ticks it refers to goes away.
    Destroy(&owner->gameObject());
    Frames(1);
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(CoroutineTest, StopCoroutineFromInsideItself) {
    CoroutineHandle self;
    // The handle is passed by reference because it is assigned only after StartCoroutine returns.
    // The first wait lets that assignment happen before the routine uses it.
    auto routine = [](Component* c, CoroutineHandle& self, std::vector<std::string>& log) -> Coroutine {
        co_await NextFrame{};
        log.push_back("before stop");
        // The body keeps running after this call up to its next wait, and is not resumed from
        // there.
        c->StopCoroutine(self);
        co_await NextFrame{};
        log.push_back("after stop");
    };
    self = owner->StartCoroutine(routine(owner, self, log));
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"before stop"}));
    EXPECT_FALSE(self.IsRunning());
}
