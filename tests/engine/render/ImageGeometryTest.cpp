// Geometry of picture elements: fills and nine-slices, checked by covered area, extents and UVs.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/ImageGeometry.h"

using namespace engine;

namespace {

// Builds an opaque white bitmap and a sprite that shows the given region of it. The region and
// border are in bitmap pixels, and the default border of zeros means no slicing.
SpriteRef MakeSprite(int bw, int bh, Rect region, Vec4 border = {}) {
    auto bmp = std::make_shared<Bitmap>();
    bmp->width = bw;
    bmp->height = bh;
    bmp->rgba.assign(static_cast<std::size_t>(bw) * bh * 4, 255);
    auto s = std::make_shared<Sprite>();
    s->bitmap = bmp;
    s->rect = region;
    s->border = border;
    return s;
}

// Overlapping quads count twice, so a total equal to the expected area, together with the right
// bounds, speaks for pieces that neither overlap nor leave gaps.
float TotalArea(const DrawList& l) {
    float a = 0;
    for (const DrawQuad& q : l.quads()) a += ImageGeometry::QuadArea(q);
    return a;
}

Rect Bounds(const DrawList& l) {
    // The limits start inside out so that the first corner replaces them all. An empty list
    // therefore comes back with a negative size.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const DrawQuad& q : l.quads()) {
        for (const Vec2& p : q.pos) {
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

TEST(ImageGeometry, LinearFillsCutFromTheirOrigin) {
    const SpriteRef sprite = MakeSprite(100, 100, {0, 0, 100, 100});
    const Rect rect{0, 0, 200, 100};
    struct Case {
        FillMethod method;
        int origin;
        Rect expected;
        float u0, u1, v0, v1;  // uv span: u left..right, v top..bottom
    };
    // With an amount of 0.25, a horizontal fill of the 200-wide rectangle is 50 wide, starting at
    // x 0 or at 150. V runs downwards in the bitmap while y runs upwards, so the bottom quarter
    // samples v 0.75 to 1.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, {0, 0, 50, 100}, 0, 0.25f, 0, 1},
        {FillMethod::Horizontal, 1, {150, 0, 50, 100}, 0.75f, 1, 0, 1},
        {FillMethod::Vertical, 0, {0, 0, 200, 25}, 0, 1, 0.75f, 1},
        {FillMethod::Vertical, 1, {0, 75, 200, 25}, 0, 1, 0, 0.25f},
    };
    for (const Case& c : cases) {
        DrawList list;
        ImageGeometry::AppendFilled(list, {}, rect, sprite, Color(), {c.method, c.origin, true, 0.25f});
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(Bounds(list), c.expected) << static_cast<int>(c.method) << c.origin;
        const DrawQuad& q = list.quads()[0];
        EXPECT_FLOAT_EQ(q.uv[0].x, c.u0);  // bottom-left corner
        EXPECT_FLOAT_EQ(q.uv[2].x, c.u1);  // top-right corner
        EXPECT_FLOAT_EQ(q.uv[2].y, c.v0);
        EXPECT_FLOAT_EQ(q.uv[0].y, c.v1);
    }
    DrawList empty;
    // A fill of zero must append nothing, not a quad without area.
    ImageGeometry::AppendFilled(empty, {}, rect, sprite, Color(), {FillMethod::Horizontal, 0, true, 0});
    EXPECT_TRUE(empty.empty());
}

TEST(ImageGeometry, RadialFillCoversTheSweptSector) {
    const SpriteRef sprite = MakeSprite(64, 64, {0, 0, 64, 64});
    const Rect square{0, 0, 100, 100};
    struct Case {
        int origin;
        bool clockwise;
        float amount;
        float areaFraction;
        Rect bounds;
    };
    // Each sweep ends on a multiple of an eighth of a turn, where a square's covered area is the
    // same fraction as the angle. At other angles the two fractions differ, so new rows need an
    // area of their own.
    const Case cases[] = {
        {2, true, 0.25f, 0.25f, {50, 50, 50, 50}},   // from the top, clockwise: top-right quarter
        {2, false, 0.25f, 0.25f, {0, 50, 50, 50}},   // anticlockwise: top-left quarter
        {0, true, 0.5f, 0.5f, {0, 0, 50, 100}},      // from the bottom, clockwise: the left half
        {1, false, 0.5f, 0.5f, {0, 50, 100, 50}},    // from the right, anticlockwise: the top half
        {2, true, 0.125f, 0.125f, {50, 50, 50, 50}}, // to the top-right corner: an eighth
        {3, true, 0.75f, 0.75f, {0, 0, 100, 100}},
        {2, true, 1.0f, 1.0f, {0, 0, 100, 100}},
    };
    for (const Case& c : cases) {
        DrawList list;
        ImageGeometry::AppendFilled(list, {}, square, sprite, Color(), {FillMethod::Radial360, c.origin, c.clockwise, c.amount});
        // The square holds 100 x 100 = 10000 units, so an eighth should cover 1250, give or take
        // 1.
        EXPECT_NEAR(TotalArea(list), c.areaFraction * 10000, 1.0f)
            << "origin " << c.origin << " amount " << c.amount << " cw " << c.clockwise;
        const Rect b = Bounds(list);
        EXPECT_NEAR(b.x, c.bounds.x, 1e-3f);
        EXPECT_NEAR(b.y, c.bounds.y, 1e-3f);
        EXPECT_NEAR(b.width, c.bounds.width, 1e-3f);
        EXPECT_NEAR(b.height, c.bounds.height, 1e-3f);
    }
    // A sector's UVs follow the rectangle: the centre samples the sprite's centre.
    DrawList list;
    ImageGeometry::AppendFilled(list, {}, square, sprite, Color(), {FillMethod::Radial360, 2, true, 0.3f});
    ASSERT_FALSE(list.empty());
    // Corner 0 of the first piece is the point the sector turns around, the middle of the square.
    EXPECT_FLOAT_EQ(list.quads()[0].uv[0].x, 0.5f);
    EXPECT_FLOAT_EQ(list.quads()[0].uv[0].y, 0.5f);
}

TEST(ImageGeometry, RadialFillOnAWideRectStaysInside) {
    DrawList list;
    const Rect wide{10, 20, 300, 60};
    // A null sprite still yields geometry, so a plain coloured element can be filled as well.
    ImageGeometry::AppendFilled(list, {}, wide, nullptr, Color(), {FillMethod::Radial360, 2, true, 0.6f});
    const Rect b = Bounds(list);
    EXPECT_GE(b.x, 10 - 1e-3f);
    EXPECT_LE(b.x + b.width, 310 + 1e-3f);
    EXPECT_GE(b.y, 20 - 1e-3f);
    EXPECT_LE(b.y + b.height, 80 + 1e-3f);
    // The rectangle's area is 18000, so a fill of 0.6 must land between 9000 and 13500. The bounds
    // are loose because angle and area do not match on a wide shape.
    EXPECT_GT(TotalArea(list), 0.5f * 300 * 60);  // past half way round
    EXPECT_LT(TotalArea(list), 0.75f * 300 * 60);
}

TEST(ImageGeometry, NineSliceKeepsCornersAndStretchesTheRest) {
    // A 30x30 region at (10, 10) of a 64x64 bitmap, 10-pixel borders.
    const SpriteRef sprite = MakeSprite(64, 64, {10, 10, 30, 30}, {10, 10, 10, 10});
    DrawList list;
    // Borders of 10 split the 100 x 60 target into columns of 10, 80 and 10 and rows of 10, 40 and
    // 10.
    ImageGeometry::AppendSliced(list, {}, {0, 0, 100, 60}, sprite, Color());
    ASSERT_EQ(list.size(), 9u);
    const DrawQuad& bottomLeft = list.quads()[0];
    EXPECT_EQ(bottomLeft.pos[0], (Vec2{0, 0}));
    EXPECT_EQ(bottomLeft.pos[2], (Vec2{10, 10}));
    // Its UVs are the region's bottom-left third: x 10..20, y 30..40 of the bitmap.
    EXPECT_FLOAT_EQ(bottomLeft.uv[0].x, 10 / 64.0f);
    // The lower corner has the larger v: the region spans rows 10 to 40 counted from the top of
    // the bitmap, so its bottom edge is at 40.
    EXPECT_FLOAT_EQ(bottomLeft.uv[0].y, 40 / 64.0f);
    EXPECT_FLOAT_EQ(bottomLeft.uv[2].x, 20 / 64.0f);
    EXPECT_FLOAT_EQ(bottomLeft.uv[2].y, 30 / 64.0f);
    // Index 4 is the middle of the nine pieces, the one that stretches both ways.
    const DrawQuad& centre = list.quads()[4];
    EXPECT_EQ(centre.pos[0], (Vec2{10, 10}));
    EXPECT_EQ(centre.pos[2], (Vec2{90, 50}));
    EXPECT_FLOAT_EQ(TotalArea(list), 6000);

    DrawList hollow;
    // The final false leaves out the centre piece, which takes nine quads down to eight.
    ImageGeometry::AppendSliced(hollow, {}, {0, 0, 100, 60}, sprite, Color(), 1, false);
    EXPECT_EQ(hollow.size(), 8u);

    // Borders wider than the rectangle shrink so the corners meet; nothing is left between them.
    DrawList tiny;
    // Two borders of 10 do not fit into 10 units, so each shrinks to 5. The middle row and column
    // then have no size and are skipped, leaving four corners of 5 x 5.
    ImageGeometry::AppendSliced(tiny, {}, {0, 0, 10, 10}, sprite, Color());
    EXPECT_EQ(tiny.size(), 4u);
    EXPECT_FLOAT_EQ(TotalArea(tiny), 100);

    // Without borders a sliced picture is a simple one.
    DrawList plain;
    ImageGeometry::AppendSliced(plain, {}, {0, 0, 10, 10}, MakeSprite(8, 8, {0, 0, 8, 8}), Color());
    EXPECT_EQ(plain.size(), 1u);
}

TEST(ImageGeometry, TheElementTransformMapsEveryCorner) {
    Affine2D m;  // rotated a quarter turn and doubled
    m.a = 0;
    m.b = 2;
    m.c = -2;
    m.d = 0;
    m.tx = 100;
    m.ty = 200;
    DrawList list;
    ImageGeometry::AppendSimple(list, m, {0, 0, 10, 5}, nullptr, Color(1, 0, 0, 0.5f));
    ASSERT_EQ(list.size(), 1u);
    // Corner 1 is bottom-right, (10, 0): x = 0*10 - 2*0 + 100 = 100 and y = 2*10 + 0*0 + 200 =
    // 220.
    EXPECT_EQ(list.quads()[0].pos[1], (Vec2{100, 220}));
    // Corner 3 is top-left, (0, 5): x = -2*5 + 100 = 90 and y stays 200. Corners run anticlockwise
    // from bottom-left.
    EXPECT_EQ(list.quads()[0].pos[3], (Vec2{90, 200}));
    EXPECT_FLOAT_EQ(list.quads()[0].color.a, 0.5f);
}

TEST(ImageGeometry, LetterboxKeepsTheCanvasShape) {
    // Too wide for 16:9: the height is kept, the width becomes 1080 * 16 / 9 = 1920, and the 640
    // left over make two bars of 320.
    const Viewport wide = LetterboxViewport(2560, 1080);
    EXPECT_EQ(wide.height, 1080);
    EXPECT_EQ(wide.width, 1920);
    EXPECT_EQ(wide.x, 320);
    // Too tall: the width is kept, the height becomes 960 * 9 / 16 = 540, and bars of 270 go above
    // and below.
    const Viewport tall = LetterboxViewport(960, 1080);
    EXPECT_EQ(tall.width, 960);
    EXPECT_EQ(tall.height, 540);
    EXPECT_EQ(tall.y, 270);
    // A window without any size must give an empty viewport.
    EXPECT_EQ(LetterboxViewport(0, 0).width, 0);
}
