/*
 * Feeds pointer enter and exit events to the shared tooltip, choosing the text anew on each enter,
 * so a changed override shows from the next hover.
 */
#include "game/widgets/TooltipOnHover.h"

#include "engine/ui/RectTransform.h"
#include "game/config/ConfigManager.h"
#include "game/widgets/TooltipManager.h"

std::string TooltipOnHover::desc() const {
    const ConfigManager* config = ConfigManager::single();
    return config ? config->GetLanguageDesc(_tooltipKey) : std::string();
}

void TooltipOnHover::OnPointerEnter(engine::PointerEventData&) {
    // Beside its control, off it, so the player sees both.
    const std::string text = _currentText.empty() ? desc() : _currentText;
    if (const auto* control = dynamic_cast<const engine::RectTransform*>(&transform()))
        TooltipManager::ActivateTooltip(text, *control);
    else
        TooltipManager::ActivateTooltip(text);
}

void TooltipOnHover::OnPointerExit(engine::PointerEventData&) { TooltipManager::DeactivateTooltip(); }

// An object switched off under the pointer must not leave its tooltip standing. The tooltip is
// shared, so this hides it whoever showed it.
void TooltipOnHover::OnDisable() { TooltipManager::DeactivateTooltip(); }
