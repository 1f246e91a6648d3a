// The render pass over real scenes: what it would draw, checked as quads (no window needed).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "../ui/UiTestScene.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderPass.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Tests lay out small UI or world scenes, let Frame() update them, then inspect the quads
// RenderPass::Build emits or the frame count a NullRenderer records after DrawFrame. Expected
// rectangles are in canvas units around a centre of (960, 540), so a centred 200 x 100 box starts
// at (860, 490). Glyph atlas and layout counter are reached through static RenderPass calls, so
// the label test compares the counter against a value taken earlier. Exact glyph checks run only
// when the atlas font has outlines.
SpriteRef SolidSprite(int w, int h, float ppu = 100) {
    auto bmp = std::make_shared<Bitmap>();
    bmp->width = w;
    bmp->height = h;
    bmp->rgba.assign(static_cast<std::size_t>(w) * h * 4, 255);
    auto s = std::make_shared<Sprite>();
    s->bitmap = bmp;
    s->rect = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    s->pixelsPerUnit = ppu;
    return s;
}

// Takes the minimum and maximum over each corner, so the order of corners within a quad does not
// matter. The limits start inverted: an empty list gives x = 1e9 and a negative width, which no
// expected rectangle matches.
Rect BoundsOf(const std::vector<DrawQuad>& quads) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const DrawQuad& q : quads) {
        for (const Vec2& p : q.pos) {
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

class RenderPassTest : public engine::testing::UiTestScene {
protected:
    // Builds from the scene as it stands, without running Frame() first, so tests can change a
    // field and see the effect at once. The quads are returned by value because the list dies
    // here; the clear colour is dropped.
    std::vector<DrawQuad> Draw() {
        DrawList list;
        Color clear;
        RenderPass::Build(list, clear);
        return list.quads();
    }
    // A quad counts as text when it carries the atlas texture, which keeps panels and sprites out.
    // Draw order is preserved, so an index into the result follows the order of the visible
    // characters.
    std::vector<DrawQuad> Glyphs(const std::vector<DrawQuad>& quads) {
        std::vector<DrawQuad> out;
        for (const DrawQuad& q : quads)
            if (q.texture == RenderPass::atlas().texture()) out.push_back(q);
        return out;
    }
};

}  // namespace

TEST_F(RenderPassTest, ImagesAndLabelsInHierarchyOrderWithGroupAlpha) {
    GameObject* panel = Box("Panel", {0, 0}, {200, 100});
    panel->GetComponent<Image>()->color = Color(0, 1, 0, 1);
    GameObject* label = Box("Label", {0, 0}, {200, 100}, &panel->transform(), false);
    auto* text = label->AddComponent<Text>();
    text->fontSize = 30;
    text->alignment = TextAnchor::MiddleCenter;
    text->SetText("Go <color=#FF0000>虫</color>");
    Frame();

    std::vector<DrawQuad> quads = Draw();
    ASSERT_GE(quads.size(), 4u);  // the panel, then "G", "o" and "虫"
    EXPECT_EQ(BoundsOf({quads[0]}), (Rect{860, 490, 200, 100}));
    EXPECT_EQ(quads[0].color, Color(0, 1, 0, 1));
    // The space between "Go" and the tagged character yields no quad, hence three glyphs and the
    // red one at index 2.
    const std::vector<DrawQuad> glyphs = Glyphs(quads);
    if (RenderPass::atlas().font().hasOutlines()) {
        ASSERT_EQ(glyphs.size(), 3u);
        // Centred in the panel, and the tagged character is red.
        const Rect b = BoundsOf(glyphs);
        EXPECT_NEAR(b.x + b.width / 2, 960, 6);
        EXPECT_NEAR(b.y + b.height / 2, 540, 8);
        EXPECT_EQ(glyphs[2].color, Color(1, 0, 0, 1));
        EXPECT_EQ(glyphs[0].color, Color(1, 1, 1, 1));
    }

    // A canvas group halves everything under it; an inactive branch draws nothing.
    panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
    quads = Draw();
    EXPECT_FLOAT_EQ(quads[0].color.a, 0.5f);
    for (const DrawQuad& g : Glyphs(quads)) EXPECT_FLOAT_EQ(g.color.a, 0.5f);
    // The two switches differ: deactivating the label's object leaves just the panel's quad, then
    // disabling the Image component empties the list although the panel's object is still active.
    label->SetActive(false);
    EXPECT_EQ(Draw().size(), 1u);
    panel->GetComponent<Image>()->SetEnabled(false);
    EXPECT_TRUE(Draw().empty());
}

// A colour change recolours the drawn glyphs without laying the label out again; new text does.
TEST_F(RenderPassTest, LabelColourChangesKeepTheLayout) {
    GameObject* label = Box("Label", {0, 0}, {300, 100}, nullptr, false);
    auto* text = label->AddComponent<Text>();
    text->fontSize = 30;
    text->SetText("Go <color=#FF0000>on</color>");
    Frame();
    // The first draw lays the label out, so the count taken next already includes it and any later
    // increase comes from the changes below.
    Draw();
    const std::uint64_t built = RenderPass::layoutsBuilt();
    const TextRun* parsed = text->runs().data();
    text->color = Color(0, 0, 1, 1);
    const std::vector<DrawQuad> glyphs = Glyphs(Draw());
    EXPECT_EQ(RenderPass::layoutsBuilt(), built);
    ASSERT_EQ(text->runs().size(), 2u);
    EXPECT_EQ(text->runs().data(), parsed);  // recoloured in place, not parsed again
    // The untagged run takes the label's new colour, while the run with its own colour tag stays
    // red.
    EXPECT_EQ(text->runs()[0].color, Color(0, 0, 1, 1));
    EXPECT_EQ(text->runs()[1].color, Color(1, 0, 0, 1));
    if (RenderPass::atlas().font().hasOutlines()) {
        // "G", "o", "o" and "n" make four quads, the space none; index 3 is the "n" of the red
        // run.
        ASSERT_EQ(glyphs.size(), 4u);
        EXPECT_EQ(glyphs[0].color, Color(0, 0, 1, 1));
        EXPECT_EQ(glyphs[3].color, Color(1, 0, 0, 1));
    }
    text->SetText("Stop");
    Draw();
    EXPECT_EQ(RenderPass::layoutsBuilt(), built + 1);
    EXPECT_EQ(text->visibleText(), "Stop");
}

TEST_F(RenderPassTest, FilledAndSlicedImagesUseTheirGeometry) {
    GameObject* bar = Box("Bar", {0, 0}, {400, 40});
    auto* image = bar->GetComponent<Image>();
    image->sprite = SolidSprite(16, 16);
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Horizontal;
    image->SetFillAmount(0.25f);
    Frame();
    std::vector<DrawQuad> quads = Draw();
    ASSERT_EQ(quads.size(), 1u);
    // The 400 wide bar spans 760 to 1160; a quarter fill keeps the first 100 units from the left
    // edge at full height.
    EXPECT_EQ(BoundsOf(quads), (Rect{760, 520, 100, 40}));
    EXPECT_EQ(quads[0].texture, image->sprite->bitmap);

    // A fill of zero must emit no quad at all, not one of zero width.
    image->SetFillAmount(0);
    EXPECT_TRUE(Draw().empty());

    // The sprite is copied into an object of its own so that its border can be set before the
    // image takes it.
    auto sliced = std::make_shared<Sprite>(*SolidSprite(30, 30));
    sliced->border = {10, 10, 10, 10};
    image->sprite = sliced;
    image->type = Image::Type::Sliced;
    // Borders of 10 on a 30 pixel sprite leave a 10 pixel middle, so all nine cells of the 3 x 3
    // grid have an area. The fill amount is still 0 here, which shows that it has no effect on a
    // sliced image.
    EXPECT_EQ(Draw().size(), 9u);
}

TEST_F(RenderPassTest, ScrollViewportsClipTheirContent) {
    GameObject* view = Box("View", {0, 0}, {300, 200});
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = Box("Content", {0, 0}, {300, 600}, &view->transform());
    // The downcast is unchecked and relies on Box giving its objects a RectTransform.
    scroll->content = &static_cast<RectTransform&>(content->transform());
    Box("Item", {0, 250}, {280, 80}, &content->transform());
    Frame();
    const std::vector<DrawQuad> quads = Draw();
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_FALSE(quads[0].clipped);  // the viewport's own picture
    ASSERT_TRUE(quads[2].clipped);
    // The clip is the viewport's own rectangle: 960 - 150 = 810 and 540 - 100 = 440, not the
    // bounds of the taller content.
    EXPECT_EQ(quads[2].clip, (Rect{810, 440, 300, 200}));
}

TEST_F(RenderPassTest, WorldSpritesGoThroughTheCameraInSortingOrder) {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    auto* camera = camGo->AddComponent<Camera>();
    camera->orthographicSize = 5;  // 10 units high: 108 canvas units per world unit
    camera->backgroundColor = Color(0.2f, 0.4f, 0.6f, 1);

    GameObject* front = GameObject::Create("Front");
    auto* frontSprite = front->AddComponent<SpriteRenderer>();
    frontSprite->sprite = SolidSprite(100, 100);
    // Front is created first but must be drawn last, so creation order alone cannot satisfy the
    // check below.
    frontSprite->sortingOrder = 5;
    GameObject* back = GameObject::Create("Back");
    back->transform().localPosition = {2, 1, 0};
    auto* backSprite = back->AddComponent<SpriteRenderer>();
    backSprite->sprite = SolidSprite(200, 100);
    backSprite->color = Color(1, 0, 0, 1);
    GameObject* away = GameObject::Create("FarAway");
    away->transform().localPosition = {500, 0, 0};
    away->AddComponent<SpriteRenderer>()->sprite = SolidSprite(100, 100);
    Frame();

    // Build is called directly because Draw() discards the clear colour, which is checked here
    // against the camera's background.
    DrawList list;
    Color clear;
    RenderPass::Build(list, clear);
    EXPECT_EQ(clear, camera->backgroundColor);
    ASSERT_EQ(list.size(), 2u);  // the far sprite is off screen
    EXPECT_EQ(list.quads()[0].color, Color(1, 0, 0, 1));  // order 0 before order 5
    const Rect b = BoundsOf({list.quads()[0]});
    // Back is 2 x 1 world units centred at (2, 1). Its left edge is at x = 1, or 108 units right
    // of the centre, and its lower edge at y = 0.5, or 54 units above it.
    EXPECT_NEAR(b.x, 960 + 108, 1e-2f);
    EXPECT_NEAR(b.y, 540 + 54, 1e-2f);
    EXPECT_NEAR(b.width, 216, 1e-2f);
    EXPECT_NEAR(BoundsOf({list.quads()[1]}).width, 108, 1e-2f);

    // Into a renderer: the null one keeps what it was given.
    NullRenderer renderer;
    RenderPass::DrawFrame(renderer);
    EXPECT_EQ(renderer.lastFrame().size(), 2u);
    EXPECT_EQ(renderer.framesDrawn(), 1);
}

namespace {

// A frame that would look like the one last drawn is not drawn again; any visible change - a
// colour, a new text, a picture's pixels, the background - is drawn in its own frame.
TEST_F(RenderPassTest, OnlyFramesThatLookDifferentAreDrawn) {
    NullRenderer renderer;
    auto* panel = Box("Panel", {0, 0}, {200, 100})->GetComponent<Image>();
    const SpriteRef picture = SolidSprite(4, 4);
    panel->sprite = picture;
    auto* label = Box("Label", {0, 200}, {600, 100}, nullptr, false)->AddComponent<Text>();
    label->SetText("Hello");
    // Runs one whole frame and returns the renderer's running total, so an unchanged return value
    // means the frame was skipped.
    auto draw = [&] {
        Frame();
        RenderPass::DrawFrame(renderer);
        return renderer.framesDrawn();
    };
    int drawn = draw();
    EXPECT_EQ(draw(), drawn);
    EXPECT_TRUE(RenderPass::lastFrameUnchanged());
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    auto* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    auto* cam = camera->AddComponent<Camera>();
    // The new camera may itself alter the picture, so the baseline is taken again before the
    // single changes are measured.
    drawn = draw();
    // Changes pile up in this order, each measured against the count left by the one before. The
    // pixel case raises only the bitmap's version and leaves its bytes alone, so the version is
    // what must be noticed.
    for (const Change& change : std::vector<Change>{
             {"colour", [&] { panel->color = Color(1, 0, 0, 1); }},
             {"text", [&] { label->SetText("Hello, world"); }},
             {"pixels", [&] { const_cast<Bitmap&>(*picture->bitmap).version++; }},
             {"background", [&] { cam->backgroundColor = Color(0, 0, 1, 1); }},
         }) {
        change.apply();
        EXPECT_EQ(draw(), drawn + 1) << change.what;
        EXPECT_FALSE(RenderPass::lastFrameUnchanged()) << change.what;
        drawn = renderer.framesDrawn();
        // The second draw proves the change was absorbed: with nothing new applied, the count must
        // stay put.
        EXPECT_EQ(draw(), drawn) << change.what << ", the frame after";
    }
    // Nothing in the scene changes here, so the extra frame can come only from the invalidation.
    RenderPass::Invalidate();
    EXPECT_EQ(draw(), drawn + 1) << "after Invalidate";
}

}  // namespace
