#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/render/Occlusion.h"

namespace {

using engine::Bitmap;
using engine::Color;
using engine::DrawList;
using engine::DrawQuad;
using engine::Rect;

std::shared_ptr<Bitmap> Picture(int w, int h, std::uint8_t alpha) {
    auto b = std::make_shared<Bitmap>();
    b->width = w;
    b->height = h;
    b->rgba.assign(static_cast<std::size_t>(w) * h * 4, 255);
    for (std::size_t i = 3; i < b->rgba.size(); i += 4) b->rgba[i] = alpha;
    return b;
}

std::vector<DrawQuad> Cull(const DrawList& list, int* culled = nullptr) {
    engine::OcclusionCuller culler;
    std::vector<DrawQuad> out;
    culler.Cull(list.quads(), out);
    if (culled) *culled = culler.lastCulled();
    return out;
}

const Color kOpaque{1, 1, 1, 1};
const Color kVeil{0, 0, 0, 0.5f};

TEST(OcclusionTest, OnlyOpaqueRectanglesHideWhatLiesWithinThem) {
    const Rect small{500, 300, 200, 100};
    const Rect panel{400, 200, 800, 500};
    struct Case {
        const char* what;
        Color cover;
        std::shared_ptr<Bitmap> picture;
        bool hidden;
    };
    const Case cases[] = {
        {"plain opaque panel", kOpaque, nullptr, true},
        {"translucent panel", kVeil, nullptr, false},
        {"opaque picture", kOpaque, Picture(256, 256, 255), true},
        {"picture with see-through texels", kOpaque, Picture(256, 256, 254), false},
    };
    for (const Case& c : cases) {
        DrawList list;
        list.AddRect(small, kOpaque);
        list.AddRect(panel, c.cover, c.picture);
        const auto out = Cull(list);
        EXPECT_EQ(out.size(), c.hidden ? 1u : 2u) << c.what;
    }

    // Drawn after, a panel hides nothing of what is over it; a quad across its border stays.
    DrawList over;
    over.AddRect(panel, kOpaque);
    over.AddRect(small, kOpaque);
    over.AddRect({1150, 300, 100, 100}, kOpaque);
    EXPECT_EQ(Cull(over).size(), 3u);

    // The texels just inside a picture's border blend with its neighbours: a quad there shows.
    DrawList edge;
    edge.AddRect({400.5f, 300, 50, 50}, kOpaque);
    edge.AddRect(panel, kOpaque, Picture(8, 8, 255));
    EXPECT_EQ(Cull(edge).size(), 2u);
}

TEST(OcclusionTest, ABackgroundUnderAPanelKeepsOnlyTheBandsAround) {
    DrawList list;
    list.AddRect({0, 0, 1920, 1080}, kVeil, Picture(16, 16, 255), {0, 0, 1, 1});
    list.AddRect({100, 100, 1720, 880}, kOpaque);  // plain: a margin of one canvas unit
    int culled = 0;
    const auto out = Cull(list, &culled);
    ASSERT_EQ(out.size(), 5u);  // four bands, then the panel, in draw order
    EXPECT_EQ(culled, 1);
    double area = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const DrawQuad& band = out[i];
        const float w = band.pos[1].x - band.pos[0].x, h = band.pos[2].y - band.pos[1].y;
        area += static_cast<double>(w) * h;
        // Each band samples the part of the picture it covers.
        EXPECT_FLOAT_EQ(band.uv[0].x, band.pos[0].x / 1920.0f);
        EXPECT_FLOAT_EQ(band.uv[1].x, band.pos[1].x / 1920.0f);
        EXPECT_FLOAT_EQ(band.uv[0].y, 1.0f - band.pos[0].y / 1080.0f);
        EXPECT_FLOAT_EQ(band.uv[3].y, 1.0f - band.pos[3].y / 1080.0f);
    }
    EXPECT_DOUBLE_EQ(area, 1920.0 * 1080 - 1718.0 * 878);
    EXPECT_FLOAT_EQ(out[4].pos[0].x, 100);
}

TEST(OcclusionTest, TurnedOrClippedAwayQuadsAreHandledSafely) {
    DrawList list;
    list.AddRect({500, 300, 200, 100}, kOpaque);
    DrawQuad turned;
    turned.pos[0] = {960, 0};
    turned.pos[1] = {1920, 540};
    turned.pos[2] = {960, 1080};
    turned.pos[3] = {0, 540};
    turned.color = kOpaque;
    list.Add(turned);  // covers the small quad, but it is no rectangle: nothing hidden
    EXPECT_EQ(Cull(list).size(), 2u);

    DrawList gone;
    DrawQuad outside;
    outside.pos[0] = {2000, 0};
    outside.pos[1] = {2100, 0};
    outside.pos[2] = {2100, 100};
    outside.pos[3] = {2000, 100};
    gone.Add(outside);  // off the canvas: drawing it changes no pixel
    gone.AddRect({10, 10, 50, 50}, kOpaque);
    gone.quads().back().clipped = true;
    gone.quads().back().clip = {100, 100, 10, 10};  // clipped to nothing
    EXPECT_TRUE(Cull(gone).empty());
}

// A picture whose pixels went to the GPU only (the art atlases in a window) keeps which texels are
// opaque: it hides what is under it as before, and its pixels come back unchanged.
TEST(OcclusionTest, PicturesOnTheGpuOnlyStillHideAndComeBackWhole) {
    auto opaque = Picture(256, 256, 255);
    opaque->rgba[4 * 7 + 3] = 0;  // one see-through texel, in the top row
    const std::vector<std::uint8_t> pixels = opaque->rgba;
    opaque->DropPixels();
    EXPECT_TRUE(opaque->HasPixels()) << "nothing to read them back from: kept";
    int reloads = 0;
    opaque->reload = [&](std::vector<std::uint8_t>& out) {
        ++reloads;
        out = pixels;
        return true;
    };
    opaque->DropPixels();
    EXPECT_FALSE(opaque->HasPixels());
    EXPECT_TRUE(opaque->rgba.capacity() == 0);

    DrawList list;
    list.AddRect({500, 300, 200, 100}, kOpaque);
    list.AddRect({400, 200, 800, 500}, kOpaque, opaque, {0, 0.5f, 1, 0.5f});  // the lower half: opaque
    list.AddRect({500, 300, 200, 100}, kOpaque);
    list.AddRect({400, 200, 800, 500}, kOpaque, opaque, {0, 0, 1, 0.5f});  // the upper half: one hole
    EXPECT_EQ(Cull(list).size(), 3u);  // the first small quad, under the whole lower half, goes

    ASSERT_TRUE(opaque->RestorePixels());
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(opaque->rgba, pixels);
    EXPECT_TRUE(opaque->opaque.empty());
}

// The canvas box of a quad's corners.
Rect BoxOf(const DrawQuad& q) {
    float x0 = q.pos[0].x, x1 = x0, y0 = q.pos[0].y, y1 = y0;
    for (const engine::Vec2& p : q.pos) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

TEST(OcclusionTest, AQuadThatReadsOnlyPlainWhiteTexelsDrawsAsItsColourAlone) {
    auto swatch = Picture(64, 64, 255);
    swatch->plain.push_back({16, 16, 32, 32});
    const Color cream{1, 0.97f, 0.91f, 1};
    struct Case {
        const char* what;
        Rect rect;
        Rect uv;  // in texels
        Color color;
        std::size_t pieces;
        bool plain, opaque;  // the first piece
    };
    const Case cases[] = {
        {"inside the block", {400, 200, 800, 500}, {20, 20, 24, 24}, cream, 1, true, true},
        {"inside, translucent", {400, 200, 800, 500}, {20, 20, 24, 24}, {1, 1, 1, 0.5f}, 1, true, false},
        // Its left column of pixels reads texel 15: that band keeps the picture.
        {"the filter reads one texel past the block", {400, 200, 800, 500}, {16, 20, 24, 24}, cream, 2, false, true},
        {"too small to matter", {400, 200, 20, 20}, {20, 20, 24, 24}, cream, 1, false, false},
    };
    for (const Case& c : cases) {
        DrawList list;
        list.AddRect(c.rect, c.color, swatch, {c.uv.x / 64, c.uv.y / 64, c.uv.width / 64, c.uv.height / 64});
        const auto out = Cull(list);
        ASSERT_EQ(out.size(), c.pieces) << c.what;
        EXPECT_EQ(out[0].texture == nullptr, c.plain) << c.what;
        EXPECT_EQ(out[0].opaque, c.opaque) << c.what;
        EXPECT_TRUE(out[0].color == c.color) << c.what;
        if (c.pieces == 2) {
            EXPECT_EQ(out[1].texture, nullptr) << c.what;
            EXPECT_LE(BoxOf(out[0]).width, 800.0f / 24 * 2) << "the band is a texel or two wide";
        }
    }
}

TEST(OcclusionTest, AQuadOverPartOfAPlainBlockGetsAPlainMiddleAndPicturedBandsThatMatch) {
    // A white picture whose outer ring of 20 texels is green: the middle 60x60 is plain.
    auto picture = Picture(100, 100, 255);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (x < 20 || x >= 80 || y < 20 || y >= 80) picture->rgba[(y * 100 + x) * 4] = 0;
    picture->plain.push_back({20, 20, 60, 60});
    DrawList list;
    list.AddRect({0, 0, 1000, 1000}, kOpaque, picture);
    const DrawQuad whole = list.quads()[0];
    const auto out = Cull(list);
    ASSERT_GT(out.size(), 1u);
    double area = 0;
    int plain = 0;
    for (const DrawQuad& q : out) {
        const Rect box = BoxOf(q);
        area += static_cast<double>(box.width) * box.height;
        EXPECT_TRUE(q.opaque) << "every texel is opaque";
        if (!q.texture) {
            ++plain;
            // Its filter would read texels 21.5 to 78.5 at most: canvas 215 to 785.
            EXPECT_GE(box.x, 215);
            EXPECT_GE(box.y, 215);
            EXPECT_LE(box.x + box.width, 785);
            EXPECT_LE(box.y + box.height, 785);
            EXPECT_GE(box.width * box.height, 0.25f * 1000 * 1000);
            continue;
        }
        // A pictured band samples what the whole quad sampled at each of its corners.
        for (int k = 0; k < 4; ++k) {
            const float u = whole.uv[0].x + (q.pos[k].x - whole.pos[0].x) / 1000 * (whole.uv[1].x - whole.uv[0].x);
            const float v = whole.uv[0].y + (q.pos[k].y - whole.pos[0].y) / 1000 * (whole.uv[3].y - whole.uv[0].y);
            EXPECT_NEAR(q.uv[k].x, u, 1e-6f);
            EXPECT_NEAR(q.uv[k].y, v, 1e-6f);
        }
    }
    EXPECT_EQ(plain, 1);
    EXPECT_NEAR(area, 1000.0 * 1000.0, 1.0) << "the pieces cover the quad once";
}

TEST(OcclusionTest, OnlyQuadsWhoseFilterReadsOpaqueTexelsAloneAreDrawnWithoutBlending) {
    struct Case {
        const char* what;
        int holeX;  // a see-through texel in row 10, or -1
        Color color;
        bool textured, opaque;
    };
    const Case cases[] = {
        {"opaque picture", -1, kOpaque, true, true},
        {"a hole right beside the region", 19, kOpaque, true, false},
        {"a hole two texels away", 18, kOpaque, true, true},
        {"translucent colour", -1, {1, 1, 1, 0.99f}, true, false},
        {"plain opaque colour", -1, kOpaque, false, true},
        {"plain veil", -1, kVeil, false, false},
    };
    for (const Case& c : cases) {
        auto picture = Picture(64, 64, 255);
        if (c.holeX >= 0) picture->rgba[(10 * 64 + c.holeX) * 4 + 3] = 0;
        DrawList list;
        // Texels 20 to 44 across, 4 to 60 down.
        list.AddRect({400, 200, 800, 500}, c.color, c.textured ? picture : nullptr, {20.0f / 64, 4.0f / 64, 24.0f / 64, 56.0f / 64});
        const auto out = Cull(list);
        ASSERT_EQ(out.size(), 1u) << c.what;
        EXPECT_EQ(out[0].opaque, c.opaque) << c.what;
    }
}

}  // namespace
