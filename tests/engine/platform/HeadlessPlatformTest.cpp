/*
 * Drives the headless platform through its frames and checks the stepped clock, scheduled and
 * injected input, the ways a loop ends, and the screen state it remembers. Some tests let
 * FrameLoop run whole frames; others pump events, read Input and end the frame by hand, in that
 * order. Input and the engine are shared static state, so the fixture starts the engine before
 * each test and shuts it down after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace {

using engine::HeadlessPlatform;
using engine::InputEvent;
using engine::Key;

class HeadlessPlatformTest : public testing::Test {
protected:
    void SetUp() override {
        // Echo goes off before Init and comes back only after Shutdown, so starting and stopping
        // the engine both fall in the quiet span.
        engine::Log::SetEcho(false);
        engine::Engine::Init();
    }
    void TearDown() override {
        engine::Engine::Shutdown();
        engine::Log::SetEcho(true);
    }
};

TEST_F(HeadlessPlatformTest, ClockStepsOnceEachFrame) {
    engine::HeadlessConfig config;
    // A quarter is exact in binary, so four steps add up to exactly 1.0 with no rounding.
    config.step = 0.25;
    HeadlessPlatform platform(config);
    engine::FrameLoop loop(platform);
    EXPECT_DOUBLE_EQ(platform.Now(), 0.0);
    ASSERT_TRUE(loop.Run(4));
    EXPECT_DOUBLE_EQ(platform.Now(), 1.0);
    EXPECT_EQ(loop.frames(), 4);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.25f);
}

TEST_F(HeadlessPlatformTest, ScheduledInputPlaysAtItsFrame) {
    HeadlessPlatform platform;
    // Frames count from zero: the first pump plays frame 0, so an event scheduled for 2 arrives
    // with the third pump.
    platform.Schedule(2, InputEvent::KeyDown(Key::Space));
    platform.Schedule(3, InputEvent::KeyUp(Key::Space));
    platform.Schedule(2, InputEvent::MouseMove({100, 200}));

    std::vector<int> downs, ups, held;
    for (int frame = 0; frame < 5; ++frame) {
        ASSERT_TRUE(platform.PumpEvents());
        if (engine::Input::GetKeyDown(Key::Space)) downs.push_back(frame);
        if (engine::Input::GetKeyUp(Key::Space)) ups.push_back(frame);
        if (engine::Input::GetKey(Key::Space)) held.push_back(frame);
        engine::Input::EndFrame();
        platform.EndFrame(60);
    }
    EXPECT_EQ(downs, std::vector<int>{2});
    EXPECT_EQ(ups, std::vector<int>{3});
    // The release is applied by the pump, before the reads, so frame 3 reports the key as up and
    // no longer as held.
    EXPECT_EQ(held, std::vector<int>{2});
    EXPECT_FLOAT_EQ(engine::Input::mousePosition().x, 100);
}

// What one frame read: the pointer's edges and where it was, Backspace's edges, the typed text.
std::string FrameSeen() {
    using engine::Input;
    std::string seen;
    if (Input::GetMouseButtonDown(0)) seen += "press@" + std::to_string(static_cast<int>(Input::mousePosition().x)) + " ";
    if (Input::GetMouseButtonUp(0)) seen += "release@" + std::to_string(static_cast<int>(Input::mousePosition().x)) + " ";
    // The release is written before the press, so a frame that holds both reads "bs-up bs-down".
    if (Input::GetKeyUp(Key::Backspace)) seen += "bs-up ";
    if (Input::GetKeyDown(Key::Backspace)) seen += "bs-down ";
    if (!Input::inputString().empty()) seen += "text:" + Input::inputString() + " ";
    // Every part ends in a space, and the last one goes. The check matters because pop_back on an
    // empty string is undefined.
    if (!seen.empty()) seen.pop_back();
    return seen;
}

// Everything a fast player does in one frame is read, in order, over the frames that follow: a
// click's release after its press, a second click after the first, each Backspace of a quick
// burst, a Backspace typed after text; moves between the edges put each edge where it happened.
TEST_F(HeadlessPlatformTest, EdgesThatFallInOneFrameAreReadInOrder) {
    HeadlessPlatform platform;
    for (InputEvent e : {InputEvent::MouseMove({10, 0}), InputEvent::MouseDown(0), InputEvent::MouseMove({20, 0}),
                         InputEvent::MouseUp(0), InputEvent::MouseDown(0), InputEvent::MouseUp(0),
                         InputEvent::KeyDown(Key::Backspace), InputEvent::KeyUp(Key::Backspace),
                         InputEvent::KeyDown(Key::Backspace), InputEvent::KeyUp(Key::Backspace),
                         InputEvent::TextInput("a"), InputEvent::KeyDown(Key::Backspace)})
        platform.Schedule(1, e);
    std::vector<std::string> frames;
    for (int frame = 0; frame < 10; ++frame) {
        ASSERT_TRUE(platform.PumpEvents());
        frames.push_back(FrameSeen());
        platform.EndFrame(60);
    }
    // Twelve events from frame 1 spread over seven frames. Backspace's first press shares index 4
    // with the mouse's last release, and its release shares index 5 with the next press. The
    // mouse's second press, though, gets index 3 to itself after the release at index 2. The last
    // Backspace waits until index 7, after the text "a".
    EXPECT_EQ(frames, (std::vector<std::string>{"", "press@10", "release@20", "press@20", "release@20 bs-down",
                                                "bs-up bs-down", "bs-up text:a", "bs-down", "", ""}));
    // Shows that the two empty frames at the end come from a drained queue, not a stalled one.
    EXPECT_EQ(platform.eventsWaiting(), 0u);
}

// The frame loop's own input (a script's keys) queues the same way.
TEST_F(HeadlessPlatformTest, InjectedPressesEachGetAFrame) {
    HeadlessPlatform platform;
    engine::FrameLoop loop(platform);
    for (int i = 0; i < 3; ++i) {
        loop.Inject(InputEvent::KeyDown(Key::Backspace));
        loop.Inject(InputEvent::KeyUp(Key::Backspace));
    }
    // GetKeyDown answers yes or no for a frame, so two presses merged into one frame would count
    // once and the total would fall short of 3.
    int presses = 0;
    engine::Engine::AddPhaseHook(engine::Engine::Phase::Input,
                                 [&] { presses += engine::Input::GetKeyDown(Key::Backspace) ? 1 : 0; });
    ASSERT_TRUE(loop.Run(8));
    EXPECT_EQ(presses, 3);
}

TEST_F(HeadlessPlatformTest, CloseEndsTheLoop) {
    HeadlessPlatform platform;
    engine::FrameLoop loop(platform);
    ASSERT_TRUE(loop.Run(3));
    platform.RequestClose();
    // The step that finds the close request returns false and is not counted, so the total stays
    // at 3.
    EXPECT_FALSE(loop.Step());
    EXPECT_TRUE(loop.windowClosed());
    EXPECT_EQ(loop.frames(), 3);
}

TEST_F(HeadlessPlatformTest, FrameLimitAndQuitEndTheLoop) {
    HeadlessPlatform platform;
    engine::FrameLoop loop(platform);
    loop.SetFrameLimit(5);
    loop.RunToEnd();
    EXPECT_EQ(loop.frames(), 5);
    EXPECT_TRUE(loop.limitReached());

    // A second loop on the same platform: the limit was set on the first loop and does not stop
    // this one.
    engine::FrameLoop quitting(platform);
    ASSERT_TRUE(quitting.Step());
    engine::Engine::RequestQuit();
    ASSERT_TRUE(quitting.Step());  // the frame in which quit was asked for still runs
    EXPECT_FALSE(quitting.Step());
    EXPECT_TRUE(quitting.quitRequested());
}

TEST_F(HeadlessPlatformTest, ScreenServicesAreRemembered) {
    // The capture must exist before OpenURL is called, since the test looks for the address in the
    // log.
    engine::LogCapture log;
    engine::HeadlessConfig config;
    config.systemLanguage = "Japanese";
    HeadlessPlatform platform(config);
    EXPECT_TRUE(platform.headless());
    EXPECT_EQ(platform.SystemLanguageName(), "Japanese");
    // The config sets just the language, so this is the default resolution.
    EXPECT_EQ(platform.currentResolution(), (engine::Resolution{1920, 1080, 60}));
    platform.SetResolution(1280, 720, true);
    EXPECT_EQ(platform.currentResolution().width, 1280);
    EXPECT_TRUE(platform.fullScreen());
    platform.OpenURL("https://example.org/credits");
    EXPECT_TRUE(log.Contains("https://example.org/credits"));
    EXPECT_EQ(platform.openedUrls().size(), 1u);
    // There is no picture to save here, and callers are told so by a false result.
    EXPECT_FALSE(platform.SaveScreenshot("/tmp/never.png"));
}

}  // namespace
