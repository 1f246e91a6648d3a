#pragma once
// An object of the scene graph: a name, an active flag, a Transform and its components.
// Objects are owned by the engine; code holds raw pointers for the moment or Ref<T> for longer.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    ~GameObject() override;

    // Creates an object in the active scene, or under `parent` (in the parent's scene).
    // TransformT lets the UI create objects whose transform is a RectTransform.
    template <class TransformT = Transform>
    static GameObject* Create(std::string name, Transform* parent = nullptr) {
        static_assert(std::is_base_of_v<Transform, TransformT>);
        return CreateWith(std::move(name), parent, std::make_unique<TransformT>());
    }

    // Outside an InstantiateScope, Awake and OnEnable run before this returns (if the object is
    // active in the hierarchy).
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T> && !std::is_base_of_v<Transform, T>);
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : _components)
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    // Self first, then children depth-first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : _transform->children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(includeInactive, out);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* go = this; go;
             go = go->_transform->parent() ? &go->_transform->parent()->gameObject() : nullptr)
            if (T* t = go->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    Transform& transform() const { return *_transform; }
    void SetActive(bool active);
    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    Scene* scene() const { return _scene; }
    int layer = 0;
    std::string tag;
    bool CompareTag(std::string_view t) const { return tag == t; }
    // Names from the root down: "Canvas/Panel/ButtonGo".
    std::string Path() const;

private:
    friend struct detail::Lifecycle;
    friend class Component;
    friend class Transform;
    GameObject() = default;
    static GameObject* CreateWith(std::string name, Transform* parent, std::unique_ptr<Transform> t);
    void Attach(std::unique_ptr<Component> c);
    template <class T>
    void CollectInChildren(bool includeInactive, std::vector<T*>& out) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (const auto& c : _components)
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        for (Transform* child : _transform->children())
            child->gameObject().CollectInChildren(includeInactive, out);
    }

    std::vector<std::unique_ptr<Component>> _components;
    Transform* _transform = nullptr;
    Scene* _scene = nullptr;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroying = false;
    std::size_t _storeIndex = 0;
};

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return _gameObject->GetComponentInParent<T>();
}

}  // namespace engine

#include "engine/core/InstantiateScope.h"
