/*
 * Paints the map's pictures as simple shapes and registers them with an ArtAtlas, which hands back
 * a sprite for each. The constructor adds the destination cards by walking the destination list,
 * then the fixed pictures by name, and Finish closes the set. Get builds the shared copy from
 * packed pixels, falling back to painting, while PackedFile paints a separate copy for the build
 * tool. Within a painter, later shapes cover earlier ones, so the order of the calls is part of
 * the picture.
 */
#include "game/map/MapArt.h"

#include "game/economy/Destinations.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/art/Painter.h"
#include "game/uikit/UIStyle.h"

namespace {

using engine::Color;
Color Hex(const char* h) { return Color::FromHex(h); }

// Room for the pictures added below. Four cards of 320 x 200 take 256000 pixels and the fixed
// pictures 115072 more, about 35% of the 1048576 here before any spacing. A further destination
// costs another 64000 even when it borrows the first card, because the constructor adds a picture
// for each list entry.
constexpr int kAtlasW = 1024;
constexpr int kAtlasH = 1024;

// ---- destinations (320 x 200) ---------------------------------------------------------------
void DrawFarm(Painter& p) {
    p.RoundRect(0, 0, 320, 200, 18, Hex("#CFE8F5"));
    p.Circle(262, 44, 24, Hex("#F6D55C"));
    p.RoundRect(0, 110, 320, 200, 18, Hex("#9CCB6B"));
    // Squares off the upper corners that the rounded ground would leave at the horizon; the lower
    // corners stay rounded to match the card.
    p.Rect(0, 110, 320, 150, Hex("#9CCB6B"));
    for (int i = 0; i < 5; ++i) p.Line(20.0f + i * 60, 190, 60.0f + i * 60, 125, 6, Hex("#7FAE4F"));
    // The red barn with its roof and door.
    p.Rect(48, 70, 148, 140, Hex("#C8473D"));
    p.Triangle({40, 72}, {156, 72}, {98, 28}, Hex("#8E2F28"));
    p.Rect(82, 100, 114, 140, Hex("#F3EBDD"));
    p.Line(82, 100, 114, 140, 3, Hex("#C8473D"));
    p.Line(114, 100, 82, 140, 3, Hex("#C8473D"));
    // A fence and a sunflower.
    for (int i = 0; i < 6; ++i) p.Rect(180.0f + i * 22, 112, 190.0f + i * 22, 150, Hex("#E6D5B8"));
    p.Rect(176, 122, 300, 130, Hex("#E6D5B8"));
    p.Line(250, 150, 250, 96, 4, Hex("#4E9A52"));
    p.Circle(250, 90, 14, Hex("#F2A83C"));
    p.Circle(250, 90, 6, Hex("#6B4226"));
}

void DrawLake(Painter& p) {
    p.RoundRect(0, 0, 320, 200, 18, Hex("#D6ECF7"));
    p.Triangle({10, 110}, {110, 30}, {200, 110}, Hex("#9DB7C9"));
    p.Triangle({120, 110}, {220, 44}, {320, 110}, Hex("#B7CCDA"));
    // The grass starts at y = 96 and is painted after the mountains, so it hides their flat bases
    // at y = 110.
    p.RoundRect(0, 96, 320, 200, 18, Hex("#9CCB6B"));
    p.Ellipse(160, 148, 130, 40, Hex("#5BA4CF"));
    p.Ellipse(150, 140, 80, 16, Hex("#8CC4E4"));
    // Reeds and a lily pad.
    for (int i = 0; i < 4; ++i) p.Line(24.0f + i * 9, 176, 28.0f + i * 9, 118, 3, Hex("#4E7A3A"));
    p.Ellipse(30, 116, 4, 10, Hex("#7A4E2E"));
    p.Ellipse(220, 158, 20, 8, Hex("#3E9B4F"));
    p.Circle(228, 154, 5, Hex("#F4A6C0"));
}

void DrawForest(Painter& p) {
    p.RoundRect(0, 0, 320, 200, 18, Hex("#DDEFD2"));
    p.RoundRect(0, 120, 320, 200, 18, Hex("#7FAE4F"));
    const float xs[] = {40, 100, 165, 230, 285};
    const float hs[] = {120, 150, 130, 160, 115};
    for (int i = 0; i < 5; ++i) {
        // y grows downwards, so a taller tree has a smaller top: height 160 gives 175 - 160 = 15,
        // and its upper crown peaks at 15 - 12 = 3. A height above 163 would push that peak off
        // the card.
        const float x = xs[i], top = 175 - hs[i];
        p.Rect(x - 7, 140, x + 7, 178, Hex("#7A4E2E"));
        p.Triangle({x - 38, 150}, {x + 38, 150}, {x, top}, Hex(i % 2 ? "#2F7D3B" : "#3E9B4F"));
        p.Triangle({x - 30, 118}, {x + 30, 118}, {x, top - 12}, Hex(i % 2 ? "#3E9B4F" : "#4FAF5E"));
    }
    p.Circle(130, 178, 8, Hex("#D8433A"));
    p.Rect(128, 180, 132, 190, Hex("#FFF8E7"));
}

void DrawSwamp(Painter& p) {
    p.RoundRect(0, 0, 320, 200, 18, Hex("#C9D3B0"));
    p.RoundRect(0, 100, 320, 200, 18, Hex("#6E7F4A"));
    p.Ellipse(170, 150, 120, 34, Hex("#556B3A"));
    p.Ellipse(150, 146, 70, 12, Hex("#7D8F58"));
    // A bent dead tree, mist and a glowing mushroom.
    p.Line(60, 170, 70, 70, 10, Hex("#5B4A3A"));
    p.Line(68, 96, 34, 60, 6, Hex("#5B4A3A"));
    p.Line(70, 84, 104, 52, 6, Hex("#5B4A3A"));
    p.Ellipse(230, 90, 70, 10, Hex("#E8EDDDAA"));
    p.Ellipse(120, 60, 60, 8, Hex("#E8EDDD99"));
    p.Rect(262, 160, 268, 178, Hex("#F3EBDD"));
    p.Ellipse(265, 158, 14, 8, Hex("#9B59B6"));
    for (int i = 0; i < 3; ++i) p.Circle(200.0f + i * 14, 168, 3, Hex("#C8E6A0"));
}

// ---- equipment (120 x 120) ------------------------------------------------------------------
void DrawBoots(Painter& p) {
    p.RoundRect(34, 14, 70, 86, 10, Hex("#8B5A2B"));
    // The same brown as the shaft, overlapping it between y = 66 and 86, so the two rectangles
    // read as one boot.
    p.RoundRect(34, 66, 104, 100, 14, Hex("#8B5A2B"));
    p.Rect(30, 100, 108, 108, Hex("#3A2E25"));
    p.Rect(34, 30, 70, 36, Hex("#F6D55C"));
    p.Circle(60, 50, 4, Hex("#F3EBDD"));
    p.Circle(60, 64, 4, Hex("#F3EBDD"));
}

void DrawBook(Painter& p) {
    p.RoundRect(18, 18, 102, 104, 8, Hex("#3D8EE0"));
    p.Rect(26, 18, 34, 104, Hex("#2A6BB0"));
    p.RoundRect(44, 34, 92, 62, 6, Hex("#FFF8E7"));
    p.Ellipse(68, 48, 10, 7, Hex("#D8433A"));
    p.Line(68, 41, 68, 55, 2, Hex("#3A2E25"));
    p.Rect(30, 96, 102, 104, Hex("#F3EBDD"));
}

void DrawGlass(Painter& p) {
    p.Line(70, 70, 104, 104, 14, Hex("#8B5A2B"));
    // The rim is two discs, radius 36 under radius 28, which leaves a band 8 wide. Both come after
    // the handle so that they cover its inner end.
    p.Circle(50, 50, 36, Hex("#5B4A3A"));
    p.Circle(50, 50, 28, Hex("#CFE8F5"));
    p.Ellipse(40, 40, 10, 6, Hex("#FFFFFF"));
}

void DrawNet(Painter& p) {
    p.Line(70, 70, 108, 108, 8, Hex("#B5835A"));
    p.Circle(48, 48, 36, Hex("#5B4A3A"));
    p.Circle(48, 48, 31, Hex("#F3EBDDEE"));
    // Offsets of -24 to 24 around the centre put the mesh lines at 24, 36, 48, 60 and 72, in both
    // directions.
    for (int i = -2; i <= 2; ++i) {
        p.Line(48.0f + i * 12, 20, 48.0f + i * 12, 76, 2, Hex("#C9C1B4"));
        p.Line(20, 48.0f + i * 12, 76, 48.0f + i * 12, 2, Hex("#C9C1B4"));
    }
}

// ---- HUD icons (96 x 96) --------------------------------------------------------------------
void DrawPiggy(Painter& p) {
    p.Ellipse(48, 54, 36, 28, Hex("#F4A6C0"));
    p.Circle(78, 50, 12, Hex("#F4A6C0"));
    p.Ellipse(84, 50, 5, 6, Hex("#E07A9B"));
    p.Triangle({30, 32}, {44, 28}, {34, 16}, Hex("#E07A9B"));
    p.Rect(26, 74, 36, 90, Hex("#E07A9B"));
    p.Rect(58, 74, 68, 90, Hex("#E07A9B"));
    p.Circle(62, 42, 4, Hex("#3A2E25"));
    p.RoundRect(38, 26, 58, 31, 2, Hex("#3A2E25"));
    // The coin's lower edge is at y = 14 + 10 = 24, just above the slot that starts at 26.
    p.Circle(48, 14, 10, Hex("#F6D55C"));
}

void DrawCalendar(Painter& p) {
    p.RoundRect(12, 18, 84, 88, 10, Hex("#FFF8E7"));
    p.RoundRect(12, 18, 84, 40, 10, Hex("#D8433A"));
    // Fills in the lower rounded corners of the red band, so it meets the page in a straight edge
    // at y = 40.
    p.Rect(12, 30, 84, 40, Hex("#D8433A"));
    p.Rect(28, 8, 34, 26, Hex("#5B4A3A"));
    p.Rect(62, 8, 68, 26, Hex("#5B4A3A"));
    p.Star(48, 64, 18, 8, Hex("#F6D55C"));
}

void DrawPause(Painter& p) {
    p.RoundRect(24, 18, 42, 78, 5, Hex("#FFFFFF"));
    p.RoundRect(54, 18, 72, 78, 5, Hex("#FFFFFF"));
}

void DrawGift(Painter& p) {
    p.RoundRect(14, 40, 82, 88, 6, Hex("#5BA4CF"));
    p.RoundRect(10, 30, 86, 46, 6, Hex("#3D8EE0"));
    // The ribbon is centred on x = 48, where the two loops of the bow also meet: 36 + 12 and 60 -
    // 12.
    p.Rect(42, 30, 54, 88, Hex("#F6D55C"));
    p.Ellipse(36, 24, 12, 8, Hex("#F6D55C"));
    p.Ellipse(60, 24, 12, 8, Hex("#F6D55C"));
}

void DrawArrow(Painter& p) { p.Triangle({6, 6}, {6, 58}, {58, 32}, Hex("#FFFFFF")); }

void DrawLock(Painter& p) {
    p.Ring(32, 26, 16, 6, Hex("#FFFFFF"));
    p.RoundRect(12, 28, 52, 60, 6, Hex("#FFFFFF"));
    p.Circle(32, 42, 5, Hex("#00000000"));
}

void DrawTick(Painter& p) {
    // White, so the colour given where the sprite is shown decides the look: the map screen tints
    // this one green and the cross red. The two strokes share the point (18, 32), which closes the
    // corner.
    p.Line(8, 22, 18, 32, 6, Hex("#FFFFFF"));
    p.Line(18, 32, 34, 10, 6, Hex("#FFFFFF"));
}

void DrawCross(Painter& p) {
    p.Line(10, 10, 30, 30, 6, Hex("#FFFFFF"));
    p.Line(30, 10, 10, 30, 6, Hex("#FFFFFF"));
}

// The table's wood: boards with a grain, nine-sliced so it stretches to any size.
void DrawTable(Painter& p) {
    // The corner radius of 20 fits inside the 28-pixel borders given when the table is added, so
    // stretching leaves the corners undistorted. A larger radius needs larger borders, and the two
    // must leave a middle to stretch, here 96 - 56 = 40.
    p.RoundRect(0, 0, 96, 96, 20, UIStyle::TableRim);
    p.RoundRect(6, 6, 90, 90, 16, UIStyle::TableWood);
    for (int i = 1; i < 4; ++i) p.Rect(6, 6.0f + i * 21, 90, 7.0f + i * 21, UIStyle::TableGrain);
}

// Each destination's map card, found by the destination's name in the list
// (game/economy/DestinationList.h).
struct DestinationPicture {
    std::string_view name;
    void (*draw)(Painter&);
};
constexpr DestinationPicture kDestinationPictures[] = {
    {"Farm", DrawFarm}, {"Lake", DrawLake}, {"Forest", DrawForest}, {"Swamp", DrawSwamp}};

// Matches the exact name, so renaming a destination in the list without renaming it here makes it
// lose its card. The result points into the constant table and stays valid for the whole run.
const DestinationPicture* PictureOf(std::string_view name) {
    for (const DestinationPicture& p : kDestinationPictures)
        if (p.name == name) return &p;
    return nullptr;
}

}  // namespace

// Goes from the enum value to the list entry and from its name to the card; a value that is not in
// the list gives false.
bool MapArt::HasPicture(EDestinationName destination) {
    const DestinationInfo* d = Destinations::Find(destination);
    return d && PictureOf(d->name);
}

// The static is built on the first call and lives until the program ends, so references and
// sprites taken from it can be kept.
const MapArt& MapArt::Get() {
    static const MapArt art(ArtAtlas::Source::Pack);
    return art;
}

// Works on a temporary painted from the drawing code, so the result does not depend on an older
// pack and the shared copy from Get is left alone.
std::string MapArt::PackedFile() { return MapArt(ArtAtlas::Source::Paint)._art.PackedFile(); }

// _art is declared before _atlas in the class and is therefore built first, which the _atlas
// initialiser relies on. Swapping the two declarations would read _art before it exists.
MapArt::MapArt(ArtAtlas::Source source) : _art("map", kAtlasW, kAtlasH, source), _atlas(_art.bitmap()) {
    // A destination without a card of its own shows the first one's (the destination test names it).
    for (std::size_t i = 0; i < Destinations::kCount; ++i) {
        const DestinationInfo& d = Destinations::kAll[i];
        const DestinationPicture* own = PictureOf(d.name);
        // Stored under the list position i, which Destination later looks up through
        // Destinations::Index; both must follow the same order.
        _destinations[i] = _art.Add("Map" + std::string(d.name), 320, 200, {}, (own ? *own : kDestinationPictures[0]).draw);
    }
    boots = _art.Add("ShopBoots", 120, 120, {}, DrawBoots);
    book = _art.Add("ShopBook", 120, 120, {}, DrawBook);
    glass = _art.Add("ShopGlass", 120, 120, {}, DrawGlass);
    net = _art.Add("ShopNet", 120, 120, {}, DrawNet);
    piggy = _art.Add("HudPiggy", 96, 96, {}, DrawPiggy);
    calendar = _art.Add("HudCalendar", 96, 96, {}, DrawCalendar);
    pause = _art.Add("HudPause", 96, 96, {}, DrawPause);
    gift = _art.Add("HudGift", 96, 96, {}, DrawGift);
    arrow = _art.Add("MenuArrow", 64, 64, {}, DrawArrow);
    lock = _art.Add("Lock", 64, 64, {}, DrawLock);
    tick = _art.Add("Tick", 40, 40, {}, DrawTick);
    cross = _art.Add("Cross", 40, 40, {}, DrawCross);
    table = _art.Add("Table", 96, 96, {28, 28, 28, 28}, DrawTable);
    // Replaces the whole object, sprites and bitmap included, so nothing from the rejected pack
    // remains. The painted object runs this same constructor, so Finish has to succeed for a
    // painted atlas or the rebuilding would not end.
    if (!_art.Finish()) *this = MapArt(ArtAtlas::Source::Paint);  // packed from another layout
}

engine::SpriteRef MapArt::Destination(EDestinationName destination) const {
    const int index = Destinations::Index(destination);
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one.
    return index < 0 ? nullptr : _destinations[static_cast<std::size_t>(index)];
}

engine::SpriteRef MapArt::Equipment(EPlayerEquipment equipment) const {
    switch (equipment) {
        case EPlayerEquipment::Boots: return boots;
        case EPlayerEquipment::Book: return book;
        case EPlayerEquipment::Glass: return glass;
        case EPlayerEquipment::Net: return net;
    }
    // Reached by a value outside the four cases, so callers have to expect an empty sprite.
    return nullptr;
}
