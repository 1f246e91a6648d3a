#pragma once
// The pictures of the capture visit, drawn by code into an atlas of their own: a landscape for
// each destination, the search spots, the catch bar with its cursor, zones and patterns, the net,
// the player's figure and the small effects of a search. Built once on first use.
#include <array>
#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"
#include "game/economy/EDestinationName.h"

class CaptureArt {
public:
    static constexpr int kAtlasWidth = 2048;
    static constexpr int kAtlasHeight = 1024;
    static constexpr int kDestinations = 4;

    static const CaptureArt& Get();

    // The landscape and the spot picture of a destination (Farm for a value outside the four).
    engine::SpriteRef Backdrop(EDestinationName destination) const;
    engine::SpriteRef Spot(EDestinationName destination) const;

    std::array<engine::SpriteRef, kDestinations> backdrops;
    std::array<engine::SpriteRef, kDestinations> spots;
    engine::SpriteRef barTrack, barCursor, zone, patternCatch, patternApproach;
    engine::SpriteRef net, kid, burst, sparkle, searchMark, sizeGauge, arrowLeft, arrowRight;

    const std::shared_ptr<const engine::Bitmap>& atlas() const { return _atlas; }

private:
    CaptureArt();
    engine::SpriteRef Add(std::string_view name, int w, int h, engine::Vec4 border, const auto& draw);

    std::shared_ptr<engine::Bitmap> _bitmap;
    std::shared_ptr<const engine::Bitmap> _atlas;
    int _shelfX = 0, _shelfY = 0, _shelfH = 0;
};
