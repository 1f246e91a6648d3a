/*
 * Checks the order in which objects and components wake, start, update and die, and how the
 * transform tree keeps its order and positions. Recorder components write their hooks into the
 * fixture's journal, and tests compare the whole journal, so an extra or missing call fails as
 * surely as a wrong order. Hook components make changes in the middle of an update, where timing
 * matters most. Objects created outside an InstantiateScope wake at once, while Start and the
 * update hooks wait for a frame.
 */
#include <functional>

#include "EngineFixture.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/detail/World.h"

using namespace engine;
using namespace enginetest;
using Journal = std::vector<std::string>;

namespace {
class LifecycleTest : public EngineTest {};

// Runs a callback from its Update, once.
class Hook : public Component {
public:
    std::function<void()> onUpdate;

protected:
    void Update() override {
        // The callback is moved out before it runs. The member is already empty, so it runs once,
        // and the local copy stays alive even if the call changes or destroys this component.
        if (auto fn = std::exchange(onUpdate, nullptr)) fn();
    }
};
}  // namespace

TEST_F(LifecycleTest, ActiveObjectRunsHooksInOrder) {
    Journal& j = journal;
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>(&j);
    EXPECT_EQ(j, (Journal{"R:Awake", "R:OnEnable"}));  // at once, outside a scope
    Frames(2);
    EXPECT_EQ(j, (Journal{"R:Awake", "R:OnEnable", "R:Start", "R:Update", "R:LateUpdate", "R:Update",
                          "R:LateUpdate"}));
    j.clear();
    Destroy(go);
    EXPECT_TRUE(j.empty());  // deferred to the end of the frame
    Frames(1);
    // The marked object still gets the full update of its last frame, and its closing hooks come
    // after LateUpdate.
    EXPECT_EQ(j, (Journal{"R:Update", "R:LateUpdate", "R:OnDisable", "R:OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenFirstActivated) {
    Journal& j = journal;
    GameObject* parent = GameObject::Create("P");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("C", &parent->transform());
    child->AddComponent<Recorder>(&j);
    Frames(1);
    EXPECT_TRUE(j.empty());
    // The child's own flag is untouched by its parent. Whether it runs depends on both, so it
    // hasn't woken yet.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(j, (Journal{"R:Awake", "R:OnEnable"}));
    // Switching off and on again repeats OnEnable and OnDisable but not Awake. Start hasn't run
    // yet and must still come just once, despite the two enables.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(j, (Journal{"R:Awake", "R:OnEnable", "R:OnDisable", "R:OnEnable"}));
    Frames(1);
    EXPECT_EQ(j.back(), "R:LateUpdate");
    EXPECT_EQ(std::count(j.begin(), j.end(), "R:Start"), 1);
}

TEST_F(LifecycleTest, DestroyingNeverAwokenObjectSkipsOnDestroy) {
    Journal& j = journal;
    GameObject* go = GameObject::Create("A");
    // Must come before AddComponent. On an active object the Recorder would wake at once, and its
    // closing hooks would then be due.
    go->SetActive(false);
    go->AddComponent<Recorder>(&j);
    DestroyImmediate(go);
    EXPECT_TRUE(j.empty());
}

TEST_F(LifecycleTest, DisabledComponentAwakesButDoesNotStartOrUpdate) {
    Journal& j = journal;
    GameObject* go = GameObject::Create("A");
    {
        // Holds Awake back until the component has been disabled. Without the scope, AddComponent
        // would run Awake and OnEnable before SetEnabled could take effect.
        InstantiateScope scope;
        auto* r = go->AddComponent<Recorder>(&j);
        r->SetEnabled(false);
    }
    Frames(2);
    EXPECT_EQ(j, (Journal{"R:Awake"}));
    // Awake has already run and isn't repeated; enabling brings OnEnable at once and Start with
    // the next frame.
    go->GetComponent<Recorder>()->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(j, (Journal{"R:Awake", "R:OnEnable", "R:Start", "R:Update", "R:LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    Journal& j = journal;
    GameObject* go = GameObject::Create("A");
    auto* hook = go->AddComponent<Hook>();
    // The Recorder joins while the frame's update is under way. It wakes inside this call, but the
    // frame must not update it before its Start.
    hook->onUpdate = [&] { go->AddComponent<Recorder>(&j); };
    Frames(1);
    EXPECT_EQ(j, (Journal{"R:Awake", "R:OnEnable"}));  // no Update or LateUpdate before Start
    Frames(1);
    EXPECT_EQ(j, (Journal{"R:Awake", "R:OnEnable", "R:Start", "R:Update", "R:LateUpdate"}));
}

TEST_F(LifecycleTest, InstantiateScopeDefersAwakeUntilTreeIsBuilt) {
    Journal& j = journal;
    struct Reader : Component {
        int value = 0;
        // Starts at -1, a value no stored field has here, so an Awake that didn't run differs from
        // one that read the default 0.
        int seenInAwake = -1;
        void Awake() override { seenInAwake = value; }
    };
    Reader* reader = nullptr;
    {
        InstantiateScope outer;
        GameObject* a = GameObject::Create("A");
        a->AddComponent<Recorder>(&j, "a");
        {
            InstantiateScope inner;
            GameObject* b = GameObject::Create("B", &a->transform());
            b->AddComponent<Recorder>(&j, "b");
        }
        EXPECT_TRUE(j.empty());  // only the outermost scope releases
        // Added after the inner scope closed, yet still held back by the outer one, so the value
        // set next is in place when Awake reads it.
        reader = a->AddComponent<Reader>();
        reader->value = 7;  // as an editor's stored value
    }
    // Each component gets Awake and OnEnable together before the next one wakes, here the parent's
    // before the child's.
    EXPECT_EQ(j, (Journal{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));
    EXPECT_EQ(reader->seenInAwake, 7);
}

TEST_F(LifecycleTest, RefReadsAbsentOnlyAfterRealDestruction) {
    GameObject* go = GameObject::Create("A");
    Ref<GameObject> ref(go);
    // A reference to a component must go absent along with its object, not just references to the
    // object itself.
    Ref<Transform> tref(&go->transform());
    Destroy(go);
    EXPECT_TRUE(ref);  // marked, not yet destroyed
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_EQ(tref.Get(), nullptr);
}

TEST_F(LifecycleTest, DestroyTakesChildrenAndDestroyComponentKeepsObject) {
    Journal& j = journal;
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", &parent->transform());
    auto* rc = child->AddComponent<Recorder>(&j, "c");
    auto* rp = parent->AddComponent<Recorder>(&j, "p");
    Ref<Recorder> refChild(rc);
    // Destroying a component leaves its object and the children alone, which refChild shows.
    DestroyImmediate(rp);
    EXPECT_EQ(parent->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(refChild);
    // Drops the closing hooks of "p" along with the wake-up lines, so the list below holds just
    // what destroying the parent sends to the child.
    j.clear();
    DestroyImmediate(parent);
    EXPECT_FALSE(refChild);
    EXPECT_EQ(j, (Journal{"c:OnDisable", "c:OnDestroy"}));
}

TEST_F(LifecycleTest, DeactivationDuringUpdateStopsLaterUpdatesThisFrame) {
    Journal& j = journal;
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    auto* hook = a->AddComponent<Hook>();
    auto* rec = b->AddComponent<Recorder>(&j);
    // Lets both components start first, so the next frame would normally update the Recorder too.
    Frames(1);
    j.clear();
    // A was created first and its Hook updates before B's Recorder. Switching B off there must
    // cancel both Update and LateUpdate in the same frame, leaving the count at 1.
    hook->onUpdate = [&] { b->SetActive(false); };
    Frames(1);
    EXPECT_EQ(j, (Journal{"R:OnDisable"}));
    EXPECT_EQ(rec->updates, 1);
}

TEST_F(LifecycleTest, TransformHierarchyAndPaths) {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel", &canvas->transform());
    GameObject* a = GameObject::Create("A", &panel->transform());
    GameObject* b = GameObject::Create("B", &panel->transform());
    EXPECT_EQ(b->Path(), "Canvas/Panel/B");
    EXPECT_EQ(canvas->transform().Find("Panel/A"), &a->transform());
    EXPECT_EQ(canvas->transform().Find("Panel/Missing"), nullptr);
    EXPECT_EQ(b->transform().GetSiblingIndex(), 1);
    // Moves B from index 1 to 0 and shifts A behind it.
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(panel->transform().GetChild(0), &b->transform());
    // A parent cannot become its own child's child.
    panel->transform().SetParent(&a->transform());
    EXPECT_EQ(panel->transform().parent(), &canvas->transform());
}

// Putting a child where it already is changes nothing, so the hierarchy version stays (caches of
// tree walks key on it); a real move still counts.
TEST_F(LifecycleTest, SiblingIndexBumpsTheHierarchyOnlyWhenOrderChanges) {
    GameObject* panel = GameObject::Create("Panel");
    GameObject* a = GameObject::Create("A", &panel->transform());
    GameObject* b = GameObject::Create("B", &panel->transform());
    GameObject* root2 = GameObject::Create("Other");
    // A reference to the live counter, while start and moved below are copies that hold the value
    // at one moment.
    const std::uint64_t& version = detail::TheWorld().hierarchyVersion;
    const std::uint64_t start = version;
    b->transform().SetAsLastSibling();
    a->transform().SetAsFirstSibling();
    b->transform().SetSiblingIndex(1);
    // Root objects have an order among themselves too. This one was created after Panel, so it is
    // already last.
    root2->transform().SetAsLastSibling();
    EXPECT_EQ(version, start);
    a->transform().SetAsLastSibling();
    EXPECT_GT(version, start);
    EXPECT_EQ(panel->transform().GetChild(1), &a->transform());
    const std::uint64_t moved = version;
    // Here the root object really moves, from behind Panel to index 0, and the counter must rise
    // again.
    root2->transform().SetAsFirstSibling();
    EXPECT_GT(version, moved);
    EXPECT_EQ(root2->transform().GetSiblingIndex(), 0);
}

TEST_F(LifecycleTest, WorldPositionFollowsParentScaleRotationAndOffset) {
    GameObject* p = GameObject::Create("P");
    p->transform().localPosition = {10, 0, 0};
    p->transform().localScale = {2, 2, 1};
    p->transform().localRotationZ = 90;
    GameObject* c = GameObject::Create("C", &p->transform());
    c->transform().localPosition = {1, 0, 0};
    // The parent's scale applies first, then its rotation, then its offset: (1, 0, 0) becomes (2,
    // 0, 0), turns by 90 degrees to (0, 2, 0) and ends at (10, 2, 0).
    const Vec3 w = c->transform().position();
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 2, 1e-4);
    // Setting a world position runs the same steps backwards. From the origin, minus the offset
    // gives (-10, 0, 0), turning back gives (0, 10, 0) and halving gives a local position of (0,
    // 5, 0).
    c->transform().SetPosition({0, 0, 0});
    EXPECT_NEAR(c->transform().position().x, 0, 1e-4);
    EXPECT_NEAR(c->transform().position().y, 0, 1e-4);
    EXPECT_FLOAT_EQ(c->transform().lossyScale().x, 2);
    // Keeping the world position while moving to the root.
    c->transform().SetParent(nullptr, true);
    // Without a parent, local and world position are the same, so the origin must now be stored
    // directly.
    EXPECT_NEAR(c->transform().localPosition.x, 0, 1e-4);
}

TEST_F(LifecycleTest, FindObjectsOfTypeSkipsInactiveUnlessAsked) {
    Journal& j = journal;
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    a->AddComponent<Recorder>(&j, "a");
    b->AddComponent<Recorder>(&j, "b");
    // Both Recorders are already awake, so it is the inactive state alone that hides the second
    // one from the plain search.
    b->SetActive(false);
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 2u);
    EXPECT_EQ(FindObjectOfType<Recorder>(), a->GetComponent<Recorder>());
}

TEST_F(LifecycleTest, ShutdownSendsQuitThenDestroys) {
    Journal& j = journal;
    GameObject::Create("A")->AddComponent<Recorder>(&j);
    Frames(1);
    j.clear();
    Engine::Shutdown();
    // The quit hook comes while the component is still enabled, before any teardown. TearDown then
    // calls Init on an engine that has already shut down.
    EXPECT_EQ(j, (Journal{"R:OnApplicationQuit", "R:OnDisable", "R:OnDestroy"}));
}
