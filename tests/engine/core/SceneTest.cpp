/*
 * Drives scene loading frame by frame through registered builder callbacks and reads the order of
 * lifecycle calls from a shared journal. A load request only queues work: the swap happens as a
 * later frame ends, when the old scene's objects are destroyed and the new scene's builder runs.
 * The tests therefore alternate requests with Frames calls and check what is visible after each.
 * Refs tell whether an object outlived the swap.
 */
#include "EngineFixture.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

using namespace engine;
using namespace enginetest;
using Journal = std::vector<std::string>;

namespace {
class SceneTest : public EngineTest {
protected:
    // The base setup runs first, then Menu and Map are registered in that order, which gives them
    // build indices 0 and 1. Each builder makes one root whose Recorder writes to the journal
    // under its own prefix.
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::RegisterScene("Menu", [this](Scene&) { GameObject::Create("MenuRoot")->AddComponent<Recorder>(&journal, "menu"); });
        SceneManager::RegisterScene("Map", [this](Scene&) { GameObject::Create("MapRoot")->AddComponent<Recorder>(&journal, "map"); });
    }
};
}  // namespace

TEST_F(SceneTest, RegistrationOrderIsBuildIndex) {
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
    EXPECT_EQ(SceneManager::GetSceneByName("Map")->buildIndex(), 1);
    // The capture must exist before the failing load, since it counts what is logged during its
    // lifetime. An unknown name gives a null operation and one log entry.
    LogCapture log;
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(log.Count("Nowhere"), 1);
}

TEST_F(SceneTest, LoadSceneTakesEffectAtEndOfFrame) {
    SceneManager::LoadScene("Menu");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_TRUE(SceneManager::GetActiveScene().isLoaded());
    // Awake and OnEnable come in the frame that performs the load, but Start waits for the next
    // frame, so the journal holds just two entries here.
    EXPECT_EQ(journal, (Journal{"menu:Awake", "menu:OnEnable"}));
    Frames(1);
    EXPECT_EQ(journal[2], "menu:Start");
}

TEST_F(SceneTest, AsyncLoadRunsOverFramesWithProgress) {
    // Loading fills progress up to 0.9 and activation supplies the rest. Over three frames that is
    // 0.9 * 1/3 = 0.3, then 0.6, and the last frame activates the scene and jumps to 1.
    SceneManager::SetLoadFrames(3);
    auto op = SceneManager::LoadSceneAsync(1);
    ASSERT_TRUE(op);
    int completed = 0;
    op->completed = [&] { ++completed; };
    std::vector<float> progress;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(op->isDone);
        Frames(1);
        progress.push_back(op->progress);
    }
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(progress[0], 0.3f, 1e-5);
    EXPECT_NEAR(progress[1], 0.6f, 1e-5);
    EXPECT_FLOAT_EQ(progress[2], 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Map");
}

TEST_F(SceneTest, ActivationWaitsWhileHeldBack) {
    auto op = SceneManager::LoadSceneAsync("Map");
    // Holding activation back parks the operation at 0.9 however many frames pass. Once released,
    // it finishes within the next frame.
    op->allowSceneActivation = false;
    Frames(5);
    EXPECT_FALSE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone);
}

TEST_F(SceneTest, SceneChangeDestroysOldObjectsButKeepsPersistentOnes) {
    SceneManager::LoadScene("Menu");
    Frames(1);
    GameObject* keeper = GameObject::Create("Keeper");
    GameObject* keeperChild = GameObject::Create("KeeperChild", &keeper->transform());
    DontDestroyOnLoad(keeperChild);  // moves its root
    // With Keeper moved out, MenuRoot is the first root left in the scene. A Ref turns false once
    // its object is destroyed, so it can be tested after the swap, when a raw pointer could not.
    Ref<GameObject> menuRoot(SceneManager::GetActiveScene().GetRootGameObjects().front());
    Ref<GameObject> keep(keeper);
    std::vector<std::string> events;
    SceneManager::sceneUnloaded().Add([&](Scene& s) { events.push_back("unloaded " + s.name()); });
    SceneManager::sceneLoaded().Add([&](Scene& s) { events.push_back("loaded " + s.name()); });
    // Drops Menu's Awake and OnEnable, so the journal covers only the frame of the swap.
    journal.clear();
    SceneManager::LoadScene("Map");
    Frames(1);
    EXPECT_FALSE(menuRoot);
    EXPECT_TRUE(keep);
    EXPECT_EQ(keeper->scene(), &SceneManager::PersistentScene());
    // The old scene still gets a full frame, Start included, before it is torn down. Its OnDisable
    // and OnDestroy come before the new scene's Awake, so the two never overlap.
    EXPECT_EQ(journal, (Journal{"menu:Start", "menu:Update", "menu:LateUpdate", "menu:OnDisable", "menu:OnDestroy",
                              "map:Awake", "map:OnEnable"}));
    EXPECT_EQ(events, (std::vector<std::string>{"unloaded Menu", "loaded Map"}));
    EXPECT_FALSE(SceneManager::GetSceneByName("Menu")->isLoaded());
}

TEST_F(SceneTest, ReloadingTheSameSceneRebuildsIt) {
    SceneManager::LoadScene("Map");
    Frames(1);
    Ref<GameObject> first(SceneManager::GetActiveScene().GetRootGameObjects().front());
    SceneManager::LoadScene("Map");
    Frames(1);
    EXPECT_FALSE(first);
    ASSERT_EQ(SceneManager::GetActiveScene().rootCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().GetRootGameObjects().front()->GetName(), "MapRoot");
}

// The builder asks for another load while its own load is in progress. That request has to stay
// pending for one frame: Bounce is active after the first frame and Menu after the second, with
// the builder run once.
TEST_F(SceneTest, LoadRequestedWhileSceneWakesWaitsForNextFrame) {
    int built = 0;
    SceneManager::RegisterScene("Bounce", [&](Scene&) {
        ++built;
        SceneManager::LoadScene("Menu");
    });
    SceneManager::LoadScene("Bounce");
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Bounce");
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_EQ(built, 1);
}

TEST_F(SceneTest, InstantiatePrefabWakesTreeAfterBuilding) {
    Prefab prefab = [this](Transform* parent) {
        GameObject* root = GameObject::Create("Root", parent);
        GameObject::Create("Leaf", &root->transform())->AddComponent<Recorder>(&journal, "leaf");
        // Nothing may wake while the builder is still running, so that Awake sees the finished
        // tree. Instantiate wakes the objects after the builder returns.
        EXPECT_TRUE(journal.empty());
        return root;
    };
    GameObject* holder = GameObject::Create("Holder");
    GameObject* made = Instantiate(prefab, &holder->transform());
    EXPECT_EQ(made->transform().parent(), &holder->transform());
    EXPECT_EQ(journal, (Journal{"leaf:Awake", "leaf:OnEnable"}));
}

namespace {
class Marker : public Component {};
// Leaves a marker object behind when destroyed; `chain` makes the marker do the same.
class Spawner : public Component {
public:
    explicit Spawner(bool chain) : _chain(chain) {}

protected:
    void OnDestroy() override {
        GameObject* left = GameObject::Create("Leftover");
        left->AddComponent<Marker>();
        // Giving the leftover its own Spawner makes its destruction create yet another object, so
        // unloading never runs out of work by itself.
        if (_chain) left->AddComponent<Spawner>(true);
    }

private:
    bool _chain;
};
}  // namespace

// The leftover appears in OnDestroy, after the unload has begun. Unloading has to pick up such
// late objects too, or the marker would turn up in Map.
TEST_F(SceneTest, ObjectsCreatedWhileOldSceneUnloadsGoWithIt) {
    SceneManager::LoadScene("Menu");
    Frames(1);
    GameObject::Create("Spawner")->AddComponent<Spawner>(false);
    SceneManager::LoadScene("Map");
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Map");
    EXPECT_EQ(FindObjectOfType<Marker>(true), nullptr);
    EXPECT_EQ(SceneManager::GetSceneByName("Menu")->rootCount(), 0);
}

TEST_F(SceneTest, EndlessSpawnOnUnloadIsBoundedAndSurvivorsMoveToNewScene) {
    SceneManager::LoadScene("Menu");
    Frames(1);
    GameObject::Create("Spawner")->AddComponent<Spawner>(true);
    LogCapture log;
    SceneManager::LoadScene("Map");
    Frames(1);
    // The chain never ends, so the unload gives up after a bounded effort and logs that once. What
    // still exists then moves to Map: the marker can be found, yet Menu has no roots.
    EXPECT_EQ(log.Count("kept creating objects while unloading"), 1);
    EXPECT_NE(FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(SceneManager::GetSceneByName("Menu")->rootCount(), 0);
}
