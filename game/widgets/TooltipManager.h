#pragma once
// The scene's one tooltip. Shown for a control (ActivateTooltip with the control's rect), its
// bubble takes the size of its text and stands above the control, or below it when there is no
// room above, wholly inside the canvas and off the control. Shown for no control, it follows the
// pointer: it hangs below-left, below-right, above-left or above-right of the pointer depending
// on the screen quarter, with a small gap that grows with the big-hand pointer.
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

    static constexpr float MAX_TEXT_WIDTH = 640;  // a longer text wraps
    static constexpr float PADDING_X = 24, PADDING_Y = 12;
    static constexpr float GAP = 12;   // between the bubble and its control
    static constexpr float EDGE = 16;  // kept from the canvas's edges

    static void ActivateTooltip(const std::string& text);
    static void ActivateTooltip(const std::string& text, const engine::RectTransform& control);
    // The bubble's centre (canvas units from the bottom-left corner) for a control's world rect
    // and the bubble's size: above the control, below it when the bubble does not fit above,
    // centred on the control as far as the canvas's edges allow.
    static engine::Vec2 BesidePosition(engine::Rect control, engine::Vec2 bubble);
    // The bubble's size for `text` in the tooltip's label (its font): the text wrapped at
    // MAX_TEXT_WIDTH, with the padding.
    engine::Vec2 BubbleSize(const std::string& text) const;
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
    void FitAndPlaceBeside(engine::Rect control);

    engine::Vec2 _currentPivot{0, 0};
    engine::Vec2 _currentOffset{0, 0};
    bool _besideControl = false;  // placed by its control: the pointer does not move it
};
