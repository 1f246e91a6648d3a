/*
 * Checks the two singleton kinds across scene changes on real engine frames. Two scenes, Menu and
 * Map, are built by the same function, so each load brings a new copy of both managers. The
 * process-wide one must keep its first copy and its state, while the per-scene one must go with
 * its scene and be replaced. Scene loads and self-destruction are checked after a frame has run.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "game/core/Singleton.h"
#include "game/core/SingletonMultiScene.h"
#include "../../engine/core/EngineFixture.h"

using namespace engine;

namespace {
class ProcessManager : public SingletonMultiScene<ProcessManager> {
public:
    int money = 0;
    int awakes = 0;
    // Reads through the protected instance pointer and gives -1 when there is none, so a missing
    // manager cannot pass for one with no money.
    static int Money() { return _instance ? _instance->money : -1; }

protected:
    void Awake() override {
        // The base Awake has to be called, since this override would otherwise hide it.
        SingletonMultiScene::Awake();
        ++awakes;
    }
};

class SceneManagerLocal : public Singleton<SceneManagerLocal> {};

class SingletonTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Both scenes hold a copy of the process-wide manager, as every scene that needs it does.
        auto builder = [](Scene&) {
            GameObject::Create("Managers")->AddComponent<ProcessManager>();
            GameObject::Create("Local")->AddComponent<SceneManagerLocal>();
        };
        SceneManager::RegisterScene("Menu", builder);
        SceneManager::RegisterScene("Map", builder);
    }
};
}  // namespace

TEST_F(SingletonTest, SecondProcessWideCopyGoesAndCodeKeepsTheFirst) {
    SceneManager::LoadScene("Menu");
    Engine::RunFrame(1.0 / 60);
    ProcessManager* first = ProcessManager::Instance();
    ASSERT_NE(first, nullptr);
    // The value marks the first copy: a new one starts at 0, so 250 after the next load shows that
    // the state survived.
    first->money = 250;
    EXPECT_EQ(first->gameObject().scene(), &SceneManager::PersistentScene());

    SceneManager::LoadScene("Map");
    Engine::RunFrame(1.0 / 60);
    // The map's copy destroyed itself before the next frame began.
    EXPECT_EQ(FindObjectsOfType<ProcessManager>().size(), 1u);
    EXPECT_EQ(ProcessManager::Instance(), first);
    EXPECT_EQ(ProcessManager::Money(), 250);
    Engine::RunFrame(1.0 / 60);
    EXPECT_EQ(ProcessManager::Instance(), first);
}

TEST_F(SingletonTest, SceneManagerIsAbsentBetweenScenes) {
    SceneManager::LoadScene("Menu");
    Engine::RunFrame(1.0 / 60);
    ASSERT_TRUE(SceneManagerLocal::HasInstance());
    // A Ref tests false once its object is destroyed, which a raw pointer could not tell.
    Ref<SceneManagerLocal> menuCopy(SceneManagerLocal::Instance());

    // Starts as true so that the test fails if the unload event does not fire at all.
    bool seenDuringUnload = true;
    SceneManager::sceneUnloaded().Add([&](Scene&) { seenDuringUnload = SceneManagerLocal::HasInstance(); });
    SceneManager::LoadScene("Map");
    Engine::RunFrame(1.0 / 60);
    EXPECT_FALSE(seenDuringUnload);
    EXPECT_FALSE(menuCopy);
    ASSERT_TRUE(SceneManagerLocal::HasInstance());
    EXPECT_EQ(SceneManagerLocal::Instance()->gameObject().scene()->name(), "Map");
}

TEST_F(SingletonTest, SecondCopyInSameSceneDestroysItsObject) {
    GameObject* a = GameObject::Create("A");
    a->AddComponent<SceneManagerLocal>();
    GameObject* b = GameObject::Create("B");
    b->AddComponent<SceneManagerLocal>();
    Ref<GameObject> second(b);
    Engine::RunFrame(1.0 / 60);
    EXPECT_FALSE(second);
    EXPECT_EQ(&SceneManagerLocal::Instance()->gameObject(), a);
}
