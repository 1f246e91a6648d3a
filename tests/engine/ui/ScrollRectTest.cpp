#include "engine/ui/ScrollRect.h"

#include "UiTestScene.h"
#include "engine/ui/Button.h"

namespace engine::testing {
namespace {

using ScrollRectTest = UiTestScene;

TEST_F(ScrollRectTest, DragScrollsClampsAndCancelsTheClickBelow) {
    GameObject* view = Box("View", {0, 0}, {400, 300});
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = Box("Content", {0, 0}, {0, 1000}, &view->transform(), false);
    RT(content).SetAnchors({0, 1}, {1, 1});
    RT(content).SetPivot({0.5f, 1});
    RT(content).SetAnchoredPosition({0, 0});
    scroll->content = &RT(content);
    GameObject* item = Box("Item", {0, 450}, {200, 100}, &content->transform());
    ASSERT_EQ(eventSystem->Raycast(Screen({0, 100})), item);  // 50 below the list's top
    int clicks = 0;
    item->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });

    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    // Drag up by 350 units, starting on the button: the list moves half-way, no click.
    Frame(Screen({0, 100}), false);
    Frame(Screen({0, 100}), true);
    Frame(Screen({0, 275}), true);
    Frame(Screen({0, 450}), true);
    Frame(Screen({0, 450}), false);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4);
    EXPECT_NEAR(RT(content).anchoredPosition().y, 350, 1e-3);

    scroll->SetVerticalNormalizedPosition(-3);  // held at the bottom end
    EXPECT_NEAR(RT(content).anchoredPosition().y, 700, 1e-3);
    scroll->Scroll(100);  // far towards the top: held at the top
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);

    // A plain tap on the button still clicks.
    scroll->SetVerticalNormalizedPosition(1);
    ClickAt(Screen({0, 100}));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::testing
