/*
 * Holds the two minimum sizes and a revision counter, and adapts texts and rects to them.
 * DrawnFontSize raises a font size on request, while the spreading and shifting components compare
 * the counter in Update and touch their rects only after it has moved. SmallestText and
 * SmallestTarget measure what the screen offers at the moment, the first from font sizes and
 * scales, the second by casting rays around each control's centre.
 */
#include "engine/ui/SmallScreen.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

void SmallScreen::Set(float minimumFontSize, float minimumTarget) {
    minimumFontSize = std::max(0.0f, minimumFontSize);
    minimumTarget = std::max(0.0f, minimumTarget);
    // Setting the same pair again must not move the counter, or every component watching it would
    // redo its work.
    if (minimumFontSize == _font && minimumTarget == _target) return;
    _font = minimumFontSize;
    _target = minimumTarget;
    ++_revision;
}

float SmallScreen::CanvasScale(const Text& text) {
    float scale = 1;
    // The walk starts at the text's own transform and ends at the root. The absolute value keeps a
    // mirrored parent from making the size negative.
    for (const Transform* t = &text.transform(); t; t = t->parent()) scale *= std::fabs(t->localScale.y);
    return scale;
}

int SmallScreen::DrawnFontSize(const Text& text) {
    if (_font <= 0) return text.fontSize;
    const float scale = CanvasScale(text);
    // A text scaled to nothing (appearing, vanishing) is not read.
    if (scale < 0.05f) return text.fontSize;
    // A minimum of 24 under a scale of 0.5 gives 48. Rounding up keeps the result from falling
    // short of the minimum, and the small subtraction stops float noise such as 48.0001 from
    // becoming 49. A text that is already larger keeps its size.
    return std::max(text.fontSize, static_cast<int>(std::ceil(_font / scale - 1e-3f)));
}

namespace {

bool OnCanvas(Vec2 p) {
    const Vec2 size = Canvas::canvasSize();
    return p.x >= 0 && p.y >= 0 && p.x <= size.x && p.y <= size.y;
}

// Whether every point of the edge of the square of that side about c reaches target (points
// off the canvas cannot be pressed and do not count).
bool SquareReaches(const EventSystem& events, Vec2 c, float side, GameObject* target) {
    const float h = side / 2;
    // Neighbouring samples are at most 4 units apart: a side of 400 takes 100 steps. Both ends of
    // the range are sampled, so the corners are tested too.
    const int steps = std::max(2, static_cast<int>(std::ceil(side / 4)));
    for (int k = 0; k <= steps; ++k) {
        const float t = -h + side * static_cast<float>(k) / static_cast<float>(steps);
        const Vec2 points[4] = {{c.x + t, c.y - h}, {c.x + t, c.y + h}, {c.x - h, c.y + t}, {c.x + h, c.y + t}};
        for (Vec2 p : points) {
            if (!OnCanvas(p)) continue;
            if (EventSystem::PressTarget(events.Raycast(p)) != target) return false;
        }
    }
    return true;
}

}  // namespace

SmallScreen::Smallest SmallScreen::SmallestText() {
    Canvas::ForceUpdateCanvases();
    Smallest out;
    for (const Text* t : FindObjectsOfType<Text>()) {
        if (!t->isActiveAndEnabled() || t->text().empty() || t->EffectiveAlpha() <= 0.05f) continue;
        const RectTransform* rt = t->rectTransform();
        if (rt == nullptr || !OnCanvas(rt->GetWorldRect().center())) continue;
        const float scale = CanvasScale(*t);
        if (scale < 0.05f) continue;
        const float size = static_cast<float>(DrawnFontSize(*t)) * scale;
        // An empty path marks that nothing has been found yet. Of equally small texts the first
        // one stays.
        if (out.path.empty() || size < out.size) out = {size, t->gameObject().Path(), t->text()};
    }
    return out;
}

SmallScreen::Smallest SmallScreen::SmallestTarget(const EventSystem& events) {
    Canvas::ForceUpdateCanvases();
    std::vector<Graphic*> graphics;
    Canvas::CollectAllGraphics(graphics);
    std::vector<GameObject*> seen;
    Smallest out;
    for (const Graphic* g : graphics) {
        GameObject* target = EventSystem::PressTarget(&g->gameObject());
        const RectTransform* rt = g->rectTransform();
        if (target == nullptr || rt == nullptr || !g->IsRaycastable() || EventSystem::BlocksPressesOnly(target)) continue;
        // Several graphics can lead to one control, which is measured once. It joins the list only
        // after a centre has reached it, so when one graphic's centre is covered, a later graphic
        // of the same control still gets its turn.
        if (std::find(seen.begin(), seen.end(), target) != seen.end()) continue;
        // About the middle of the control (a toggle's row, say), else of this graphic.
        Vec2 c = rt->GetWorldRect().center();
        if (const auto* own = dynamic_cast<const RectTransform*>(&target->transform())) {
            const Vec2 middle = own->GetWorldRect().center();
            if (OnCanvas(middle) && EventSystem::PressTarget(events.Raycast(middle)) == target) c = middle;
        }
        if (!OnCanvas(c) || EventSystem::PressTarget(events.Raycast(c)) != target) continue;
        seen.push_back(target);
        // The largest side that still reaches it, to a unit, up to 400 units.
        float lo = 0, hi = 400;
        // The full size is tried first because the halving below never tests hi itself; on success
        // lo equals hi and the loop is skipped.
        if (SquareReaches(events, c, hi, target)) lo = hi;
        // lo is a side that reached the target and hi one that did not. From 400, nine halvings
        // bring them within a unit, so a control 56 units square comes out as about 55.5.
        while (hi - lo > 1) {
            const float mid = (lo + hi) / 2;
            (SquareReaches(events, c, mid, target) ? lo : hi) = mid;
        }
        if (!out.path.empty() && lo >= out.size) continue;
        std::string label;
        for (const Text* t : target->GetComponentsInChildren<Text>())
            if (!t->text().empty()) {
                label = t->text();
                break;
            }
        out = {lo, target->Path(), label};
    }
    return out;
}

void SpreadOnSmallScreen::Add(RectTransform& member, float rowX) {
    // The current anchored x is taken as the laid-out one, so a member must be added while it
    // still stands there.
    _members.push_back({Ref<RectTransform>(&member), rowX, member.anchoredPosition().x});
    // No real revision has this value, so the next Update places the new member even if the
    // minimums have not changed.
    _revision = ~std::uint64_t{0};
}

void SpreadOnSmallScreen::Update() {
    if (_revision == SmallScreen::revision()) return;
    _revision = SmallScreen::revision();
    std::vector<float> xs;
    for (const Member& m : _members) xs.push_back(m.rowX);
    std::sort(xs.begin(), xs.end());
    float pitch = 0;
    // The pitch is the smallest gap above zero; members sharing an x are passed over, as a pitch
    // of 0 could not be divided by.
    for (std::size_t i = 1; i < xs.size(); ++i)
        if (xs[i] - xs[i - 1] > 0 && (pitch == 0 || xs[i] - xs[i - 1] < pitch)) pitch = xs[i] - xs[i - 1];
    const float minimum = SmallScreen::minimumTarget();
    // Members at 0, 40 and 80 with a minimum of 60 have a pitch of 40 and a spread of 1.5. About
    // the middle, 40, they move to -20, 40 and 100, which is 60 apart.
    _spread = pitch > 0 && minimum > pitch ? minimum / pitch : 1;
    if (xs.empty()) return;
    const float middle = (xs.front() + xs.back()) / 2;
    for (Member& m : _members) {
        RectTransform* rt = m.rt.Get();
        if (rt == nullptr) continue;
        Vec2 p = rt->anchoredPosition();
        // Computed from the laid-out x, not the present one, so repeated changes do not add up and
        // a spread of 1 puts the member back exactly.
        p.x = m.laidOutX + (m.rowX - middle) * (_spread - 1);
        rt->SetAnchoredPosition(p);
    }
}

ShiftOnSmallScreen& ShiftOnSmallScreen::On(GameObject& go, Vec2 offset, Vec2 grow) {
    auto* shift = go.AddComponent<ShiftOnSmallScreen>();
    shift->offset = offset;
    shift->grow = grow;
    return *shift;
}

void ShiftOnSmallScreen::Update() {
    if (_revision == SmallScreen::revision()) return;
    _revision = SmallScreen::revision();
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    const bool shift = SmallScreen::minimumTarget() > 0;
    // Only switching between off and on matters here: a minimum going from 40 to 60 moves the
    // counter but must not apply the offset twice.
    if (rt == nullptr || shift == _shifted) return;
    // The offset is added to the current position and later subtracted from it, so moves made by
    // other code in between are kept. offset and grow must hold the same values both times for the
    // rect to return to its place.
    rt->SetAnchoredPosition(rt->anchoredPosition() + (shift ? offset : Vec2{} - offset));
    rt->SetSizeDelta(rt->sizeDelta() + (shift ? grow : Vec2{} - grow));
    _shifted = shift;
}

}  // namespace engine
