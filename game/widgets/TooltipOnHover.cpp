/*
 * Pointer events drive the one shared tooltip. Its text is chosen on entering, so a later
 * SetCurrentText shows only at the next enter.
 */
#include "game/widgets/TooltipOnHover.h"

#include "game/config/ConfigManager.h"
#include "game/widgets/TooltipManager.h"

std::string TooltipOnHover::desc() const {
    const ConfigManager* config = ConfigManager::single();
    return config ? config->GetLanguageDesc(_tooltipKey) : std::string();
}

void TooltipOnHover::OnPointerEnter(engine::PointerEventData&) {
    TooltipManager::ActivateTooltip(_currentText.empty() ? desc() : _currentText);
}

void TooltipOnHover::OnPointerExit(engine::PointerEventData&) { TooltipManager::DeactivateTooltip(); }

// Hiding must not depend on an exit event arriving.
void TooltipOnHover::OnDisable() { TooltipManager::DeactivateTooltip(); }
