/*
 * Plays whole scripts against two small scenes on the headless platform and checks how they end:
 * completed, stopped by quit, or failed with a file and line. Run parses the text and hands the
 * commands to a ScriptRunner, which steps the fixture's loop, has the log capture for what was
 * logged, and writes dumps to the string stream. Loop, log and stream belong to the fixture, so
 * frame counts and output carry over between two Runs in one test.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/headless/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/TestNames.h"

namespace {

using namespace engine;

// Logs a line the frame the space key goes down.
class SpaceWatcher : public Component {
protected:
    void Update() override {
        // The key counts as down for a single frame, so one press logs one line; a test counts on
        // exactly one.
        if (Input::GetKeyDown(Key::Space)) Log::Info("space pressed");
    }
};

// Made with a RectTransform in place of the plain transform. A null parent puts the object at the
// root, so its path is just its name.
GameObject* UiObject(const char* name, Transform* parent) { return GameObject::Create<RectTransform>(name, parent); }

// "Test": Canvas/Panel/ButtonGo loads "Next"; two objects share the name "Twin"; "Hidden" is
// inactive. "Next": a canvas with a title.
void RegisterTestScenes() {
    SceneManager::RegisterScene("Test", [](Scene&) {
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject::Create("Watcher")->AddComponent<SpaceWatcher>();
        GameObject* canvas = UiObject("Canvas", nullptr);
        canvas->AddComponent<Canvas>();
        GameObject* panel = UiObject("Panel", &canvas->transform());
        GameObject* go = UiObject("ButtonGo", &panel->transform());
        go->AddComponent<Image>();
        go->AddComponent<Button>()->onClick.AddListener([] {
            // Logged before the load is asked for, so a script can expect the line and then the
            // new scene.
            Log::Info("Go pressed");
            SceneManager::LoadScene("Next");
        });
        // The twins have different parents, so their paths differ and only the bare name is
        // ambiguous.
        UiObject("Twin", &panel->transform());
        UiObject("Twin", &canvas->transform());
        UiObject("Hidden", &canvas->transform())->SetActive(false);
    });
    SceneManager::RegisterScene("Next", [](Scene&) {
        GameObject* canvas = UiObject("Canvas", nullptr);
        canvas->AddComponent<Canvas>();
        UiObject("Title", &canvas->transform())->AddComponent<Text>()->SetText("Next scene");
    });
}

class ScriptRunnerTest : public testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Engine::Init();
        // Scenes are loaded by name, so they are registered before LoadScene asks for "Test".
        RegisterTestScenes();
        SceneManager::LoadScene("Test");
    }
    void TearDown() override {
        Engine::Shutdown();
        Log::SetEcho(true);
    }

    ScriptOutcome Run(const std::string& text) {
        auto parsed = ParseScript(text, "t.script");
        EXPECT_TRUE(parsed.ok()) << (parsed.errors.empty() ? "" : parsed.errors.front());
        // ASSERT macros return nothing and cannot be used in a function with a result, so a parse
        // error is recorded by the EXPECT above and then leaves here, before the missing script is
        // dereferenced.
        if (!parsed.ok()) return {ScriptOutcome::Status::Failed, "parse"};
        script = *parsed.script;
        ScriptRunner runner(script, loop, log, out);
        return runner.Run();
    }

    // Fixture members are built before SetUp and destroyed after TearDown, so the capture spans
    // the engine's start and stop.
    LogCapture log;
    // Must stay above loop: members are built in the order they are declared, and loop is built
    // from platform.
    HeadlessPlatform platform;
    FrameLoop loop{platform};
    Script script;
    std::ostringstream out;
};

TEST_F(ScriptRunnerTest, ClicksThroughToTheNextSceneAndDumpsIt) {
    auto outcome = Run(
        "frames 1\n"
        "expect-scene Test\n"
        "click Canvas/Panel/ButtonGo\n"
        "expect-log Go pressed\n"
        "expect-scene Next\n"
        "dump Canvas\n"
        "quit\n");
    ASSERT_TRUE(outcome.ok()) << outcome.message;
    // A script that ends with quit is told apart from one that runs out of commands, and both
    // count as ok.
    EXPECT_EQ(outcome.status, ScriptOutcome::Status::Quit);
    EXPECT_TRUE(Engine::QuitRequested());

    // The script dumps once, so the whole stream is a single JSON array, with the parent listed
    // before its child.
    auto dump = nlohmann::json::parse(out.str());
    ASSERT_EQ(dump.size(), 2u);
    EXPECT_EQ(dump[0]["path"], "Canvas");
    EXPECT_EQ(dump[1]["path"], "Canvas/Title");
    EXPECT_EQ(dump[1]["activeInHierarchy"], true);
    // Searches the component's state as text, so the test does not depend on which field holds the
    // words.
    bool sawText = false;
    for (const auto& c : dump[1]["components"])
        if (c["type"] == "Text") sawText = c["state"].dump().find("Next scene") != std::string::npos;
    EXPECT_TRUE(sawText) << dump[1].dump();
}

TEST_F(ScriptRunnerTest, ClickByUniqueNameAndKeyPress) {
    // The bare name is enough to click, because one object alone is called ButtonGo.
    auto outcome = Run(
        "frames 1\n"
        "key Space\n"
        "expect-log space pressed\n"
        "click ButtonGo\n"
        "expect-scene Next\n");
    ASSERT_TRUE(outcome.ok()) << outcome.message;
    EXPECT_EQ(outcome.status, ScriptOutcome::Status::Completed);
    EXPECT_EQ(log.Count("space pressed"), 1);
}

TEST_F(ScriptRunnerTest, WaitAdvancesClockTime) {
    ASSERT_TRUE(Run("wait 0.5\n").ok());
    // The default clock step is a sixtieth of a second, so half a second takes 30 frames. The
    // second Run uses the same loop, and waiting 0 seconds adds none.
    EXPECT_EQ(loop.frames(), 30);
    ASSERT_TRUE(Run("wait 0\n").ok());
    EXPECT_EQ(loop.frames(), 30);
}

TEST_F(ScriptRunnerTest, FocusOffAndOnAreTheWindowLeavingAndComingBack) {
    std::vector<bool> heard;
    engine::Application::focusChanged().Add([&](bool focused) { heard.push_back(focused); });
    ASSERT_TRUE(Run("focus off\nframes 2\nfocus on\n").ok());
    // Changes alone are heard: the two frames spent out of focus add nothing to the list.
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_TRUE(engine::Application::isFocused());
}

TEST_F(ScriptRunnerTest, DumpIncludesInactiveObjects) {
    // A dump finds the inactive object by name, while a click on the same object is refused.
    ASSERT_TRUE(Run("frames 1\ndump Hidden\n").ok());
    auto dump = nlohmann::json::parse(out.str());
    ASSERT_EQ(dump.size(), 1u);
    EXPECT_EQ(dump[0]["activeSelf"], false);
}

struct FailureCase {
    std::string script;
    // Compared with the start of the outcome's message, so further text after it still passes.
    std::string message;
};

// Joins the scene fixture with gtest's parameter interface, which gives the test body GetParam.
class ScriptRunnerFailures : public ScriptRunnerTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(ScriptRunnerFailures, StopWithFileAndLine) {
    // Leaves room for the 600 frames an expect command waits (1 + 600 = 601), yet stops the last
    // case, which asks for 1990 + 20 = 2010.
    loop.SetFrameLimit(2000);
    auto outcome = Run(GetParam().script);
    EXPECT_EQ(outcome.status, ScriptOutcome::Status::Failed);
    EXPECT_EQ(outcome.message.substr(0, GetParam().message.size()), GetParam().message) << outcome.message;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptRunnerFailures,
    testing::Values(
        FailureCase{"frames 1\nexpect-scene Map\n",
                    "t.script:2: expected scene 'Map', the active scene is 'Test' after 600 frames"},
        FailureCase{"frames 1\n\nexpect-log never written\n",
                    "t.script:3: expected the log to contain 'never written', not seen after 600 frames"},
        FailureCase{"frames 1\nclick Nowhere\n", "t.script:2: click: no object 'Nowhere'"},
        FailureCase{"frames 1\nclick Twin\n",
                    "t.script:2: click: 'Twin' is ambiguous: 2 objects match (Canvas/Panel/Twin, Canvas/Twin)"},
        FailureCase{"frames 1\nclick Hidden\n", "t.script:2: click: 'Canvas/Hidden' is not active"},
        FailureCase{"frames 1\ndump Nowhere\n", "t.script:2: dump: no object 'Nowhere'"},
        FailureCase{"frames 1990\nframes 20\n",
                    "t.script:2: the frame limit was reached before this command finished"}),
    [](const testing::TestParamInfo<FailureCase>& info) {
        // The message after "t.script:N: " says what failed.
        const std::string& m = info.param.message;
        // Looks for a colon followed by a space, which skips the one in "t.script:2". From
        // "t.script:2: click: no object 'Nowhere'" the name is made of "click: no object
        // 'Nowhere'".
        const auto colon = m.find(": ");
        return testnames::Words(colon == std::string::npos ? m : m.substr(colon + 2), info.index);
    });

TEST_F(ScriptRunnerTest, ClosedWindowEndsTheScript) {
    // Arrives well inside the 100 frames asked for, so the command is cut short and its line is
    // named.
    platform.Schedule(5, InputEvent::Quit());
    auto outcome = Run("frames 100\n");
    EXPECT_EQ(outcome.status, ScriptOutcome::Status::Failed);
    EXPECT_EQ(outcome.message, "t.script:1: the window was closed before this command finished");
}

}  // namespace
