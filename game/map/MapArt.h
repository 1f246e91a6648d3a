#pragma once
// The map table's own pictures, drawn by code into an atlas of their own: the four destinations,
// the shop's equipment, the HUD's piggy bank, calendar and pause icons, the menu arrow and small
// markers. Built once on first use.
#include <string_view>

#include "engine/render/Sprite.h"
#include "game/economy/EDestinationName.h"
#include "game/economy/EPlayerEquipment.h"

class MapArt {
public:
    static const MapArt& Get();

    engine::SpriteRef Destination(EDestinationName destination) const;
    engine::SpriteRef Equipment(EPlayerEquipment equipment) const;

    engine::SpriteRef farm, lake, forest, swamp;
    engine::SpriteRef boots, book, glass, net;
    engine::SpriteRef piggy, calendar, pause, gift, arrow, lock, tick, cross, table;
    const std::shared_ptr<const engine::Bitmap>& atlas() const { return _atlas; }

private:
    MapArt();
    engine::SpriteRef Add(const char* name, int w, int h, engine::Vec4 border, void (*draw)(class Painter&));
    std::shared_ptr<engine::Bitmap> _bitmap;
    std::shared_ptr<const engine::Bitmap> _atlas;
    int _x = 0, _y = 0, _rowH = 0;
};
