#pragma once
// The map table's own pictures, drawn by code into an atlas of their own: the destinations' cards,
// the shop's equipment, the HUD's piggy bank, calendar and pause icons, the menu arrow and small
// markers. Built once on first use, from the build's packed pixels when they match the drawing
// code's layout (ArtAtlas).
#include <array>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "game/art/ArtAtlas.h"
#include "game/economy/Destinations.h"
#include "game/economy/EPlayerEquipment.h"

class MapArt {
public:
    static const MapArt& Get();
    // The packed atlas file as the build writes it (tools/pack_art).
    static std::string PackedFile();
    bool fromPack() const { return _art.fromPack(); }

    engine::SpriteRef Destination(EDestinationName destination) const;  // none for a value that is no destination
    // Whether the destination has a map card drawn for it (else it shows the first one's).
    static bool HasPicture(EDestinationName destination);
    engine::SpriteRef Equipment(EPlayerEquipment equipment) const;

    engine::SpriteRef boots, book, glass, net;
    engine::SpriteRef piggy, calendar, pause, gift, arrow, lock, tick, cross, table;
    const std::shared_ptr<const engine::Bitmap>& atlas() const { return _atlas; }

private:
    explicit MapArt(ArtAtlas::Source source);
    ArtAtlas _art;
    std::array<engine::SpriteRef, Destinations::kCount> _destinations;  // in destination-list order
    std::shared_ptr<const engine::Bitmap> _atlas;
};
