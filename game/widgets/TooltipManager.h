#pragma once
// The scene's one tooltip. While shown it follows the pointer: it hangs below-left, below-right,
// above-left or above-right of the pointer depending on the screen quarter, so it never leaves
// the screen, with a small gap that grows with the big-hand pointer.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Singleton.h"

class TooltipManager : public Singleton<TooltipManager> {
public:
    float _offsetNormal = 5.0f;
    float _offsetBigHand = 15.0f;
    engine::Ref<engine::GameObject> _tooltip;
    engine::Ref<engine::RectTransform> _tooltipRect;
    engine::Ref<engine::Text> _tooltipText;

    static void ActivateTooltip(const std::string& text);
    static void DeactivateTooltip();

    bool IsShown() const { return _tooltip && _tooltip->activeSelf(); }
    engine::Vec2 currentPivot() const { return _currentPivot; }
    engine::Vec2 currentOffset() const { return _currentOffset; }
    // Places the tooltip for a pointer position in canvas units (the frame does it in LateUpdate).
    void Place(engine::Vec2 pointer);

    void DumpState(nlohmann::json& out) const override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Vec2 _currentPivot{0, 0};
    engine::Vec2 _currentOffset{0, 0};
};
