#pragma once
// A behaviour attached to a GameObject. The engine calls the lifecycle hooks:
// Awake (once, when the object is active in the hierarchy), OnEnable (each time the component
// becomes active and enabled), Start (once, in the start phase before its first Update), Update
// and LateUpdate (each frame while active and enabled), OnDisable, OnDestroy (once, if Awake ran)
// and OnApplicationQuit.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
namespace detail {
struct Lifecycle;
}

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    CoroutineHandle StartCoroutine(Coroutine co);
    void StopCoroutine(const CoroutineHandle& handle);
    void StopAllCoroutines();

    // Diagnostics for the script runner's dump: a type name and the observable state.
    virtual const char* TypeName() const { return "Component"; }
    virtual void DumpState(nlohmann::json& out) const { (void)out; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

private:
    friend struct detail::Lifecycle;
    friend class GameObject;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _lifecycle = true;      // false for the Transform: it takes no part in the frame loop
    bool _awoken = false;
    bool _started = false;
    bool _enableCalled = false;  // OnEnable ran and OnDisable has not since
    bool _pendingAwake = false;  // queued by an open InstantiateScope
    bool _destroying = false;
    bool _startQueued = false;
    int _updateSlot = -1;
    int _coroutines = 0;
};

}  // namespace engine

#include "engine/core/Transform.h"
