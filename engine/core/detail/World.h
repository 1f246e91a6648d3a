#pragma once
// Engine-internal state of the scene graph and the lifecycle machinery. Not for game code.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace engine::detail {

struct World {
    std::vector<std::unique_ptr<GameObject>> objects;

    // Components that are active and enabled, in the order they became so. Slots of components
    // that stopped are nulled while a loop runs and compacted afterwards.
    std::vector<Component*> updaters;
    int updaterHoles = 0;
    int iterating = 0;

    std::vector<Ref<Component>> startQueue;
    std::vector<Ref<Component>> startScratch;
    std::vector<Ref<Component>> pendingAwake;  // queued by open InstantiateScopes
    int scopeDepth = 0;

    std::vector<Ref<GameObject>> destroyObjects;
    std::vector<Ref<Component>> destroyComponents;

    std::uint64_t nextInstanceId = 1;
    // Grows whenever the shape of the scene graph changes: objects created or destroyed, parents,
    // sibling order, active flags, components added or removed. Caches of tree walks (the UI's
    // draw lists and layouts) compare it to know when to walk again.
    std::uint64_t hierarchyVersion = 1;
};

World& TheWorld();

struct Lifecycle {
    // The component's object became (or is) active in the hierarchy: Awake, then OnEnable.
    static void Activate(Component& c);
    static void Deactivate(Component& c);
    static void Enable(Component& c);
    static void Disable(Component& c);
    static void RunPendingAwakes();

    // Recomputes the cached activeInHierarchy of go's subtree and runs the callbacks of every
    // object whose value changed.
    static void RefreshActivation(GameObject& go);
    static void DestroyObjectNow(GameObject& go);
    static void DestroyComponentNow(Component& c);
    static void ProcessDeferredDestroys();
    static void DestroyAll();
    static void QuitAll();

    static void RunStartPhase();
    static void RunUpdatePhase();
    static void RunLateUpdatePhase();

    static void AddRoot(GameObject& go);
    static void RemoveRoot(GameObject& go);
    static void SetSceneRecursive(GameObject& go, Scene* scene);
    static void Reset();

    static bool IsAwoken(const Component& c) { return c._awoken; }
    static bool IsDestroying(const Component& c) { return c._destroying; }
    static int& CoroutineCount(Component& c) { return c._coroutines; }
    static std::vector<GameObject*>& Roots(Scene& s) { return s._roots; }
    static void SetLoaded(Scene& s, bool loaded) { s._loaded = loaded; }
    static void CollectSubtree(GameObject& go, std::vector<GameObject*>& out);

private:
    static void Register(Component& c);
    static void Unregister(Component& c);
    static void CompactUpdaters();
};

// Scenes.
Scene& ActiveSceneForCreate();
void ResetScenes();
void ProcessSceneLoads();
void DestroyDuringInit();

// Coroutines.
enum class CoroutinePhase { Frame, EndOfFrame };
void RunCoroutines(CoroutinePhase phase);
void StopCoroutinesOf(Component& owner);
void ResetCoroutines();
int RunningCoroutineCount();

}  // namespace engine::detail
