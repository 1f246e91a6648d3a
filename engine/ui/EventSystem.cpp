/*
 * Finds the object under the mouse pointer and turns left-button input into calls on the handlers
 * around it. Process runs from a phase hook while the component is enabled: focus navigation goes
 * first, then Raycast picks a hit, HandleEnterExit updates the hover, and Press, Drag and Release
 * carry one press through its life. These steps share _pointer, the event object handed to the
 * handlers, and _press and _drag, which remember the receivers between frames. SimulateClick
 * drives the same enter, press and release steps for focus navigation, without a raycast. Handlers
 * may destroy objects or change the selection, so objects are kept in Refs and read again after
 * callbacks.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/PointerTarget2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HierarchyOrder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SmallScreen.h"

namespace engine {
namespace {
Ref<EventSystem> s_current;
}

EventSystem::~EventSystem() = default;

// Answers from the cached Ref while that system is enabled; otherwise it searches the scene
// objects and caches the first enabled one found. Null when there is none.
EventSystem* EventSystem::current() {
    if (EventSystem* es = s_current.Get(); es != nullptr && es->isActiveAndEnabled()) return es;
    for (EventSystem* es : FindObjectsOfType<EventSystem>())
        if (es->isActiveAndEnabled()) {
            s_current = es;
            return es;
        }
    return nullptr;
}

GameObject* EventSystem::Parent(GameObject* go) {
    Transform* p = go->transform().parent();
    return p ? &p->gameObject() : nullptr;
}

void EventSystem::OnEnable() {
    s_current = this;
    _raycastDue = true;
    // A negative _hookId means no hook is registered; the test keeps a second enable from adding
    // another, which would run Process twice a frame.
    if (_hookId < 0) _hookId = Engine::AddPhaseHook(Engine::Phase::EventSystem, [this] { Process(); });
}

void EventSystem::OnDisable() {
    _navigation.Destroy();
    if (_hookId >= 0) Engine::RemovePhaseHook(_hookId);
    _hookId = -1;
    // Only the cached system clears the cache, so disabling an older one leaves the newer in use.
    if (s_current.Get() == this) s_current.Reset();
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    GameObject* old = _selected.Get();
    if (old == go) return;
    // Stored before the callbacks, so a handler that asks for the current selection already sees
    // the new object. Either side may be null; Execute then does nothing.
    _selected = go;
    Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    Execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
}

// A click handler anywhere up the hierarchy wins over a nearer object that only takes
// pointer-down.
GameObject* EventSystem::PressTarget(GameObject* go) {
    if (GameObject* click = GetEventHandler<IPointerClickHandler>(go)) return click;
    return GetEventHandler<IPointerDownHandler>(go);
}

// Looks at go alone and not at its parents, so callers pass the object PressTarget found.
bool EventSystem::BlocksPressesOnly(GameObject* go) { return go != nullptr && HasHandler<IPressBlocker>(*go); }

GameObject* EventSystem::Raycast(Vec2 screenPoint, bool* isUI) const {
    if (isUI) *isUI = false;
    // Refills the shared scratch list. The index kept in above refers to this filling, so it must
    // be used before another Raycast runs.
    Canvas::CollectAllGraphics(_graphics);
    GameObject* hit = nullptr;
    std::size_t above = 0;  // the graphics from here on draw over the hit
    for (std::size_t i = _graphics.size(); i-- > 0;) {
        const Graphic* g = _graphics[i];
        if (g->IsRaycastable() && g->Raycast(screenPoint)) {
            hit = &g->gameObject();
            above = i + 1;
            break;
        }
    }
    // A direct hit on something that takes presses ends the search; a plain picture or a press
    // blocker goes on to the small-target test below.
    if (GameObject* target = hit ? PressTarget(hit) : nullptr; target != nullptr && !BlocksPressesOnly(target)) {
        if (isUI) *isUI = true;
        return hit;
    }
    // World objects are tried only when no graphic was hit at all, so even a picture without
    // handlers screens what lies behind it. A world hit also goes before an enlarged small
    // control.
    if (hit == nullptr) {
        if (GameObject* world = RaycastWorld(screenPoint)) return world;
    }
    if (GameObject* near = NearestSmallTarget(screenPoint, above)) {
        if (isUI) *isUI = true;
        return near;
    }
    if (isUI) *isUI = hit != nullptr;
    return hit;
}

// With from at 0 (nothing hit) every graphic is a candidate. The result is the graphic's object,
// not its press target, so callers climb to the handler just as they do from a direct hit.
GameObject* EventSystem::NearestSmallTarget(Vec2 point, std::size_t from) const {
    const float minimum = SmallScreen::minimumTarget();
    if (minimum <= 0) return nullptr;
    GameObject* best = nullptr;
    float bestDistance = 0;
    for (std::size_t i = from; i < _graphics.size(); ++i) {
        const Graphic* g = _graphics[i];
        const RectTransform* rt = g->rectTransform();
        GameObject* target = rt != nullptr && g->IsRaycastable() ? PressTarget(&g->gameObject()) : nullptr;
        if (target == nullptr || BlocksPressesOnly(target)) continue;
        // The control's own rect (a toggle's whole row), else this graphic's.
        const auto* own = ComponentCast<const RectTransform>(&target->transform());
        const Rect r = (own != nullptr ? own : rt)->GetWorldRect();
        const Vec2 c = r.center();
        // Enlarges only the sides shorter than the minimum. With a minimum of 60 and a control 20
        // wide, halfW is 30: a point 25 from the centre is accepted, and its dx below is 25 - 10 =
        // 15. Inside the drawn rect the distance is 0.
        const float halfW = std::max(r.width, minimum) / 2, halfH = std::max(r.height, minimum) / 2;
        if (std::fabs(point.x - c.x) > halfW || std::fabs(point.y - c.y) > halfH) continue;
        // How far the point is from the drawn control; the later drawn of two as near wins.
        const float dx = std::max(0.0f, std::fabs(point.x - c.x) - r.width / 2);
        const float dy = std::max(0.0f, std::fabs(point.y - c.y) - r.height / 2);
        const float distance = dx * dx + dy * dy;
        if (best == nullptr || distance <= bestDistance) {
            best = &g->gameObject();
            bestDistance = distance;
        }
    }
    return best;
}

// Returns null without a main camera, since the screen point cannot then be placed in the world.
GameObject* EventSystem::RaycastWorld(Vec2 screenPoint) const {
    const Camera* cam = Camera::main();
    if (cam == nullptr) return nullptr;
    const Vec2 world = cam->ScreenToWorldPoint(Vec3{screenPoint}).xy();
    const PointerTarget2D* best = nullptr;
    for (const PointerTarget2D* t : ComponentRegistry<PointerTarget2D>::items()) {
        const Scene* scene = t->gameObject().scene();
        if (!t->isActiveAndEnabled() || scene == nullptr || !scene->isLoaded() || !t->OverlapPoint(world)) continue;
        // Later objects draw over earlier ones of the same layer and order.
        if (best == nullptr || PointerTarget2D::DrawsBefore(*best, *t) ||
            (!PointerTarget2D::DrawsBefore(*t, *best) && HierarchyOrder::Before(best->gameObject(), t->gameObject())))
            best = t;
    }
    return best ? &best->gameObject() : nullptr;
}

// Compares the hit and its parents with the objects entered earlier, so a shared parent gets
// neither exit nor enter. Moving from A/B/C to A/D sends exit to C and then B, and enter to D,
// while A stays entered.
void EventSystem::HandleEnterExit(GameObject* hit) {
    _pointer.pointerEnter = hit;
    // A null entry is an object that has gone since it was entered; the list must then be rebuilt
    // even if the hit is unchanged.
    const bool stale = std::any_of(_entered.begin(), _entered.end(), [](const Ref<GameObject>& r) { return r == nullptr; });
    if (hit == _hovered.Get() && !stale && (hit != nullptr || _entered.empty())) return;
    std::vector<GameObject*> chain;
    for (GameObject* g = hit; g != nullptr; g = Parent(g)) chain.push_back(g);
    // Exits first, deepest first, for objects the pointer left.
    for (const Ref<GameObject>& r : _entered) {
        GameObject* g = r.Get();
        if (g == nullptr || std::find(chain.begin(), chain.end(), g) != chain.end()) continue;
        Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(_pointer); });
    }
    std::vector<Ref<GameObject>> entered;
    for (GameObject* g : chain) {
        const bool was = std::any_of(_entered.begin(), _entered.end(), [g](const Ref<GameObject>& r) { return r.Get() == g; });
        if (!was) Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(_pointer); });
        entered.emplace_back(g);
    }
    // Replaced only after the callbacks, in chain order from the hit upward, which is what makes
    // the next exits run deepest first.
    _entered = std::move(entered);
    _hovered = hit;
}

// Ends a held press without a click: eligibleForClick is cleared before the up event, so handlers
// can see that no click follows. The end of a drag is sent only if one had begun.
void EventSystem::CancelPress() {
    GameObject* press = _press.Get();
    _pointer.pointerPress = press;
    _pointer.eligibleForClick = false;
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(_pointer); });
    if (_pointer.dragging)
        if (GameObject* drag = _drag.Get())
            Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(_pointer); });
    _pointer.dragging = false;
    _press.Reset();
    _drag.Reset();
    _pointer.pointerPress = nullptr;
    _pointer.pointerDrag = nullptr;
    _pressed = false;
}

void EventSystem::Press(GameObject* hit) {
    // A press can still be held here, for example when SimulateClick runs while the real button is
    // down.
    if (_pressed) CancelPress();
    _pointer.Reset();
    _pointer.button = PointerButton::Left;
    _pointer.pressPosition = _pointer.position;
    _pointer.eligibleForClick = true;
    _pointer.dragging = false;
    _pointer.rawPointerPress = hit;
    // Pressing anything but the selected control (or its children) clears the selection.
    if (GetEventHandler<ISelectHandler>(hit) != _selected.Get()) SetSelectedGameObject(nullptr);
    // The press belongs to the nearest pointer-down handler, or to the nearest click handler if
    // there is none. Release clicks only if this same object is also the nearest click handler
    // under the pointer.
    GameObject* pressed =
        ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(_pointer); });
    if (pressed == nullptr) pressed = GetEventHandler<IPointerClickHandler>(hit);
    _press = pressed;
    _pointer.pointerPress = pressed;
    // Looked up separately from the press, so a button inside a draggable list has the button as
    // _press and the list as _drag.
    _drag = GetEventHandler<IDragHandler>(hit);
    _pointer.pointerDrag = _drag.Get();
    _pressed = true;
}

void EventSystem::Drag() {
    GameObject* drag = _drag.Get();
    if (drag == nullptr) return;
    _pointer.pointerDrag = drag;
    if (!_pointer.dragging) {
        // Reaching the threshold is enough: with 10, a press at (100, 100) and a pointer at (106,
        // 108) are exactly 10 apart, and the drag begins.
        if (Vec2::Distance(_pointer.position, _pointer.pressPosition) < dragThreshold) return;
        _pointer.dragging = true;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(_pointer); });
        // A drag that belongs to something else (a list under a button) cancels the press.
        if (GameObject* press = _press.Get(); press != nullptr && press != drag) {
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(_pointer); });
            _pointer.eligibleForClick = false;
            _press.Reset();
            _pointer.pointerPress = nullptr;
        }
    }
    // While dragging is set, OnDrag is sent even in frames where the pointer rests.
    if (_pointer.delta.x != 0 || _pointer.delta.y != 0 || _pointer.dragging)
        Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(_pointer); });
}

// Sends up, then click, then the end of the drag. When the drag and the press belong to one
// object, Drag leaves eligibleForClick set, so a release over that object clicks as well.
void EventSystem::Release(GameObject* hit) {
    GameObject* press = _press.Get();
    _pointer.pointerPress = press;
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(_pointer); });
    // The press may have destroyed or moved things; look the click target up afresh.
    if (press != nullptr && _pointer.eligibleForClick && press == GetEventHandler<IPointerClickHandler>(hit) &&
        _press.Get() != nullptr) {
        ++_pointer.clickCount;
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) {
            // Tested for each handler, so one that marks the event used keeps the click from the
            // remaining handlers on the object.
            if (!_pointer.used()) h.OnPointerClick(_pointer);
        });
    }
    if (_pointer.dragging)
        if (GameObject* drag = _drag.Get())
            Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(_pointer); });
    _pointer.dragging = false;
    _pointer.eligibleForClick = false;
    _press.Reset();
    _drag.Reset();
    _pointer.pointerPress = nullptr;
    _pointer.pointerDrag = nullptr;
    _pressed = false;
}

void EventSystem::Process() {
    // Runs before the pointer test because a key may click a control and open or close things,
    // which the test should then see.
    _navigation.Process(*this);
    const Vec2 pos = Input::mousePosition();
    _pointer.delta = pos - _pointer.position;
    _pointer.position = pos;
    // The object under a pointer that did not move stays the one found last time, unless a
    // button changed or graphics came or went (a panel opened under it). Most frames of a game
    // left alone - and every headless frame without input - need no pointer test at all.
    const bool moved = _pointer.delta.x != 0 || _pointer.delta.y != 0;
    const bool buttons = Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0);
    const std::uint64_t graphics = CanvasUpdateRegistry::graphicsVersion();
    const bool stale = std::any_of(_entered.begin(), _entered.end(), [](const Ref<GameObject>& r) { return r == nullptr; });
    // SimulateClick moves _hovered but not _lastHit; the last comparison notices this and has the
    // real hover found again.
    if (!_raycastDue && !moved && !buttons && !stale && graphics == _raycastGraphics && _hovered == _lastHit) {
        // A held press still needs its drag step when the raycast is skipped.
        if (_pressed && Input::GetMouseButton(0)) Drag();
        return;
    }
    _raycastDue = false;
    // Keeps the version read before the canvases update, so graphics that come or go during the
    // update or the handlers cause another test next frame.
    _raycastGraphics = graphics;
    Canvas::ForceUpdateCanvases();
    bool isUI = false;
    GameObject* hit = Raycast(pos, &isUI);
    _overUI = isUI;
    HandleEnterExit(hit);
    _lastHit = hit;
    // Down comes before up, so a press and release reported in the same frame still make a click.
    if (Input::GetMouseButtonDown(0)) Press(hit);
    if (_pressed && Input::GetMouseButton(0)) Drag();
    if (_pressed && Input::GetMouseButtonUp(0)) Release(hit);
}

bool EventSystem::SimulateClick(GameObject& go) {
    if (!go.activeInHierarchy()) {
        Log::Warning("EventSystem: cannot click " + go.Path() + ": it is inactive");
        return false;
    }
    if (!CanvasGroup::AllowsRaycasts(go)) {
        Log::Warning("EventSystem: cannot click " + go.Path() + ": a canvas group lets pointer input through");
        return false;
    }
    // Brings the layout up to date first, so the rect's centre is where the control now lies.
    Canvas::ForceUpdateCanvases();
    const Vec2 realPosition = _pointer.position;
    if (const auto* rt = ComponentCast<const RectTransform>(&go.transform())) {
        _pointer.position = rt->GetWorldRect().center();
    } else if (const Camera* cam = Camera::main()) {
        _pointer.position = cam->WorldToScreenPoint(go.transform().position()).xy();
    }
    _pointer.delta = Vec2{};
    // Lets handlers tell this click from a real one; it is cleared again once Release returns.
    _pointer.isSimulated = true;
    HandleEnterExit(&go);
    Press(&go);
    Release(&go);
    _pointer.isSimulated = false;
    // Process computes delta from the stored position, so without this the next frame would see a
    // jump from the clicked control to the mouse.
    _pointer.position = realPosition;
    return true;
}

// Objects that are not set are written as empty strings. Listing the focusable controls updates
// the canvases and raycasts at each candidate, so a dump costs more than reading fields.
void EventSystem::DumpState(nlohmann::json& out) const {
    const GameObject* sel = _selected.Get();
    const GameObject* hov = _hovered.Get();
    out["currentSelectedGameObject"] = sel ? sel->Path() : std::string();
    out["hovered"] = hov ? hov->Path() : std::string();
    out["pointerOverUI"] = _overUI;
    const GameObject* focus = _navigation.focused();
    out["focused"] = focus ? focus->Path() : std::string();
    // What the arrows and Tab can reach now, in reading order (script writers look here).
    nlohmann::json reachable = nlohmann::json::array();
    for (const GameObject* go : _navigation.ReadingOrder(*this)) reachable.push_back(go->Path());
    out["focusable"] = std::move(reachable);
}

}  // namespace engine
