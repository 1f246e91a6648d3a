#include "engine/ui/EventSystem.h"

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/core/Log.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/PointerTarget2D.h"
#include "engine/scene2d/SortingLayer.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::testing {
namespace {

// Writes every pointer event it gets into a shared journal as "name:event".
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
public:
    // Points into the fixture's vector and owns nothing. Note follows it unchecked, so it must be
    // set before the first event arrives; Record does that as soon as the component is added.
    std::vector<std::string>* journal = nullptr;
    void Note(const char* what) { journal->push_back(gameObject().GetName() + ":" + what); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
};

class EventSystemTest : public UiTestScene {
protected:
    Recorder* Record(GameObject* go) {
        auto* r = go->AddComponent<Recorder>();
        r->journal = &journal;
        return r;
    }
    std::vector<std::string> journal;
};

using Events = std::vector<std::string>;

// The pointer is tested again only when something it depends on changed: a still pointer over a
// still screen hears nothing more, a panel opening or closing under it is noticed at once, and a
// moved pointer is followed.
TEST_F(EventSystemTest, AStillPointerIsRetestedWhenGraphicsComeOrGoOrItMoves) {
    GameObject* a = Box("A", {-200, 0}, {300, 300});
    Record(a);
    Frame(Screen({-200, 0}), false);
    for (int i = 0; i < 5; ++i) Frame(Screen({-200, 0}), false);
    EXPECT_EQ(journal, (Events{"A:enter"}));
    EXPECT_EQ(eventSystem->hoveredGameObject(), a);

    GameObject* cover = Box("Cover", {-200, 0}, {100, 100});  // drawn over A, under the pointer
    Record(cover);
    Frame(Screen({-200, 0}), false);
    EXPECT_EQ(journal, (Events{"A:enter", "A:exit", "Cover:enter"}));
    cover->SetActive(false);
    Frame(Screen({-200, 0}), false);
    // An inactive object hears no exit (its handlers are inactive with it); A is entered again.
    EXPECT_EQ(journal, (Events{"A:enter", "A:exit", "Cover:enter", "A:enter"}));

    Frame(Screen({500, 300}), false);
    EXPECT_EQ(journal.back(), "A:exit");
    EXPECT_EQ(eventSystem->hoveredGameObject(), nullptr);
}

TEST_F(EventSystemTest, ClickSequenceAndMovingOffBeforeRelease) {
    GameObject* a = Box("A", {-200, 0}, {100, 100});
    Record(a);
    ClickAt(Screen({-200, 0}));
    EXPECT_EQ(journal, (Events{"A:enter", "A:down", "A:up", "A:click"}));

    // Press on A, slide off, release elsewhere: the up still goes to A, no click.
    journal.clear();
    // The pointer still rests on A from the click above, so this press brings no second A:enter.
    Frame(Screen({-200, 0}), true);
    Frame(Screen({300, 300}), true);
    Frame(Screen({300, 300}), false);
    EXPECT_EQ(journal, (Events{"A:down", "A:exit", "A:up"}));

    // Press elsewhere and release over A: no click either.
    journal.clear();
    // This press lands on nothing. Sliding onto A with the button held still enters it, but A
    // never took the press, so the release gives it neither an up nor a click.
    Frame(Screen({300, 300}), true);
    Frame(Screen({-200, 0}), true);
    Frame(Screen({-200, 0}), false);
    EXPECT_EQ(journal, (Events{"A:enter"}));
}

// A new press while one is held lets go of the old one first, so it never stays pressed.
TEST_F(EventSystemTest, NewPressReleasesTheHeldOneFirst) {
    GameObject* a = Box("A", {-200, 0}, {100, 100});
    GameObject* b = Box("B", {200, 0}, {100, 100});
    Record(a);
    Record(b);
    Frame(Screen({-200, 0}), false);
    Frame(Screen({-200, 0}), true);
    // Drops A:enter and A:down, leaving only what happens once B is clicked while A is held.
    journal.clear();
    ASSERT_TRUE(eventSystem->SimulateClick(*b));
    Frame(Screen({-200, 0}), false);
    // The simulated click moves the hover to B, then sends A its up, without a click, before B
    // goes down. The last two entries come from the closing frame, where the real pointer is still
    // over A. Its release adds no second A:up, because that press has already ended.
    EXPECT_EQ(journal, (Events{"A:exit", "B:enter", "A:up", "B:down", "B:up", "B:click", "B:exit", "A:enter"}));
}

TEST_F(EventSystemTest, EventsClimbToTheNearestHandlerAndEnterGoesToTheChain) {
    GameObject* parent = Box("Parent", {0, 0}, {400, 400});
    GameObject* child = Box("Child", {0, 0}, {100, 100}, &parent->transform());
    Record(parent);
    ClickAt(Screen({0, 0}));
    // The child has no handler: the parent takes the press and the click.
    EXPECT_EQ(journal, (Events{"Parent:enter", "Parent:down", "Parent:up", "Parent:click"}));

    journal.clear();
    // The pointer is still over the child, which counted as entered even before it had a handler.
    // That is why the list below opens with Child:exit and has no Child:enter ahead of it.
    Record(child);
    Frame(Screen({150, 150}), false);  // off the child, still over the parent
    Frame(Screen({0, 0}), false);      // back onto the child: the parent stays entered
    Frame(Screen({500, 500}), false);  // off both: deepest exits first
    EXPECT_EQ(journal, (Events{"Child:exit", "Child:enter", "Child:exit", "Parent:exit"}));
}

TEST_F(EventSystemTest, TopMostGraphicWinsAndCanvasOrderBeatsHierarchy) {
    GameObject* under = Box("Under", {0, 0}, {200, 200});
    // Under covers x from -100 to 100 and Over from -50 to 150, so both lie beneath the click at
    // 0. Over was added later and wins.
    GameObject* over = Box("Over", {50, 0}, {200, 200});
    Record(under);
    Record(over);
    ClickAt(Screen({0, 0}));
    EXPECT_EQ(journal.back(), "Over:click");

    // A second canvas with a higher sorting order draws, and takes the pointer, above.
    GameObject* topCanvas = GameObject::Create<RectTransform>("Top");
    topCanvas->AddComponent<Canvas>()->sortingOrder = 5;
    GameObject* popup = Box("Popup", {0, 0}, {50, 50}, &topCanvas->transform());
    Record(popup);
    journal.clear();
    ClickAt(Screen({0, 0}));
    EXPECT_EQ(journal.back(), "Popup:click");

    // Moving the first canvas above it brings its graphics back on top.
    canvas->sortingOrder = 10;
    journal.clear();
    ClickAt(Screen({0, 0}));
    EXPECT_EQ(journal.back(), "Over:click");
}

TEST_F(EventSystemTest, RaycastSkipsNonTargetsInactiveAndNonBlockingGroups) {
    GameObject* bottom = Box("Bottom", {0, 0}, {300, 300});
    GameObject* cover = Box("Cover", {0, 0}, {300, 300});
    Record(bottom);
    // Cover is the later sibling with the same rectangle, so Bottom can be hit only when Cover is
    // passed over. Each step below switches one reason for that on or off.
    cover->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(eventSystem->Raycast(Screen({0, 0})), bottom);

    cover->GetComponent<Image>()->raycastTarget = true;
    EXPECT_EQ(eventSystem->Raycast(Screen({0, 0})), cover);
    cover->SetActive(false);
    EXPECT_EQ(eventSystem->Raycast(Screen({0, 0})), bottom);
    cover->SetActive(true);
    auto* group = cover->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(eventSystem->Raycast(Screen({0, 0})), bottom);
    // interactable off still covers what lies below.
    group->blocksRaycasts = true;
    group->interactable = false;
    EXPECT_EQ(eventSystem->Raycast(Screen({0, 0})), cover);
}

TEST_F(EventSystemTest, UiComesBeforeWorldAndWorldSortsByLayerAndOrder) {
    // Later names in the list lie in front. The list is set through a static call and is not part
    // of the scene, so the last line of the test puts a plain one back.
    SortingLayer::SetLayers({"Background", "Default", "Front"});
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    // Half the visible height, so the view is 10 world units tall.
    camGo->AddComponent<Camera>()->orthographicSize = 5;

    // Builds a 2x2 world target at the origin. They all overlap there, leaving only layer and
    // order to decide between them.
    auto target = [&](const char* name, const char* layer, int order) {
        GameObject* go = GameObject::Create(name);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sortingLayerName = layer;
        sr->sortingOrder = order;
        go->AddComponent<PointerTarget2D>()->size = {2, 2};
        Record(go);
        return go;
    };
    // Order 100 does not help Back: the layer is compared first, and order counts only within one
    // layer.
    target("Back", "Background", 100);
    GameObject* mid = target("Mid", "Default", 1);
    GameObject* low = target("Low", "Default", 0);
    EXPECT_EQ(eventSystem->Raycast(Screen({0, 0})), mid);
    // Mid keeps its order of 1 but now sits in a layer behind Low's, so Low wins with order 0.
    mid->GetComponent<SpriteRenderer>()->sortingLayerName = "Background";
    EXPECT_EQ(eventSystem->Raycast(Screen({0, 0})), low);

    // One world unit is 108 canvas units here (1080 / 10): (1.5, 0) is outside the 2x2 box at 0.
    EXPECT_EQ(eventSystem->Raycast(Screen({108 * 1.5f, 0})), nullptr);

    GameObject* hud = Box("Hud", {0, 0}, {50, 50});
    bool isUI = false;
    // Low is still under this point, yet the canvas graphic is returned without any comparison of
    // sorting layers.
    EXPECT_EQ(eventSystem->Raycast(Screen({0, 0}), &isUI), hud);
    EXPECT_TRUE(isUI);
    Record(hud);
    ClickAt(Screen({0, 0}));
    EXPECT_EQ(journal.back(), "Hud:click");
    SortingLayer::SetLayers({"Default"});
}

TEST_F(EventSystemTest, ButtonRespectsInteractableAndGroups) {
    GameObject* go = Box("Go", {0, 0}, {100, 100});
    auto* button = go->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    ClickAt(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    ClickAt(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
    EXPECT_EQ(go->GetComponent<Image>()->tint(), button->colors.disabledColor);

    button->SetInteractable(true);
    // The group sits on the canvas object, above the button, so the button's own flag stays true
    // while IsInteractable turns false. No frame has to pass first.
    auto* group = canvasGo->AddComponent<CanvasGroup>();
    group->interactable = false;
    EXPECT_FALSE(button->IsInteractable());
    ClickAt(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
    group->interactable = true;
    ClickAt(Screen({0, 0}));
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, SimulateClickDeliversLikeAPointerAndRespectsBlocking) {
    GameObject* go = Box("Go", {300, 300}, {100, 100});
    Record(go);
    auto* button = go->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    EXPECT_TRUE(eventSystem->SimulateClick(*go));
    EXPECT_EQ(journal, (Events{"Go:enter", "Go:down", "Go:up", "Go:click"}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), go);

    button->SetInteractable(false);
    // True means the click was delivered to the object, not that the button acted on it: the count
    // stays at 1.
    EXPECT_TRUE(eventSystem->SimulateClick(*go));
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(true);
    // Must exist before the refused click, since the message it looks for is logged during that
    // call.
    LogCapture log;
    go->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_FALSE(eventSystem->SimulateClick(*go));
    EXPECT_TRUE(log.Contains("cannot click Canvas/Go"));
    go->SetActive(false);
    EXPECT_FALSE(eventSystem->SimulateClick(*go));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, SelectionFollowsPresses) {
    GameObject* a = Box("A", {-200, 0}, {100, 100});
    a->AddComponent<Button>();
    // Has an image to hit but nothing selectable, so a press here is different from a press on
    // empty space.
    GameObject* empty = Box("Empty", {200, 0}, {100, 100});
    ClickAt(Screen({-200, 0}));
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), a);
    ClickAt(Screen({200, 0}));  // pressing something that cannot be selected clears it
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr);
    (void)empty;
}

TEST_F(EventSystemTest, DestroyedHoverTargetDoesNotBreakTheNextFrame) {
    GameObject* a = Box("A", {0, 0}, {100, 100});
    Record(a);
    Frame(Screen({0, 0}), false);
    Destroy(a);
    Frame(Screen({0, 0}), false);
    Frame(Screen({0, 0}), true);
    Frame(Screen({0, 0}), false);
    // The journal belongs to the fixture and can still be read after A and its Recorder are gone.
    // The later press and release add nothing, and A gets no exit on its way out.
    EXPECT_EQ(journal, (Events{"A:enter"}));
}

}  // namespace
}  // namespace engine::testing
