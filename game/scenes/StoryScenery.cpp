/*
 * Paints the meadow by day and by night from stretched discs, a glow and a flat block of grass.
 * Both scenes share Hills and Ground and add their pieces from back to front, so the order of the
 * calls decides what covers what. Scattered details take their places from a Scatter with a fixed
 * seed.
 */
#include "game/scenes/StoryScenery.h"

#include <cstdint>

#include "game/art/GameArt.h"
#include "game/uikit/UIKit.h"

namespace {

using engine::Color;
using engine::Vec2;

void Piece(engine::Transform& parent, const char* name, Vec2 centre, Vec2 size, engine::SpriteRef sprite, Color tint) {
    UIKit::Picture(name, parent, centre, size, sprite, tint)->raycastTarget = false;
}

// Two far hills and a lower, nearer one in front of them, overlapping along the horizon.
void Hills(engine::Transform& parent, float horizonY, Color far, Color near) {
    const engine::SpriteRef disc = GameArt::Get().disc;
    // The centres lie below the horizon, so only the tops show once the grass is laid over them.
    // The far hills rise 150 and 120 above it, the near one just 40.
    Piece(parent, "HillFar", {-560, horizonY - 40}, {1300, 380}, disc, far);
    Piece(parent, "HillFar", {620, horizonY - 60}, {1500, 360}, disc, far);
    Piece(parent, "HillNear", {60, horizonY - 110}, {1700, 300}, disc, near);
}

// The grass from the horizon to the bottom of the canvas.
void Ground(engine::Transform& parent, float horizonY, Color colour) {
    // The canvas bottom is at -540. A horizon of -340 gives a height of 200 and a centre of -440,
    // so the block spans -340 to -540.
    const float height = horizonY + 540;
    UIKit::Block("Meadow", parent, {0, horizonY - height / 2}, {1920, height}, colour)->raycastTarget = false;
}

// Three overlapping discs around `at`. At scale 1 the cloud reaches from 145 left to 155 right of
// it and 90 above.
void Cloud(engine::Transform& parent, Vec2 at, float scale) {
    const engine::SpriteRef disc = GameArt::Get().disc;
    const Color white = Color::FromHex("#FFFFFFE0");
    Piece(parent, "Cloud", {at.x - 70 * scale, at.y - 10 * scale}, {150 * scale, 100 * scale}, disc, white);
    Piece(parent, "Cloud", {at.x + 75 * scale, at.y - 12 * scale}, {160 * scale, 96 * scale}, disc, white);
    Piece(parent, "Cloud", {at.x, at.y + 20 * scale}, {180 * scale, 140 * scale}, disc, white);
}

// A small fixed sequence, so the scenery looks the same on every run and in every screenshot.
struct Scatter {
    std::uint32_t state;
    float Next(float lo, float hi) {
        // Unsigned arithmetic wraps, which the sequence relies on. The top 24 bits divided by 2^24
        // give a fraction from 0 to just under 1, and a float holds those bits exactly.
        state = state * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

}  // namespace

namespace StoryScenery {

void SummerMeadow(engine::Transform& parent, const Meadow& meadow) {
    const float horizonY = meadow.horizonY;
    Hills(parent, horizonY, Color::FromHex("#B3D3A5"), Color::FromHex("#A0C991"));
    Ground(parent, horizonY, UIStyle::MeadowDeep);
    for (const engine::Vec3& cloud : meadow.clouds) Cloud(parent, {cloud.x, cloud.y}, cloud.z);
    // Leaving here skips the flowers only; the hills, grass and clouds are already in place.
    if (!meadow.flowers) return;
    const engine::SpriteRef disc = GameArt::Get().disc;
    const Color petals[] = {Color::FromHex("#FFFFFF"), UIStyle::Sun, Color::FromHex("#F4A7B9")};
    Scatter scatter{20240801u};
    for (int i = 0; i < 26; ++i) {
        // Values inside braces are evaluated left to right, so x is drawn before y. Adding or
        // reordering a draw changes every flower after it.
        const Vec2 at{scatter.Next(-930, 930), scatter.Next(-520, horizonY - 30)};
        const float size = scatter.Next(14, 24);
        // The colours take turns: of the 26 flowers nine are white, nine sun-coloured and eight
        // pink.
        Piece(parent, "Flower", at, {size, size}, disc, petals[i % 3]);
        Piece(parent, "FlowerHeart", at, {size * 0.4f, size * 0.4f}, disc, Color::FromHex("#E8A33C"));
    }
}

void SummerNight(engine::Transform& parent, float horizonY, Vec2 moon) {
    const GameArt& art = GameArt::Get();
    Scatter scatter{20240831u};
    for (int i = 0; i < 60; ++i) {
        // Stars may start 40 above the horizon, lower than the far hilltops. The hills are added
        // later and cover those that fall behind them.
        const Vec2 at{scatter.Next(-950, 950), scatter.Next(horizonY + 40, 530)};
        const float size = scatter.Next(3, 8);
        const Color star{1.0f, 0.97f, 0.85f, scatter.Next(0.45f, 0.95f)};
        Piece(parent, "Star", at, {size, size}, art.disc, star);
    }
    Piece(parent, "MoonGlow", moon, {340, 340}, art.glow, Color::FromHex("#FFF8E766"));
    Piece(parent, "Moon", moon, {150, 150}, art.disc, UIStyle::Cream);
    const Color crater = Color::FromHex("#EFE3C8");
    Piece(parent, "Crater", {moon.x - 28, moon.y + 18}, {34, 30}, art.disc, crater);
    Piece(parent, "Crater", {moon.x + 30, moon.y - 22}, {22, 20}, art.disc, crater);
    Piece(parent, "Crater", {moon.x + 8, moon.y + 40}, {14, 12}, art.disc, crater);
    Hills(parent, horizonY, Color::FromHex("#243B33"), Color::FromHex("#2C4D38"));
    Ground(parent, horizonY, UIStyle::NightGrass);
}

}  // namespace StoryScenery
