#pragma once
// Per-child layout overrides: leave the child out of its parent's layout group, or give the size
// it asks for.
#include "engine/core/Component.h"

namespace engine {

class LayoutElement : public Component {
public:
    LayoutElement() { MarkKinds(ComponentKinds::LayoutElement); }
    bool ignoreLayout = false;
    float preferredWidth = -1;   // negative: not set
    float preferredHeight = -1;

    void DumpState(nlohmann::json& out) const override;
};

template <>
inline constexpr std::uint32_t kComponentKindOf<LayoutElement> = ComponentKinds::LayoutElement;

}  // namespace engine
