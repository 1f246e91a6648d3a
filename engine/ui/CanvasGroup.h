#pragma once
// Fades and locks a whole branch of the UI at once. The effective values multiply (alpha) or
// combine (interactable, blocksRaycasts) over every enabled group from an object up to the root,
// stopping after a group that ignores its parents.
#include "engine/core/AnimationTargets.h"
#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component, public AlphaTarget {
public:
    CanvasGroup() { MarkKinds(ComponentKinds::CanvasGroup); }
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void DumpState(nlohmann::json& out) const override;

    // An animation's alpha track fades the whole group.
    float GetAnimatedAlpha() const override { return alpha; }
    void SetAnimatedAlpha(float a) override { alpha = a; }

    // Combined values for an object (1 / true when no group is above it).
    static float EffectiveAlpha(const GameObject& go);
    static bool AllowsInteraction(const GameObject& go);
    static bool AllowsRaycasts(const GameObject& go);

protected:
    void Awake() override;
    void OnDestroy() override;
};

template <>
inline constexpr std::uint32_t kComponentKindOf<CanvasGroup> = ComponentKinds::CanvasGroup;

}  // namespace engine
