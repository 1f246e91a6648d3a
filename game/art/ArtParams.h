#pragma once
// Fills the picture and colour holders with the game's drawn art and palette: what each scene's
// holders are set to.
class UIParams;
class SpriteParams;

class ArtParams {
public:
    static void Fill(UIParams& params);
    static void Fill(SpriteParams& params);
};
