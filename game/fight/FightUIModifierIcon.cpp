/*
 * Binds an icon to one modifier and redraws its remaining share each frame. The modifier is held
 * by raw pointer, so Forget must be called before it is destroyed.
 */
#include "game/fight/FightUIModifierIcon.h"

#include <nlohmann/json.hpp>

#include "game/widgets/SpriteParams.h"

void FightUIModifierIcon::Initialize(FightModifier& modifier) {
    _modifier = &modifier;
    // The name lookup runs only when no picture is set, and its result is stored in the modifier
    // itself.
    if (!modifier.Data.Icon && !modifier.Data.iconName.empty())
        modifier.Data.Icon = SpriteParams::GetCardEffectSpriteByName(modifier.Data.iconName);
    _hasIcon = static_cast<bool>(modifier.Data.Icon);
    for (engine::Image* image : {_background.Get(), _foreground.Get()}) {
        if (!image) continue;
        if (_hasIcon) {
            image->sprite = modifier.Data.Icon;
        } else {
            // Only the alpha is cleared, so the object stays active and keeps updating.
            image->color.a = 0;
        }
    }
}

void FightUIModifierIcon::Show() {
    if (_hasIcon && _animator) _animator->SetTrigger("Show");
}

void FightUIModifierIcon::Update() {
    if (_modifier && _foreground) _foreground->SetFillAmount(_modifier->IconFillAmount());
}

void FightUIModifierIcon::DumpState(nlohmann::json& out) const {
    out["hasIcon"] = _hasIcon;
    out["fill"] = _modifier ? _modifier->IconFillAmount() : 0.0f;
}
