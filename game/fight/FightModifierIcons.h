#pragma once
// Where the modifier bar finds a card-effect picture by name. The game's sprite tables answer
// through `lookup` once they are wired in; without it a modifier shows no picture.
#include <functional>
#include <string_view>

#include "engine/render/Sprite.h"

class FightModifierIcons {
public:
    using LookupFn = std::function<engine::SpriteRef(std::string_view iconName)>;
    static engine::SpriteRef Lookup(std::string_view iconName);
    static void SetLookup(LookupFn fn);
};
