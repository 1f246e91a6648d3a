/*
 * Paints the fight's icons and field pieces from simple shapes into one atlas and keeps a sprite
 * for each. Get() builds the shared set from the pack on first use; PackedFile() paints a separate
 * one and returns its packed form. The constructor adds the pictures one after another and calls
 * Finish() last; if that fails, it starts over with painting. Later shapes cover earlier ones, so
 * the order of calls within a picture matters.
 */
#include "game/fight/FightArt.h"

#include <cmath>
#include <functional>
#include <string>

#include "game/art/Painter.h"

namespace {

using engine::Color;

// Icons and field pieces in cells of 62 pixels; one wide picture, the hill, drawn large so a hill
// the size of half the screen keeps a smooth outline.
constexpr int kIcon = 62;
constexpr int kAtlasWidth = 512, kAtlasHeight = 512;
// The hill's 512 x 256 pixels are half of the atlas; the thirteen 62-pixel pictures and the
// 64-pixel square share the rest.
constexpr int kHillWidth = 512, kHillHeight = 256;

Color Hex(const char* hex) { return Color::FromHex(hex); }

}  // namespace

const FightArt& FightArt::Get() {
    static const FightArt art(ArtAtlas::Source::Pack);
    return art;
}

std::string FightArt::PackedFile() { return FightArt(ArtAtlas::Source::Paint)._art.PackedFile(); }

FightArt::FightArt(ArtAtlas::Source source) : _art("fight", kAtlasWidth, kAtlasHeight, source) {
    const auto add = [this](const char* name, const std::function<void(Painter&)>& draw) {
        return _art.Add(name, kIcon, kIcon, {}, draw);
    };
    // A part of a picture: a sprite over a smaller rectangle of the same pixels.
    const auto part = [](const engine::SpriteRef& whole, engine::Vec4 rect) -> engine::SpriteRef {
        if (!whole) return nullptr;
        auto sprite = std::make_shared<engine::Sprite>(*whole);
        // The rectangle is relative to the whole sprite: for one at (100, 200), {16, 16, 32, 32}
        // becomes (116, 216) with size 32 x 32. Only the copy changes.
        sprite->rect = {whole->rect.x + rect.x, whole->rect.y + rect.y, rect.z, rect.w};
        return sprite;
    };

    energy = add("FightEnergy", [](Painter& p) {
        p.Circle(31, 31, 29, Hex("#C8961E"));
        p.Circle(31, 31, 25, Hex("#F6D55C"));
        // Two opposed triangles overlap between y 28 and 34 and so join into one bolt.
        p.Triangle({36, 8}, {18, 34}, {31, 34}, Hex("#FFFFFF"));
        p.Triangle({26, 54}, {44, 28}, {31, 28}, Hex("#FFFFFF"));
    });
    deck = add("FightDeck", [](Painter& p) {
        p.RoundRect(16, 6, 52, 50, 5, Hex("#8C7B6B"));
        p.RoundRect(12, 10, 48, 54, 5, Hex("#B5835A"));
        p.RoundRect(8, 14, 44, 58, 5, Hex("#FFF8E7"));
        p.RoundRect(12, 18, 40, 54, 3, Hex("#7BC67E"));
        p.Star(26, 36, 9, 4, Hex("#FFFFFF"));
    });
    pause = add("FightPause", [](Painter& p) {
        p.RoundRect(14, 10, 26, 52, 3, Hex("#FFFFFF"));
        p.RoundRect(36, 10, 48, 52, 3, Hex("#FFFFFF"));
    });
    play = add("FightPlay", [](Painter& p) { p.Triangle({16, 8}, {16, 54}, {52, 31}, Hex("#FFFFFF")); });
    menu = add("FightMenu", [](Painter& p) {
        for (int k = 0; k < 3; ++k) p.RoundRect(10, 13.0f + 15 * k, 52, 21.0f + 15 * k, 4, Hex("#FFFFFF"));
    });
    push = add("FightPush", [](Painter& p) {
        p.Circle(31, 31, 29, Hex("#4E9A52"));
        p.Rect(12, 25, 36, 37, Hex("#FFFFFF"));
        p.Triangle({34, 12}, {34, 50}, {54, 31}, Hex("#FFFFFF"));
    });
    hold = add("FightHold", [](Painter& p) {
        p.Circle(31, 31, 29, Hex("#D8433A"));
        p.RoundRect(17, 12, 45, 34, 4, Hex("#FFFFFF"));
        p.Triangle({17, 32}, {45, 32}, {31, 52}, Hex("#FFFFFF"));
    });
    worried = add("FightWorried", [](Painter& p) {
        p.Triangle({31, 4}, {16, 36}, {46, 36}, Hex("#5BA4CF"));
        p.Circle(31, 42, 16, Hex("#5BA4CF"));
        p.Ellipse(25, 42, 4, 6, Hex("#DDF3FF"));
    });
    // The top of an ellipse, cut flat at the bottom of the picture.
    hill = part(_art.Add("FieldHill", kHillWidth, kHillHeight, {},
                         [](Painter& p) {
                             // Centred on the bottom edge with a radius of 254 both ways, so only
                             // the upper half falls inside the picture, with 2 pixels spare at the
                             // top and sides.
                             p.Ellipse(kHillWidth / 2.0f, kHillHeight, kHillWidth / 2.0f - 2, kHillHeight - 2.0f,
                                       Hex("#FFFFFF"));
                         }),
                {0, 0, static_cast<float>(kHillWidth), kHillHeight - 1.0f});
    cloud = add("FieldCloud", [](Painter& p) {
        p.Ellipse(31, 40, 28, 12, Hex("#FFFFFF"));
        p.Circle(22, 32, 12, Hex("#FFFFFF"));
        p.Circle(36, 26, 15, Hex("#FFFFFF"));
    });
    tuft = add("FieldTuft", [](Painter& p) {
        p.Triangle({10, 60}, {20, 60}, {8, 22}, Hex("#FFFFFF"));
        p.Triangle({24, 60}, {38, 60}, {31, 6}, Hex("#FFFFFF"));
        p.Triangle({42, 60}, {52, 60}, {56, 20}, Hex("#FFFFFF"));
    });
    flower = add("FieldFlower", [](Painter& p) {
        for (int k = 0; k < 5; ++k) {
            // Five petals 72 degrees apart; each reaches 14 + 11 = 25 from the centre, within the
            // 31 available.
            const float a = 6.2831853f * static_cast<float>(k) / 5.0f;
            p.Circle(31 + 14 * std::cos(a), 31 + 14 * std::sin(a), 11, Hex("#FFFFFF"));
        }
        p.Circle(31, 31, 9, Hex("#F6D55C"));
    });
    flag = add("FieldFlag", [](Painter& p) {
        p.Rect(12, 4, 17, 60, Hex("#8C7B6B"));
        p.Triangle({17, 6}, {17, 34}, {56, 20}, Hex("#FFFFFF"));
    });
    // Cut 16 pixels in from the edge of the white square, so sampling at the sprite's border still
    // meets white.
    solid = part(_art.Add("FieldSolid", 64, 64, {}, [](Painter& p) { p.Clear(Hex("#FFFFFF")); }), {16, 16, 32, 32});
    bolt = add("FieldBolt", [](Painter& p) {
        p.Triangle({40, 2}, {14, 36}, {32, 36}, Hex("#FFFFFF"));
        p.Triangle({22, 60}, {48, 26}, {30, 26}, Hex("#FFFFFF"));
    });
    // Assigning the whole object replaces the atlas and its sprites together, so none is left over
    // from the rejected one. The constructor is called, not Get(), whose static may still be
    // initialising at this point.
    if (!_art.Finish()) *this = FightArt(ArtAtlas::Source::Paint);  // packed from another layout
}
