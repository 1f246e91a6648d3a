/*
 * Checks the two singleton bases for components. Singleton makes its object on the first
 * Instance() call, or adopts one already in a scene, while the SceneSingleton test adds its
 * components itself and the first one wins. Once a Singleton is destroyed or the engine shuts
 * down, Instance() gives null until Engine::Init starts a new run. The probe classes add nothing
 * but counters, so what is seen comes from the bases.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "game/tools/SceneSingleton.h"
#include "game/tools/Singleton.h"
#include "game/tools/SingletonHelper.h"
#include "../../engine/core/EngineFixture.h"

using namespace engine;

// Declared outside any namespace on purpose of the name check: its object is called by the bare
// class name, while NamespacedProbe gets its namespaces joined with dots.
class PlatformRewardProbe : public TarrowmillGame::Tools::Singleton<PlatformRewardProbe> {};

namespace TarrowmillGame::Tools {
class SideBarProbe : public SceneSingleton<SideBarProbe> {
public:
    int awakes = 0, destroys = 0;
    // Static, because the destroyed copies can no longer be read when the test looks at the count.
    static inline int hookDestroys = 0;

protected:
    void OnAwake() override { ++awakes; }
    void OnOnDestroy() override { ++hookDestroys; }
};
class NamespacedProbe : public Singleton<NamespacedProbe> {};
}  // namespace TarrowmillGame::Tools

namespace {
using TarrowmillGame::Tools::SideBarProbe;

class ToolsSingletonTest : public enginetest::EngineTest {};
}  // namespace

TEST_F(ToolsSingletonTest, CreatedOnFirstUseNamedAndKept) {
    PlatformRewardProbe* p = PlatformRewardProbe::Instance();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->gameObject().GetName(), "(TM-Singleton)PlatformRewardProbe");
    // Being in the persistent scene is what keeps the object when other scenes are loaded or
    // unloaded.
    EXPECT_EQ(p->gameObject().scene(), &SceneManager::PersistentScene());
    EXPECT_EQ(PlatformRewardProbe::Instance(), p);
    auto* n = TarrowmillGame::Tools::NamespacedProbe::Instance();
    EXPECT_EQ(n->gameObject().GetName(), "(TM-Singleton)TarrowmillGame.Tools.NamespacedProbe");
}

TEST_F(ToolsSingletonTest, FindsExistingCopyInLoadedScene) {
    GameObject* placed = GameObject::Create("Placed");
    auto* probe = placed->AddComponent<PlatformRewardProbe>();
    EXPECT_EQ(PlatformRewardProbe::Instance(), probe);
    // The adopted object is renamed too, so its earlier name "Placed" cannot be used to find it
    // afterwards.
    EXPECT_EQ(placed->GetName(), "(TM-Singleton)PlatformRewardProbe");
    EXPECT_EQ(FindObjectsOfType<PlatformRewardProbe>().size(), 1u);
}

TEST_F(ToolsSingletonTest, NoneAfterDestroyOrDuringShutdown) {
    PlatformRewardProbe* p = PlatformRewardProbe::Instance();
    DestroyImmediate(&p->gameObject());
    EXPECT_EQ(PlatformRewardProbe::Instance(), nullptr);
    // Even a living new component is not picked up, so destroying the singleton is final for this
    // run.
    GameObject::Create("Late")->AddComponent<PlatformRewardProbe>();
    EXPECT_EQ(PlatformRewardProbe::Instance(), nullptr);  // for the rest of the run

    Engine::Init({});  // a fresh run
    ASSERT_NE(PlatformRewardProbe::Instance(), nullptr);
    Engine::Shutdown();
    // Counted before the call and compared after, so the check holds whatever Shutdown itself
    // leaves behind.
    const auto before = FindObjectsOfType<PlatformRewardProbe>(true).size();
    EXPECT_EQ(PlatformRewardProbe::Instance(), nullptr);
    EXPECT_EQ(FindObjectsOfType<PlatformRewardProbe>(true).size(), before);  // created nothing
}

namespace {
// Asks for the manager while the application shuts down.
class LateCaller : public engine::Component {
public:
    static inline int calls = 0;
    static inline bool gotNone = false;

protected:
    void OnDestroy() override {
        ++calls;
        gotNone = PlatformRewardProbe::Instance() == nullptr;
    }
};
}  // namespace

TEST_F(ToolsSingletonTest, InstanceDuringShutdownIsNoneAndCreatesNothing) {
    GameObject::Create("Caller")->AddComponent<LateCaller>();
    // The singleton must exist before the shutdown, so that the null seen by LateCaller comes from
    // shutting down and not from its never having been made.
    ASSERT_NE(PlatformRewardProbe::Instance(), nullptr);
    LateCaller::calls = 0;
    Engine::Shutdown();
    EXPECT_EQ(LateCaller::calls, 1);
    EXPECT_TRUE(LateCaller::gotNone);
    EXPECT_TRUE(FindObjectsOfType<PlatformRewardProbe>(true).empty());
}

TEST_F(ToolsSingletonTest, SceneSingletonKeepsFirstAndClearsOnDestroy) {
    SideBarProbe::hookDestroys = 0;
    GameObject* a = GameObject::Create("A");
    auto* first = a->AddComponent<SideBarProbe>();
    GameObject* b = GameObject::Create("B");
    auto* second = b->AddComponent<SideBarProbe>();
    EXPECT_EQ(SideBarProbe::Instance(), first);
    EXPECT_EQ(first->awakes, 1);
    EXPECT_EQ(second->awakes, 0);  // the copy never reaches the hook
    // A Ref turns false when its object is destroyed, whereas the raw pointer b would dangle.
    Ref<GameObject> copy(b);
    // The surplus copy is removed during a frame and not inside AddComponent, so it is still
    // readable above.
    Engine::RunFrame(1.0 / 60);
    EXPECT_FALSE(copy);
    EXPECT_EQ(SideBarProbe::Instance(), first);
    DestroyImmediate(a);
    EXPECT_EQ(SideBarProbe::Instance(), nullptr);
    // The copy and the first one each reach the destroy hook, although the copy never had its
    // awake hook called.
    EXPECT_EQ(SideBarProbe::hookDestroys, 2);
}

TEST_F(ToolsSingletonTest, HelperLogsEachObjectInOrder) {
    LogCapture log;
    auto* p = PlatformRewardProbe::Instance();
    TarrowmillGame::Tools::SingletonHelper::InitializeAll({p, &p->gameObject()});
    // Stops before the indexing below. The capture began before Instance(), so two lines also mean
    // that creating the singleton logged nothing.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "[Singleton] Initialized: (PlatformRewardProbe)");
    EXPECT_EQ(log.Lines()[1].text, "[Singleton] Initialized: (engine.GameObject)");
}
