/*
 * Checks rectangle arithmetic against numbers worked out by hand, first for anchors, pivots, scale
 * and rotation, then for the layout groups that place children themselves. World rectangles start
 * at the canvas's bottom-left corner with y upwards, while boxes and Screen points are given from
 * its centre at (960, 540), so expected values often add that offset. Layout results are read only
 * after a frame or a forced rebuild has run.
 */
#include "engine/ui/RectTransform.h"

#include "UiTestScene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::testing {
namespace {

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3);
    EXPECT_NEAR(r.y, y, 1e-3);
    EXPECT_NEAR(r.width, w, 1e-3);
    EXPECT_NEAR(r.height, h, 1e-3);
}

using RectTransformTest = UiTestScene;

TEST_F(RectTransformTest, RootCanvasCoversTheDesignCanvas) {
    ExpectRect(RT(canvasGo).GetWorldRect(), 0, 0, 1920, 1080);
}

TEST_F(RectTransformTest, AnchorsAndPivotsInNestedRects) {
    // A panel stretched over the canvas with 100-unit margins.
    GameObject* panel = Box("Panel", {0, 0}, {0, 0});
    RT(panel).SetAnchors({0, 0}, {1, 1});
    RT(panel).SetOffsetMin({100, 100});
    RT(panel).SetOffsetMax({-100, -100});
    ExpectRect(RT(panel).GetWorldRect(), 100, 100, 1720, 880);

    // Top-right corner child, pivot at its own top-right, 10 units in.
    GameObject* badge = Box("Badge", {0, 0}, {50, 20}, &panel->transform());
    // The panel's top-right corner is (1820, 980). Ten units in puts the badge's own top-right at
    // (1810, 970), so its lower left is (1760, 950).
    RT(badge).SetAnchors({1, 1}, {1, 1});
    RT(badge).SetPivot({1, 1});
    RT(badge).SetAnchoredPosition({-10, -10});
    ExpectRect(RT(badge).GetWorldRect(), 1820 - 10 - 50, 980 - 10 - 20, 50, 20);

    // A horizontal strip: half the panel's width, fixed height, at the bottom.
    GameObject* strip = Box("Strip", {0, 0}, {0, 30}, &panel->transform());
    // The anchors span half of 1720, which is 860, and the box's width of 0 adds nothing to that.
    // The left edge is 100 + 0.25 * 1720 = 530.
    RT(strip).SetAnchors({0.25f, 0}, {0.75f, 0});
    RT(strip).SetPivot({0.5f, 0});
    ExpectRect(RT(strip).GetWorldRect(), 100 + 430, 100, 860, 30);

    // The parent grows: children keep their anchored positions and follow.
    RT(panel).SetOffsetMin({0, 0});
    // The panel is now 1820 wide with its top-right corner unmoved, so the badge stays put. The
    // strip is tied to fractions of the width: it starts at 455 and is 910 wide.
    ExpectRect(RT(badge).GetWorldRect(), 1760, 950, 50, 20);
    ExpectRect(RT(strip).GetWorldRect(), 455, 0, 910, 30);
    EXPECT_EQ(RT(badge).anchoredPosition(), (Vec2{-10, -10}));
}

TEST_F(RectTransformTest, ReparentingKeepsTheAnchoredPosition) {
    GameObject* left = Box("Left", {-400, 0}, {200, 200});
    GameObject* right = Box("Right", {400, 0}, {200, 200});
    GameObject* child = Box("Child", {10, 0}, {20, 20}, &left->transform());
    EXPECT_NEAR(RT(child).GetWorldRect().center().x, 960 - 400 + 10, 1e-3);
    // The anchored position of 10 is kept, not the place on screen, so the child jumps 800 units
    // along with its new parent.
    child->transform().SetParent(&right->transform());
    EXPECT_NEAR(RT(child).GetWorldRect().center().x, 960 + 400 + 10, 1e-3);
}

TEST_F(RectTransformTest, ScreenPointToLocalPointWithScaleAndRotation) {
    GameObject* box = Box("Box", {100, 0}, {200, 100});
    box->transform().localScale = Vec3{2, 2, 1};
    Vec2 local;
    // The point is (50, 20) from the box's centre, and scale 2 halves that to (25, 10). The scaled
    // half width is 200, which puts the right edge between the two points tested next.
    ASSERT_TRUE(RT(box).ScreenPointToLocalPoint(Screen({100 + 50, 20}), local));
    EXPECT_NEAR(local.x, 25, 1e-3);
    EXPECT_NEAR(local.y, 10, 1e-3);
    EXPECT_TRUE(RT(box).ContainsScreenPoint(Screen({100 + 199, 0})));
    EXPECT_FALSE(RT(box).ContainsScreenPoint(Screen({100 + 201, 0})));

    box->transform().localScale = Vec3{1, 1, 1};
    box->transform().localRotationZ = 90;  // the 200-wide box now stands upright
    // Upright, the box reaches 100 up and down but only 50 to each side, so 90 above the centre is
    // inside and 90 to the right is outside.
    EXPECT_TRUE(RT(box).ContainsScreenPoint(Screen({100, 90})));
    EXPECT_FALSE(RT(box).ContainsScreenPoint(Screen({190, 0})));
    // A positive angle turns counter-clockwise: local (50, 0) ends up 50 above the centre.
    const Vec2 back = RT(box).LocalToScreenPoint({50, 0});
    EXPECT_NEAR(back.x, Screen({100, 50}).x, 1e-3);
    EXPECT_NEAR(back.y, Screen({100, 50}).y, 1e-3);

    // A zero scale cannot be undone to find a local point, so the call reports failure.
    box->transform().localScale = Vec3{0, 1, 1};
    EXPECT_FALSE(RT(box).ScreenPointToLocalPoint(Screen({0, 0}), local));
}

TEST_F(RectTransformTest, VerticalLayoutWithContentSizeFitter) {
    GameObject* list = Box("List", {0, 0}, {300, 10});
    RT(list).SetPivot({0.5f, 1});
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    group->padding = RectOffset{5, 5, 10, 10};
    group->spacing = 4;
    group->childControlWidth = true;
    group->childControlHeight = true;
    group->childForceExpandWidth = true;
    list->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    GameObject* a = Box("A", {0, 0}, {50, 40}, &list->transform());
    // 999 is tall enough to ruin the total if an inactive or ignored child were ever counted.
    GameObject* hidden = Box("Hidden", {0, 0}, {50, 999}, &list->transform());
    hidden->SetActive(false);
    GameObject* b = Box("B", {0, 0}, {50, 60}, &list->transform());
    // Overrides the box's own height of 60.
    b->AddComponent<LayoutElement>()->preferredHeight = 70;
    GameObject* ignored = Box("Ignored", {0, 0}, {50, 999}, &list->transform());
    ignored->AddComponent<LayoutElement>()->ignoreLayout = true;

    Frame();
    // 10 + 40 + 4 + 70 + 10
    EXPECT_NEAR(RT(list).rect().height, 134, 1e-3);
    const Rect lr = RT(list).GetWorldRect();
    EXPECT_NEAR(lr.yMax(), 540, 1e-3);  // grew downwards from its top pivot
    // Both children are widened to 300 - 5 - 5 = 290. B starts 54 below the top: padding 10, A's
    // 40 and one gap of 4.
    ExpectRect(RT(a).GetWorldRect(), lr.x + 5, lr.yMax() - 10 - 40, 290, 40);
    ExpectRect(RT(b).GetWorldRect(), lr.x + 5, lr.yMax() - 54 - 70, 290, 70);
}

TEST_F(RectTransformTest, GridLayoutFillsRowsThenColumns) {
    GameObject* grid = Box("Grid", {0, 0}, {330, 400});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 5};
    std::vector<GameObject*> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(Box("Cell" + std::to_string(i), {0, 0}, {1, 1}, &grid->transform()));
    // Lays the grid out at once, so no frame is needed before reading the cells.
    LayoutRebuilder::ForceRebuildLayoutImmediate(RT(grid));
    const Rect gr = RT(grid).GetWorldRect();
    // Three columns need 3 * 100 + 2 * 10 = 320 of the 330 available; a fourth would need 430.
    // Cell 3 therefore opens the second row, whose bottom edge is 50 + 5 + 50 = 105 below the top.
    EXPECT_EQ(g->ColumnCount(4), 3);
    ExpectRect(RT(cells[2]).GetWorldRect(), gr.x + 220, gr.yMax() - 50, 100, 50);
    ExpectRect(RT(cells[3]).GetWorldRect(), gr.x, gr.yMax() - 105, 100, 50);
    EXPECT_EQ(g->PreferredSize(), (Vec2{320, 105}));
}

}  // namespace
}  // namespace engine::testing
