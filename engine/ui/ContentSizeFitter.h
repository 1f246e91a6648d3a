#pragma once
// Resizes its rect to the preferred size of its content (a layout group's children or a label's
// text) on the chosen axes.
#include "engine/core/Component.h"

namespace engine {

class ContentSizeFitter : public Component {
public:
    ContentSizeFitter() { MarkKinds(ComponentKinds::ContentSizeFitter); }
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void DumpState(nlohmann::json& out) const override;
};

template <>
inline constexpr std::uint32_t kComponentKindOf<ContentSizeFitter> = ComponentKinds::ContentSizeFitter;

}  // namespace engine
