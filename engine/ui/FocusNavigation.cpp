#include "engine/ui/FocusNavigation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
namespace {

// Above every layer a screen uses, the curtain included.
constexpr int kRingSortingOrder = 30000;

GameObject* Parent(GameObject* go) {
    Transform* p = go->transform().parent();
    return p ? &p->gameObject() : nullptr;
}

// The control a pointer press on go would reach: the nearest object on or above go that takes
// pointer presses, when that object is a navigable control (else null: a veil's click blocker,
// a disabled button and a plain picture are nothing to focus).
GameObject* ControlOf(GameObject* go) {
    for (GameObject* g = go; g != nullptr; g = Parent(g)) {
        bool takesPresses = false;
        for (const auto& c : g->components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (const auto* s = dynamic_cast<const Selectable*>(c.get())) return s->IsInteractable() ? g : nullptr;
            if (const auto* n = dynamic_cast<const INavigable*>(c.get())) return n->IsNavigable() ? g : nullptr;
            if (dynamic_cast<const IPointerClickHandler*>(c.get()) != nullptr ||
                dynamic_cast<const IPointerDownHandler*>(c.get()) != nullptr)
                takesPresses = true;
        }
        if (takesPresses) return nullptr;
    }
    return nullptr;
}

const RectTransform* RectOf(const GameObject& go) { return ComponentCast<const RectTransform>(&go.transform()); }

Vec2 CentreOf(const GameObject& go) {
    const RectTransform* rt = RectOf(go);
    return rt ? rt->GetWorldRect().center() : Vec2{};
}

// The canvas that decides where go's graphics draw (its own layer).
const Canvas* LayerOf(const GameObject& go) {
    for (const Transform* t = &go.transform(); t != nullptr; t = t->parent()) {
        const Canvas* c = t->gameObject().GetComponent<Canvas>();
        if (c != nullptr && c->enabled() && c->isSortingCanvas()) return c;
    }
    return nullptr;
}

bool IsBackName(std::string_view name) {
    return name.find("Back") != std::string_view::npos || name.find("Close") != std::string_view::npos ||
           name.find("Cancel") != std::string_view::npos || name.find("Exit") != std::string_view::npos ||
           name == "ButtonNo";
}

bool AnyDown(std::initializer_list<Key> keys) {
    return std::any_of(keys.begin(), keys.end(), [](Key k) { return Input::GetKeyDown(k); });
}

void UseAll(std::initializer_list<Key> keys) {
    for (Key k : keys) Input::UseKeyDown(k);
}

}  // namespace

bool FocusNavigation::IsReachable(const EventSystem& es, GameObject& go) const {
    if (!go.activeInHierarchy()) return false;
    const RectTransform* rt = RectOf(go);
    if (rt == nullptr) return false;
    const Rect r = rt->GetWorldRect();
    if (r.width <= 0 || r.height <= 0) return false;
    const Vec2 size = Canvas::canvasSize();
    // The centre first; then points nearer the corners, for a control whose centre carries a
    // badge of another control (a count on a card).
    static constexpr Vec2 kSpots[] = {{0.5f, 0.5f}, {0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};
    for (Vec2 s : kSpots) {
        const Vec2 p{r.x + r.width * s.x, r.y + r.height * s.y};
        if (p.x < 0 || p.y < 0 || p.x >= size.x || p.y >= size.y) continue;
        if (ControlOf(es.Raycast(p)) == &go) return true;
    }
    return false;
}

std::vector<GameObject*> FocusNavigation::Reachable(const EventSystem& es) const {
    Canvas::ForceUpdateCanvases();
    std::vector<Graphic*> graphics;
    Canvas::CollectAllGraphics(graphics);
    std::vector<GameObject*> out;
    std::unordered_set<GameObject*> seen;
    for (Graphic* g : graphics) {
        if (!g->IsRaycastable()) continue;
        GameObject* control = ControlOf(&g->gameObject());
        if (control == nullptr || !seen.insert(control).second) continue;
        if (IsReachable(es, *control)) out.push_back(control);
    }
    return out;
}

std::vector<GameObject*> FocusNavigation::ReadingOrder(const EventSystem& es) const {
    std::vector<GameObject*> out = Reachable(es);
    // Controls whose centres lie within a band of each other's height share a row.
    constexpr float kRowBand = 24.0f;
    std::stable_sort(out.begin(), out.end(), [](GameObject* a, GameObject* b) {
        const Vec2 ca = CentreOf(*a), cb = CentreOf(*b);
        if (std::fabs(ca.y - cb.y) > kRowBand) return ca.y > cb.y;
        return ca.x < cb.x;
    });
    return out;
}

GameObject* FocusNavigation::BackButton(const EventSystem& es) const {
    const std::vector<GameObject*> controls = Reachable(es);
    for (auto it = controls.rbegin(); it != controls.rend(); ++it)
        if (IsBackName((*it)->GetName())) return *it;
    return nullptr;
}

GameObject* FocusNavigation::FirstControl(const EventSystem& es) const {
    const std::vector<GameObject*> order = ReadingOrder(es);
    if (order.empty()) return nullptr;
    // The first of the layer drawn on top (a popup's, not the pause button behind it).
    const std::vector<GameObject*> drawn = Reachable(es);
    const Canvas* top = LayerOf(*drawn.back());
    for (GameObject* go : order)
        if (LayerOf(*go) == top) return go;
    return order.front();
}

void FocusNavigation::SetFocus(EventSystem& es, GameObject* go) {
    _focus = go;
    UpdateRing(es);
}

void FocusNavigation::Move(EventSystem& es, Vec2 direction) {
    GameObject* from = _focus.Get();
    if (from == nullptr || !IsReachable(es, *from)) {
        SetFocus(es, FirstControl(es));
        return;
    }
    const Vec2 c = CentreOf(*from);
    GameObject* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (GameObject* go : Reachable(es)) {
        if (go == from) continue;
        const Vec2 v = CentreOf(*go) - c;
        const float along = v.x * direction.x + v.y * direction.y;
        if (along <= 1.0f) continue;
        const float across = std::fabs(v.x * direction.y - v.y * direction.x);
        // Within a cone of about 63 degrees each side: Right from a button at the bottom does
        // not jump to the top corner.
        if (across > 2.0f * along) continue;
        // Straight ahead wins over nearer but far off to the side.
        const float score = along + 2.0f * across;
        if (score < bestScore) {
            bestScore = score;
            best = go;
        }
    }
    if (best != nullptr) SetFocus(es, best);
}

void FocusNavigation::Step(EventSystem& es, int delta) {
    const auto order = ReadingOrder(es);
    if (order.empty()) {
        SetFocus(es, nullptr);
        return;
    }
    const auto it = std::find(order.begin(), order.end(), _focus.Get());
    if (it == order.end()) {
        SetFocus(es, FirstControl(es));
        return;
    }
    const int n = static_cast<int>(order.size());
    const int index = ((static_cast<int>(it - order.begin()) + delta) % n + n) % n;
    SetFocus(es, order[static_cast<std::size_t>(index)]);
}

void FocusNavigation::Process(EventSystem& es) {
    // The pointer takes over: the ring goes until the next navigation key.
    if (Input::GetMouseButtonDown(0)) {
        _keyboardTurn = false;
        if (_focus.Get() != nullptr) SetFocus(es, nullptr);
    }
    // A text field being typed into keeps its keys (Space is a space, Return ends the entry).
    if (GameObject* sel = es.currentSelectedGameObject(); sel != nullptr && sel->GetComponent<InputField>() != nullptr) {
        UpdateRing(es);
        return;
    }
    const bool shift = Input::GetKey(Key::LeftShift) || Input::GetKey(Key::RightShift);
    if (AnyDown({Key::Left, Key::Right, Key::Up, Key::Down, Key::Tab, Key::GamepadDpadLeft, Key::GamepadDpadRight,
                 Key::GamepadDpadUp, Key::GamepadDpadDown, Key::GamepadLeftShoulder, Key::GamepadRightShoulder,
                 Key::Return, Key::KeypadEnter, Key::GamepadA}))
        _keyboardTurn = true;
    if (_keyboardTurn && _focus.Get() == nullptr) {
        // Looked at again when graphics came or went (a popup opened), and now and then for one
        // that grows in by its animation.
        const std::uint64_t version = CanvasUpdateRegistry::graphicsVersion();
        if (version != _lonelyCheckedAt || ++_framesSinceLook >= 15) {
            _lonelyCheckedAt = version;
            _framesSinceLook = 0;
            const auto controls = Reachable(es);
            // Not a lone back button: Escape and B reach it anyway, and the intro's Skip must not
            // take the Return that taps its dialogue on.
            if (controls.size() == 1 && !IsBackName(controls.front()->GetName())) _focus = controls.front();
        }
    }
    // The arrows stay the scene's too (the bug panel browses with Left and Right); only the keys
    // that press a control or go back are used up, since a second action on them would do harm.
    if (AnyDown({Key::Left, Key::GamepadDpadLeft})) {
        Move(es, {-1, 0});
    } else if (AnyDown({Key::Right, Key::GamepadDpadRight})) {
        Move(es, {1, 0});
    } else if (AnyDown({Key::Up, Key::GamepadDpadUp})) {
        Move(es, {0, 1});
    } else if (AnyDown({Key::Down, Key::GamepadDpadDown})) {
        Move(es, {0, -1});
    } else if (Input::GetKeyDown(Key::Tab)) {
        Step(es, shift ? -1 : 1);
        Input::UseKeyDown(Key::Tab);
    } else if (AnyDown({Key::GamepadLeftShoulder, Key::GamepadRightShoulder})) {
        Step(es, Input::GetKeyDown(Key::GamepadLeftShoulder) ? -1 : 1);
        UseAll({Key::GamepadLeftShoulder, Key::GamepadRightShoulder});
    } else if (AnyDown({Key::Return, Key::KeypadEnter, Key::Space, Key::GamepadA})) {
        // Only a focused control takes the press; without one the keys stay the scene's (Space
        // stops the catch bar).
        if (GameObject* go = _focus.Get(); go != nullptr && IsReachable(es, *go)) {
            UseAll({Key::Return, Key::KeypadEnter, Key::Space, Key::GamepadA});
            es.SimulateClick(*go);
        }
    } else if (AnyDown({Key::Escape, Key::GamepadB})) {
        // The screen's back button, when it shows one; otherwise the scene decides (the pause
        // menu opens on Escape).
        if (GameObject* back = BackButton(es)) {
            UseAll({Key::Escape, Key::GamepadB});
            es.SimulateClick(*back);
        }
    }
    UpdateRing(es);
    UpdateBackHint(es);
}

void FocusNavigation::UpdateRing(EventSystem& es) {
    GameObject* focus = _focus.Get();
    if (focus != nullptr && !IsReachable(es, *focus)) {
        _focus.Reset();
        focus = nullptr;
    }
    if (focus == nullptr) {
        if (GameObject* ring = _ring.Get(); ring != nullptr && ring->activeSelf()) ring->SetActive(false);
        return;
    }
    if (_ring.Get() == nullptr) {
        GameObject* ring = GameObject::Create<RectTransform>("FocusRing", &es.gameObject().transform());
        ring->AddComponent<Canvas>()->sortingOrder = kRingSortingOrder;
        _bars.clear();
        for (int i = 0; i < 8; ++i) {
            GameObject* bar = GameObject::Create<RectTransform>(i < 4 ? "FocusRingOutline" : "FocusRingBand", &ring->transform());
            auto& rt = static_cast<RectTransform&>(bar->transform());
            rt.SetAnchors({0, 0}, {0, 0});
            rt.SetPivot({0, 0});
            Image* image = bar->AddComponent<Image>();
            image->raycastTarget = false;
            _bars.emplace_back(image);
        }
        GameObject* hint = MakeBadge(ring->transform(), "FocusHint", "A");
        _hint = hint;
        _hintShown = false;
        _ring = ring;
        _ringRect = Rect{};
    }
    GameObject* ring = _ring.Get();
    if (!ring->activeSelf()) ring->SetActive(true);
    const Rect r = RectOf(*focus)->GetWorldRect();
    const bool hintShown = Input::lastInputWasGamepad();
    if (GameObject* hint = _hint.Get(); hint != nullptr && hintShown != _hintShown) {
        hint->SetActive(hintShown);
        _hintShown = hintShown;
    }
    if (r == _ringRect) return;
    _ringRect = r;
    if (GameObject* hint = _hint.Get())
        static_cast<RectTransform&>(hint->transform()).SetAnchoredPosition({r.xMax() + ringGap, r.y - ringGap});
    // The band hugs the control at ringGap; the outline wraps the band on both sides.
    const float w = ringWidth;
    auto place = [&](std::size_t first, Rect inner, float width, Color colour) {
        const Rect sides[4] = {
            {inner.x - width, inner.yMax(), inner.width + 2 * width, width},  // top
            {inner.x - width, inner.y - width, inner.width + 2 * width, width},  // bottom
            {inner.x - width, inner.y, width, inner.height},  // left
            {inner.xMax(), inner.y, width, inner.height},  // right
        };
        for (std::size_t i = 0; i < 4; ++i) {
            Image* image = _bars[first + i].Get();
            if (image == nullptr) continue;
            image->color = colour;
            auto* rt = image->rectTransform();
            rt->SetAnchoredPosition({sides[i].x, sides[i].y});
            rt->SetSizeDelta({sides[i].width, sides[i].height});
        }
    };
    const Rect band{r.x - ringGap, r.y - ringGap, r.width + 2 * ringGap, r.height + 2 * ringGap};
    const Rect outline{band.x + w * 0.5f, band.y + w * 0.5f, band.width - w, band.height - w};
    place(0, outline, w * 2, ringOutline);
    place(4, band, w, ringColor);
}

GameObject* FocusNavigation::MakeBadge(Transform& parent, const char* name, const char* letter) const {
    GameObject* hint = GameObject::Create<RectTransform>(name, &parent);
    auto& hrt = static_cast<RectTransform&>(hint->transform());
    hrt.SetAnchors({0, 0}, {0, 0});
    hrt.SetPivot({0.5f, 0.5f});
    hrt.SetSizeDelta({hintSize, hintSize});
    Image* badge = hint->AddComponent<Image>();
    badge->raycastTarget = false;
    badge->color = hintColor;
    GameObject* label = GameObject::Create<RectTransform>(std::string(name) + "Label", &hint->transform());
    static_cast<RectTransform&>(label->transform()).Stretch();
    Text* text = label->AddComponent<Text>();
    text->raycastTarget = false;
    text->SetText(letter);
    text->bold = true;
    text->fontSize = static_cast<int>(hintSize * 0.7f);
    text->alignment = TextAnchor::MiddleCenter;
    text->color = hintTextColor;
    hint->SetActive(false);
    return hint;
}

void FocusNavigation::UpdateBackHint(EventSystem& es) {
    GameObject* badge = _backHint.Get();
    if (!Input::lastInputWasGamepad()) {
        if (badge != nullptr && badge->activeSelf()) badge->SetActive(false);
        _backTarget.Reset();
        _backCheckedAt = 0;
        return;
    }
    // Which button is the back button changes with the screen: looked for again when graphics
    // came or went, and now and then.
    const std::uint64_t version = CanvasUpdateRegistry::graphicsVersion();
    if (version != _backCheckedAt || ++_framesSinceBackLook >= 15) {
        _backCheckedAt = version;
        _framesSinceBackLook = 0;
        _backTarget = BackButton(es);
    }
    GameObject* target = _backTarget.Get();
    if (target == nullptr || !target->activeInHierarchy()) {
        if (badge != nullptr && badge->activeSelf()) badge->SetActive(false);
        return;
    }
    if (badge == nullptr) {
        GameObject* root = GameObject::Create<RectTransform>("BackHint", &es.gameObject().transform());
        root->AddComponent<Canvas>()->sortingOrder = kRingSortingOrder;
        badge = MakeBadge(root->transform(), "BackHintBadge", "B");
        _backHint = badge;
        _backRect = Rect{};
    }
    if (!badge->activeSelf()) badge->SetActive(true);
    const Rect r = RectOf(*target)->GetWorldRect();
    if (r == _backRect) return;
    _backRect = r;
    static_cast<RectTransform&>(badge->transform()).SetAnchoredPosition({r.xMax(), r.yMax()});
}

void FocusNavigation::Destroy() {
    if (GameObject* badge = _backHint.Get()) engine::Destroy(&badge->transform().parent()->gameObject());
    _backHint.Reset();
    _backTarget.Reset();
    _hint.Reset();
    if (GameObject* ring = _ring.Get()) engine::Destroy(ring);
    _ring.Reset();
    _bars.clear();
    _focus.Reset();
}

}  // namespace engine
