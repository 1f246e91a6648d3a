#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {
// Records one string per Update, empty ones included, so the index in seen is the frame number.
class KeyWatcher : public Component {
public:
    std::vector<std::string> seen;

protected:
    void Update() override {
        std::string s;
        if (Input::GetKeyDown(Key::Space)) s += "down ";
        if (Input::GetKey(Key::Space)) s += "held ";
        if (Input::GetKeyUp(Key::Space)) s += "up ";
        if (Input::GetMouseButtonDown(0)) s += "click ";
        s += Input::inputString();
        seen.push_back(s);
    }
};

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Engine::Init({});
    }
    void TearDown() override { Engine::Init({}); }
};
}  // namespace

TEST_F(InputTest, EdgesLastOneFrameHeldStateStays) {
    auto* w = GameObject::Create("W")->AddComponent<KeyWatcher>();
    Engine::RunFrame(1.0 / 60);  // Start
    Input::BeginFrame();
    Input::SetKey(Key::Space, true);
    Input::SetMouseButton(0, true);
    Input::AddText("虫");
    Engine::RunFrame(1.0 / 60);
    Input::BeginFrame();
    Engine::RunFrame(1.0 / 60);
    Input::BeginFrame();
    Input::SetKey(Key::Space, false);
    Engine::RunFrame(1.0 / 60);
    Engine::RunFrame(1.0 / 60);  // no BeginFrame from a platform: the frame still ends the edges
    // Frame by frame: nothing yet, then the press with click and text, then held alone, then the
    // release, then nothing. The mouse button is never released, so it remains down after its
    // click edge is gone.
    EXPECT_EQ(w->seen, (std::vector<std::string>{"", "down held click 虫", "held ", "up ", ""}));
    EXPECT_TRUE(Input::GetMouseButton(0));
}

// Losing the window's focus lets go of everything held, with the up edges a release would give.
TEST_F(InputTest, ReleaseAllDropsHeldKeysAndButtonsWithUpEdges) {
    Input::SetKey(Key::Space, true);
    Input::SetMouseButton(1, true);
    // Ends the down edges but keeps the held state, which is what ReleaseAll works from.
    Input::BeginFrame();
    Input::ReleaseAll();
    EXPECT_FALSE(Input::GetKey(Key::Space));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));  // never held: no edge
}

TEST_F(InputTest, OutOfRangeButtonsAndKeyNames) {
    // An unsupported button index is ignored and reads as not pressed.
    Input::SetMouseButton(7, true);
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_FALSE(Input::GetKey(Key::None));
    // Lookup accepts lower case, maps a digit to its Alpha key and returns None for unknown names.
    EXPECT_EQ(KeyFromName("space"), Key::Space);
    EXPECT_EQ(KeyFromName("F4"), Key::F4);
    EXPECT_EQ(KeyFromName("1"), Key::Alpha1);
    EXPECT_EQ(KeyFromName("Bogus"), Key::None);
    EXPECT_EQ(KeyName(Key::Escape), "Escape");
}

// The gamepad's buttons have names of their own (scripts press them), say which device spoke
// last, and a used-up down edge is gone for the rest of the frame while the key stays held.
TEST_F(InputTest, GamepadKeysNamesLastDeviceAndUsedEdges) {
    EXPECT_EQ(KeyFromName("GamepadA"), Key::GamepadA);
    EXPECT_EQ(KeyFromName("gamepaddpadleft"), Key::GamepadDpadLeft);
    EXPECT_EQ(KeyName(Key::GamepadRightShoulder), "GamepadRightShoulder");
    for (int k = static_cast<int>(Key::None) + 1; k < static_cast<int>(Key::Count); ++k)
        EXPECT_EQ(KeyFromName(KeyName(static_cast<Key>(k))), static_cast<Key>(k)) << KeyName(static_cast<Key>(k));
    EXPECT_TRUE(IsGamepadKey(Key::GamepadStart));
    EXPECT_FALSE(IsGamepadKey(Key::Return));

    Input::BeginFrame();
    Input::SetKey(Key::GamepadA, true);
    EXPECT_TRUE(Input::lastInputWasGamepad());
    Input::UseKeyDown(Key::GamepadA);
    EXPECT_FALSE(Input::GetKeyDown(Key::GamepadA));
    EXPECT_TRUE(Input::GetKey(Key::GamepadA));
    Input::BeginFrame();
    Input::SetKey(Key::Return, true);
    EXPECT_FALSE(Input::lastInputWasGamepad());
    Input::SetKey(Key::GamepadB, true);
    Input::SetMousePosition({10, 10});  // the pointer moved: a mouse player again
    EXPECT_FALSE(Input::lastInputWasGamepad());
}

// The left stick holds a d-pad key past the press threshold and lets go only under the release
// one; y runs downwards as SDL reports it.
TEST_F(InputTest, StickActsAsTheDpadWithHysteresis) {
    struct Case { bool horizontal; int value; Key held; Key expected; };
    const Case cases[] = {
        {true, 0, Key::None, Key::None},
        {true, kStickPress - 1, Key::None, Key::None},
        {true, kStickPress, Key::None, Key::GamepadDpadRight},
        {true, kStickRelease, Key::GamepadDpadRight, Key::GamepadDpadRight},
        {true, kStickRelease - 1, Key::GamepadDpadRight, Key::None},
        {true, -32768, Key::GamepadDpadRight, Key::GamepadDpadLeft},
        {false, -20000, Key::None, Key::GamepadDpadUp},
        {false, 32767, Key::None, Key::GamepadDpadDown},
        {false, -kStickRelease, Key::GamepadDpadUp, Key::GamepadDpadUp},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GamepadStickKey(c.horizontal, c.value, c.held), c.expected) << c.value;
}
