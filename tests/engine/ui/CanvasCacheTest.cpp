// The canvases keep their draw lists and layout results between frames; these cases change the
// scene in every way that must be noticed (sibling order, active flags of plain containers,
// plain field assignments, objects replaced within a frame) and check the next frame sees it.
#include <algorithm>
#include <vector>

#include "UiTestScene.h"
#include "engine/core/SceneManager.h"
#include "engine/scene2d/Camera.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HierarchyOrder.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Text.h"

namespace engine::testing {
namespace {

class CanvasCacheTest : public UiTestScene {
protected:
    std::vector<std::string> DrawOrder() {
        std::vector<Graphic*> graphics;
        Canvas::CollectAllGraphics(graphics);
        std::vector<std::string> names;
        for (const Graphic* g : graphics) names.push_back(g->gameObject().GetName());
        return names;
    }
    using Names = std::vector<std::string>;
};

TEST_F(CanvasCacheTest, DrawListFollowsOrderActivationAndReplacement) {
    GameObject* a = Box("A", {0, 0}, {10, 10});
    GameObject* group = Box("Group", {0, 0}, {10, 10}, nullptr, false);  // a plain container
    Box("B", {0, 0}, {10, 10}, &group->transform());
    Frame();
    EXPECT_EQ(DrawOrder(), (Names{"A", "B"}));

    group->transform().SetAsFirstSibling();
    EXPECT_EQ(DrawOrder(), (Names{"B", "A"}));

    group->SetActive(false);  // nothing on the container itself hears about it
    EXPECT_EQ(DrawOrder(), (Names{"A"}));
    group->SetActive(true);

    a->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(DrawOrder(), (Names{"B"}));

    // Replaced within one frame: the new object may reuse the old one's memory.
    DestroyImmediate(a);
    Box("C", {0, 0}, {10, 10});
    EXPECT_EQ(DrawOrder(), (Names{"B", "C"}));
}

TEST_F(CanvasCacheTest, NestedCanvasesFollowPlainFieldAssignments) {
    GameObject* popup = Box("Popup", {0, 0}, {10, 10});
    Canvas* nested = popup->AddComponent<Canvas>();
    Box("Late", {0, 0}, {10, 10});
    Frame();
    EXPECT_EQ(DrawOrder(), (Names{"Popup", "Late"}));

    nested->overrideSorting = true;
    nested->sortingOrder = 5;
    EXPECT_EQ(DrawOrder(), (Names{"Late", "Popup"}));
    nested->sortingOrder = -5;
    EXPECT_EQ(DrawOrder(), (Names{"Popup", "Late"}));
    nested->overrideSorting = false;
    EXPECT_EQ(DrawOrder(), (Names{"Popup", "Late"}));
    EXPECT_EQ(Canvas::SortedCanvases().size(), 1u);
}

TEST_F(CanvasCacheTest, LayoutRerunsOnlyForWhatItReads) {
    GameObject* column = Box("Column", {0, 0}, {200, 400}, nullptr, false);
    auto* group = column->AddComponent<VerticalLayoutGroup>();
    GameObject* first = Box("First", {0, 0}, {50, 40}, &column->transform());
    GameObject* second = Box("Second", {0, 0}, {50, 40}, &column->transform());
    GameObject* label = Box("Label", {0, 0}, {50, 10}, &column->transform(), false);
    auto* text = label->AddComponent<Text>();
    text->fontSize = 20;
    label->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    text->SetText("one");
    Frame();
    EXPECT_NEAR(RT(second).anchoredPosition().y, -60, 1e-3);  // below 40 units of First

    group->spacing = 10;  // a plain assignment
    Frame();
    EXPECT_NEAR(RT(second).anchoredPosition().y, -70, 1e-3);

    first->SetActive(false);  // the group closes the gap
    Frame();
    EXPECT_NEAR(RT(second).anchoredPosition().y, -20, 1e-3);

    const float oneLine = RT(label).rect().height;
    text->SetText("one\ntwo");
    Frame();
    EXPECT_GT(RT(label).rect().height, oneLine * 1.5f);
    text->fontSize = 40;  // a style change alone
    Frame();
    EXPECT_GT(RT(label).rect().height, oneLine * 3.0f);

    // Moving a laid-out child by hand is undone by the next pass, as before.
    RT(second).SetAnchoredPosition({300, 300});
    Frame();
    EXPECT_NEAR(RT(second).anchoredPosition().y, -20, 1e-3);
}

TEST_F(CanvasCacheTest, ChildrenFollowAParentThatGrowsBetweenFrames) {
    GameObject* panel = Box("Panel", {0, 0}, {200, 200}, nullptr, false);
    GameObject* corner = Box("Corner", {0, 0}, {10, 10}, &panel->transform());
    RT(corner).SetAnchors({1, 1}, {1, 1});
    Frame();
    RT(panel).SetSizeDelta({400, 200});
    Frame({0, 0}, false);
    // The pointer test reads the child's world position through its parents.
    EXPECT_EQ(eventSystem->Raycast(Screen({200, 100})), corner);
}

TEST_F(CanvasCacheTest, HierarchyOrderMatchesASearchOfTheScenes) {
    GameObject* first = Box("First", {0, 0}, {1, 1}, nullptr, false);
    GameObject* inner = Box("Inner", {0, 0}, {1, 1}, &first->transform(), false);
    GameObject* second = Box("Second", {0, 0}, {1, 1}, nullptr, false);
    GameObject* root = GameObject::Create("LaterRoot");
    GameObject* kept = GameObject::Create("Kept");
    DontDestroyOnLoad(kept);
    struct Case {
        GameObject* a;
        GameObject* b;
        bool before;
    };
    const Case cases[] = {
        {canvasGo, first, true}, {first, canvasGo, false},  // a parent first
        {first, inner, true},    {inner, second, true},     // depth-first
        {second, inner, false},  {canvasGo, root, true},    // roots in scene order
        {root, kept, true},      {kept, root, false},       // the persistent scene last
        {first, first, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HierarchyOrder::Before(*c.a, *c.b), c.before) << c.a->GetName() << " / " << c.b->GetName();
}

TEST_F(CanvasCacheTest, MainCameraIsTheTaggedOneElseTheFirst) {
    GameObject* later = GameObject::Create("Later");
    GameObject* earlier = GameObject::Create("Earlier");
    earlier->transform().SetAsFirstSibling();
    Camera* laterCam = later->AddComponent<Camera>();
    Camera* earlierCam = earlier->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), earlierCam);
    later->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), laterCam);
    later->SetActive(false);
    EXPECT_EQ(Camera::main(), earlierCam);
    DestroyImmediate(earlier);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine::testing
