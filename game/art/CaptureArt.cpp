/*
 * Paints the pictures of the bug-catching scene from plain shapes and gathers them in one atlas.
 * The constructor gives the atlas a name, a size and a paint routine per picture, then closes the
 * list with Finish. Get builds one shared instance from the packed atlas, and when Finish refuses
 * it the object is replaced by a freshly painted one. Landscapes and search spots are matched to
 * destinations by name and stored by position in Destinations::kAll, which is how Backdrop and
 * Spot find them. Inside a paint routine later shapes cover earlier ones, so the order of calls is
 * the depth order, back to front.
 */
#include "game/art/CaptureArt.h"

#include "game/economy/Destinations.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "game/art/BugFigures.h"
#include "game/art/Painter.h"
#include "game/uikit/UIStyle.h"

namespace {

using engine::Color;

Color Hex(const char* hex) { return Color::FromHex(hex); }
Color WithAlpha(Color c, float a) {
    c.a = a;
    return c;
}
Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

// A sky fading from `top` to `bottom` down to row `toY`.
void Sky(Painter& p, Color top, Color bottom, float toY) {
    const int bands = 24;
    for (int i = 0; i < bands; ++i) {
        // The extra pixel at the bottom tucks each band under the next, so fractional edges leave
        // no seam. With toY = 216 the bands are 9 high: the first covers 0 to 10, the last 207 to
        // 217, one row past toY.
        const float y0 = toY * static_cast<float>(i) / bands, y1 = toY * static_cast<float>(i + 1) / bands + 1;
        // Dividing by bands - 1 lets the last band reach `bottom` exactly: 23 / 23 = 1.
        p.Rect(0, y0, static_cast<float>(p.width()), y1, Mix(top, bottom, static_cast<float>(i) / (bands - 1)));
    }
}

void Cloud(Painter& p, float x, float y, float s) {
    const Color c = WithAlpha(Hex("#FFFFFF"), 0.85f);
    p.Ellipse(x, y, 34 * s, 14 * s, c);
    p.Circle(x - 14 * s, y - 8 * s, 14 * s, c);
    p.Circle(x + 10 * s, y - 12 * s, 18 * s, c);
}

// `ground` is the row of the trunk's foot and `h` a scale, not the exact height: the crown tops
// out at 0.6 + 0.28 = 0.88 of h, so h = 150 gives a tree 132 high.
void Tree(Painter& p, float x, float ground, float h, Color leaves) {
    p.Rect(x - h * 0.05f, ground - h * 0.45f, x + h * 0.05f, ground, Hex("#6D4C33"));
    p.Circle(x, ground - h * 0.6f, h * 0.28f, leaves);
    p.Circle(x - h * 0.18f, ground - h * 0.48f, h * 0.2f, Color::Lerp(leaves, Hex("#000000"), 0.1f));
    p.Circle(x + h * 0.2f, ground - h * 0.5f, h * 0.2f, Color::Lerp(leaves, Hex("#FFFFFF"), 0.08f));
}

void Pine(Painter& p, float x, float ground, float h, Color leaves) {
    p.Rect(x - h * 0.04f, ground - h * 0.2f, x + h * 0.04f, ground, Hex("#5A3E2B"));
    // Three tiers from the bottom up, narrower and a little lighter each time. Their bases lie at
    // 0.12, 0.34 and 0.56 of h and their tops at 0.45, 0.70 and 0.95, so each tier starts below
    // the tip of the one beneath and no sky shows between them.
    for (int k = 0; k < 3; ++k) {
        const float top = ground - h * (0.45f + 0.25f * static_cast<float>(k));
        const float base = ground - h * (0.12f + 0.22f * static_cast<float>(k));
        const float w = h * (0.34f - 0.08f * static_cast<float>(k));
        p.Triangle({x - w, base}, {x + w, base}, {x, top}, Color::Lerp(leaves, Hex("#FFFFFF"), 0.06f * k));
    }
}

// The stem leans right by 0.08 of its height. The head is centred at 0.85 of the height and
// reaches 0.12 either way, up to 0.97, so the stem's tip still shows above it.
void Reed(Painter& p, float x, float ground, float h) {
    p.Line(x, ground, x + h * 0.08f, ground - h, 2.5f, Hex("#6E8B3D"));
    p.Ellipse(x + h * 0.08f, ground - h * 0.85f, 3.5f, h * 0.12f, Hex("#7B4A2A"));
}

void DrawFarm(Painter& p) {
    const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    Sky(p, Hex("#8CC8EE"), Hex("#DDF1FA"), h * 0.6f);
    p.Circle(w * 0.4f, h * 0.2f, 30, Hex("#FFE48A"));
    Cloud(p, w * 0.2f, h * 0.16f, 1.1f);
    Cloud(p, w * 0.62f, h * 0.12f, 0.8f);
    // The two hills also close a gap: the sky ends near 0.6h and the field starts at 0.62h. At
    // that row the first hill spans about -0.2w to 0.7w and the second 0.4w to 1.2w, which
    // together cover the full width.
    p.Ellipse(w * 0.25f, h * 0.62f, w * 0.45f, h * 0.2f, Hex("#9CCB6E"));
    p.Ellipse(w * 0.8f, h * 0.64f, w * 0.4f, h * 0.18f, Hex("#8DBF5F"));
    // The barn on the far hill, at the right edge: the bug stands clear of it, before the sky.
    p.Rect(w * 0.87f, h * 0.36f, w * 0.99f, h * 0.52f, Hex("#C0483A"));
    p.Triangle({w * 0.85f, h * 0.37f}, {w * 1.01f, h * 0.37f}, {w * 0.93f, h * 0.26f}, Hex("#8E2F26"));
    p.Rect(w * 0.91f, h * 0.43f, w * 0.95f, h * 0.52f, Hex("#F3E6C8"));
    p.Line(w * 0.91f, h * 0.43f, w * 0.95f, h * 0.52f, 1.5f, Hex("#A77B52"));
    p.Line(w * 0.95f, h * 0.43f, w * 0.91f, h * 0.52f, 1.5f, Hex("#A77B52"));
    // Painted after the hills, so it cuts off their lower halves and leaves only the crests.
    p.Rect(0, h * 0.62f, w, h, Hex("#7DB450"));
    // A field of wheat rows and a fence.
    for (int i = 0; i < 7; ++i) {
        // The rows run from 0.7h to 0.97h. At a height of 360 the last one covers about 349 to
        // 354, still inside the picture.
        const float y = h * (0.7f + 0.045f * static_cast<float>(i));
        p.Rect(0, y, w, y + 5, WithAlpha(Hex("#E5C55A"), 0.55f));
    }
    for (int i = 0; i < 14; ++i) {
        // At a width of 640 the posts stand about 47 pixels apart, from 12 to 628, so the last
        // one, 5 wide, stays inside the right edge.
        const float x = 12 + static_cast<float>(i) * w / 13.5f;
        p.Rect(x, h * 0.58f, x + 5, h * 0.68f, Hex("#A77B52"));
    }
    p.Rect(0, h * 0.6f, w, h * 0.615f, Hex("#A77B52"));
    p.Rect(0, h * 0.645f, w, h * 0.66f, Hex("#A77B52"));
}

void DrawLake(Painter& p) {
    const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    Sky(p, Hex("#7FB7E0"), Hex("#E4F2F7"), h * 0.5f);
    Cloud(p, w * 0.7f, h * 0.14f, 1.2f);
    p.Ellipse(w * 0.3f, h * 0.5f, w * 0.4f, h * 0.12f, Hex("#86A9A0"));
    p.Ellipse(w * 0.85f, h * 0.5f, w * 0.3f, h * 0.1f, Hex("#7D9F93"));
    // The bank starts on the centre row of the two far hills and hides their lower halves.
    p.Rect(0, h * 0.5f, w, h, Hex("#8EBF6A"));
    // The lake lies before the bank the player walks on (its shore below the ground line of the
    // catch), reaching from the middle to the right edge.
    p.Ellipse(w * 0.64f, h * 0.84f, w * 0.44f, h * 0.19f, Hex("#4E94C4"));
    // The lighter water is smaller and sits slightly lower, which leaves the darker ellipse
    // showing as a rim.
    p.Ellipse(w * 0.64f, h * 0.85f, w * 0.39f, h * 0.15f, Hex("#63A9D6"));
    p.Ellipse(w * 0.64f, h * 0.66f, w * 0.3f, h * 0.012f, WithAlpha(Hex("#D9C89A"), 0.7f));  // the sandy shore
    for (int i = 0; i < 5; ++i)
        p.Line(w * (0.36f + 0.11f * static_cast<float>(i)), h * (0.78f + 0.03f * (i % 3)),
               w * (0.42f + 0.11f * static_cast<float>(i)), h * (0.78f + 0.03f * (i % 3)), 2, WithAlpha(Hex("#FFFFFF"), 0.6f));
    for (float x : {0.48f, 0.7f, 0.86f}) p.Circle(w * x, h * 0.9f, 10, Hex("#5FA35A"));
    // The remainder of i varies the heights in a fixed cycle, here 60, 74, 88, so the picture
    // comes out the same on every run.
    for (int i = 0; i < 9; ++i) Reed(p, w * 0.02f + static_cast<float>(i) * 9, h * 0.82f, 60 + static_cast<float>(i % 3) * 14);
    for (int i = 0; i < 9; ++i) Reed(p, w * 0.9f + static_cast<float>(i) * 7, h * 0.86f, 50 + static_cast<float>(i % 4) * 12);
}

void DrawForest(Painter& p) {
    const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    Sky(p, Hex("#A9D3C2"), Hex("#E2F0DA"), h * 0.55f);
    // Dividing by 11 puts the first and last of the 12 pines on the picture's two edges. The
    // product and remainder scatter the heights without a random source: 150, 187, 174, 161 and so
    // on, below 200.
    for (int i = 0; i < 12; ++i)
        Pine(p, static_cast<float>(i) * w / 11, h * 0.6f, 150 + static_cast<float>((i * 37) % 50), Hex("#5E9D6A"));
    p.Rect(0, std::floor(h * 0.525f), w, h, Hex("#6E9D4E"));  // on a whole row, over the pines' feet
    // The near trees share the pines' ground row but come after the meadow strip, so their trunks
    // stand in front of it.
    for (int i = 0; i < 7; ++i)
        Tree(p, w * 0.07f + static_cast<float>(i) * w / 6.5f, h * 0.6f, 150 + static_cast<float>((i * 53) % 40),
             Hex(i % 2 ? "#3F7F46" : "#4C8F4F"));
    // The forest floor from the near trees' feet down: the ground the player walks on.
    p.Rect(0, h * 0.6f, w, h, Hex("#5E8A3F"));
    // The tufts' columns are scattered on a 640-wide grid and then scaled to the real width: i = 7
    // gives 679 % 640 = 39. Their rows cycle through nine steps from 0.66h to 0.9h.
    for (int i = 0; i < 20; ++i)
        p.Ellipse(static_cast<float>((i * 97) % 640) * w / 640, h * (0.66f + 0.03f * (i % 9)), 12, 4,
                  WithAlpha(Hex("#3E6B2C"), 0.6f));
    // Sun rays through the trees.
    for (int i = 0; i < 3; ++i)
        p.Triangle({w * (0.3f + 0.2f * static_cast<float>(i)), 0}, {w * (0.34f + 0.2f * static_cast<float>(i)), 0},
                   {w * (0.2f + 0.2f * static_cast<float>(i)), h * 0.75f}, WithAlpha(Hex("#FFF6C8"), 0.18f));
}

void DrawSwamp(Painter& p) {
    const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    Sky(p, Hex("#8FA393"), Hex("#CFD8B8"), h * 0.55f);
    p.Circle(w * 0.2f, h * 0.15f, 24, WithAlpha(Hex("#F4F0C8"), 0.7f));
    p.Rect(0, h * 0.52f, w, h, Hex("#5E7344"));
    // The murky pool lies before the mud the player walks on.
    p.Ellipse(w * 0.5f, h * 0.84f, w * 0.5f, h * 0.16f, Hex("#4C6B58"));
    p.Ellipse(w * 0.5f, h * 0.85f, w * 0.44f, h * 0.12f, Hex("#5B7F66"));
    for (int i = 0; i < 8; ++i)
        p.Circle(w * (0.15f + 0.09f * static_cast<float>(i)), h * (0.8f + 0.03f * (i % 3)), 3 + static_cast<float>(i % 3),
                 WithAlpha(Hex("#C9DDB8"), 0.6f));
    // Dead trees with hanging moss.
    for (float x : {0.08f, 0.3f, 0.78f, 0.93f}) {
        // The trunk and boughs are offset from bx in pixels sideways but placed by fractions of h
        // vertically. The moss strands hang at bx + 8, + 20 and + 32, within the right bough's
        // span of 4 to 38.
        const float bx = w * x;
        p.Line(bx, h * 0.66f, bx + 6, h * 0.2f, 9, Hex("#4B3D30"));
        p.Line(bx + 4, h * 0.36f, bx + 38, h * 0.26f, 4, Hex("#4B3D30"));
        p.Line(bx + 3, h * 0.44f, bx - 30, h * 0.34f, 4, Hex("#4B3D30"));
        for (int k = 0; k < 3; ++k)
            p.Line(bx + 12.0f * static_cast<float>(k) + 8, h * 0.28f, bx + 12.0f * static_cast<float>(k) + 8, h * 0.38f, 2,
                   WithAlpha(Hex("#8FA86A"), 0.8f));
    }
    for (int i = 0; i < 6; ++i) Reed(p, w * 0.6f + static_cast<float>(i) * 8, h * 0.9f, 44 + static_cast<float>(i % 3) * 10);
}

// The terrarium's inside, 597x300: a bright tank of air above a bank of soil with its layers,
// pebbles and grass tufts, a pond with lily pads on the right, a flat stump for the sparring
// corner on the left, a twig for the fliers and the glass's glints.
void DrawTerrarium(Painter& p) {
    // Only the full-width layers follow w and h. The pond, stump, reeds and twig use fixed pixels,
    // so a new size for this picture means moving them by hand.
    const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    const float ground = 148;
    // The sky runs 4 rows past the ground line, so the soil painted next overlaps it.
    Sky(p, Hex("#DCEFE4"), Hex("#BFE0CC"), ground + 4);
    // A far row of leaves against the back glass.
    for (int i = 0; i < 14; ++i) {
        // The clumps are about 46 pixels apart and 52 wide, so neighbours overlap into a closed
        // row, with the first and last centred on the side edges.
        const float x = static_cast<float>(i) * w / 13;
        p.Ellipse(x, ground - 6, 26, 18 + static_cast<float>((i * 7) % 9), Hex(i % 2 ? "#9FCB8E" : "#A9D39A"));
    }
    // The soil: grass on top, then two layers of earth.
    p.Rect(0, ground, w, h, Hex("#7DB450"));
    // Each layer is painted down to the bottom over the one before, so only its top strip stays
    // visible: grass from 148, light earth from 158, dark earth from 218.
    p.Rect(0, ground + 10, w, h, Hex("#8B6A48"));
    p.Rect(0, ground + 70, w, h, Hex("#74563A"));
    for (int i = 0; i < 40; ++i) {  // pebbles in the earth
        // The remainders keep the pebbles' centres between rows 166 and 285, below the grass.
        // Those that fall under the pond or the stump are painted over later.
        const float x = static_cast<float>((i * 137) % 597), y = ground + 18 + static_cast<float>((i * 53) % 120);
        p.Ellipse(x, y, 4 + static_cast<float>(i % 3), 2.5f + static_cast<float>(i % 2), Hex(i % 3 ? "#A08466" : "#6A5038"));
    }
    p.Ellipse(w / 2, ground + 6, w * 0.55f, 12, Hex("#86BD58"));  // the grassy bank
    // The pond, sunk into the bank.
    p.Ellipse(485, 233, 108, 58, Hex("#4E94C4"));
    // The inner water is centred 3 rows lower than the outer, so the rim is 11 pixels deep at the
    // far side and 5 at the near side, which makes the pond look sunken.
    p.Ellipse(485, 236, 98, 50, Hex("#63A9D6"));
    for (int k = 0; k < 3; ++k)
        p.Line(440 + 30.0f * k, 220 + 12.0f * (k % 2), 462 + 30.0f * k, 220 + 12.0f * (k % 2), 1.5f, WithAlpha(Hex("#FFFFFF"), 0.6f));
    for (const auto& [x, y] : {std::pair{420.0f, 255.0f}, {548.0f, 212.0f}, {520.0f, 262.0f}}) {
        p.Ellipse(x, y, 12, 6, Hex("#5FA35A"));
        // A wedge in the colour of the inner water cuts the notch out of the lily pad. It must
        // match that colour, and the pads must lie wholly on the inner ellipse, or the wedge
        // shows.
        p.Triangle({x, y}, {x + 10, y - 4}, {x + 10, y + 3}, Hex("#63A9D6"));
    }
    // The flower sits on the second pad, at 548, 212, and comes after the loop so that the notch
    // does not cut into it.
    p.Circle(548, 209, 3.5f, Hex("#F2B6C8"));
    for (int i = 0; i < 5; ++i) Reed(p, 384 + static_cast<float>(i) * 4, 200, 34 + static_cast<float>(i % 3) * 8);
    // The sparring stump: a flat cut log, its rings on top.
    p.RoundRect(22, 214, 174, 282, 10, Hex("#8A5E3C"));
    // The largest ring goes first, or it would bury the others. Its half-width of 76 around x = 98
    // gives 22 to 174, the same width as the log's body.
    for (int k = 0; k < 4; ++k)  // its rings, light and dark by turns
        p.Ellipse(98, 214, 76 - 18.0f * k, 22 - 5.2f * k, Hex(k % 2 ? "#B88B5D" : "#C89B6D"));
    // Grass tufts over the bank.
    for (int i = 0; i < 12; ++i) {
        // The tufts stand at x from 200 to 369 and their blades lean 4 pixels either way, which
        // keeps them between the stump's edge at 174 and the pond's at 377.
        const float x = 200 + static_cast<float>((i * 71) % 170), y = ground + 30 + static_cast<float>((i * 37) % 110);
        for (int k = -1; k <= 1; ++k) p.Line(x, y, x + 4.0f * k, y - 10, 1.6f, Hex("#5E9A3C"));
    }
    // The fliers' twig across the top, with two leaves.
    p.Line(20, 34, 250, 58, 4, Hex("#8A6A4A"));
    p.Line(150, 48, 190, 28, 2.5f, Hex("#8A6A4A"));
    p.Ellipse(196, 26, 10, 5, -0.4f, Hex("#6FA35A"));
    p.Ellipse(90, 44, 10, 5, 0.5f, Hex("#6FA35A"));
    // The glass: two soft glints.
    p.Triangle({w - 90, 0}, {w - 70, 0}, {w - 130, h}, WithAlpha(Hex("#FFFFFF"), 0.16f));
    p.Triangle({w - 60, 0}, {w - 52, 0}, {w - 100, h}, WithAlpha(Hex("#FFFFFF"), 0.12f));
}

// Draws a search spot of the kind given in kDestinationPictures, over a shared ground shadow.
// Positions are fractions of the picture's size; any number other than 0, 1 or 2 takes the last
// case, so a new kind needs its own case before it.
void DrawSpot(Painter& p, int destination) {
    const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    p.Ellipse(w / 2, h * 0.9f, w * 0.42f, h * 0.07f, WithAlpha(Hex("#000000"), 0.2f));
    switch (destination) {
        case 0:  // a round bush
            p.Circle(w * 0.32f, h * 0.6f, h * 0.28f, Hex("#4F9A45"));
            p.Circle(w * 0.68f, h * 0.6f, h * 0.28f, Hex("#4A9040"));
            p.Circle(w * 0.5f, h * 0.44f, h * 0.32f, Hex("#5DAE50"));
            for (int k = 0; k < 5; ++k) p.Circle(w * (0.3f + 0.1f * k), h * (0.45f + 0.06f * (k % 2)), 4, Hex("#E35D5D"));
            break;
        case 1:  // a tuft of reeds
            p.Ellipse(w / 2, h * 0.82f, w * 0.38f, h * 0.1f, Hex("#5E8F4E"));
            // The reeds stand from 0.18w to 0.82w. The tallest is 0.8h high from a foot at 0.85h,
            // so its tip stays at 0.05h, inside the picture.
            for (int k = 0; k < 9; ++k) Reed(p, w * 0.18f + static_cast<float>(k) * w * 0.08f, h * 0.85f, h * (0.6f + 0.1f * (k % 3)));
            break;
        case 2:  // a mossy log with mushrooms
            p.RoundRect(w * 0.08f, h * 0.5f, w * 0.92f, h * 0.86f, h * 0.16f, Hex("#8A5E3C"));
            // The log's cut end is centred by width but sized by height, so it depends on the
            // picture's proportions: at 200 by 160 it reaches 172 + 27.2 = 199.2, just within the
            // edge.
            p.Circle(w * 0.86f, h * 0.68f, h * 0.17f, Hex("#C89B6D"));
            p.Ring(w * 0.86f, h * 0.68f, h * 0.1f, 2, Hex("#8A5E3C"));
            p.Ellipse(w * 0.4f, h * 0.5f, w * 0.3f, h * 0.06f, Hex("#6FA35A"));
            p.Rect(w * 0.22f, h * 0.34f, w * 0.26f, h * 0.5f, Hex("#F3E6C8"));
            p.Ellipse(w * 0.24f, h * 0.34f, w * 0.08f, h * 0.07f, Hex("#D8433A"));
            break;
        default:  // a mound of mud with a lily
            p.Ellipse(w / 2, h * 0.72f, w * 0.42f, h * 0.2f, Hex("#5B4A37"));
            p.Ellipse(w / 2, h * 0.66f, w * 0.34f, h * 0.13f, Hex("#6E5B45"));
            p.Ellipse(w * 0.36f, h * 0.56f, w * 0.16f, h * 0.06f, Hex("#5E9A52"));
            p.Circle(w * 0.66f, h * 0.5f, h * 0.08f, Hex("#F2B6C8"));
            p.Circle(w * 0.66f, h * 0.5f, h * 0.03f, Hex("#F6D55C"));
            break;
    }
}

// Each destination's landscape and search spot, found by the destination's name in the list
// (game/economy/DestinationList.h).
struct DestinationPictures {
    // Compared with DestinationInfo's name, so the spelling and the case must be the same in both
    // places.
    std::string_view name;
    void (*landscape)(Painter&);
    int spot;  // DrawSpot's kind
};
// The first row doubles as the fallback for destinations without a row, so changing the order
// changes what those show.
constexpr DestinationPictures kDestinationPictures[] = {
    {"Farm", DrawFarm, 0}, {"Lake", DrawLake, 1}, {"Forest", DrawForest, 2}, {"Swamp", DrawSwamp, 3}};

// Returns a pointer into the constant table, valid for the whole run, or nullptr when no row has
// exactly this name. Callers must handle the null.
const DestinationPictures* PicturesOf(std::string_view name) {
    for (const DestinationPictures& p : kDestinationPictures)
        if (p.name == name) return &p;
    return nullptr;
}

}  // namespace

// False both for a destination that Find does not know and for one without a row in the table.
// Such a destination still gets a picture from Backdrop and Spot, so this is the way to tell its
// own pictures from borrowed ones.
bool CaptureArt::HasPictures(EDestinationName destination) {
    const DestinationInfo* d = Destinations::Find(destination);
    return d && PicturesOf(d->name);
}

// The static local is built on the first call and shared afterwards, so that first call bears the
// cost of loading, or of painting everything if the pack does not fit.
const CaptureArt& CaptureArt::Get() {
    static const CaptureArt art(ArtAtlas::Source::Pack);
    return art;
}

// Paints a complete temporary set rather than using Get, so the result comes from the current
// paint routines and not from an existing pack. The string is returned by value and outlives the
// temporary.
std::string CaptureArt::PackedFile() { return CaptureArt(ArtAtlas::Source::Paint)._art.PackedFile(); }

engine::SpriteRef CaptureArt::Backdrop(EDestinationName destination) const {
    // The index must follow the order of Destinations::kAll, in which the constructor fills the
    // slots. A negative index, for an unknown destination, falls back to slot 0.
    const int index = Destinations::Index(destination);
    return backdrops[static_cast<std::size_t>(index >= 0 ? index : 0)];
}

engine::SpriteRef CaptureArt::Spot(EDestinationName destination) const {
    // The same fallback as in Backdrop, so an unknown destination gets a landscape and a spot that
    // belong together.
    const int index = Destinations::Index(destination);
    return spots[static_cast<std::size_t>(index >= 0 ? index : 0)];
}

// Members are initialised in the order of their declaration, so _art has to be declared before
// _atlas, which takes its bitmap. Adding, removing or resizing a picture below changes the layout
// that an existing pack is checked against in Finish.
CaptureArt::CaptureArt(ArtAtlas::Source source)
    : _art("capture", kAtlasWidth, kAtlasHeight, source), _atlas(_art.bitmap()) {

    // Landscapes at a third of the design canvas; drawn over the whole screen.
    // A destination without pictures of its own shows the first one's (the destination test
    // names it).
    const auto pictures = [](const DestinationInfo& d) {
        const DestinationPictures* own = PicturesOf(d.name);
        // The fallback is the first row of the picture table, which need not be the first
        // destination in kAll.
        return own ? *own : kDestinationPictures[0];
    };
    for (std::size_t i = 0; i < Destinations::kCount; ++i) {
        const DestinationInfo& d = Destinations::kAll[i];
        backdrops[i] = _art.Add("Capture" + std::string(d.name), 640, 360, {}, pictures(d).landscape);
    }
    for (std::size_t i = 0; i < Destinations::kCount; ++i) {
        const DestinationInfo& d = Destinations::kAll[i];
        const int kind = pictures(d).spot;
        // `kind` is captured by value, so the paint routine does not depend on the loop's
        // variables.
        spots[i] = _art.Add("Spot" + std::string(d.name), 200, 160, {}, [kind](Painter& p) { DrawSpot(p, kind); });
    }

    // The four insets equal the outline's corner radius of 20, so the rounded corners lie wholly
    // within them and 8 pixels remain between; change them together. The inner shape is inset by 4
    // with radius 16, which keeps the border equally thick around the corners.
    barTrack = _art.Add("CatchBarTrack", 48, 48, {20, 20, 20, 20}, [](Painter& p) {
        p.RoundRect(0, 0, 48, 48, 20, UIStyle::Bark);
        p.RoundRect(4, 4, 44, 44, 16, Hex("#FFF8E7"));
    });
    zone = _art.Add("CatchZone", 32, 32, {10, 10, 10, 10}, [](Painter& p) { p.RoundRect(0, 0, 32, 32, 10, Hex("#FFFFFF")); });
    patternCatch = _art.Add("CatchZonePatternCatch", 32, 32, {}, [](Painter& p) {
        // Each stroke rises from the bottom at k to the top at k + 32. The negative starts fill
        // the upper left half, which would otherwise stay empty, and the step of 8 divides 32, so
        // the stripes line up between tiles laid side by side.
        for (int k = -32; k < 32; k += 8) p.Line(static_cast<float>(k), 32, static_cast<float>(k) + 32, 0, 3, Hex("#1E6B2E"));
    });
    patternApproach = _art.Add("CatchZonePatternApproach", 32, 32, {}, [](Painter& p) {
        // The dots sit at 4, 12, 20 and 28, half a step from each edge, so the spacing of 8
        // carries on across neighbouring tiles.
        for (int y = 4; y < 32; y += 8)
            for (int x = 4; x < 32; x += 8) p.Circle(static_cast<float>(x), static_cast<float>(y), 2.2f, Hex("#1F4F8F"));
    });
    barCursor = _art.Add("CatchBarCursor", 40, 120, {}, [](Painter& p) {
        p.Triangle({4, 0}, {36, 0}, {20, 22}, Hex("#3A2E25"));
        // The shaft runs from 16 to 104 and so overlaps both arrow tips, at 22 and 98, leaving no
        // gap where they join.
        p.RoundRect(15, 16, 25, 104, 5, Hex("#3A2E25"));
        p.Triangle({4, 120}, {36, 120}, {20, 98}, Hex("#3A2E25"));
    });
    net = _art.Add("CatchNet", 160, 200, {}, [](Painter& p) {
        p.Line(80, 100, 80, 198, 8, Hex("#A77B52"));
        p.Ellipse(80, 56, 62, 52, WithAlpha(Hex("#FFFFFF"), 0.35f));
        for (int k = -3; k <= 3; ++k) {
            p.Line(80 + 17.0f * k, 8, 80 + 17.0f * k, 104, 1.5f, WithAlpha(UIStyle::Bark, 0.6f));
            p.Line(20, 56 + 14.0f * k, 140, 56 + 14.0f * k, 1.5f, WithAlpha(UIStyle::Bark, 0.6f));
        }
        // The ring comes last and reaches down to 56 + 60 = 116, covering the top of the handle,
        // which starts at 100.
        p.Ring(80, 56, 60, 6, Hex("#D8433A"));
    });
    kid = _art.Add("CatchKid", 96, 160, {}, [](Painter& p) {
        p.Ellipse(48, 154, 30, 6, WithAlpha(Hex("#000000"), 0.2f));
        p.RoundRect(30, 110, 44, 154, 6, Hex("#3D5A80"));
        p.RoundRect(52, 110, 66, 154, 6, Hex("#3D5A80"));
        // The body ends at 118 and the legs start at 110, so painting it after them hides their
        // tops.
        p.RoundRect(24, 60, 72, 118, 16, Hex("#F6D55C"));
        p.Circle(48, 38, 24, Hex("#F5D0B0"));
        p.Ellipse(48, 22, 28, 12, Hex("#8A5A2B"));
        p.Ellipse(48, 18, 36, 6, Hex("#E8B44C"));
        p.Circle(40, 40, 3, Hex("#2B2B2B"));
        p.Circle(56, 40, 3, Hex("#2B2B2B"));
    });
    burst = _art.Add("FoundBurst", 128, 128, {}, [](Painter& p) {
        p.Star(64, 64, 62, 26, WithAlpha(Hex("#FFFFFF"), 0.9f));
        p.Circle(64, 64, 24, Hex("#FFFFFF"));
    });
    sparkle = _art.Add("ShinySparkle", 64, 64, {}, [](Painter& p) {
        p.Star(32, 32, 30, 8, Hex("#FFF3A0"));
        p.Circle(32, 32, 6, Hex("#FFFFFF"));
    });
    searchMark = _art.Add("SearchMark", 64, 64, {}, [](Painter& p) {
        p.Circle(28, 28, 20, WithAlpha(Hex("#FFFFFF"), 0.9f));
        p.Ring(28, 28, 20, 6, Hex("#3A2E25"));
        // The handle starts about 19.8 pixels from the lens's centre, on the ring of radius 20, so
        // the two join.
        p.Line(42, 42, 60, 60, 8, Hex("#3A2E25"));
    });
    sizeGauge = _art.Add("SizeGauge", 48, 24, {10, 10, 10, 10}, [](Painter& p) {
        p.RoundRect(0, 0, 48, 24, 10, UIStyle::Bark);
        p.RoundRect(3, 3, 45, 21, 8, Hex("#E6D5B8"));
    });
    arrowLeft = _art.Add("ArrowLeft", 48, 48, {}, [](Painter& p) { p.Triangle({34, 6}, {34, 42}, {10, 24}, Hex("#FFFFFF")); });
    // The mirror image of the left arrow about x = 24: 34 becomes 14 and 10 becomes 38. Change
    // both together.
    arrowRight = _art.Add("ArrowRight", 48, 48, {}, [](Painter& p) { p.Triangle({14, 6}, {14, 42}, {38, 24}, Hex("#FFFFFF")); });
    for (std::size_t i = 0; i < kCurtainSpecies.size(); ++i) {
        const int index = BugFigures::IndexOf(kCurtainSpecies[i]);
        // A species without a figure leaves its slot in curtainBugs unassigned, and the others
        // keep their positions. Without this check, -1 would turn into a huge index in the cast
        // below.
        if (index < 0) continue;
        curtainBugs[i] = _art.Add("CurtainBug_" + std::string(kCurtainSpecies[i]), kCurtainBugSize, kCurtainBugSize, {},
                                  [index](Painter& p) { BugFigures::Draw(p, static_cast<std::size_t>(index), false); });
    }
    // The size must stay 597 by 300, the one DrawTerrarium's fixed coordinates are laid out for.
    terrarium = _art.Add("Terrarium", 597, 300, {}, DrawTerrarium);
    // Must follow the last Add. On failure the whole object is replaced, so the sprites and the
    // atlas come from the same painted set. The nested constructor runs this line too, so Finish
    // has to succeed for the Paint source or the construction would not end.
    if (!_art.Finish()) *this = CaptureArt(ArtAtlas::Source::Paint);  // packed from another layout
}
