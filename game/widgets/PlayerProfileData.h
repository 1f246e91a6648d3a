#pragma once
// The player's own profile as the fight screens show it: a name and the three faces of the
// portrait (neutral, attacking, hit).
#include <string>

#include "engine/render/Sprite.h"

struct PlayerProfileData {
    std::string Name;
    std::string NameCN;
    engine::SpriteRef FaceNeutral;
    engine::SpriteRef FaceAttack;
    engine::SpriteRef FaceOuch;
};
