#pragma once
// Fills the picture and colour holders with the game's drawn art and palette: what each scene's
// holders are set to.
#include "engine/render/Sprite.h"

class BugDataObject;
class UIParams;
class SpriteParams;

class ArtParams {
public:
    static void Fill(UIParams& params);
    static void Fill(SpriteParams& params);
    // The picture of a species: its own full picture when it has one, else the drawn picture of
    // its bug type in its rarity's colour; none without a species or a known type.
    static engine::SpriteRef GetBugSprite(const BugDataObject* species);
};
