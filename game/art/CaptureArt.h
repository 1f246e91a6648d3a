#pragma once
// The pictures of the capture visit, drawn by code into an atlas of their own: a landscape for
// each destination, the search spots, the catch bar with its cursor, zones and patterns, the net,
// the player's figure and the small effects of a search; and the curtain's few large bug
// figures, painted at the size the curtain shows them so they stay sharp; and the inside of the
// terrarium (soil, plants, the pond, the sparring stump, the glass). Built once on first use, from the
// build's packed pixels when they match the drawing code's layout (ArtAtlas).
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "game/art/ArtAtlas.h"
#include "game/economy/Destinations.h"

class CaptureArt {
public:
    static constexpr int kAtlasWidth = 2048;
    static constexpr int kAtlasHeight = 1536;  // room for the curtain's figures and the terrarium

    static const CaptureArt& Get();
    // The packed atlas file as the build writes it (tools/pack_art).
    static std::string PackedFile();
    bool fromPack() const { return _art.fromPack(); }

    // The landscape and the spot picture of a destination (the first destination's for a value
    // that is no destination).
    engine::SpriteRef Backdrop(EDestinationName destination) const;
    engine::SpriteRef Spot(EDestinationName destination) const;
    // Whether the destination has a landscape and spot drawn for it (else it shows the first's).
    static bool HasPictures(EDestinationName destination);

    // The curtain's figures: a few species painted kCurtainBugSize pixels wide.
    static constexpr int kCurtainBugSize = 400;
    static constexpr std::array<std::string_view, 4> kCurtainSpecies{
        "HoneyBee", "PeacockButterfly", "EmperorDragonfly", "ChineseMantis"};
    std::array<engine::SpriteRef, kCurtainSpecies.size()> curtainBugs;

    // The terrarium's inside at a third of its glass (1790x900 on the canvas): the ground from
    // row 148 down, the pond round (485, 233), the sparring stump round (98, 233).
    engine::SpriteRef terrarium;

    std::array<engine::SpriteRef, Destinations::kCount> backdrops;  // in destination-list order
    std::array<engine::SpriteRef, Destinations::kCount> spots;
    engine::SpriteRef barTrack, barCursor, zone, patternCatch, patternApproach;
    engine::SpriteRef net, kid, burst, sparkle, searchMark, sizeGauge, arrowLeft, arrowRight;

    const std::shared_ptr<const engine::Bitmap>& atlas() const { return _atlas; }

private:
    explicit CaptureArt(ArtAtlas::Source source);

    ArtAtlas _art;
    std::shared_ptr<const engine::Bitmap> _atlas;
};
