#pragma once
// The fight's own small pictures: the head-up display's icons (energy, deck, pause, speed, push
// and hold, the worried mark) and the pieces the field is drawn from (hill, cloud, grass tuft,
// flower, flag, lightning). Drawn into an atlas of their own, built once on first use from the
// build's packed pixels when they match the drawing code's layout (ArtAtlas).
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "game/art/ArtAtlas.h"

class FightArt {
public:
    static const FightArt& Get();
    // The packed atlas file as the build writes it (tools/pack_art).
    static std::string PackedFile();
    bool fromPack() const { return _art.fromPack(); }
    const std::shared_ptr<engine::Bitmap>& atlas() const { return _art.bitmap(); }

    engine::SpriteRef energy, deck, pause, play, menu, push, hold, worried;
    // White or light shapes meant to be tinted.
    engine::SpriteRef hill, cloud, tuft, flower, flag, bolt;
    // A plain white area for large tinted pieces: its picture lies well inside a white cell, so a
    // piece scaled to the size of the screen keeps solid edges.
    engine::SpriteRef solid;

private:
    explicit FightArt(ArtAtlas::Source source);
    ArtAtlas _art;
};
