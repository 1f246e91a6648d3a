/*
 * Drives a single shared tooltip in two modes, told apart by _besideControl. Each ActivateTooltip
 * sets the mode, writes the text, shows the object and places it at once. In pointer mode
 * LateUpdate then places it again every frame; beside a control it stays where FitAndPlaceBeside
 * put it.
 */
#include "game/widgets/TooltipManager.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "game/settings/SettingsData.h"
#include "game/widgets/TextFit.h"

void TooltipManager::Awake() {
    Singleton::Awake();
    // A second manager that is not the registered instance stops here and leaves the tooltip
    // alone.
    if (Instance() != this) return;
    if (_tooltipRect) _currentPivot = _tooltipRect->pivot();
    if (_tooltip) _tooltip->SetActive(false);
}

void TooltipManager::ActivateTooltip(const std::string& text) {
    With([&text](auto& self) {
        self._besideControl = false;
        if (self._tooltipText) self._tooltipText->SetText(text);
        if (self._tooltip) self._tooltip->SetActive(true);
        // Placed at once so the first frame does not show it where it was last time.
        self.Place(engine::Input::mousePosition());
    });
}

void TooltipManager::ActivateTooltip(const std::string& text, const engine::RectTransform& control) {
    const engine::Rect rect = control.GetWorldRect();
    With([&text, rect](auto& self) {
        self._besideControl = true;
        if (self._tooltipText) self._tooltipText->SetText(text);
        if (self._tooltip) self._tooltip->SetActive(true);
        self.FitAndPlaceBeside(rect);
    });
}

// A text measured at 100 by 20 gives a bubble of 148 by 44; without a label only the padding is
// left, 48 by 24.
engine::Vec2 TooltipManager::BubbleSize(const std::string& text) const {
    if (!_tooltipText) return {2 * PADDING_X, 2 * PADDING_Y};
    const engine::Vec2 size = TextFit::WrappedSize(*_tooltipText, text, MAX_TEXT_WIDTH);
    return {size.x + 2 * PADDING_X, size.y + 2 * PADDING_Y};
}

engine::Vec2 TooltipManager::BesidePosition(engine::Rect control, engine::Vec2 bubble) {
    const engine::Vec2 canvas = engine::Canvas::canvasSize();
    // These are centres, hence half the bubble's height. On a canvas 1080 high, a 60 high bubble
    // may have its centre between 46 and 1034. A control from 940 to 1000 would put it at 1042
    // above, too high, so it goes below at 898.
    const float above = control.yMax() + GAP + bubble.y / 2, below = control.yMin() - GAP - bubble.y / 2;
    const float highest = canvas.y - EDGE - bubble.y / 2, lowest = EDGE + bubble.y / 2;
    // Above when it fits, else below; a control as tall as the canvas leaves the side with more room.
    float y = above <= highest ? above : below >= lowest ? below : (highest - control.yMax() > control.yMin() - lowest ? highest : lowest);
    const float left = EDGE + bubble.x / 2, right = canvas.x - EDGE - bubble.x / 2;
    // std::clamp needs its lower bound not to exceed the upper. A bubble too wide for the margins
    // breaks that, so it is centred on the canvas instead.
    const float x = left <= right ? std::clamp(control.center().x, left, right) : canvas.x / 2;
    return {x, y};
}

void TooltipManager::FitAndPlaceBeside(engine::Rect control) {
    if (!_tooltipRect) return;
    const engine::Vec2 bubble = BubbleSize(_tooltipText ? _tooltipText->text() : std::string());
    _tooltipRect->SetSizeDelta(bubble);
    // The label gets the text's measured size plus two units of width, slack before a line would
    // wrap. When label and bubble share one rect this is skipped, as it would undo the padded size
    // just set.
    if (auto* label = _tooltipText ? dynamic_cast<engine::RectTransform*>(&_tooltipText->transform()) : nullptr;
        label && label != _tooltipRect.Get())
        label->SetSizeDelta({bubble.x - 2 * PADDING_X + 2, bubble.y - 2 * PADDING_Y});
    // BesidePosition answers with the bubble's centre, so the pivot must be the centre too; Place
    // may have left it at a corner.
    _currentPivot = {0.5f, 0.5f};
    _currentOffset = {0, 0};
    _tooltipRect->SetPivot(_currentPivot);
    const engine::Vec2 at = BesidePosition(control, bubble);
    _tooltipRect->SetPosition({at.x, at.y, _tooltipRect->position().z});
}

void TooltipManager::DeactivateTooltip() {
    With([](auto& self) {
        if (self._tooltip) self._tooltip->SetActive(false);
    });
}

void TooltipManager::Place(engine::Vec2 pointer) {
    const engine::Vec2 screen = engine::Canvas::canvasSize();
    // A canvas without size counts as position 0 instead of dividing by zero.
    const float x = screen.x > 0 ? pointer.x / screen.x : 0;
    const float y = screen.y > 0 ? pointer.y / screen.y : 0;
    // Between 0.4 and 0.6 the pivot keeps its side, so a pointer wandering over the middle does
    // not make the tooltip jump back and forth.
    if (x >= 0.6f) _currentPivot.x = 1;
    else if (x <= 0.4f) _currentPivot.x = 0;
    if (y >= 0.6f) _currentPivot.y = 1;
    else if (y <= 0.4f) _currentPivot.y = 0;
    const float offset = SettingsData::IsBigHand() ? _offsetBigHand : _offsetNormal;
    _currentOffset = {x < 0.5f ? offset : -offset, 0};
    if (!_tooltipRect) return;
    _tooltipRect->SetPivot(_currentPivot);
    const engine::Vec2 at = pointer + _currentOffset;
    _tooltipRect->SetPosition({at.x, at.y, _tooltipRect->position().z});
}

void TooltipManager::LateUpdate() {
    if (Instance() == this && IsShown() && !_besideControl) Place(engine::Input::mousePosition());
}

void TooltipManager::DumpState(nlohmann::json& out) const {
    out["shown"] = IsShown();
    out["pivot"] = {_currentPivot.x, _currentPivot.y};
    out["offset"] = {_currentOffset.x, _currentOffset.y};
    out["text"] = _tooltipText ? _tooltipText->text() : std::string();
}
