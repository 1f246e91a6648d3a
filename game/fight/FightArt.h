#pragma once
// The fight's own small pictures: the head-up display's icons (energy, deck, pause, speed, push
// and hold, the worried mark) and the pieces the field is drawn from (hill, cloud, grass tuft,
// flower, flag, lightning). Drawn once into an atlas of their own on first use.
#include <memory>

#include "engine/render/Sprite.h"

class FightArt {
public:
    static const FightArt& Get();

    engine::SpriteRef energy, deck, pause, play, menu, push, hold, worried;
    // White or light shapes meant to be tinted.
    engine::SpriteRef hill, cloud, tuft, flower, flag, bolt;
    // A plain white area for large tinted pieces: its picture lies well inside a white cell, so a
    // piece scaled to the size of the screen keeps solid edges.
    engine::SpriteRef solid;

private:
    FightArt();
    std::shared_ptr<engine::Bitmap> _bitmap;
};
