/*
 * Gives each object its id and liveness token, and turns destroy requests into queue entries or
 * immediate Lifecycle calls.
 */
#include "engine/core/Object.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/detail/World.h"

namespace engine {

Object::Object() : _instanceId(detail::TheWorld().nextInstanceId++), _life(std::make_shared<ObjectLife>()) {}

// This base destructor runs after the derived ones, so a Ref still reads as present while they
// execute.
Object::~Object() { _life->alive = false; }

void Destroy(GameObject* go) {
    if (!go || !go->IsAlive()) return;
    auto& w = detail::TheWorld();
    // Queues a Ref, so an object destroyed before its turn, or queued twice, is skipped later.
    w.destroyObjects.emplace_back(go);
}

void Destroy(Component* c) {
    if (!c || !c->IsAlive()) return;
    // The rest of the engine reads an object's transform without checking it, so it may not go
    // alone.
    if (dynamic_cast<Transform*>(c)) {
        Log::Error("Destroying a Transform is not allowed; destroy its GameObject instead");
        return;
    }
    detail::TheWorld().destroyComponents.emplace_back(c);
}

void DestroyImmediate(GameObject* go) {
    if (!go || !go->IsAlive()) return;
    detail::Lifecycle::DestroyObjectNow(*go);
}

void DestroyImmediate(Component* c) {
    if (!c || !c->IsAlive()) return;
    if (dynamic_cast<Transform*>(c)) {
        Log::Error("Destroying a Transform is not allowed; destroy its GameObject instead");
        return;
    }
    detail::Lifecycle::DestroyComponentNow(*c);
}

void DontDestroyOnLoad(GameObject* go) {
    if (!go || !go->IsAlive()) return;
    // Starting from a child moves the whole tree it belongs to.
    GameObject& root = go->transform().root()->gameObject();
    Scene& persistent = SceneManager::PersistentScene();
    if (root.scene() == &persistent) return;
    detail::Lifecycle::RemoveRoot(root);
    detail::Lifecycle::SetSceneRecursive(root, &persistent);
    detail::Lifecycle::AddRoot(root);
}

}  // namespace engine
