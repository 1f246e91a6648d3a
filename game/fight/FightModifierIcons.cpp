/*
 * Holds the lookup in a function-local static, built on first use, so SetLookup also works during
 * static initialisation.
 */
#include "game/fight/FightModifierIcons.h"

namespace {
FightModifierIcons::LookupFn& Fn() {
    static FightModifierIcons::LookupFn fn;
    return fn;
}
}  // namespace

engine::SpriteRef FightModifierIcons::Lookup(std::string_view iconName) { return Fn() ? Fn()(iconName) : nullptr; }
void FightModifierIcons::SetLookup(LookupFn fn) { Fn() = std::move(fn); }
