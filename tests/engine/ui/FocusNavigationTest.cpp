#include "engine/ui/FocusNavigation.h"

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"

namespace engine::testing {
namespace {

// Sees the keys the scene gets after the navigation had its turn.
class SceneKeys : public Component {
public:
    std::vector<std::string> seen;

protected:
    void Update() override {
        for (Key k : {Key::Return, Key::Space, Key::Escape, Key::GamepadA, Key::GamepadB})
            if (Input::GetKeyDown(k)) seen.emplace_back(KeyName(k));
    }
};

class FocusNavigationTest : public UiTestScene {
protected:
    Button* Btn(const std::string& name, Vec2 centre, Vec2 size = {200, 80}, Transform* parent = nullptr) {
        GameObject* go = Box(name, centre, size, parent);
        auto* b = go->AddComponent<Button>();
        b->onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    void Press(Key k) {
        Input::BeginFrame();
        Input::SetKey(k, true);
        Engine::RunFrame(1.0 / 60.0);
        Input::BeginFrame();
        Input::SetKey(k, false);
        Engine::RunFrame(1.0 / 60.0);
    }
    std::string Focused() const {
        GameObject* go = eventSystem->navigation().focused();
        return go ? go->GetName() : std::string("-");
    }
    std::vector<std::string> clicks;
};

// A grid of two rows: the first key focuses the top-left control, arrows move to the neighbour
// in that direction, and a move with nothing that way stays put.
TEST_F(FocusNavigationTest, ArrowsMoveToTheNearestControlInThatDirection) {
    Btn("TopLeft", {-300, 100});
    Btn("TopRight", {300, 100});
    Btn("BottomLeft", {-300, -100});
    Btn("BottomMiddle", {0, -140});
    Frame();
    EXPECT_EQ(Focused(), "-");
    struct Case { Key key; const char* expected; };
    const Case cases[] = {
        {Key::Down, "TopLeft"},  // the first press finds the first control
        {Key::Right, "TopRight"},
        {Key::Right, "TopRight"},  // nothing further right
        {Key::Down, "BottomMiddle"},  // straight below is farther than the middle one, which is nearer
        {Key::Left, "BottomLeft"},
        {Key::Up, "TopLeft"},
        {Key::GamepadDpadRight, "TopRight"},  // the d-pad is the arrows
        {Key::GamepadDpadLeft, "TopLeft"},
    };
    for (const Case& c : cases) {
        Press(c.key);
        EXPECT_EQ(Focused(), c.expected) << KeyName(c.key);
    }
    // A control far below and a little to the right is not "to the right".
    Btn("Corner", {420, -420});
    Frame();
    Press(Key::Right);
    ASSERT_EQ(Focused(), "TopRight");
    Press(Key::Right);
    EXPECT_EQ(Focused(), "TopRight");
}

// Tab walks in reading order and wraps; Shift+Tab and the shoulder buttons go both ways.
TEST_F(FocusNavigationTest, TabAndShouldersStepInReadingOrder) {
    Btn("C", {-300, -100});
    Btn("B", {300, 100});
    Btn("A", {-300, 100});
    Frame();
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "A");
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "B");
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "C");
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "A");
    Input::BeginFrame();
    Input::SetKey(Key::LeftShift, true);
    Input::SetKey(Key::Tab, true);
    Frame();
    Input::BeginFrame();
    Input::SetKey(Key::LeftShift, false);
    Input::SetKey(Key::Tab, false);
    Frame();
    EXPECT_EQ(Focused(), "C");
    Press(Key::GamepadRightShoulder);
    EXPECT_EQ(Focused(), "A");
    Press(Key::GamepadLeftShoulder);
    EXPECT_EQ(Focused(), "C");
}

// Return, Space and A press the focused control once, and the scene never sees that press; with
// nothing focused the keys are the scene's (Space stops the catch bar there).
TEST_F(FocusNavigationTest, PressKeysClickTheFocusedControlAndAreUsedUp) {
    Btn("Go", {0, 0});
    auto* keys = GameObject::Create("Keys")->AddComponent<SceneKeys>();
    Frame();
    Press(Key::Space);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(keys->seen, (std::vector<std::string>{"Space"}));
    keys->seen.clear();
    Press(Key::Tab);
    for (Key k : {Key::Return, Key::Space, Key::GamepadA}) Press(k);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Go", "Go", "Go"}));
    EXPECT_TRUE(keys->seen.empty());
}

// Only what the pointer could reach counts: a dialog over the screen with a veil leaves its own
// buttons; a disabled button, an inactive one and a button under a non-interactable group are
// skipped; focus on a control that gets covered goes away with its ring.
TEST_F(FocusNavigationTest, OnlyReachableControlsOfTheTopmostPanelTakeTheFocus) {
    Btn("Behind", {-300, 0});
    Btn("Disabled", {300, 0})->SetInteractable(false);
    Btn("Hidden", {0, 300})->gameObject().SetActive(false);
    Frame();
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "Behind");
    ASSERT_NE(eventSystem->gameObject().transform().Find("FocusRing"), nullptr);
    GameObject* ring = &eventSystem->gameObject().transform().Find("FocusRing")->gameObject();
    EXPECT_TRUE(ring->activeSelf());

    GameObject* dialog = Box("Dialog", {0, 0}, {1920, 1080});  // the veil covers everything
    auto* dialogCanvas = dialog->AddComponent<Canvas>();
    dialogCanvas->overrideSorting = true;
    dialogCanvas->sortingOrder = 10;
    Btn("Ok", {-150, -200}, {200, 80}, &dialog->transform());
    Btn("ButtonClose", {150, -200}, {200, 80}, &dialog->transform());
    Frame();
    EXPECT_EQ(Focused(), "-");  // the covered control lost the focus
    EXPECT_FALSE(ring->activeSelf());
    std::vector<std::string> names;
    for (GameObject* go : eventSystem->navigation().ReadingOrder(*eventSystem)) names.push_back(go->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"Ok", "ButtonClose"}));
}

// Escape and B press the topmost back or close button and are used up; without one they are the
// scene's (the pause menu).
TEST_F(FocusNavigationTest, EscapePressesTheScreensBackButton) {
    auto* keys = GameObject::Create("Keys")->AddComponent<SceneKeys>();
    Btn("Play", {0, 0});
    Frame();
    Press(Key::Escape);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(keys->seen, (std::vector<std::string>{"Escape"}));
    keys->seen.clear();

    Btn("ButtonBack", {-600, 400});
    GameObject* popup = Box("Popup", {0, 0}, {800, 600});
    Button* settingsBack = Btn("ButtonSettingsBack", {0, -200}, {200, 80}, &popup->transform());  // drawn last: the top one
    Frame();
    Press(Key::Escape);
    Press(Key::GamepadB);
    EXPECT_EQ(clicks, (std::vector<std::string>{"ButtonSettingsBack", "ButtonSettingsBack"}));
    EXPECT_TRUE(keys->seen.empty());
    // With the gamepad in use, a B badge sits on the back button's top right corner.
    Transform* badge = eventSystem->gameObject().transform().Find("BackHint/BackHintBadge");
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->gameObject().activeInHierarchy());
    const Rect back = RT(&settingsBack->gameObject()).GetWorldRect();
    const Vec2 at = static_cast<RectTransform&>(*badge).GetWorldRect().center();
    EXPECT_FLOAT_EQ(at.x, back.xMax());
    EXPECT_FLOAT_EQ(at.y, back.yMax());
    Press(Key::Escape);  // the keyboard again: no badge
    EXPECT_FALSE(badge->gameObject().activeInHierarchy());
}

// The ring wraps the focused control in the colours set for it, follows it when it moves, and a
// pointer press hides it; the last input device is known for the hints.
TEST_F(FocusNavigationTest, RingFollowsTheFocusAndThePointerTakesOver) {
    Button* b = Btn("Go", {0, 0}, {200, 80});
    eventSystem->navigation().ringColor = Color::FromHex("#F6D55C");
    Frame();
    Press(Key::GamepadDpadDown);
    EXPECT_TRUE(Input::lastInputWasGamepad());
    Transform* ring = eventSystem->gameObject().transform().Find("FocusRing");
    ASSERT_NE(ring, nullptr);
    auto bandRect = [&] {
        // The band's top bar runs along the top edge, ringGap above the control.
        auto& top = static_cast<RectTransform&>(ring->GetChild(4)->gameObject().transform());
        return top.GetWorldRect();
    };
    const float gap = eventSystem->navigation().ringGap;
    EXPECT_FLOAT_EQ(bandRect().y, 540 + 40 + gap);
    EXPECT_EQ(ring->GetChild(4)->gameObject().GetComponent<Image>()->color, Color::FromHex("#F6D55C"));
    Transform* hint = ring->Find("FocusHint");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->gameObject().activeSelf()) << "the gamepad's A badge";
    RT(&b->gameObject()).SetAnchoredPosition({0, 100});
    Frame();
    EXPECT_FLOAT_EQ(bandRect().y, 540 + 140 + gap);
    Press(Key::Tab);
    EXPECT_FALSE(hint->gameObject().activeSelf()) << "no badge for the keyboard";

    ClickAt(Screen({600, 400}));
    EXPECT_FALSE(Input::lastInputWasGamepad());
    EXPECT_EQ(Focused(), "-");
    EXPECT_FALSE(ring->gameObject().activeSelf());
}

// Toggles are pressed like buttons.
TEST_F(FocusNavigationTest, ReturnFlipsAFocusedToggle) {
    GameObject* go = Box("Music", {0, 0}, {200, 80});
    auto* toggle = go->AddComponent<Toggle>();
    toggle->SetIsOnWithoutNotify(false);
    Frame();
    Press(Key::Down);
    Press(Key::Return);
    EXPECT_TRUE(toggle->isOn());
}

// In the keyboard's turn a screen that leaves one control to press focuses it by itself (an
// alert's OK after the focused button went); with several nothing is focused until a key asks,
// and in the pointer's turn never. The first key starts in the layer drawn on top.
TEST_F(FocusNavigationTest, ALoneControlIsFocusedInTheKeyboardsTurnOnly) {
    Button* go = Btn("Go", {0, 0});
    go->onClick.AddListener([go] { go->gameObject().SetActive(false); });
    Frame();
    Press(Key::Down);
    Press(Key::Return);
    EXPECT_EQ(Focused(), "-");
    Button* skip = Btn("ButtonBack", {0, 300});
    Frame();
    EXPECT_EQ(Focused(), "-") << "a lone back button is Escape's";
    skip->gameObject().SetActive(false);
    Button* ok = Btn("Ok", {0, -200});
    Frame();
    EXPECT_EQ(Focused(), "Ok");
    ok->gameObject().SetActive(false);
    Button* yes = Btn("Yes", {-300, -200});
    Btn("No", {300, -200});
    Frame();
    EXPECT_EQ(Focused(), "-");

    GameObject* popup = Box("Popup", {0, 300}, {800, 300});
    auto* layer = popup->AddComponent<Canvas>();
    layer->overrideSorting = true;
    layer->sortingOrder = 5;
    Btn("Later", {200, 0}, {200, 80}, &popup->transform());
    Btn("Now", {-200, 0}, {200, 80}, &popup->transform());
    Frame();
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "Now");  // the popup's first, not Yes on the screen behind it

    ClickAt(Screen({900, 500}));  // the pointer's turn: a lone control stays unfocused
    popup->SetActive(false);
    yes->gameObject().SetActive(false);
    Frame();
    Frame();
    EXPECT_EQ(Focused(), "-");
}

}  // namespace
}  // namespace engine::testing
