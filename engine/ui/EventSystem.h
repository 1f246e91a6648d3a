#pragma once
// Turns the pointer into UI and world events. In the engine's EventSystem phase of a frame in
// which the pointer moved, a button changed or graphics came or went, it finds the top-most
// object under the pointer - UI first (last drawn wins), then world objects
// with a PointerTarget2D (highest sorting layer and order wins) - and sends enter/exit, down, up,
// click and drag events to the handlers on that object or its nearest parent that has one. A click
// is a press and a release over the same object. It also keeps the current selection.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/FocusNavigation.h"

namespace engine {

class Graphic;

class EventSystem : public Component {
public:
    float dragThreshold = 10.0f;  // canvas units the pointer moves before a press becomes a drag

    ~EventSystem() override;
    void DumpState(nlohmann::json& out) const override;

    // The one in use: the last one enabled that is still enabled.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return _selected.Get(); }
    void SetSelectedGameObject(GameObject* go);
    // Whether the pointer was over a UI graphic at the last pointer test.
    bool IsPointerOverGameObject() const { return _overUI; }
    GameObject* hoveredGameObject() const { return _hovered.Get(); }

    // The top-most object at a canvas point: a UI graphic's object, else a world target's. On a
    // small screen (SmallScreen::minimumTarget), a point where nothing that takes a press is hit
    // (or only a press blocker, a dialog's veil) goes to the nearest UI control drawn over what is hit whose minimum square around it
    // holds the point (the control's rect: the object that takes the press, not its pictures).
    GameObject* Raycast(Vec2 screenPoint, bool* isUI = nullptr) const;
    // The object on or above go that takes a press or a click (null when none).
    static GameObject* PressTarget(GameObject* go);
    // Whether go only keeps presses from what is under it (an IPressBlocker, a dialog's veil).
    static bool BlocksPressesOnly(GameObject* go);

    // Delivers enter, down, up and click to go as a real pointer click over it would. False (and a
    // warning) when the pointer could not reach it: inactive, or under a canvas group that lets
    // pointer input through. Interactable checks stay with the controls, as for a real click.
    bool SimulateClick(GameObject& go);

    // One frame of focus navigation and pointer processing (the engine hook calls it).
    void Process();

    // The keyboard and gamepad focus (its ring's colours are the scene's to set).
    FocusNavigation& navigation() { return _navigation; }
    const FocusNavigation& navigation() const { return _navigation; }

    // The object on or above go with a handler of type H (null when none).
    template <class H>
    static GameObject* GetEventHandler(GameObject* go) {
        for (GameObject* g = go; g != nullptr; g = Parent(g))
            if (HasHandler<H>(*g)) return g;
        return nullptr;
    }
    // Calls fn on every active handler of type H on go. True when there was one.
    template <class H, class Fn>
    static bool Execute(GameObject* go, Fn&& fn) {
        if (go == nullptr) return false;
        bool any = false;
        for (Component* c : go->GetComponents<Component>()) {
            H* h = dynamic_cast<H*>(c);
            if (h == nullptr || !c->isActiveAndEnabled()) continue;
            any = true;
            fn(*h);
        }
        return any;
    }
    // Execute on the nearest object on or above go that has a handler; that object or null.
    template <class H, class Fn>
    static GameObject* ExecuteHierarchy(GameObject* go, Fn&& fn) {
        GameObject* target = GetEventHandler<H>(go);
        if (target != nullptr) Execute<H>(target, fn);
        return target;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class H>
    static bool HasHandler(const GameObject& go) {
        for (const auto& c : go.components())
            if (dynamic_cast<H*>(c.get()) != nullptr && c->isActiveAndEnabled()) return true;
        return false;
    }
    static GameObject* Parent(GameObject* go);

    // The top-most world target at a canvas point.
    GameObject* RaycastWorld(Vec2 screenPoint) const;
    // The small control (drawn from _graphics[from] on) whose minimum square holds the point and
    // that lies nearest to it; null when none or when SmallScreen is off.
    GameObject* NearestSmallTarget(Vec2 point, std::size_t from) const;
    void HandleEnterExit(GameObject* hit);
    void Press(GameObject* hit);
    void Release(GameObject* hit);
    // Lets go of a press still held (up and end of drag, no click) before a new one starts.
    void CancelPress();
    void Drag();

    int _hookId = -1;
    FocusNavigation _navigation;
    PointerEventData _pointer;
    Ref<GameObject> _hovered;
    Ref<GameObject> _press;
    Ref<GameObject> _drag;
    Ref<GameObject> _selected;
    std::vector<Ref<GameObject>> _entered;  // objects that got enter and not yet exit
    bool _overUI = false;
    bool _pressed = false;
    mutable std::vector<Graphic*> _graphics;  // scratch for raycasts
    // What the last pointer test saw, to skip the next one when nothing it depends on changed.
    bool _raycastDue = true;
    std::uint64_t _raycastGraphics = 0;
    Ref<GameObject> _lastHit;

public:
    // Forces a pointer test in the next frame (something moved under a still pointer and its
    // hover state matters now).
    void RequestRaycast() { _raycastDue = true; }
};

}  // namespace engine
