/*
 * Moves components through Awake, OnEnable, Start, the update calls, OnDisable and OnDestroy, and
 * keeps the object lists right while those callbacks change them. Shared state sits in the one
 * World: owned objects, updaters, and the start, awake and destroy queues. Activate and Deactivate
 * lead to Enable and Disable, which fill or empty the updater list that the update phases walk.
 * Callbacks may destroy objects, so loops that run them mostly hold Refs and check each again
 * before use.
 */
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/InstantiateScope.h"
#include "engine/core/SceneManager.h"
#include "engine/core/detail/World.h"

namespace engine::detail {

// Built on the first call, so it is ready even for objects created during static initialisation.
World& TheWorld() {
    static World world;
    return world;
}

// _updateSlot is the component's index in updaters, or -1 when it is not listed, which makes a
// repeated call harmless.
void Lifecycle::Register(Component& c) {
    auto& w = TheWorld();
    if (c._updateSlot >= 0) return;
    c._updateSlot = static_cast<int>(w.updaters.size());
    w.updaters.push_back(&c);
}

void Lifecycle::Unregister(Component& c) {
    auto& w = TheWorld();
    if (c._updateSlot < 0) return;
    // Leaves a hole instead of erasing, so a running update loop and the other components' slots
    // keep their indexes.
    w.updaters[static_cast<std::size_t>(c._updateSlot)] = nullptr;
    c._updateSlot = -1;
    ++w.updaterHoles;
    // Compacts only outside the update loops and when holes pass both 32 and a quarter of the
    // list: 40 holes in 150 entries qualify (160 > 150), 40 in 200 do not.
    if (w.iterating == 0 && w.updaterHoles > 32 && w.updaterHoles * 4 > static_cast<int>(w.updaters.size()))
        CompactUpdaters();
}

void Lifecycle::CompactUpdaters() {
    auto& w = TheWorld();
    if (w.updaterHoles == 0) return;
    std::erase(w.updaters, nullptr);
    // The erase keeps update order but shifts entries left, so their stored slots must be
    // rewritten.
    for (std::size_t i = 0; i < w.updaters.size(); ++i) w.updaters[i]->_updateSlot = static_cast<int>(i);
    w.updaterHoles = 0;
}

// The flag is set before OnEnable, so a nested call returns at once. _startQueued prevents a
// second queue entry when a component is toggled before its Start.
void Lifecycle::Enable(Component& c) {
    if (c._enableCalled) return;
    c._enableCalled = true;
    Register(c);
    if (!c._started && !c._startQueued) {
        c._startQueued = true;
        TheWorld().startQueue.emplace_back(&c);
    }
    c.OnEnable();
}

// A queued Start stays in the queue; RunStartPhase skips it if the component is still disabled by
// then.
void Lifecycle::Disable(Component& c) {
    if (!c._enableCalled) return;
    c._enableCalled = false;
    Unregister(c);
    c.OnDisable();
}

// Awake runs once and even for a component whose _enabled is false; OnEnable also needs _enabled
// and an active object.
void Lifecycle::Activate(Component& c) {
    if (!c._lifecycle || c._pendingAwake || c._destroying) return;
    Ref<Component> alive(&c);
    if (!c._awoken) {
        c._awoken = true;
        c.Awake();
        if (!alive) return;
    }
    // Read after Awake, which may have disabled the component or its object, or begun destroying
    // it.
    if (c._enabled && !c._destroying && c._gameObject->activeInHierarchy()) Enable(c);
}

void Lifecycle::Deactivate(Component& c) {
    if (!c._lifecycle) return;
    Ref<Component> alive(&c);
    Disable(c);
    if (alive) c.StopAllCoroutines();
}

void Lifecycle::RunPendingAwakes() {
    auto& w = TheWorld();
    std::vector<Ref<Component>> pending;
    // Emptying the shared list first lets an Awake that opens and closes its own scope run this
    // method again on just its own components.
    pending.swap(w.pendingAwake);
    // Flags are cleared for the whole batch first, so an Awake that activates a later component is
    // not turned away by Activate.
    for (auto& r : pending)
        if (r) r->_pendingAwake = false;
    for (auto& r : pending) {
        Component* c = r.Get();
        if (c && !c->_destroying && c->_gameObject->activeInHierarchy()) Activate(*c);
    }
}

// Lists a parent before its children; RefreshActivation and the deletion loop in DestroyObjectNow
// rely on that order.
void Lifecycle::CollectSubtree(GameObject& go, std::vector<GameObject*>& out) {
    out.push_back(&go);
    for (Transform* child : go._transform->_children) CollectSubtree(child->gameObject(), out);
}

// Updates the flags of the whole subtree before running callbacks, so a callback sees the final
// state of its relatives.
void Lifecycle::RefreshActivation(GameObject& go) {
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    std::vector<std::pair<Ref<GameObject>, bool>> changed;
    for (GameObject* g : subtree) {
        const Transform* parent = g->_transform->_parent;
        const bool value = g->_activeSelf && (parent ? parent->gameObject()._activeInHierarchy : true);
        if (value != g->_activeInHierarchy) {
            g->_activeInHierarchy = value;
            changed.emplace_back(g, value);
        }
    }
    std::vector<Ref<Component>> comps;
    for (auto& [ref, value] : changed) {
        GameObject* g = ref.Get();
        // An earlier callback may have destroyed this object or flipped it again; the nested
        // refresh has then dealt with it.
        if (!g || g->_destroying || g->_activeInHierarchy != value) continue;
        comps.clear();
        for (auto& c : g->_components) comps.emplace_back(c.get());
        for (auto& r : comps) {
            Component* c = r.Get();
            // The null test must come first: if g was destroyed, its components are gone too and g
            // must not be read.
            if (!c || g->_activeInHierarchy != value) continue;
            if (value)
                Activate(*c);
            else
                Deactivate(*c);
        }
    }
}

void Lifecycle::DestroyComponentNow(Component& c) {
    if (c._destroying) return;
    c._destroying = true;
    Ref<Component> alive(&c);
    Deactivate(c);
    if (alive && c._awoken && c._lifecycle) c.OnDestroy();
    if (!alive) return;
    ++TheWorld().hierarchyVersion;
    auto& list = c._gameObject->_components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    // Erasing the owning pointer deletes c, so nothing may use it afterwards.
    if (it != list.end()) list.erase(it);
}

void Lifecycle::DestroyObjectNow(GameObject& go) {
    if (go._destroying) return;
    std::vector<GameObject*> subtree;
    std::vector<Ref<Component>> comps;
    std::vector<GameObject*> fresh{&go};
    // Callbacks may hang new children below a dying object; they go too.
    for (int round = 0; round < 8 && !fresh.empty(); ++round) {
        std::vector<GameObject*> batch;
        for (GameObject* root : fresh) CollectSubtree(*root, batch);
        std::erase_if(batch, [](GameObject* g) { return g->_destroying; });
        // Marked before callbacks run, so a nested destroy of one of these objects returns at
        // once.
        for (GameObject* g : batch) g->_destroying = true;
        comps.clear();
        for (GameObject* g : batch)
            for (auto& c : g->_components) comps.emplace_back(c.get());
        for (auto& r : comps)
            if (Component* c = r.Get()) {
                c->_destroying = true;
                Deactivate(*c);
            }
        // OnDisable has run across the whole batch before the first OnDestroy, which components
        // that never awoke do not get.
        for (auto& r : comps)
            if (Component* c = r.Get(); c && c->_awoken && c->_lifecycle) c->OnDestroy();
        // Collected again because callbacks may have changed the tree; unmarked objects are the
        // newcomers for the next round.
        subtree.clear();
        CollectSubtree(go, subtree);
        fresh.clear();
        for (GameObject* g : subtree)
            if (!g->_destroying) fresh.push_back(g);
    }

    Transform& t = *go._transform;
    ++TheWorld().hierarchyVersion;
    if (t._parent)
        std::erase(t._parent->_children, &t);
    else
        RemoveRoot(go);
    t._parent = nullptr;

    auto& w = TheWorld();
    // Backwards, so children are deleted before their parents. The last stored object fills the
    // gap: with five objects and idx 1, the one at 4 moves to 1. The list is whole again before
    // the destructor runs.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* g = *it;
        const std::size_t idx = g->_storeIndex;
        if (idx >= w.objects.size() || w.objects[idx].get() != g) continue;
        std::unique_ptr<GameObject> dying = std::move(w.objects[idx]);
        if (idx + 1 != w.objects.size()) {
            w.objects[idx] = std::move(w.objects.back());
            w.objects[idx]->_storeIndex = idx;
        }
        w.objects.pop_back();
        dying.reset();
    }
}

void Lifecycle::ProcessDeferredDestroys() {
    auto& w = TheWorld();
    // Destroys requested by callbacks go into the emptied queues and are handled in the next
    // round; what remains after 16 rounds waits for the next call.
    for (int round = 0; round < 16 && (!w.destroyObjects.empty() || !w.destroyComponents.empty()); ++round) {
        std::vector<Ref<Component>> comps;
        std::vector<Ref<GameObject>> objs;
        comps.swap(w.destroyComponents);
        objs.swap(w.destroyObjects);
        for (auto& r : comps)
            if (Component* c = r.Get()) DestroyComponentNow(*c);
        for (auto& r : objs)
            if (GameObject* g = r.Get()) DestroyObjectNow(*g);
    }
}

void Lifecycle::DestroyAll() {
    auto& w = TheWorld();
    for (int round = 0; round < 8 && !w.objects.empty(); ++round) {
        std::vector<Ref<GameObject>> roots;
        for (auto& o : w.objects)
            if (!o->_transform->_parent) roots.emplace_back(o.get());
        for (auto& r : roots)
            if (GameObject* g = r.Get()) DestroyObjectNow(*g);
    }
}

// Collects first, since a quit handler may create or destroy objects and so change the lists being
// walked.
void Lifecycle::QuitAll() {
    auto& w = TheWorld();
    std::vector<Ref<Component>> comps;
    for (auto& o : w.objects)
        for (auto& c : o->_components)
            if (c->_lifecycle && c->_awoken) comps.emplace_back(c.get());
    for (auto& r : comps)
        if (Component* c = r.Get()) c->OnApplicationQuit();
}

void Lifecycle::RunStartPhase() {
    auto& w = TheWorld();
    for (int round = 0; round < 64 && !w.startQueue.empty(); ++round) {
        // Components enabled by a Start land in the other vector and start in the next round of
        // this same phase.
        w.startScratch.swap(w.startQueue);
        for (auto& r : w.startScratch) {
            Component* c = r.Get();
            if (!c) continue;
            c->_startQueued = false;
            if (c->_enableCalled && !c->_started && !c->_destroying) {
                // Set before Start, so a component that toggles itself inside Start is not queued
                // again.
                c->_started = true;
                c->Start();
            }
        }
        w.startScratch.clear();
    }
}

void Lifecycle::RunUpdatePhase() {
    auto& w = TheWorld();
    CompactUpdaters();
    ++w.iterating;
    // Goes by index because an Update may append updaters and reallocate the vector. Newcomers are
    // reached in the same pass but skipped until started.
    for (std::size_t i = 0; i < w.updaters.size(); ++i) {
        Component* c = w.updaters[i];
        if (c && c->_started) c->Update();
    }
    --w.iterating;
}

void Lifecycle::RunLateUpdatePhase() {
    auto& w = TheWorld();
    ++w.iterating;
    for (std::size_t i = 0; i < w.updaters.size(); ++i) {
        Component* c = w.updaters[i];
        if (c && c->_started) c->LateUpdate();
    }
    --w.iterating;
    if (w.iterating == 0) CompactUpdaters();
}

void Lifecycle::AddRoot(GameObject& go) {
    ++TheWorld().hierarchyVersion;
    if (go._scene) go._scene->_roots.push_back(&go);
}

void Lifecycle::RemoveRoot(GameObject& go) {
    ++TheWorld().hierarchyVersion;
    if (go._scene) std::erase(go._scene->_roots, &go);
}

// Leaves the root lists alone: callers use RemoveRoot before this, while _scene is still the old
// one, and AddRoot after.
void Lifecycle::SetSceneRecursive(GameObject& go, Scene* scene) {
    go._scene = scene;
    for (Transform* child : go._transform->_children) SetSceneRecursive(child->gameObject(), scene);
}

// Destroys objects first, so entries their callbacks queue are cleared too. Instance ids keep
// counting across resets.
void Lifecycle::Reset() {
    DestroyAll();
    auto& w = TheWorld();
    w.objects.clear();
    w.updaters.clear();
    w.updaterHoles = 0;
    w.iterating = 0;
    w.startQueue.clear();
    w.startScratch.clear();
    w.pendingAwake.clear();
    w.scopeDepth = 0;
    w.destroyObjects.clear();
    w.destroyComponents.clear();
    w.updaters.reserve(4096);
    w.startQueue.reserve(1024);
    w.startScratch.reserve(1024);
}

}  // namespace engine::detail

namespace engine {

InstantiateScope::InstantiateScope() { ++detail::TheWorld().scopeDepth; }

InstantiateScope::~InstantiateScope() {
    auto& w = detail::TheWorld();
    // Closing an inner scope takes the depth from 2 to 1 and runs nothing. The first test keeps it
    // from going negative if Reset ran inside an open scope.
    if (w.scopeDepth > 0 && --w.scopeDepth == 0) detail::Lifecycle::RunPendingAwakes();
}

bool InstantiateScope::IsOpen() { return detail::TheWorld().scopeDepth > 0; }

}  // namespace engine
