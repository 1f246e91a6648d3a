#pragma once
// A behaviour attached to a GameObject. The engine calls the lifecycle hooks:
// Awake (once, when the object is active in the hierarchy), OnEnable (each time the component
// becomes active and enabled), Start (once, in the start phase before its first Update), Update
// and LateUpdate (each frame while active and enabled), OnDisable, OnDestroy (once, if Awake ran)
// and OnApplicationQuit.
#include <cstdint>
#include <type_traits>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"

namespace engine {

// A component that runs routines includes Coroutine.h; the rest never see the routine machinery.
class Coroutine;
class CoroutineHandle;
class GameObject;
class Transform;
namespace detail {
struct Lifecycle;
}

// Bits for the engine's own component types that hot paths look up (layout, drawing, pointer
// tests). Such a type marks its bit in its constructor, so a component carries the bits of its
// class and of every base; GetComponent and ComponentCast test the bit instead of casting.
namespace ComponentKinds {
enum : std::uint32_t {
    Graphic = 1u << 0,
    Image = 1u << 1,
    Text = 1u << 2,
    Canvas = 1u << 3,
    LayoutGroup = 1u << 4,
    ContentSizeFitter = 1u << 5,
    LayoutElement = 1u << 6,
    RectTransform = 1u << 7,
    CanvasGroup = 1u << 8,
    ScrollRect = 1u << 9,
};
}  // namespace ComponentKinds

// The kind bit of exactly T (0: T is looked up by dynamic_cast). Specialised next to each
// marked class; a class derived from a marked one has none of its own and is cast as before.
template <class T>
inline constexpr std::uint32_t kComponentKindOf = 0;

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

    // The kind bits of this component's class and bases (see ComponentKinds).
    std::uint32_t kinds() const { return _kinds; }

    // Diagnostics for the script runner's dump: a type name and the observable state. The type
    // name is the class's own name, without namespaces, read once per class from the type
    // information the compiler keeps; a class overrides it only to say something else.
    virtual const char* TypeName() const;
    virtual void DumpState(nlohmann::json& out) const { (void)out; }

protected:
    void MarkKinds(std::uint32_t kinds) { _kinds |= kinds; }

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
    std::uint32_t _kinds = 0;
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

// dynamic_cast<T*>(c) for components, by the kind bit where T has one.
template <class T, class C>
T* ComponentCast(C* c) {
    using Bare = std::remove_cv_t<T>;
    if constexpr (kComponentKindOf<Bare> != 0) {
        return c != nullptr && (c->kinds() & kComponentKindOf<Bare>) != 0 ? static_cast<T*>(c) : nullptr;
    } else {
        return dynamic_cast<T*>(c);
    }
}

}  // namespace engine

#include "engine/core/Transform.h"
