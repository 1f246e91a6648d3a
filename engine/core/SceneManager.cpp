/*
 * Queues scene loads and swaps the active scene when a load comes due. LoadScene and
 * LoadSceneAsync check the target and append a PendingLoad to the shared store; nothing is built
 * at that point. ProcessSceneLoads then counts the waiting loads down, one step per call, and
 * activates those at the front of the queue that are ready. Activation empties the old scene,
 * reports it unloaded, builds the new one and reports it loaded, in that order.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <deque>

#include "engine/core/Log.h"
#include "engine/core/detail/World.h"

namespace engine {
namespace detail {

struct SceneStore {
    // The scene is held by pointer so its address stays the same when the vector of entries grows.
    struct Entry {
        std::unique_ptr<Scene> scene;
        SceneBuilder builder;
    };
    struct PendingLoad {
        std::shared_ptr<AsyncOperation> op;
        int buildIndex;
        int framesLeft;
        int totalFrames;
        // Set for a load queued by code that runs inside an activation; it has to wait for the
        // next ProcessSceneLoads call.
        bool requestedDuringActivation;
    };
    std::vector<Entry> registered;
    std::unique_ptr<Scene> untitled;
    std::unique_ptr<Scene> persistent;
    Scene* active = nullptr;
    std::deque<PendingLoad> loads;
    int loadFrames = 2;
    bool activating = false;
    Event<Scene&> loaded;
    Event<Scene&> unloaded;

    // Leaves no registered scenes and an empty, loaded scene as the active one, so active is never
    // null. The scene it pointed to before may be destroyed here, hence it is reassigned once the
    // replacement exists.
    void Reset() {
        registered.clear();
        loads.clear();
        untitled = std::make_unique<Scene>("Untitled", -1);
        untitled->_loaded = true;
        persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
        persistent->_loaded = true;
        active = untitled.get();
        loadFrames = 2;
        activating = false;
        loaded.Clear();
        unloaded.Clear();
    }
    // Gives the free functions below write access to a private field, since Scene befriends this
    // struct and not them.
    static void SetLoaded(Scene& s, bool v) { s._loaded = v; }
};

SceneStore& Store() {
    // Moving the store out of the lambda keeps active valid, because the scene it points to lives
    // on the heap.
    static SceneStore store = [] {
        SceneStore s;
        s.Reset();
        return s;
    }();
    return store;
}

Scene& ActiveSceneForCreate() { return *Store().active; }

void ResetScenes() { Store().Reset(); }

namespace {
void Activate(SceneStore::PendingLoad& load) {
    SceneStore& st = Store();
    SceneStore::Entry& entry = st.registered[static_cast<std::size_t>(load.buildIndex)];
    Scene* old = st.active;
    // The old scene goes first, objects in their root order. Objects created by OnDestroy while
    // it unloads land in the old scene too, so sweep again until it is empty.
    constexpr int kMaxUnloadPasses = 16;
    // Destroying one root may destroy another in this list, and its Ref then reads as null. The
    // list is a copy because destruction changes the scene's own roots.
    std::vector<Ref<GameObject>> roots;
    for (int pass = 0; pass < kMaxUnloadPasses && !Lifecycle::Roots(*old).empty(); ++pass) {
        roots.clear();
        for (GameObject* g : Lifecycle::Roots(*old)) roots.emplace_back(g);
        for (auto& r : roots)
            if (GameObject* g = r.Get()) DestroyImmediate(g);
    }
    Scene& scene = *entry.scene;
    if (!Lifecycle::Roots(*old).empty()) {
        // Something keeps spawning objects as it dies. Keep the survivors reachable in the new
        // scene rather than leaving them running inside an unloaded one.
        Log::Error("Scene '" + old->name() + "' kept creating objects while unloading; " +
                   std::to_string(Lifecycle::Roots(*old).size()) + " moved to '" + scene.name() + "'");
        const std::vector<GameObject*> survivors = Lifecycle::Roots(*old);
        for (GameObject* g : survivors) {
            Lifecycle::RemoveRoot(*g);
            Lifecycle::SetSceneRecursive(*g, &scene);
            Lifecycle::AddRoot(*g);
        }
    }
    // When the active scene is reloaded, old and scene are the same object, so it must be marked
    // unloaded before it is marked loaded.
    SceneStore::SetLoaded(*old, false);
    st.unloaded.Invoke(*old);

    // Active switches before the builder runs, so objects built without a parent land in the new
    // scene.
    st.active = &scene;
    SceneStore::SetLoaded(scene, true);
    if (entry.builder) {
        // Closing this scope, if it is the outermost, wakes the built objects, so sceneLoaded
        // handlers find them awake.
        InstantiateScope scope;
        entry.builder(scene);
    }
    st.loaded.Invoke(scene);
    load.op->progress = 1;
    load.op->isDone = true;
    if (load.op->completed) {
        // The copy keeps the running callable intact if the callback replaces or clears completed.
        auto fn = load.op->completed;
        fn();
    }
}
}  // namespace

void ProcessSceneLoads() {
    SceneStore& st = Store();
    if (st.loads.empty()) return;
    for (auto& load : st.loads) {
        if (load.framesLeft > 0) --load.framesLeft;
        // With two frames, the first call sets progress to 0.45 and the second to 0.9. A load of
        // zero frames skips the division and counts as done at once.
        const float done = load.totalFrames > 0
                               ? static_cast<float>(load.totalFrames - load.framesLeft) / static_cast<float>(load.totalFrames)
                               : 1.0f;
        load.op->progress = std::min(0.9f, 0.9f * done);
    }
    st.activating = true;
    while (!st.loads.empty()) {
        SceneStore::PendingLoad& head = st.loads.front();
        // Loads activate in request order, so a front load that is unfinished or held by
        // allowSceneActivation keeps later ones waiting. Stopping at loads requested during
        // activation prevents a scene that reloads itself on waking from looping here forever.
        if (head.requestedDuringActivation || head.framesLeft > 0 || !head.op->allowSceneActivation) break;
        // Copied because pop_front destroys the element that head refers to.
        SceneStore::PendingLoad load = head;
        st.loads.pop_front();
        Activate(load);
    }
    st.activating = false;
    for (auto& load : st.loads) load.requestedDuringActivation = false;
}

}  // namespace detail

using detail::Store;

int SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    auto& st = Store();
    // The size before insertion becomes both the build index and the position in the vector, which
    // lookups by index rely on.
    const int index = static_cast<int>(st.registered.size());
    st.registered.push_back({std::make_unique<Scene>(std::move(name), index), std::move(builder)});
    return index;
}

namespace {
// Returns the first match when names repeat and -1 when there is none. The untitled and persistent
// scenes are not registered, so they cannot be found by name.
int IndexOf(std::string_view name) {
    auto& st = Store();
    for (std::size_t i = 0; i < st.registered.size(); ++i)
        if (st.registered[i].scene->name() == name) return static_cast<int>(i);
    return -1;
}
std::shared_ptr<AsyncOperation> Queue(int index, int frames) {
    auto& st = Store();
    auto op = std::make_shared<AsyncOperation>();
    st.loads.push_back({op, index, frames, frames, st.activating});
    return op;
}
}  // namespace

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    const int index = IndexOf(name);
    if (index < 0) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it has not been added to the build settings");
        return nullptr;
    }
    return Queue(index, Store().loadFrames);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded: no such scene");
        return nullptr;
    }
    return Queue(buildIndex, Store().loadFrames);
}

void SceneManager::LoadScene(std::string_view name) {
    const int index = IndexOf(name);
    if (index < 0) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it has not been added to the build settings");
        return;
    }
    // Zero frames makes the load ready at the next ProcessSceneLoads call, so the current scene is
    // still intact when this returns.
    Queue(index, 0);
}

void SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded: no such scene");
        return;
    }
    Queue(buildIndex, 0);
}

Scene& SceneManager::GetActiveScene() { return *Store().active; }

Scene* SceneManager::GetSceneByName(std::string_view name) {
    const int index = IndexOf(name);
    return index < 0 ? nullptr : Store().registered[static_cast<std::size_t>(index)].scene.get();
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) return nullptr;
    return Store().registered[static_cast<std::size_t>(buildIndex)].scene.get();
}

Scene& SceneManager::PersistentScene() { return *Store().persistent; }

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Store().registered.size()); }

// Each load copies the value when it is queued, so a change affects only later requests.
void SceneManager::SetLoadFrames(int frames) { Store().loadFrames = std::max(0, frames); }

bool SceneManager::IsLoading() { return !Store().loads.empty(); }

namespace {
std::function<bool()>& TransitionProbe() {
    static std::function<bool()> probe;
    return probe;
}
}  // namespace

void SceneManager::SetTransitionProbe(std::function<bool()> isTransitioning) {
    TransitionProbe() = std::move(isTransitioning);
}

bool SceneManager::IsTransitioning() {
    const auto& probe = TransitionProbe();
    // The probe is asked only when no engine load is queued.
    return IsLoading() || (probe && probe());
}

Event<Scene&>& SceneManager::sceneLoaded() { return Store().loaded; }
Event<Scene&>& SceneManager::sceneUnloaded() { return Store().unloaded; }

std::vector<GameObject*> AllRootObjects() {
    auto& st = Store();
    std::vector<GameObject*> out;
    auto add = [&](Scene& s) {
        // While sceneUnloaded handlers run, the active scene is already marked unloaded and its
        // roots are left out.
        if (!s.isLoaded()) return;
        const auto& roots = detail::Lifecycle::Roots(s);
        out.insert(out.end(), roots.begin(), roots.end());
    };
    add(*st.active);
    add(*st.persistent);
    return out;
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    if (!prefab) return nullptr;
    // The scope outlives the prefab call, so the tree is complete before its components wake. They
    // wake before this returns, unless an outer scope is still open.
    InstantiateScope scope;
    return prefab(parent);
}

}  // namespace engine
