/*
 * Draws every bug species as a small figure made of ellipses, lines and triangles. Draw takes an
 * index into kSpecies, wraps the painter in a Fig that scales unit coordinates and applies the
 * shiny palette, and calls the entry's function. That function usually calls a builder shared by
 * its kind, such as Bee or Wings, and then adds the marks of the species. Nothing is sorted by
 * depth: later shapes cover earlier ones, so the order of the calls is part of the picture.
 * IndexOf and SpeciesIds connect names with the indexes Draw expects.
 */
#include "game/art/BugFigures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include "engine/core/Math.h"
#include "game/art/Painter.h"

namespace BugFigures {
namespace {

using engine::Color;

Color Hex(const char* hex) { return Color::FromHex(hex); }
Color WithAlpha(Color c, float a) { c.a = a; return c; }

// The weights add up to 1, so black gives 0 and white gives 1; the limits in ShinyColour are on
// this scale.
float Luma(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// Turns a colour's hue by `degrees` around the grey axis, keeping its lightness.
Color HueTurn(Color c, float degrees) {
    // A rotation about the line r = g = b. The three factors add up to 1, so greys stay as they
    // are and the sum of the channels is kept until the clamp. At 120 degrees m0 and m1 are 0 and
    // m2 is 1, which turns pure red into pure green.
    const float a = degrees * engine::Mathf::Deg2Rad;
    const float cs = std::cos(a), sn = std::sin(a);
    const float k = (1 - cs) / 3, q = std::sqrt(1.0f / 3) * sn;
    const float m0 = cs + k, m1 = k - q, m2 = k + q;
    return {engine::Mathf::Clamp01(c.r * m0 + c.g * m1 + c.b * m2), engine::Mathf::Clamp01(c.r * m2 + c.g * m0 + c.b * m1),
            engine::Mathf::Clamp01(c.r * m1 + c.g * m2 + c.b * m0), c.a};
}

// The shiny palette: light colours turn golden with a rainbow shift, near-white ones a pale gold,
// dark marks turn deep violet, wing glass turns pale cyan. Eye shine is drawn outside the palette.
Color ShinyColour(Color c) {
    // Lightness picks one of three branches. White (1.0) takes the first and ends near #FFE892;
    // the ink #2B2B2B (about 0.17) takes the second and ends near #4E2D78; everything between is
    // turned by 140 degrees and then pulled halfway to gold.
    const float l = Luma(c);
    if (l > 0.9f) {
        Color pale = Color::Lerp(c, Hex("#FFD84A"), 0.6f);
        // The blend target has an alpha of its own, so the alpha of the input is put back.
        pale.a = c.a;
        return pale;
    }
    if (l < 0.22f) return Color::Lerp(c, Hex("#5A2E91"), 0.75f);
    const Color turned = HueTurn(c, 140);
    Color gold = Color::Lerp(turned, Hex("#FFD23F"), 0.5f);
    gold.a = c.a;
    return gold;
}

// Drawing helpers in the figure's own unit square (0..1 both ways, y down), with the shiny palette
// applied to every colour.
struct Fig {
    // Held by reference: a Fig is only good while its painter lives, which is the length of one
    // Draw call.
    Painter& p;
    bool shiny;
    // Pixels per unit. Every position, radius and line thickness is multiplied by it, so a figure
    // keeps its proportions at any picture size.
    float s;

    // Put transparency on after this call, as in WithAlpha(f.K(...), 0.6f): the palette then works
    // on an opaque colour and the wanted alpha survives untouched.
    Color K(Color c) const { return shiny ? ShinyColour(c) : c; }
    Color K(const char* hex) const { return K(Hex(hex)); }
    // Skips K, since the palette would make white wings gold. Shiny glass is also 0.1 more opaque:
    // 0.6 becomes 0.7.
    Color Wing(float alpha = 0.55f) const { return shiny ? WithAlpha(Hex("#C8F6FF"), alpha + 0.1f) : WithAlpha(Hex("#FFFFFF"), alpha); }
    Color Ink() const { return K(Hex("#2B2B2B")); }

    void E(float x, float y, float rx, float ry, Color c) const { p.Ellipse(x * s, y * s, rx * s, ry * s, c); }
    // Angles are given in degrees here and handed to the painter in radians.
    void ER(float x, float y, float rx, float ry, float degrees, Color c) const {
        p.Ellipse(x * s, y * s, rx * s, ry * s, degrees * engine::Mathf::Deg2Rad, c);
    }
    void C(float x, float y, float r, Color c) const { p.Circle(x * s, y * s, r * s, c); }
    void L(float x0, float y0, float x1, float y1, float t, Color c) const { p.Line(x0 * s, y0 * s, x1 * s, y1 * s, t * s, c); }
    void T(float ax, float ay, float bx, float by, float cx, float cy, Color c) const {
        p.Triangle({ax * s, ay * s}, {bx * s, by * s}, {cx * s, cy * s}, c);
    }
    void R(float x0, float y0, float x1, float y1, float radius, Color c) const { p.RoundRect(x0 * s, y0 * s, x1 * s, y1 * s, radius * s, c); }
    // The white goes in without K, so it stays white on a shiny figure, while the pupil follows
    // the ink. The pupil is moved right because the side views face right; it reaches 0.3 + 0.55 =
    // 0.85 of the radius and so stays inside the white.
    void Eye(float x, float y, float r) const {
        C(x, y, r, Hex("#FFFFFF"));
        C(x + r * 0.3f, y, r * 0.55f, Ink());
    }
    // One bent leg for each x: the knee lies halfway down and 0.05 to the left, the foot 0.02 to
    // the left. With y0 0.62 and y1 0.82, a leg at 0.48 runs through (0.43, 0.72) to (0.46, 0.82).
    // The builders draw legs before the body, which then hides the hips.
    void Legs(float y0, float y1, std::initializer_list<float> xs, float t = 0.025f) const {
        for (float x : xs) {
            L(x, y0, x - 0.05f, (y0 + y1) / 2, t, Ink());
            L(x - 0.05f, (y0 + y1) / 2, x - 0.02f, y1, t, Ink());
        }
    }
    void Antenna(float x, float y, float tx, float ty, bool clubbed = false) const {
        L(x, y, tx, ty, 0.016f, Ink());
        if (clubbed) C(tx, ty, 0.022f, Ink());
    }
};

// ---- bees ---------------------------------------------------------------------------------------
struct BeeLook {
    // The table fills this and the other look structs by position, so a field added or moved in
    // the middle shifts the meaning of the values in the entries. New fields belong at the end,
    // with a default. Colours are hex strings, and a null one leaves out its part or selects the
    // plain look.
    const char* body;
    const char* stripe;
    const char* thorax;
    int stripes = 2;
    float length = 1;
    bool fuzzy = false;
    const char* tail = nullptr;  // a tip of another colour
    const char* wingTint = nullptr;
};

// Side view facing right, built from back to front: legs, wings, sting, abdomen with its stripes
// and tail, thorax, head.
void Bee(const Fig& f, const BeeLook& b) {
    f.Legs(0.62f, 0.82f, {0.48f, 0.58f, 0.68f});
    const Color wing = b.wingTint ? WithAlpha(f.K(b.wingTint), 0.7f) : f.Wing(0.6f);
    f.ER(0.5f, 0.3f, 0.16f, 0.08f, -20, wing);
    f.ER(0.42f, 0.36f, 0.12f, 0.06f, -10, wing);
    const float rx = 0.22f * b.length, ry = b.fuzzy ? 0.19f : 0.16f;
    // Ties the right end of the abdomen to x = 0.58 whatever its length, so it stays tucked under
    // the thorax and a longer bee grows to the left. Length 1 gives rx 0.22 and a centre at 0.36,
    // spanning 0.14 to 0.58.
    const float ax = 0.6f - rx - 0.02f;
    // The sting starts 0.02 inside the abdomen's left end, and the abdomen drawn next covers that
    // base.
    f.T(ax - rx + 0.02f, 0.55f, ax - rx + 0.02f, 0.62f, ax - rx - 0.07f, 0.6f, f.Ink());
    f.E(ax, 0.58f, rx, ry, f.K(b.body));
    for (int k = 0; k < b.stripes; ++k) {
        // Spreads the stripes evenly over the middle 55 percent of the abdomen, each in the centre
        // of its share. Three stripes at length 1 land at about 0.279, 0.36 and 0.441. With
        // stripes 0 the loop never runs, so the division is not reached.
        const float x = ax - rx * 0.55f + rx * 1.1f * (static_cast<float>(k) + 0.5f) / static_cast<float>(b.stripes);
        f.E(x, 0.58f, 0.028f * b.length, ry * 0.92f, f.K(b.stripe));
    }
    if (b.tail) f.E(ax - rx * 0.72f, 0.58f, rx * 0.3f, ry * 0.72f, f.K(b.tail));
    f.E(ax - 0.02f, 0.5f, rx * 0.5f, 0.04f, WithAlpha(Hex("#FFFFFF"), 0.3f));
    f.C(0.62f, 0.53f, b.fuzzy ? 0.13f : 0.11f, f.K(b.thorax));
    if (b.fuzzy)
        for (int k = 0; k < 9; ++k) {
            // Nine tufts 0.7 radians apart close the circle almost exactly, as 9 * 0.7 = 6.3 is
            // just over a full turn. They reach 0.15 from the centre, past the 0.13 thorax, which
            // gives the furry outline.
            const float a = static_cast<float>(k) * 0.7f;
            f.C(0.62f + 0.12f * std::cos(a), 0.53f + 0.12f * std::sin(a), 0.03f, f.K(b.thorax));
        }
    // The head takes the stripe colour, so that colour matters even for a bee with no stripes.
    f.C(0.78f, 0.52f, 0.085f, f.K(b.stripe));
    f.Eye(0.81f, 0.49f, 0.035f);
    f.Antenna(0.8f, 0.44f, 0.9f, 0.3f);
}

// ---- beetles ------------------------------------------------------------------------------------
struct BeetleLook {
    // Spots are placed in the unit square, not relative to the shell: changing rx or ry does not
    // move them.
    const char* shell;
    const char* front;  // pronotum and head
    float rx = 0.28f, ry = 0.2f;
    std::vector<std::array<float, 3>> spots{};  // x, y, r on the shell
    const char* spotColour = "#1E1E1E";
    const char* rim = nullptr;  // a light edge around the shell
};

void BeetleBody(const Fig& f, const BeetleLook& b, float headX = 0.8f) {
    f.Legs(0.62f, 0.84f, {0.36f, 0.5f, 0.64f});
    // A taller shell gains more height above than below, which keeps it near the legs. With ry
    // 0.21 the centre is 0.537 and the shell spans 0.327 to 0.747.
    const float cx = 0.44f, cy = 0.6f - b.ry * 0.3f;
    // The same ellipse grown by 0.02 and drawn first, so only its edge shows around the shell.
    if (b.rim) f.E(cx, cy, b.rx + 0.02f, b.ry + 0.02f, f.K(b.rim));
    f.E(cx, cy, b.rx, b.ry, f.K(b.shell));
    for (const auto& spot : b.spots) f.C(spot[0], spot[1], spot[2], f.K(b.spotColour));
    f.E(cx - 0.06f, cy - b.ry * 0.45f, b.rx * 0.45f, b.ry * 0.25f, WithAlpha(Hex("#FFFFFF"), 0.35f));
    f.L(cx - b.rx * 0.9f, cy + b.ry * 0.55f, cx + b.rx * 0.9f, cy + b.ry * 0.55f, 0.018f, WithAlpha(f.Ink(), 0.5f));
    // The pronotum follows the width of the shell but the head does not. A shell much narrower or
    // wider than the default therefore needs its own headX: the ladybird (rx 0.24) passes 0.76,
    // the Goliath beetle (rx 0.32) passes 0.82.
    f.E(cx + b.rx + 0.02f, 0.58f, 0.08f, 0.08f, f.K(b.front));
    f.C(headX, 0.6f, 0.065f, f.K(b.front));
    f.Eye(headX + 0.03f, 0.58f, 0.026f);
}

// ---- butterflies and moths (seen from above, wings open) -----------------------------------------
struct WingLook {
    // Without an edge colour the wings get no border, and tails fall back to the hind wing's
    // colour.
    const char* fore;
    const char* hind;
    const char* edge = nullptr;  // the dark wing border
    float foreW = 0.21f, foreH = 0.22f, hindW = 0.14f, hindH = 0.15f;
    float foreAngle = -25;
    bool tails = false;
    const char* body = "#2B2B2B";
};

// Draws one half and its mirror image: side flips both the offsets from x = 0.5 and the tilt, so
// sizes and angles are given for the right side only.
void Wings(const Fig& f, const WingLook& w) {
    for (float side : {-1.0f, 1.0f}) {
        // Comes first so that the hind wing covers the root of the tail.
        if (w.tails) f.L(0.5f + side * 0.12f, 0.66f, 0.5f + side * 0.16f, 0.86f, 0.03f, f.K(w.edge ? w.edge : w.hind));
        // Both borders go down before either fill. The wings overlap between about y 0.47 and
        // 0.55, and a hind border drawn after the fore wing's fill would cut across it.
        if (w.edge) {
            f.ER(0.5f + side * 0.19f, 0.33f, w.foreW + 0.02f, w.foreH + 0.02f, side * w.foreAngle, f.K(w.edge));
            f.ER(0.5f + side * 0.12f, 0.62f, w.hindW + 0.02f, w.hindH + 0.02f, side * 20, f.K(w.edge));
        }
        f.ER(0.5f + side * 0.19f, 0.33f, w.foreW, w.foreH, side * w.foreAngle, f.K(w.fore));
        f.ER(0.5f + side * 0.12f, 0.62f, w.hindW, w.hindH, side * 20, f.K(w.hind));
    }
}

// To be called after Wings and all wing marks: the body hides the inner ends of both.
void WingBody(const Fig& f, const char* body = "#2B2B2B") {
    f.E(0.5f, 0.5f, 0.032f, 0.22f, f.K(body));
    f.C(0.5f, 0.27f, 0.035f, f.K(body));
    f.Antenna(0.49f, 0.26f, 0.42f, 0.08f, true);
    f.Antenna(0.51f, 0.26f, 0.58f, 0.08f, true);
}

// ---- crabs, crayfish and woodlice ---------------------------------------------------------------
void CrabFront(const Fig& f, const char* shell, const char* claw, float clawR, float bigRightClaw, float bodyW) {
    // Front view, mirrored about x = 0.5 like the butterflies. The factor bigRightClaw applies
    // only to the claw on the right of the picture: the fiddler crab's 0.06 becomes 0.132 there
    // and stays 0.06 on the left.
    for (float side : {-1.0f, 1.0f}) {
        for (int k = 0; k < 3; ++k) {
            const float o = 0.06f * static_cast<float>(k);
            f.L(0.5f + side * (0.12f + o), 0.62f, 0.5f + side * (0.28f + o), 0.72f, 0.03f, f.K(claw));
            f.L(0.5f + side * (0.28f + o), 0.72f, 0.5f + side * (0.32f + o), 0.86f, 0.026f, f.K(claw));
        }
        const float r = side > 0 ? clawR * bigRightClaw : clawR;
        f.L(0.5f + side * 0.18f, 0.5f, 0.5f + side * 0.3f, 0.36f, 0.04f, f.K(claw));
        // The centre rises with the radius, so a big claw grows mostly upwards instead of down
        // over its arm.
        f.C(0.5f + side * 0.32f, 0.34f - r * 0.4f, r, f.K(claw));
        // A wedge in the shell colour from the claw's centre to just outside its rim, which sets
        // the pincers apart.
        f.T(0.5f + side * 0.32f, 0.34f - r * 0.4f, 0.5f + side * (0.32f - r * 0.5f), 0.34f - r * 1.5f,
            0.5f + side * (0.32f + r * 0.7f), 0.34f - r * 1.3f, f.K(shell));
        f.L(0.5f + side * 0.06f, 0.46f, 0.5f + side * 0.08f, 0.34f, 0.022f, f.Ink());
        f.Eye(0.5f + side * 0.08f, 0.32f, 0.035f);
    }
    // Drawn after both sides, since the shell has to cover the inner ends of legs, arms and eye
    // stalks.
    f.E(0.5f, 0.56f, bodyW, 0.16f, f.K(shell));
    f.E(0.46f, 0.5f, bodyW * 0.45f, 0.05f, WithAlpha(Hex("#FFFFFF"), 0.3f));
}

// A side view of segments along an arc, biggest in the middle (woodlice, shrimp, crayfish tails).
void Segments(const Fig& f, int count, float x0, float x1, float y, float height, float arch, Color c, Color line) {
    for (int k = 0; k < count; ++k) {
        // Position along the row, taken at the middle of each segment's share. The sine is 1 at
        // the centre and falls towards both ends, and drives size and lift together. For the pill
        // bug's 7 segments, the middle one has radius 0.14 at y 0.60, the first about 0.091 at y
        // 0.647.
        const float t = (static_cast<float>(k) + 0.5f) / static_cast<float>(count);
        const float x = x0 + (x1 - x0) * t;
        const float bulge = std::sin(t * engine::Mathf::PI);
        const float r = height * (0.55f + 0.45f * bulge);
        // Each half-width is 0.75 of a share, so neighbours overlap and leave no gaps. The next
        // segment begins a quarter share to the right of this centre, which leaves the line drawn
        // below visible.
        f.E(x, y - arch * bulge, (x1 - x0) / static_cast<float>(count) * 0.75f, r, c);
        f.L(x, y - arch * bulge - r * 0.9f, x, y - arch * bulge + r * 0.6f, 0.012f, line);
    }
}

// ---- dragonflies and damselflies ----------------------------------------------------------------
struct DragonLook {
    const char* thorax;
    const char* tail;
    const char* ring = nullptr;
    const char* wingSpot = nullptr;
    const char* wingTint = nullptr;
    // The thickness of the tail, which also sets the height of the thorax; span scales the length
    // and the width of open wings.
    float thick = 0.05f;
    float span = 1;
    bool folded = false;  // damselflies fold their wings along the back
    const char* tailTip = nullptr;
};

void Dragonfly(const Fig& f, const DragonLook& d) {
    f.Legs(0.54f, 0.66f, {0.62f, 0.68f}, 0.02f);
    const Color wing = d.wingTint ? WithAlpha(f.K(d.wingTint), 0.6f) : f.Wing(0.5f);
    // Folded wings have fixed sizes: span and wingSpot have no effect on them.
    if (d.folded) {
        f.ER(0.46f, 0.42f, 0.2f, 0.035f, 4, wing);
        f.ER(0.47f, 0.45f, 0.19f, 0.03f, 7, wing);
    } else {
        f.ER(0.48f, 0.35f, 0.27f * d.span, 0.055f * d.span, -8, wing);
        f.ER(0.52f, 0.27f, 0.26f * d.span, 0.05f * d.span, -18, wing);
        // The spots sit at fixed places and do not move with span, so check them when a spotted
        // species gets other wings.
        if (d.wingSpot) {
            f.C(0.3f, 0.38f, 0.03f, f.K(d.wingSpot));
            f.C(0.3f, 0.33f, 0.028f, f.K(d.wingSpot));
            f.C(0.53f, 0.33f, 0.02f, f.K(d.wingSpot));
        }
    }
    f.L(0.06f, 0.5f, 0.58f, 0.5f, d.thick, f.K(d.tail));
    if (d.ring)
        for (int k = 0; k < 6; ++k) f.L(0.1f + 0.075f * static_cast<float>(k), 0.5f - d.thick * 0.5f, 0.1f + 0.075f * static_cast<float>(k), 0.5f + d.thick * 0.5f, 0.016f, f.K(d.ring));
    // Slightly thicker than the tail, so that it covers the tail's edges and any rings beneath it.
    if (d.tailTip) f.L(0.06f, 0.5f, 0.15f, 0.5f, d.thick * 1.1f, f.K(d.tailTip));
    // Scaled so that the usual thickness 0.05 gives a height of exactly 0.07. It grows more slowly
    // than the tail: 0.03 gives 0.05 and 0.07 gives 0.09.
    f.E(0.63f, 0.5f, 0.08f, 0.07f * (d.thick / 0.05f + 0.4f) / 1.4f, f.K(d.thorax));
    f.C(0.74f, 0.48f, 0.065f, f.K(d.thorax));
    f.Eye(0.77f, 0.45f, 0.04f);
}

// ---- flies --------------------------------------------------------------------------------------
struct FlyLook {
    const char* body;
    const char* band = nullptr;
    const char* eye = "#C0392B";
    float length = 1;
    // Narrows the abdomen fully, the wings and thorax only in part, so a thin fly does not lose
    // them.
    float slim = 1;
    bool longLegs = false;
    bool beak = false;
};

void Fly(const Fig& f, const FlyLook& b) {
    // Long legs replace the ordinary ones and bend further back: the knee is 0.16 and the foot 0.2
    // to the left of the hip.
    if (b.longLegs) {
        for (float x : {0.42f, 0.54f, 0.64f}) {
            f.L(x, 0.6f, x - 0.16f, 0.72f, 0.012f, f.Ink());
            f.L(x - 0.16f, 0.72f, x - 0.2f, 0.88f, 0.012f, f.Ink());
        }
    } else {
        f.Legs(0.62f, 0.8f, {0.46f, 0.56f, 0.66f});
    }
    // The fixed 0.02 keeps the wing visible on slim flies: slim 0.45 gives a half-width of 0.047,
    // where slim 1 gives 0.08.
    f.ER(0.4f, 0.36f, 0.18f, 0.06f * b.slim + 0.02f, -10, f.Wing(0.55f));
    f.ER(0.46f, 0.31f, 0.16f, 0.05f * b.slim + 0.02f, -25, f.Wing(0.55f));
    const float rx = 0.2f * b.length, ry = 0.14f * b.slim;
    // As with the bees, the right end stays at 0.58 and length grows to the left. The crane fly's
    // 1.3 gives rx 0.26 and a span from 0.06 to 0.58.
    const float ax = 0.58f - rx;
    f.E(ax, 0.57f, rx, ry, f.K(b.body));
    if (b.band)
        for (int k = 0; k < 3; ++k) f.E(ax - rx * 0.5f + rx * 0.45f * static_cast<float>(k), 0.57f, 0.02f * b.length, ry * 0.9f, f.K(b.band));
    f.E(ax - 0.03f, 0.52f, rx * 0.45f, 0.035f, WithAlpha(Hex("#FFFFFF"), 0.3f));
    f.C(0.66f, 0.54f, 0.09f * (0.6f + 0.4f * b.slim), f.K(b.body));
    f.C(0.74f, 0.53f, 0.07f, f.K(b.eye));
    f.C(0.76f, 0.5f, 0.02f, WithAlpha(Hex("#FFFFFF"), 0.8f));
    if (b.beak) f.L(0.78f, 0.57f, 0.95f, 0.66f, 0.012f, f.Ink());
}

// ---- treehoppers --------------------------------------------------------------------------------
void Treehopper(const Fig& f, const char* helmet, const char* belly) {
    // Only legs, belly and head are shared by this group. Each entry draws its helmet shapes
    // afterwards, on top of the belly.
    f.Legs(0.66f, 0.82f, {0.42f, 0.54f, 0.66f});
    f.E(0.48f, 0.66f, 0.24f, 0.09f, f.K(belly));
    f.C(0.78f, 0.66f, 0.065f, f.K(belly));
    f.Eye(0.81f, 0.64f, 0.03f);
    (void)helmet;
}

// ---- mantises -----------------------------------------------------------------------------------
void Mantis(const Fig& f, const char* body, const char* dark, float wingW, bool petals, bool leaf) {
    // Petals adds lobes to the legs and the foreleg and makes the wing solid; leaf swaps the wing
    // for a veined leaf of fixed size, so wingW counts only without it.
    f.Legs(0.58f, 0.86f, {0.28f, 0.4f, 0.54f});
    if (petals)
        for (float x : {0.3f, 0.42f}) f.ER(x - 0.03f, 0.74f, 0.05f, 0.03f, -20, f.K(body));
    if (leaf) {
        f.ER(0.3f, 0.5f, 0.26f, 0.11f, -6, f.K(dark));
        f.L(0.06f, 0.52f, 0.54f, 0.48f, 0.014f, f.K("#5A3A1E"));
        // Four pairs of veins, each leaving the midrib at one point and slanting up and down to
        // the right.
        for (int k = 0; k < 4; ++k) {
            const float x = 0.14f + 0.1f * static_cast<float>(k);
            f.L(x, 0.51f, x + 0.06f, 0.42f, 0.01f, f.K("#5A3A1E"));
            f.L(x, 0.51f, x + 0.06f, 0.58f, 0.01f, f.K("#5A3A1E"));
        }
    } else {
        // The petal wing goes through the palette and turns pale gold when shiny, unlike the glass
        // wing.
        f.ER(0.3f, 0.52f, wingW, 0.05f, -4, petals ? f.K("#FFFFFF") : f.Wing(0.55f));
    }
    f.E(0.3f, 0.57f, 0.2f, 0.065f, f.K(body));
    f.L(0.46f, 0.55f, 0.66f, 0.3f, 0.05f, f.K(body));
    // The raised foreleg: out to an elbow at (0.8, 0.46), then folded back down to the left.
    f.L(0.64f, 0.34f, 0.8f, 0.46f, 0.035f, f.K(dark));
    f.L(0.8f, 0.46f, 0.72f, 0.58f, 0.03f, f.K(dark));
    if (petals) f.ER(0.76f, 0.44f, 0.05f, 0.035f, 30, f.K(body));
    f.T(0.6f, 0.24f, 0.82f, 0.22f, 0.72f, 0.36f, f.K(body));
    f.Eye(0.76f, 0.25f, 0.03f);
    f.Antenna(0.74f, 0.22f, 0.9f, 0.08f);
}

using DrawFn = void (*)(const Fig&);

// A plain function pointer, so the functions in the table must not capture anything; all they need
// comes in through the Fig.
struct Entry {
    std::string_view id;
    DrawFn draw;
};

// The position in this table is the index that IndexOf returns and Draw takes, so moving an entry
// changes its index. The array size must match the number of entries: one too many does not
// compile, and one too few leaves a last entry with a null function that Draw would call.
const std::array<Entry, 47> kSpecies{{
    {"HoneyBee", [](const Fig& f) { Bee(f, {"#F2B53A", "#3A2A1A", "#8A5A2B", 3}); }},
    {"SevenSpotLadybird",
     [](const Fig& f) {
         BeetleBody(f, {"#D9342B", "#1E1E1E", 0.24f, 0.21f, {{0.44f, 0.4f, 0.04f}, {0.32f, 0.5f, 0.035f}, {0.54f, 0.5f, 0.035f}, {0.4f, 0.6f, 0.03f}, {0.26f, 0.62f, 0.028f}, {0.58f, 0.62f, 0.03f}, {0.48f, 0.66f, 0.025f}}},
                    0.76f);
     }},
    {"CabbageWhite",
     [](const Fig& f) {
         Wings(f, {"#F7F5EC", "#F3F0DC"});
         for (float side : {-1.0f, 1.0f}) {
             f.ER(0.5f + side * 0.3f, 0.2f, 0.07f, 0.05f, side * -25, f.K("#3A3A3A"));
             f.C(0.5f + side * 0.22f, 0.36f, 0.025f, f.K("#3A3A3A"));
         }
         WingBody(f, "#5A5A5A");
     }},
    {"MarmaladeHoverfly", [](const Fig& f) { Fly(f, {"#F08A24", "#2B2B2B", "#8B3A1E", 1.1f, 0.8f}); }},
    {"HouseFly", [](const Fig& f) { Fly(f, {"#6E6E6E", nullptr, "#B03020"}); }},
    {"PillBug",
     [](const Fig& f) {
         f.Legs(0.68f, 0.8f, {0.34f, 0.44f, 0.54f, 0.64f}, 0.018f);
         Segments(f, 7, 0.2f, 0.74f, 0.66f, 0.14f, 0.06f, f.K("#5D6770"), f.K("#3B4148"));
         f.E(0.44f, 0.5f, 0.16f, 0.035f, WithAlpha(Hex("#FFFFFF"), 0.3f));
         f.C(0.78f, 0.66f, 0.06f, f.K("#4A525A"));
         f.Eye(0.8f, 0.64f, 0.022f);
         f.Antenna(0.82f, 0.68f, 0.94f, 0.76f);
     }},
    {"BuffTailedBumblebee", [](const Fig& f) { Bee(f, {"#F0C23A", "#2A2A2A", "#2A2A2A", 2, 1.05f, true, "#F5EFE0"}); }},
    {"ChineseMantis", [](const Fig& f) { Mantis(f, "#8DA04A", "#6A7A34", 0.2f, false, false); }},
    {"BuffaloTreehopper",
     [](const Fig& f) {
         Treehopper(f, "#7DB043", "#5C8530");
         f.T(0.18f, 0.64f, 0.8f, 0.62f, 0.56f, 0.34f, f.K("#7DB043"));
         f.L(0.6f, 0.42f, 0.72f, 0.26f, 0.04f, f.K("#7DB043"));
         f.L(0.54f, 0.42f, 0.6f, 0.24f, 0.035f, f.K("#6A9A38"));
         f.T(0.3f, 0.6f, 0.66f, 0.58f, 0.54f, 0.42f, WithAlpha(Hex("#FFFFFF"), 0.25f));
     }},
    {"AsianSwallowtail",
     [](const Fig& f) {
         // The sizes and the angle repeat WingLook's defaults because positional values cannot
         // skip ahead to tails.
         Wings(f, {"#F3DA6B", "#F3DA6B", "#2B2B2B", 0.21f, 0.22f, 0.14f, 0.15f, -25, true});
         for (float side : {-1.0f, 1.0f})
             for (int k = 0; k < 3; ++k)
                 f.L(0.5f + side * (0.1f + 0.07f * static_cast<float>(k)), 0.2f + 0.03f * static_cast<float>(k), 0.5f + side * (0.14f + 0.07f * static_cast<float>(k)),
                     0.42f, 0.018f, f.K("#2B2B2B"));
         f.C(0.58f, 0.72f, 0.02f, f.K("#D9342B"));
         f.C(0.42f, 0.72f, 0.02f, f.K("#D9342B"));
         WingBody(f);
     }},
    {"BlueTailedDamselfly", [](const Fig& f) { Dragonfly(f, {"#2D4A5A", "#1F2A30", nullptr, nullptr, nullptr, 0.03f, 1, true, "#2F8FE0"}); }},
    {"WhirligigBeetle",
     [](const Fig& f) {
         // Fig has no ring helper, so this goes straight to the painter and has to scale by f.s
         // itself. The ripples come first, to lie under the beetle.
         for (float r : {0.44f, 0.36f}) f.p.Ring(0.44f * f.s, 0.66f * f.s, r * f.s, 0.012f * f.s, WithAlpha(f.K("#4FA3D9"), 0.5f));
         BeetleBody(f, {"#1F2630", "#1F2630", 0.26f, 0.13f});
         f.E(0.4f, 0.5f, 0.12f, 0.03f, WithAlpha(f.K("#8FD0FF"), 0.6f));
     }},
    {"FreshwaterShrimp",
     [](const Fig& f) {
         f.Legs(0.64f, 0.76f, {0.36f, 0.44f, 0.52f, 0.6f}, 0.014f);
         Segments(f, 7, 0.16f, 0.76f, 0.6f, 0.1f, 0.12f, WithAlpha(f.K("#C8A67A"), 0.9f), f.K("#8A6A44"));
         f.T(0.16f, 0.6f, 0.06f, 0.52f, 0.08f, 0.7f, f.K("#C8A67A"));
         f.Eye(0.76f, 0.56f, 0.022f);
         f.Antenna(0.78f, 0.54f, 0.96f, 0.4f);
         f.Antenna(0.78f, 0.56f, 0.95f, 0.56f);
     }},
    {"MarshCraneFly", [](const Fig& f) { Fly(f, {"#9A7B55", nullptr, "#3A2A1A", 1.3f, 0.5f, true}); }},
    {"MittenCrab",
     [](const Fig& f) {
         CrabFront(f, "#6E5A3A", "#7C6844", 0.09f, 1, 0.28f);
         // Bristles on the claws: the row steps down from y 0.26 to 0.385, and the cosine of k
         // shifts each dot by up to 0.02 sideways so that they do not line up.
         for (float side : {-1.0f, 1.0f})
             for (int k = 0; k < 6; ++k)
                 f.C(0.5f + side * (0.3f + 0.02f * std::cos(static_cast<float>(k))), 0.3f + 0.025f * static_cast<float>(k) - 0.04f, 0.02f, f.K("#3E3222"));
     }},
    {"BandedDemoiselle",
     [](const Fig& f) {
         Dragonfly(f, {"#1E6FB0", "#1E6FB0", nullptr, nullptr, nullptr, 0.035f, 1, true});
         // The dark band has the same 4 degree tilt as the upper folded wing, so it lies along it.
         f.ER(0.44f, 0.42f, 0.07f, 0.038f, 4, WithAlpha(f.K("#1A3F80"), 0.85f));
     }},
    {"GreatDivingBeetle", [](const Fig& f) {
         BeetleBody(f, {"#3C4A2A", "#3C4A2A", 0.3f, 0.15f, {}, "#1E1E1E", "#D9B43A"});
         f.L(0.3f, 0.7f, 0.14f, 0.8f, 0.035f, f.K("#3C4A2A"));
     }},
    {"EmperorDragonfly", [](const Fig& f) { Dragonfly(f, {"#4CAF50", "#2F7FD0", "#1E2A3A", nullptr, nullptr, 0.055f, 1.05f}); }},
    {"RedSwampCrayfish",
     [](const Fig& f) {
         f.Legs(0.66f, 0.8f, {0.4f, 0.48f, 0.56f}, 0.02f);
         Segments(f, 6, 0.06f, 0.44f, 0.64f, 0.08f, 0.02f, f.K("#C23A22"), f.K("#8A2414"));
         f.T(0.07f, 0.64f, 0.0f, 0.54f, 0.0f, 0.74f, f.K("#C23A22"));
         // The carapace begins at x = 0.42 and covers the end of the last tail segment, joining
         // the two.
         f.E(0.58f, 0.6f, 0.16f, 0.1f, f.K("#C23A22"));
         f.L(0.66f, 0.6f, 0.8f, 0.42f, 0.04f, f.K("#A8301C"));
         f.E(0.84f, 0.36f, 0.1f, 0.06f, f.K("#C23A22"));
         f.T(0.88f, 0.33f, 0.99f, 0.28f, 0.92f, 0.37f, f.K("#8A2414"));
         f.Eye(0.72f, 0.54f, 0.025f);
         f.Antenna(0.74f, 0.56f, 0.98f, 0.6f);
     }},
    {"OldWorldSwallowtail",
     [](const Fig& f) {
         Wings(f, {"#F5D547", "#F5D547", "#2B2B2B", 0.21f, 0.22f, 0.14f, 0.15f, -25, true});
         for (float side : {-1.0f, 1.0f}) {
             f.L(0.5f + side * 0.04f, 0.26f, 0.5f + side * 0.3f, 0.2f, 0.03f, f.K("#2B2B2B"));
             f.ER(0.5f + side * 0.14f, 0.62f, 0.08f, 0.03f, side * 20, f.K("#3C7FD0"));
             f.C(0.5f + side * 0.08f, 0.72f, 0.025f, f.K("#D9342B"));
         }
         WingBody(f);
     }},
    {"LesserStagBeetle",
     [](const Fig& f) {
         BeetleBody(f, {"#2A2220", "#2A2220", 0.24f, 0.15f});
         f.L(0.84f, 0.6f, 0.93f, 0.54f, 0.025f, f.K("#2A2220"));
         f.L(0.93f, 0.54f, 0.96f, 0.58f, 0.02f, f.K("#2A2220"));
     }},
    {"SpeckledWood",
     [](const Fig& f) {
         Wings(f, {"#6B4A2B", "#6B4A2B"});
         for (float side : {-1.0f, 1.0f}) {
             // The remainder of k shifts every second dot outwards, giving a zigzag down the wing.
             for (int k = 0; k < 4; ++k) f.C(0.5f + side * (0.12f + 0.05f * static_cast<float>(k % 2)), 0.22f + 0.07f * static_cast<float>(k), 0.025f, f.K("#E8D49A"));
             f.C(0.5f + side * 0.28f, 0.2f, 0.025f, f.K("#1E1E1E"));
             f.C(0.5f + side * 0.16f, 0.64f, 0.025f, f.K("#1E1E1E"));
             // Uses Hex without K to keep the centre of the eye spot white on the shiny figure.
             f.C(0.5f + side * 0.16f, 0.64f, 0.01f, Hex("#FFFFFF"));
         }
         WingBody(f, "#4A321C");
     }},
    {"HornedTreehopper",
     [](const Fig& f) {
         Treehopper(f, "#7A5230", "#5A3A20");
         f.T(0.2f, 0.64f, 0.78f, 0.62f, 0.62f, 0.36f, f.K("#7A5230"));
         f.T(0.56f, 0.44f, 0.7f, 0.44f, 0.76f, 0.12f, f.K("#7A5230"));
         f.L(0.66f, 0.4f, 0.73f, 0.18f, 0.012f, WithAlpha(Hex("#FFFFFF"), 0.35f));
     }},
    {"VioletCarpenterBee", [](const Fig& f) { Bee(f, {"#1E1A24", "#2C2433", "#1E1A24", 0, 1.05f, true, nullptr, "#7A4FC8"}); }},
    {"RoughWoodlouse",
     [](const Fig& f) {
         f.Legs(0.68f, 0.8f, {0.3f, 0.4f, 0.5f, 0.6f}, 0.018f);
         Segments(f, 8, 0.14f, 0.74f, 0.68f, 0.1f, 0.04f, f.K("#7A7468"), f.K("#4F4A42"));
         // One bump for each of the 8 segments: the step 0.075 is the width of a share, (0.74 -
         // 0.14) / 8. Change the number or the ends of the segments and this row must follow.
         for (int k = 0; k < 8; ++k) f.C(0.18f + 0.075f * static_cast<float>(k), 0.6f - 0.02f * std::sin(static_cast<float>(k) / 7 * 3.14f), 0.012f, f.K("#A39C8C"));
         f.T(0.14f, 0.66f, 0.05f, 0.64f, 0.08f, 0.72f, f.K("#7A7468"));
         f.C(0.78f, 0.68f, 0.05f, f.K("#615B50"));
         f.Eye(0.8f, 0.66f, 0.02f);
         f.Antenna(0.82f, 0.7f, 0.96f, 0.6f);
     }},
    {"PeacockButterfly",
     [](const Fig& f) {
         Wings(f, {"#B5302A", "#9C2A26", "#4A2A20"});
         for (float side : {-1.0f, 1.0f}) {
             // Eye spots are stacked discs, so they have to go from the largest to the smallest.
             f.C(0.5f + side * 0.26f, 0.24f, 0.07f, f.K("#F2D36B"));
             f.C(0.5f + side * 0.26f, 0.24f, 0.05f, f.K("#3C6FC0"));
             f.C(0.5f + side * 0.26f, 0.24f, 0.025f, f.K("#1E1E1E"));
             f.C(0.5f + side * 0.13f, 0.64f, 0.055f, f.K("#1E1E1E"));
             f.C(0.5f + side * 0.13f, 0.64f, 0.035f, f.K("#5A8FD0"));
         }
         WingBody(f, "#3A2420");
     }},
    {"EuropeanMantis", [](const Fig& f) { Mantis(f, "#6CC04A", "#4E9A34", 0.19f, false, false); }},
    {"StagBeetle",
     [](const Fig& f) {
         BeetleBody(f, {"#7A3A22", "#2A1E1A", 0.26f, 0.17f}, 0.76f);
         f.L(0.8f, 0.56f, 0.9f, 0.4f, 0.035f, f.K("#8A4426"));
         f.L(0.9f, 0.4f, 0.98f, 0.42f, 0.03f, f.K("#8A4426"));
         f.L(0.87f, 0.46f, 0.92f, 0.5f, 0.02f, f.K("#8A4426"));
         f.L(0.82f, 0.62f, 0.96f, 0.56f, 0.03f, f.K("#7A3A22"));
     }},
    {"OrchidMantis", [](const Fig& f) { Mantis(f, "#F3B6D2", "#E48CB8", 0.18f, true, false); }},
    {"HornetRobberfly",
     [](const Fig& f) {
         Fly(f, {"#B5862F", nullptr, "#5A3A1A", 1.5f, 0.7f});
         f.E(0.14f, 0.57f, 0.09f, 0.075f, f.K("#F2C43A"));
         f.C(0.72f, 0.6f, 0.035f, f.K("#F2E3B0"));
     }},
    {"HerculesBeetle",
     [](const Fig& f) {
         BeetleBody(f, {"#A89A5A", "#1E1E1E", 0.3f, 0.19f, {{0.36f, 0.5f, 0.02f}, {0.5f, 0.55f, 0.018f}, {0.42f, 0.62f, 0.016f}}}, 0.78f);
         f.L(0.72f, 0.48f, 0.98f, 0.3f, 0.04f, f.K("#1E1E1E"));
         f.L(0.82f, 0.62f, 0.97f, 0.44f, 0.035f, f.K("#1E1E1E"));
         f.C(0.9f, 0.38f, 0.015f, f.K("#C8A860"));
     }},
    {"BrazilianTreehopper",
     [](const Fig& f) {
         Treehopper(f, "#5A3A20", "#5A3A20");
         f.T(0.3f, 0.64f, 0.78f, 0.62f, 0.6f, 0.48f, f.K("#5A3A20"));
         f.L(0.62f, 0.5f, 0.6f, 0.16f, 0.02f, f.K("#3A2410"));
         // Five balls on arms that leave the stalk at one point, (0.6, 0.22). Only the first
         // element names std::pair; the type of the list comes from it.
         for (auto [x, y] : {std::pair{0.6f, 0.14f}, {0.5f, 0.22f}, {0.7f, 0.22f}, {0.46f, 0.34f}, {0.74f, 0.34f}}) {
             f.L(0.6f, 0.22f, x, y, 0.014f, f.K("#3A2410"));
             f.C(x, y, 0.04f, f.K("#8A6A48"));
             f.C(x - 0.01f, y - 0.01f, 0.012f, WithAlpha(Hex("#FFFFFF"), 0.5f));
         }
     }},
    {"AtlasMoth",
     [](const Fig& f) {
         Wings(f, {"#B8552E", "#A8482A", "#E8C890", 0.24f, 0.24f, 0.17f, 0.17f, -18});
         for (float side : {-1.0f, 1.0f}) {
             f.ER(0.5f + side * 0.38f, 0.16f, 0.06f, 0.04f, side * -35, f.K("#E8B86A"));
             f.T(0.5f + side * 0.2f, 0.3f, 0.5f + side * 0.28f, 0.3f, 0.5f + side * 0.24f, 0.4f, f.K("#F5EBD8"));
             f.T(0.5f + side * 0.1f, 0.6f, 0.5f + side * 0.17f, 0.6f, 0.5f + side * 0.13f, 0.68f, f.K("#F5EBD8"));
             f.L(0.5f + side * 0.05f, 0.46f, 0.5f + side * 0.38f, 0.46f, 0.02f, f.K("#F0E2C0"));
         }
         WingBody(f, "#9A4A2A");
     }},
    {"Mosquito", [](const Fig& f) { Fly(f, {"#4A4440", "#D8D0C0", "#2B2B2B", 1.1f, 0.45f, true, true}); }},
    {"BlackDarter",
     [](const Fig& f) {
         Dragonfly(f, {"#262626", "#1E1E1E", nullptr, nullptr, nullptr, 0.045f, 0.9f});
         for (int k = 0; k < 4; ++k) f.C(0.16f + 0.09f * static_cast<float>(k), 0.49f, 0.012f, f.K("#F2C43A"));
     }},
    {"FiddlerCrab", [](const Fig& f) { CrabFront(f, "#3C7FB0", "#F08A24", 0.06f, 2.2f, 0.24f); }},
    {"ReedBeetle", [](const Fig& f) { BeetleBody(f, {"#3FA56A", "#2E8A7A", 0.26f, 0.12f}); }},
    {"FourSpottedChaser", [](const Fig& f) { Dragonfly(f, {"#A8783A", "#8A6030", nullptr, "#3A2A1A", "#F2E0A0", 0.06f, 1}); }},
    {"LeafcutterBee",
     [](const Fig& f) {
         // The leaf is drawn before the bee, so that the legs pass in front of it.
         f.ER(0.5f, 0.8f, 0.14f, 0.06f, 10, f.K("#6DBE45"));
         f.L(0.38f, 0.78f, 0.62f, 0.82f, 0.01f, f.K("#3E8A2A"));
         Bee(f, {"#8A7A66", "#4A4036", "#6A5E50", 4, 0.95f});
     }},
    {"ThornBug",
     [](const Fig& f) {
         Treehopper(f, "#7FBF3A", "#5C8A2A");
         f.T(0.2f, 0.64f, 0.8f, 0.62f, 0.6f, 0.38f, f.K("#7FBF3A"));
         f.T(0.6f, 0.38f, 0.72f, 0.5f, 0.86f, 0.28f, f.K("#7FBF3A"));
         f.L(0.26f, 0.6f, 0.78f, 0.34f, 0.025f, f.K("#E8D24A"));
     }},
    {"BlueBandedBee", [](const Fig& f) { Bee(f, {"#1E1E24", "#4FB8E8", "#8A6A3A", 4}); }},
    {"GoldenRingedDragonfly", [](const Fig& f) { Dragonfly(f, {"#2A2A20", "#1E1E1E", "#F2D23A", nullptr, nullptr, 0.06f, 1.05f}); }},
    {"DeadLeafMantis", [](const Fig& f) { Mantis(f, "#8A5A2E", "#A8703A", 0.2f, false, true); }},
    {"GoliathBeetle",
     [](const Fig& f) {
         BeetleBody(f, {"#5A3A24", "#F0EDE4", 0.32f, 0.21f}, 0.82f);
         f.L(0.78f, 0.52f, 0.8f, 0.64f, 0.02f, f.K("#1E1E1E"));
         f.L(0.72f, 0.52f, 0.73f, 0.64f, 0.02f, f.K("#1E1E1E"));
         f.T(0.86f, 0.56f, 0.95f, 0.52f, 0.9f, 0.6f, f.K("#1E1E1E"));
     }},
    {"CoconutCrab",
     [](const Fig& f) {
         CrabFront(f, "#6A4FA0", "#C0552E", 0.12f, 1.1f, 0.34f);
         f.E(0.5f, 0.6f, 0.16f, 0.06f, f.K("#8A6FC0"));
     }},
    {"QueenAlexandraBirdwing",
     [](const Fig& f) {
         Wings(f, {"#1E2A24", "#2FAF8A", "#101510", 0.26f, 0.14f, 0.15f, 0.14f, -12});
         for (float side : {-1.0f, 1.0f}) {
             f.L(0.5f + side * 0.08f, 0.3f, 0.5f + side * 0.42f, 0.24f, 0.02f, f.K("#3FCF9A"));
             f.C(0.5f + side * 0.14f, 0.66f, 0.022f, f.K("#1E1E1E"));
         }
         WingBody(f, "#F2C43A");
     }},
    {"Meganeura",
     [](const Fig& f) {
         Dragonfly(f, {"#6A5A3A", "#5A4A30", "#3A2E1E", nullptr, "#E8D8A8", 0.07f, 1.25f});
         // Wing veins, drawn after the whole insect and half transparent so that the wing shows
         // through.
         for (int k = 0; k < 6; ++k) f.L(0.3f + 0.06f * static_cast<float>(k), 0.3f, 0.3f + 0.06f * static_cast<float>(k) + 0.02f, 0.38f, 0.008f, WithAlpha(f.K("#6A5A3A"), 0.6f));
     }},
}};

}  // namespace

// Built on the first call and kept, in table order, so the position of a name here is its index
// for Draw. The views point at string literals and stay valid.
const std::vector<std::string_view>& SpeciesIds() {
    static const std::vector<std::string_view> ids = [] {
        std::vector<std::string_view> out;
        for (const Entry& e : kSpecies) out.push_back(e.id);
        return out;
    }();
    return ids;
}

int IndexOf(std::string_view speciesId) {
    // The bug table's resource names ("Bug_HoneyBee") name the same species.
    if (speciesId.starts_with("Bug_")) speciesId.remove_prefix(4);
    // The match is exact and case matters. "HoneyBee" and "Bug_HoneyBee" both give 0; an unknown
    // name gives -1, which callers have to test for.
    for (std::size_t i = 0; i < kSpecies.size(); ++i)
        if (kSpecies[i].id == speciesId) return static_cast<int>(i);
    return -1;
}

void Draw(Painter& painter, std::size_t index, bool shiny) {
    // An index past the end draws nothing. That includes the -1 of IndexOf, which becomes a huge
    // number as std::size_t.
    if (index >= kSpecies.size()) return;
    // The smaller side sets the scale, so a picture that is not square still shows the whole
    // figure undistorted.
    const Fig f{painter, shiny, static_cast<float>(std::min(painter.width(), painter.height()))};
    if (shiny) {  // a golden halo behind the figure
        // Three faint discs on one centre: the middle is covered by all three and the outer ring
        // by one, so the glow fades outwards.
        for (float r : {0.48f, 0.41f, 0.34f}) f.C(0.5f, 0.52f, r, WithAlpha(Hex("#FFD23F"), 0.16f));
    }
    // Stays outside the palette, which would turn black into violet.
    f.E(0.5f, 0.89f, 0.36f, 0.045f, WithAlpha(Hex("#000000"), 0.18f));  // shadow on the ground
    kSpecies[index].draw(f);
    if (shiny) {  // glints around the figure
        const struct { float x, y, r; } glints[] = {{0.13f, 0.15f, 0.1f}, {0.88f, 0.12f, 0.075f}, {0.9f, 0.78f, 0.06f}, {0.1f, 0.72f, 0.055f}};
        for (const auto& g : glints) {
            // An amber sparkle 1.3 times as large goes under the pale one and remains visible as
            // its rim.
            f.p.Sparkle(g.x * f.s, g.y * f.s, g.r * f.s * 1.3f, WithAlpha(Hex("#FFB300"), 0.9f));
            f.p.Sparkle(g.x * f.s, g.y * f.s, g.r * f.s, Hex("#FFFBE0"));
        }
    }
}

}  // namespace BugFigures
