#pragma once
// Base of the layout groups: they place their active children inside their own rect, less the
// padding, and report the size their content wants (which a ContentSizeFitter can adopt).
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    LayoutGroup() { MarkKinds(ComponentKinds::LayoutGroup); }
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The size the children need, padding included.
    virtual Vec2 PreferredSize() const = 0;
    // Places the children in the current rect.
    virtual void Arrange() = 0;

    void DumpState(nlohmann::json& out) const override;
    // The settings the arrangement depends on, as numbers (compared frame to frame).
    virtual void AppendLayoutInputs(std::vector<std::uint64_t>& out) const;

protected:
    RectTransform* rectTransform() const;
    // Active RectTransform children not marked ignoreLayout, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    // Puts a child's rect at (left, top) measured from the parent's top-left corner, with a size.
    static void PlaceChild(RectTransform& child, float left, float top, float width, float height);
};

template <>
inline constexpr std::uint32_t kComponentKindOf<LayoutGroup> = ComponentKinds::LayoutGroup;

}  // namespace engine
