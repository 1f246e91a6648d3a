/*
 * Works out UI rects from anchors, pivot and size delta, and keeps local positions in step with
 * them. A local position is the anchor reference point in the parent's rect plus the anchored
 * position, so it has to shift when that point moves. SyncAndGetParentRect does this on demand,
 * asking up the chain of RectTransform parents, and skips the work while its version stamps match.
 * Setters that change a rect report it through RectChanged, and the skip depends on that.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/ui/Affine2D.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

Rect RectTransform::ParentRect() const {
    if (const auto* p = ComponentCast<const RectTransform>(parent())) return p->rect();
    return Rect{};
}

// The pivot picks a point between the two anchors, in the parent's local coordinates. For a parent
// rect starting at x -400 and 800 wide, anchors 0 and 1 with pivot 0.5 give -400 + 800 * 0.5 = 0.
Vec2 RectTransform::AnchorReference(const Rect& pr) const {
    const Vec2 a{Mathf::LerpUnclamped(_anchorMin.x, _anchorMax.x, _pivot.x),
                 Mathf::LerpUnclamped(_anchorMin.y, _anchorMax.y, _pivot.y)};
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

void RectTransform::SyncLayout() const { SyncAndGetParentRect(); }

void RectTransform::RectChanged() {
    // Every rect below may move, and layouts that read this one are due.
    CanvasUpdateRegistry::MarkLayoutDirty();
}

Rect RectTransform::SyncAndGetParentRect() const {
    // Nothing that decides a rect (anchors, pivots, sizes, parents) changed since the last sync:
    // the local position is current and the parent's rect is the one seen then.
    const std::uint64_t hierarchy = CanvasUpdateRegistry::hierarchyVersion();
    const std::uint64_t layout = CanvasUpdateRegistry::layoutVersion();
    if (_synced && _syncStamp[0] == hierarchy && _syncStamp[1] == layout) return _syncedParentRect;
    const Rect pr = ParentRect();
    const Vec2 ref = AnchorReference(pr);
    // Const getters sync too, so the position is updated through a const_cast.
    auto& self = const_cast<RectTransform&>(*this);
    if (!_synced) {
        // A fresh object: its local position so far is its anchored position.
        self.localPosition.x += ref.x;
        self.localPosition.y += ref.y;
    } else if (!(ref == _appliedRef)) {
        // Only the shift is added, which keeps the anchored position. If the reference moves from
        // 100 to 150, a local x of 130 becomes 180 and the anchored x stays 30.
        self.localPosition.x += ref.x - _appliedRef.x;
        self.localPosition.y += ref.y - _appliedRef.y;
    }
    _appliedRef = ref;
    _synced = true;
    _syncedParentRect = pr;
    _syncStamp[0] = hierarchy;
    _syncStamp[1] = layout;
    return pr;
}

// The first sync settles the position against the old anchors, and the second moves it to the new
// reference point. RectChanged has to come between the assignment and the second sync, which would
// otherwise find matching stamps and return early. The other anchor setters and SetPivot work the
// same way.
void RectTransform::SetAnchorMin(Vec2 v) {
    const bool changed = !(v == _anchorMin);
    SyncLayout();
    _anchorMin = v;
    if (changed) RectChanged();
    SyncLayout();
}

void RectTransform::SetAnchorMax(Vec2 v) {
    const bool changed = !(v == _anchorMax);
    SyncLayout();
    _anchorMax = v;
    if (changed) RectChanged();
    SyncLayout();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    const bool changed = !(min == _anchorMin) || !(max == _anchorMax);
    SyncLayout();
    _anchorMin = min;
    _anchorMax = max;
    if (changed) RectChanged();
    SyncLayout();
}

void RectTransform::SetPivot(Vec2 v) {
    const bool changed = !(v == _pivot);
    SyncLayout();
    _pivot = v;
    if (changed) RectChanged();
    SyncLayout();
}

// No second sync is needed, since a rect's own size delta plays no part in its reference point.
void RectTransform::SetSizeDelta(Vec2 v) {
    const bool changed = !(v == _sizeDelta);
    SyncLayout();
    _sizeDelta = v;
    if (changed) RectChanged();
}

Vec2 RectTransform::anchoredPosition() const {
    SyncLayout();
    return {localPosition.x - _appliedRef.x, localPosition.y - _appliedRef.y};
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    // Brings _appliedRef up to date before the new position is built on it.
    SyncLayout();
    // Moving a layout group's child is undone by the group's next pass, so it needs one; other
    // moves change no rect and leave the layout as it is.
    if ((localPosition.x != _appliedRef.x + p.x || localPosition.y != _appliedRef.y + p.y) && parent() != nullptr &&
        parent()->gameObject().GetComponent<LayoutGroup>() != nullptr)
        CanvasUpdateRegistry::MarkLayoutDirty();
    localPosition.x = _appliedRef.x + p.x;
    localPosition.y = _appliedRef.y + p.y;
}

Vec2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vec2::Scale(_sizeDelta, _pivot);
}

Vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vec2::Scale(_sizeDelta, Vec2{1, 1} - _pivot);
}

// Moves the lower-left corner and leaves the upper-right one in place. With anchored x 50, size
// delta 100 and pivot 0.5, the offsets are 0 and 100; setting the minimum to 20 gives size delta
// 80 and position 60, so the maximum is still 100.
void RectTransform::SetOffsetMin(Vec2 v) {
    const Vec2 offset = v - offsetMin();
    const Vec2 pos = anchoredPosition();
    _sizeDelta -= offset;
    if (offset.x != 0 || offset.y != 0) RectChanged();
    SetAnchoredPosition(pos + Vec2::Scale(offset, Vec2{1, 1} - _pivot));
}

// The mirror case: the lower-left corner stays, so the position moves by the pivot's share of the
// change.
void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 offset = v - offsetMax();
    const Vec2 pos = anchoredPosition();
    _sizeDelta += offset;
    if (offset.x != 0 || offset.y != 0) RectChanged();
    SetAnchoredPosition(pos + Vec2::Scale(offset, _pivot));
}

// Solves the formula in rect() for the size delta. For a parent 800 wide and anchors 0 and 0.5, a
// width of 300 needs 300 - 400 = -100.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect pr = SyncAndGetParentRect();
    if (axis == Axis::Horizontal)
        SetSizeDelta({size - pr.width * (_anchorMax.x - _anchorMin.x), _sizeDelta.y});
    else
        SetSizeDelta({_sizeDelta.x, size - pr.height * (_anchorMax.y - _anchorMin.y)});
}

void RectTransform::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta({0, 0});
    SetAnchoredPosition({0, 0});
}

// The rect is in local space with the pivot at the origin: a width of 200 with pivot 0.25 runs
// from -50 to 150.
Rect RectTransform::rect() const {
    const Rect pr = SyncAndGetParentRect();
    const float w = pr.width * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x;
    const float h = pr.height * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y;
    return Rect{-_pivot.x * w, -_pivot.y * h, w, h};
}

void RectTransform::GetWorldCorners(Vec2 out[4]) const {
    // Called before the matrix is built, because it also syncs the local positions of this object
    // and its RectTransform parents.
    const Rect r = rect();
    const Affine2D m = Affine2D::World(*this);
    out[0] = m.Apply({r.xMin(), r.yMin()});
    out[1] = m.Apply({r.xMax(), r.yMin()});
    out[2] = m.Apply({r.xMax(), r.yMax()});
    out[3] = m.Apply({r.xMin(), r.yMax()});
}

// The upright box around the four corners. Rotation or negative scale can make any corner the
// extreme one, so all four are compared.
Rect RectTransform::GetWorldRect() const {
    Vec2 c[4];
    GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

// Returns false and leaves localPoint untouched when the transform cannot be inverted, as with a
// zero scale. ContainsScreenPoint then reports a miss.
bool RectTransform::ScreenPointToLocalPoint(Vec2 screenPoint, Vec2& localPoint) const {
    SyncLayout();
    const Affine2D m = Affine2D::World(*this);
    if (!m.Invertible()) return false;
    localPoint = m.Inverse().Apply(screenPoint);
    return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    Vec2 local;
    if (!ScreenPointToLocalPoint(screenPoint, local)) return false;
    const Rect r = rect();
    // Edges count as inside, so a rect that exactly covers the canvas takes its corner points.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vec2 RectTransform::LocalToScreenPoint(Vec2 localPoint) const {
    SyncLayout();
    return Affine2D::World(*this).Apply(localPoint);
}

void RectTransform::DumpState(nlohmann::json& out) const {
    const Vec2 ap = anchoredPosition();
    const Rect wr = GetWorldRect();
    out["anchorMin"] = {_anchorMin.x, _anchorMin.y};
    out["anchorMax"] = {_anchorMax.x, _anchorMax.y};
    out["pivot"] = {_pivot.x, _pivot.y};
    out["anchoredPosition"] = {ap.x, ap.y};
    out["sizeDelta"] = {_sizeDelta.x, _sizeDelta.y};
    out["worldRect"] = {wr.x, wr.y, wr.width, wr.height};
}

}  // namespace engine
