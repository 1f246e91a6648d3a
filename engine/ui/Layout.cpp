// Layout groups, size fitters and the rebuild pass that runs them.
#include <algorithm>
#include <bit>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// The float's 32-bit pattern in the low half of a 64-bit word, so two of them can share one entry:
// Bits(a) << 32 | Bits(b) keeps both without overlap. Equality of these entries is bitwise, so 0
// and -0 count as different values.
std::uint64_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

}  // namespace

// ---- LayoutGroup --------------------------------------------------------------------------

RectTransform* LayoutGroup::rectTransform() const { return ComponentCast<RectTransform>(&transform()); }

// Both measuring and arranging take their children from here, so the two agree on which children
// count and in what order.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* t : transform().children()) {
        auto* rt = ComponentCast<RectTransform>(t);
        if (rt == nullptr || !rt->gameObject().activeSelf()) continue;
        const LayoutElement* le = rt->gameObject().GetComponent<LayoutElement>();
        // A disabled LayoutElement has no say: its ignoreLayout flag then leaves the child in the
        // layout.
        if (le != nullptr && le->enabled() && le->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

// Both anchors go to the parent's top-left corner, so the parent's size adds nothing to the
// child's and the size delta is the size itself. The anchored position locates the pivot with y
// up, hence the negative top. A 100 by 40 child with a centred pivot at left 10, top 20 gets the
// position (60, -40).
void LayoutGroup::PlaceChild(RectTransform& child, float left, float top, float width, float height) {
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta({width, height});
    const Vec2 p = child.pivot();
    child.SetAnchoredPosition({left + width * p.x, -top - height * (1 - p.y)});
}

// Overrides call this base first and then add their own settings. A setting that affects the
// arrangement has to be added here or in an override, or a change to it goes unseen.
void LayoutGroup::AppendLayoutInputs(std::vector<std::uint64_t>& out) const {
    out.push_back(Bits(padding.left) << 32 | Bits(padding.right));
    out.push_back(Bits(padding.top) << 32 | Bits(padding.bottom));
    out.push_back(static_cast<std::uint64_t>(childAlignment));
}

void LayoutGroup::DumpState(nlohmann::json& out) const {
    out["padding"] = {padding.left, padding.right, padding.top, padding.bottom};
    out["childAlignment"] = TextAnchorName(childAlignment);
}

// ---- HorizontalOrVerticalLayoutGroup -------------------------------------------------------

Vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    // Sizes add up along the axis, while the largest one counts across it. In a row, children of
    // 50 by 20 and 70 by 30 with spacing 10 and padding 5 on every side give 130 by 30, then 140
    // by 40 with the padding.
    const auto children = LayoutChildren();
    float along = 0, across = 0;
    for (const RectTransform* c : children) {
        const Vec2 s = LayoutRebuilder::PreferredSize(*c);
        along += _vertical ? s.y : s.x;
        across = std::max(across, _vertical ? s.x : s.y);
    }
    // The count is unsigned, so without the empty check size() - 1 would wrap round to a huge
    // number of gaps.
    if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
    if (_vertical) return {across + padding.left + padding.right, along + padding.top + padding.bottom};
    return {along + padding.left + padding.right, across + padding.top + padding.bottom};
}

// Works in three steps: choose each child's size, share out spare room if asked, then place the
// children one after another. The sizes are collected first because the starting offset depends on
// their total.
void HorizontalOrVerticalLayoutGroup::Arrange() {
    RectTransform* self = rectTransform();
    if (self == nullptr) return;
    const auto children = LayoutChildren();
    // The code below relies on at least one child, both for the gap count size() - 1 and for the
    // division that shares out the spare room.
    if (children.empty()) return;
    const Rect r = self->rect();
    const float availW = r.width - padding.left - padding.right;
    const float availH = r.height - padding.top - padding.bottom;
    const bool controlAlong = _vertical ? childControlHeight : childControlWidth;
    const bool controlAcross = _vertical ? childControlWidth : childControlHeight;
    const bool expandAlong = _vertical ? childForceExpandHeight : childForceExpandWidth;
    const bool expandAcross = _vertical ? childForceExpandWidth : childForceExpandHeight;
    const float availAlong = _vertical ? availH : availW;
    const float availAcross = _vertical ? availW : availH;

    std::vector<Vec2> sizes;
    sizes.reserve(children.size());
    float total = spacing * static_cast<float>(children.size() - 1);
    for (const RectTransform* c : children) {
        // A child keeps its current size on an axis the group does not control. The rect is read
        // before PlaceChild replaces the anchors, so a stretched child keeps the size it had while
        // stretched.
        const Rect cr = c->rect();
        Vec2 size{cr.width, cr.height};
        // Asking for a preferred size can recurse through nested groups, so it is done only when
        // the group controls at least one axis.
        const Vec2 s = controlAlong || controlAcross ? LayoutRebuilder::PreferredSize(*c) : size;
        if (_vertical) {
            if (controlAlong) size.y = s.y;
            // Across the axis a controlled child either fills the room or takes its preferred
            // size, capped at the room there is. Along the axis there is no such cap.
            if (controlAcross) size.x = expandAcross ? availAcross : std::min(s.x, availAcross);
        } else {
            if (controlAlong) size.x = s.x;
            if (controlAcross) size.y = expandAcross ? availAcross : std::min(s.y, availAcross);
        }
        sizes.push_back(size);
        total += _vertical ? size.y : size.x;
    }
    // Spare room is split equally, not in proportion to size. With 300 available and children of
    // 100 and 60 at spacing 10, the total is 170, so each gains 65 and they end at 165 and 125.
    // Children are not shrunk when the total exceeds the room.
    if (controlAlong && expandAlong && total < availAlong) {
        const float extra = (availAlong - total) / static_cast<float>(children.size());
        for (Vec2& s : sizes) (_vertical ? s.y : s.x) += extra;
        // The children now fill the axis, so the alignment below has no room left to hand out.
        total = availAlong;
    }
    // Spare room along the axis goes before the block by the alignment.
    const float alignAlong = _vertical ? 1 - AnchorY(childAlignment) : AnchorX(childAlignment);
    // PlaceChild measures downwards from the top, so the vertical factor is one minus AnchorY on
    // whichever axis is vertical.
    const float alignAcross = _vertical ? AnchorX(childAlignment) : 1 - AnchorY(childAlignment);
    // Clamped at zero, so children that do not fit start at the leading padding and run past the
    // far end whatever the alignment.
    float cursor = std::max(0.0f, availAlong - total) * alignAlong;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vec2 s = sizes[i];
        const float acrossSize = _vertical ? s.x : s.y;
        // Not clamped: a child larger than the room gets a negative offset, and with a factor of
        // 0.5 it sticks out equally on both sides.
        const float acrossOffset = (availAcross - acrossSize) * alignAcross;
        if (_vertical)
            PlaceChild(*children[i], padding.left + acrossOffset, padding.top + cursor, s.x, s.y);
        else
            PlaceChild(*children[i], padding.left + cursor, padding.top + acrossOffset, s.x, s.y);
        cursor += (_vertical ? s.y : s.x) + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::AppendLayoutInputs(std::vector<std::uint64_t>& out) const {
    LayoutGroup::AppendLayoutInputs(out);
    out.push_back(Bits(spacing));
    // Each flag has its own bit, so two different combinations cannot give the same number: width
    // control with both expand flags is 1 + 4 + 8 = 13.
    out.push_back((childControlWidth ? 1u : 0u) | (childControlHeight ? 2u : 0u) | (childForceExpandWidth ? 4u : 0u) |
                  (childForceExpandHeight ? 8u : 0u));
}

void HorizontalOrVerticalLayoutGroup::DumpState(nlohmann::json& out) const {
    LayoutGroup::DumpState(out);
    out["spacing"] = spacing;
}

// ---- GridLayoutGroup ----------------------------------------------------------------------

int GridLayoutGroup::ColumnCount(int childCount) const {
    // At least 1 even with no children, which keeps the bounds of the clamp at the end in order.
    const int n = std::max(1, childCount);
    if (constraint == Constraint::FixedColumnCount) return std::max(1, constraintCount);
    if (constraint == Constraint::FixedRowCount) {
        const int rows = std::max(1, constraintCount);
        // Rounds up so that the children fit in the given rows: 7 children in 3 rows need (7 + 2)
        // / 3 = 3 columns.
        return (n + rows - 1) / rows;
    }
    const RectTransform* self = rectTransform();
    const float width = self ? self->rect().width - padding.left - padding.right : 0;
    // A row of k cells has only k - 1 gaps, so one gap is added to the width before dividing. A
    // width of 320 with cells of 100 and spacing 10 gives 330 / 110 = 3. The small addition stops
    // a rounding error just below a whole number from costing a column.
    const int fit = static_cast<int>(std::floor((width + spacing.x) / (cellSize.x + spacing.x) + 1e-4f));
    // One column remains even when a cell is wider than the room.
    return std::clamp(fit, 1, n);
}

Vec2 GridLayoutGroup::PreferredSize() const {
    // Without a fixed row or column count, the columns follow the current width, so the preferred
    // height depends on the width the rect has when this is called.
    const int n = static_cast<int>(LayoutChildren().size());
    const int cols = ColumnCount(n);
    const int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    // A fixed column count may exceed the number of children. Three children in four columns ask
    // for the width of three.
    const int shownCols = std::min(cols, n);
    auto extent = [](int count, float cell, float gap) {
        // With no cells there are no gaps either; the formula alone would give minus one gap.
        return count == 0 ? 0.0f : static_cast<float>(count) * cell + static_cast<float>(count - 1) * gap;
    };
    return {extent(shownCols, cellSize.x, spacing.x) + padding.left + padding.right,
            extent(rows, cellSize.y, spacing.y) + padding.top + padding.bottom};
}

// Fills row by row from the top left. With three columns, the child at index 5 goes to column 2 of
// row 1. Children get the cell size whatever size they would prefer.
void GridLayoutGroup::Arrange() {
    const auto children = LayoutChildren();
    const int cols = ColumnCount(static_cast<int>(children.size()));
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
        PlaceChild(*children[i], padding.left + static_cast<float>(col) * (cellSize.x + spacing.x),
                   padding.top + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}

void GridLayoutGroup::AppendLayoutInputs(std::vector<std::uint64_t>& out) const {
    LayoutGroup::AppendLayoutInputs(out);
    out.push_back(Bits(cellSize.x) << 32 | Bits(cellSize.y));
    out.push_back(Bits(spacing.x) << 32 | Bits(spacing.y));
    // The cast to 32 bits keeps a negative count from extending its sign over the constraint in
    // the upper half.
    out.push_back(static_cast<std::uint64_t>(constraint) << 32 | static_cast<std::uint32_t>(constraintCount));
}

void GridLayoutGroup::DumpState(nlohmann::json& out) const {
    LayoutGroup::DumpState(out);
    out["cellSize"] = {cellSize.x, cellSize.y};
    out["spacing"] = {spacing.x, spacing.y};
}

// ---- LayoutElement, ContentSizeFitter -----------------------------------------------------

void LayoutElement::DumpState(nlohmann::json& out) const {
    out["ignoreLayout"] = ignoreLayout;
    out["preferredWidth"] = preferredWidth;
    out["preferredHeight"] = preferredHeight;
}

void ContentSizeFitter::DumpState(nlohmann::json& out) const {
    out["horizontalFit"] = horizontalFit == FitMode::PreferredSize ? "PreferredSize" : "Unconstrained";
    out["verticalFit"] = verticalFit == FitMode::PreferredSize ? "PreferredSize" : "Unconstrained";
}

// ---- LayoutRebuilder ----------------------------------------------------------------------

namespace {

// Gives null for a disabled component as well as a missing one, so the passes below treat the two
// alike.
template <class T>
T* Enabled(const GameObject& go) {
    T* c = go.GetComponent<T>();
    return (c != nullptr && c->enabled()) ? c : nullptr;
}

// Children are fitted before their parent, because the parent's preferred size may be read from
// the sizes they end up with. Inactive branches are skipped whole.
void FitSizes(RectTransform& rt) {
    for (Transform* t : rt.children())
        if (auto* child = ComponentCast<RectTransform>(t); child && child->gameObject().activeSelf()) FitSizes(*child);
    const ContentSizeFitter* fitter = Enabled<ContentSizeFitter>(rt.gameObject());
    if (fitter == nullptr) return;
    // Both axes use this one measurement, taken before either size is changed.
    const Vec2 want = LayoutRebuilder::PreferredSize(rt);
    if (fitter->horizontalFit == ContentSizeFitter::FitMode::PreferredSize)
        rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, want.x);
    if (fitter->verticalFit == ContentSizeFitter::FitMode::PreferredSize)
        rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, want.y);
}

// Goes from parent to child: a group sets its children's rects before they arrange their own
// children inside them. The sync also updates rects that no group places.
void ArrangeTree(RectTransform& rt) {
    rt.SyncLayout();
    if (LayoutGroup* group = Enabled<LayoutGroup>(rt.gameObject())) group->Arrange();
    for (Transform* t : rt.children())
        if (auto* child = ComponentCast<RectTransform>(t); child && child->gameObject().activeSelf()) ArrangeTree(*child);
}

}  // namespace

// An enabled group hides a label on the same object, and an enabled LayoutElement then overrides
// each axis separately. A label that wants 200 by 30, with preferredWidth 120 and preferredHeight
// -1, asks for 120 by 30. Zero counts as a set value.
Vec2 LayoutRebuilder::PreferredSize(const RectTransform& rt) {
    const GameObject& go = rt.gameObject();
    const Rect r = rt.rect();
    Vec2 size{r.width, r.height};
    if (const LayoutGroup* g = Enabled<LayoutGroup>(go)) {
        size = g->PreferredSize();
    } else if (const Text* t = Enabled<Text>(go)) {
        size = {t->preferredWidth(), t->preferredHeight()};
    }
    if (const LayoutElement* le = Enabled<LayoutElement>(go)) {
        if (le->preferredWidth >= 0) size.x = le->preferredWidth;
        if (le->preferredHeight >= 0) size.y = le->preferredHeight;
    }
    return size;
}

// Fitting comes first because Arrange divides up the rects that the fitters resize. Each pass runs
// once, so sizes that groups hand out in the second are not fed back to the fitters.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    FitSizes(root);
    ArrangeTree(root);
}

}  // namespace engine
