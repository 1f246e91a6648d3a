#include "game/widgets/TooltipManager.h"

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "game/settings/SettingsData.h"

void TooltipManager::Awake() {
    Singleton::Awake();
    if (Instance() != this) return;
    if (_tooltipRect) _currentPivot = _tooltipRect->pivot();
    if (_tooltip) _tooltip->SetActive(false);
}

void TooltipManager::ActivateTooltip(const std::string& text) {
    With([&text](auto& self) {
        if (self._tooltipText) self._tooltipText->SetText(text);
        if (self._tooltip) self._tooltip->SetActive(true);
        // Placed at once so the first frame does not show it where it was last time.
        self.Place(engine::Input::mousePosition());
    });
}

void TooltipManager::DeactivateTooltip() {
    With([](auto& self) {
        if (self._tooltip) self._tooltip->SetActive(false);
    });
}

void TooltipManager::Place(engine::Vec2 pointer) {
    const engine::Vec2 screen = engine::Canvas::canvasSize();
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
    if (Instance() == this && IsShown()) Place(engine::Input::mousePosition());
}

void TooltipManager::DumpState(nlohmann::json& out) const {
    out["shown"] = IsShown();
    out["pivot"] = {_currentPivot.x, _currentPivot.y};
    out["offset"] = {_currentOffset.x, _currentOffset.y};
    out["text"] = _tooltipText ? _tooltipText->text() : std::string();
}
