/*
 * Creates scene objects, attaches components and switches activity. The world's store owns each
 * object, and the object owns its components, its Transform being the first. Changes of structure
 * or activity raise hierarchyVersion, while the awake and enable callbacks are left to Lifecycle.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/core/detail/World.h"

namespace engine {

GameObject::~GameObject() = default;

GameObject* GameObject::CreateWith(std::string name, Transform* parent, std::unique_ptr<Transform> t) {
    auto& w = detail::TheWorld();
    std::unique_ptr<GameObject> owned(new GameObject());
    GameObject* go = owned.get();
    go->SetName(std::move(name));
    // Read before the push, so it equals the object's slot in the store.
    go->_storeIndex = w.objects.size();
    w.objects.push_back(std::move(owned));

    t->_gameObject = go;
    t->_lifecycle = false;
    go->_transform = t.get();
    go->_components.push_back(std::move(t));

    // With a parent that is no longer alive, the object becomes a root of the active scene.
    if (parent && parent->IsAlive()) {
        go->_scene = parent->gameObject().scene();
        go->_transform->_parent = parent;
        parent->_children.push_back(go->_transform);
        // A new object's own flag is true, so the parent's state alone decides.
        go->_activeInHierarchy = parent->gameObject().activeInHierarchy();
        ++w.hierarchyVersion;
    } else {
        go->_scene = &detail::ActiveSceneForCreate();
        detail::Lifecycle::AddRoot(*go);
        go->_activeInHierarchy = true;
    }
    return go;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component& comp = *c;
    comp._gameObject = this;
    _components.push_back(std::move(c));
    auto& w = detail::TheWorld();
    ++w.hierarchyVersion;
    // While a scope is open, the component is only queued, so Awake does not run here.
    if (w.scopeDepth > 0) {
        comp._pendingAwake = true;
        w.pendingAwake.emplace_back(&comp);
        return;
    }
    if (_activeInHierarchy && !_destroying) detail::Lifecycle::Activate(comp);
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    ++detail::TheWorld().hierarchyVersion;
    // An object being destroyed records the flag but triggers no activation change.
    if (_destroying) return;
    detail::Lifecycle::RefreshActivation(*this);
}

std::string GameObject::Path() const {
    std::vector<const GameObject*> chain;
    for (const Transform* t = _transform; t; t = t->parent()) chain.push_back(&t->gameObject());
    std::string path;
    // The chain was gathered from the object upwards, so it is read backwards to start at the
    // root.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->GetName();
    }
    return path;
}

}  // namespace engine
