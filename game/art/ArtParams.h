#pragma once
// Fills the picture and colour holders with the game's drawn art and palette: what each scene's
// holders are set to.
#include "engine/render/Sprite.h"

class BugData;
class BugDataObject;
class UIParams;
class SpriteParams;

class ArtParams {
public:
    static void Fill(UIParams& params);
    static void Fill(SpriteParams& params);
    // The picture of a species: its own full picture when it has one, else its drawn figure (the
    // picture of its type and rarity for a species without a figure); none without a species.
    static engine::SpriteRef GetBugSprite(const BugDataObject* species);
    // The picture of one bug: its species' figure in the shiny look when the bug is shiny.
    static engine::SpriteRef GetBugSprite(const BugData* bug);
};
