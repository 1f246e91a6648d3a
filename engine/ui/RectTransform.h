#pragma once
// The transform of a UI object: a rectangle placed inside its parent's rectangle by anchors, a
// pivot, an anchored position and a size delta. The pivot's local position follows the parent's
// rectangle: when a parent grows or a UI object moves to another parent, its anchored position is
// kept and its local position is brought up to date the next time anything reads its layout (the
// canvas does that for the whole tree every frame before drawing and before pointer tests).
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/core/GameObject.h"

namespace engine {

class RectTransform : public Transform {
public:
    RectTransform() { MarkKinds(ComponentKinds::RectTransform); }
    enum class Axis { Horizontal = 0, Vertical = 1 };

    void DumpState(nlohmann::json& out) const override;

    Vec2 anchorMin() const { return _anchorMin; }
    Vec2 anchorMax() const { return _anchorMax; }
    Vec2 pivot() const { return _pivot; }
    Vec2 sizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v);

    // The pivot's position relative to the anchor reference point.
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);

    // Lower-left and upper-right corners relative to their anchors.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);

    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Stretches over the whole parent (anchors 0..1, no offsets).
    void Stretch();

    // The rectangle in local space (relative to the pivot).
    Rect rect() const;
    // Corners in canvas space, counter-clockwise from bottom-left.
    void GetWorldCorners(Vec2 out[4]) const;
    // The axis-aligned bounds of the corners in canvas space (canvas units, y up).
    Rect GetWorldRect() const;

    // A canvas point (pointer position) in this rectangle's local space. False when the transform
    // cannot be inverted (zero scale).
    bool ScreenPointToLocalPoint(Vec2 screenPoint, Vec2& localPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;
    // Local point of this rectangle to canvas space.
    Vec2 LocalToScreenPoint(Vec2 localPoint) const;

    // Brings the local position up to date with the parents' rectangles. Cheap when nothing
    // changed; every accessor calls it.
    void SyncLayout() const;

private:
    void RectChanged();
    Rect ParentRect() const;
    Rect SyncAndGetParentRect() const;
    Vec2 AnchorReference(const Rect& parentRect) const;

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta{100.0f, 100.0f};
    // The anchor reference point last applied to localPosition; localPosition - _appliedRef is
    // the anchored position.
    mutable Vec2 _appliedRef;
    mutable bool _synced = false;
    // The parent's rect at the last sync and the change counters it was taken at.
    mutable Rect _syncedParentRect;
    mutable std::uint64_t _syncStamp[2] = {0, 0};
};

template <>
inline constexpr std::uint32_t kComponentKindOf<RectTransform> = ComponentKinds::RectTransform;

}  // namespace engine
