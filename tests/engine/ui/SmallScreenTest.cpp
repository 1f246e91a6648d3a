#include "engine/ui/SmallScreen.h"

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine::testing {
namespace {

// A dialog's veil: takes clicks only so that nothing under it gets them.
class Veil : public Component, public IPointerClickHandler, public IPressBlocker {
public:
    void OnPointerClick(PointerEventData&) override {}
};

class SmallScreenTest : public UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        Box("Backdrop", {0, 0}, {1920, 1080});  // no handler: presses fall through it
        tick = Control("Tick", {-600, 0}, {40, 40});
        Control("Left", {0, 0}, {40, 40});    // edges at x -20..20
        Control("Right", {70, 0}, {40, 40});  // edges at 50..90
        Control("Big", {300, 0}, {300, 100});  // edges at 150..450
        Control("Beside", {125, 0}, {40, 40});  // edges at 105..145, next to Big
        Control("Under", {-300, 300}, {40, 40});
        Box("Cover", {-300, 300}, {300, 200});  // a panel drawn over Under
        // A control wider than the minimum whose only picture is a small box at its left end
        // (a check box and its label): its own rect is what grows, not the box's.
        GameObject* row = Box("Row", {-600, -300}, {300, 40}, nullptr, false);  // x -750..-450
        row->AddComponent<Button>();
        Box("RowBox", {-130, 0}, {40, 40}, &row->transform());  // x -750..-710
    }
    void TearDown() override {
        SmallScreen::Set(0, 0);
        UiTestScene::TearDown();
    }
    GameObject* Control(const std::string& name, Vec2 at, Vec2 size) {
        GameObject* go = Box(name, at, size);
        go->AddComponent<Button>();
        return go;
    }
    GameObject* tick = nullptr;
    std::string PressedAt(Vec2 fromCentre) {
        Canvas::ForceUpdateCanvases();
        GameObject* target = EventSystem::PressTarget(eventSystem->Raycast(Screen(fromCentre)));
        return target ? target->GetName() : "-";
    }
};

// Where a press lands, with the small screen's minimum target of 111 units and without: a
// small control is reached from around it, the nearer of two neighbours wins, and nothing is
// taken from a control hit for real or reached through a panel drawn over it.
TEST_F(SmallScreenTest, APressNearASmallControlReachesItOnlyWhereNothingElseIsHit) {
    struct Case {
        Vec2 at;
        const char* small;  // with the minimum
        const char* plain;  // without
    };
    const Case cases[] = {
        {{-600, 0}, "Tick", "Tick"},      // on it
        {{-555, 0}, "Tick", "-"},         // 35 units off its edge, inside the 111 square
        {{-600, -50}, "Tick", "-"},
        {{-540, 0}, "-", "-"},            // beyond the square
        {{30, 0}, "Left", "-"},           // between two: the nearer edge wins
        {{40, 0}, "Right", "-"},
        {{155, 0}, "Big", "Big"},         // on Big: a neighbour's square takes nothing from it
        {{148, 0}, "Beside", "-"},        // the 5-unit gap, nearer Beside
        {{-300, 230}, "-", "-"},          // on the cover panel over Under
        {{-300, 300}, "-", "-"},
        {{-730, -300}, "Row", "Row"},      // on the box
        {{-600, -340}, "Row", "-"},        // under the row's middle, 20 units off its edge
        {{-760, -300}, "-", "-"},          // beside the box, off the row's end
    };
    for (bool small : {true, false}) {
        SmallScreen::Set(small ? 33 : 0, small ? 111 : 0);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y) + (small ? " small" : " plain"));
            EXPECT_EQ(PressedAt(c.at), small ? c.small : c.plain);
        }
    }
}

// Over a dialog's veil (a press blocker) a small control of the dialog is reached from around it
// too; the veil still keeps every press from what lies under it.
TEST_F(SmallScreenTest, ASmallControlOverAVeilIsReachedFromAroundIt) {
    GameObject* veil = Box("Veil", {0, 0}, {1920, 1080});
    veil->AddComponent<Veil>();
    Control("Arrow", {800, 0}, {40, 40});
    for (bool small : {true, false}) {
        SmallScreen::Set(small ? 33 : 0, small ? 111 : 0);
        SCOPED_TRACE(small ? "small" : "plain");
        EXPECT_EQ(PressedAt({800, 0}), "Arrow");
        EXPECT_EQ(PressedAt({840, 10}), small ? "Arrow" : "Veil");
        EXPECT_EQ(PressedAt({-555, 0}), "Veil") << "Tick lies under the veil";
        EXPECT_EQ(PressedAt({0, 0}), "Veil");
    }
    SmallScreen::Set(33, 111);
    const SmallScreen::Smallest target = SmallScreen::SmallestTarget(*eventSystem);
    EXPECT_EQ(target.path, "Canvas/Arrow") << "the veil is no target";
    EXPECT_NEAR(target.size, 111, 1.5);
}

// A press near a small control clicks it as a press on it would.
TEST_F(SmallScreenTest, APressBesideASmallControlClicksIt) {
    int clicks = 0;
    tick->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    ClickAt(Screen({-555, 10}));
    EXPECT_EQ(clicks, 0);
    SmallScreen::Set(33, 111);
    ClickAt(Screen({-555, 10}));
    EXPECT_EQ(clicks, 1);
}

// The measure the browser test asserts: the smallest target is the side of the largest square
// about a control's centre that still reaches it (with the minimum, the control squeezed between
// a neighbour and a large control; without, the 40-unit controls themselves), and the smallest text is drawn at
// the minimum under its parents' scales.
TEST_F(SmallScreenTest, MeasuresTheSmallestTargetAndText) {
    GameObject* half = Box("Half", {600, -300}, {400, 200}, nullptr, false);
    RT(half).localScale = {0.5f, 0.5f, 1};
    GameObject* label = GameObject::Create<RectTransform>("Label", &half->transform());
    RT(label).SetSizeDelta({400, 100});
    auto* text = label->AddComponent<Text>();
    text->fontSize = 20;
    text->SetText("small");

    const SmallScreen::Smallest plainTarget = SmallScreen::SmallestTarget(*eventSystem);
    EXPECT_NEAR(plainTarget.size, 40, 1.5) << plainTarget.path;
    const SmallScreen::Smallest plainText = SmallScreen::SmallestText();
    EXPECT_FLOAT_EQ(plainText.size, 10);
    EXPECT_EQ(plainText.text, "small");

    SmallScreen::Set(33, 111);
    EXPECT_EQ(SmallScreen::DrawnFontSize(*text), 66);
    const SmallScreen::Smallest target = SmallScreen::SmallestTarget(*eventSystem);
    // Beside: Big's edge 25 units to its right, Right's square half way across the 15-unit gap.
    EXPECT_NEAR(target.size, 50, 1.5) << target.path;
    EXPECT_EQ(target.path, "Canvas/Beside");
    EXPECT_FLOAT_EQ(SmallScreen::SmallestText().size, 33);
    text->fontSize = 80;
    EXPECT_EQ(SmallScreen::DrawnFontSize(*text), 80);
}

}  // namespace
}  // namespace engine::testing
