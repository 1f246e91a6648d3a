/*
 * Paints the arena's backdrop from tinted sprites stretched to size. Build lays the pieces one by
 * one through Piece, and their sorting orders, not the order of creation, decide what covers what.
 * The radius passed in places the two flags and sets the length of the path. The result is the
 * storm group, switched off, for the caller to show when it is wanted.
 */
#include "game/scenes/FightSceneField.h"

#include "engine/scene2d/SpriteRenderer.h"
#include "game/fight/FightArt.h"
#include "game/uikit/UIStyle.h"

namespace FightSceneField {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;

// Drawing orders behind the bugs (which draw at 0 and above).
constexpr int kSky = -100, kStorm = -98, kClouds = -96, kHills = -94, kGround = -92, kPath = -90, kFlags = -88,
              kFront = -86;

Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

// A sprite of `size` world units centred at `position` (relative to the arena).
engine::SpriteRenderer* Piece(const char* name, Transform& parent, engine::SpriteRef sprite, engine::Vec2 position,
                              engine::Vec2 size, Color colour, int order, bool flipX = false) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().localPosition = {position.x, position.y, 0};
    // The scale is the wanted size over the sprite's own size in units: 64 pixels at 32 per unit
    // make 2 units, so a width of 0.9 gives a scale of 0.45. Without a sprite, 1 by 1 is assumed.
    // This has to be read before the sprite is moved into the renderer.
    const engine::Vec2 native = sprite ? sprite->size() / sprite->pixelsPerUnit : engine::Vec2{1, 1};
    go->transform().localScale = {size.x / native.x, size.y / native.y, 1};
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->color = colour;
    renderer->sortingOrder = order;
    renderer->flipX = flipX;
    return renderer;
}

}  // namespace

GameObject* Build(Transform& arena, float radius) {
    const FightArt& fight = FightArt::Get();
    GameObject* field = GameObject::Create("Field", &arena);
    Transform& f = field->transform();
    // The arena object sits on the fight line; the bugs stand on the ground about 0.95 below it.
    constexpr float kGroundTop = -0.8f;
    Piece("Sky", f, fight.solid, {0, 2.5f}, {24, 8}, UIStyle::Sky, kSky);
    // Order -99 puts this band over the sky and still under the storm at -98. Both sky pieces end
    // at the same height, 6.5.
    Piece("SkyHigh", f, fight.solid, {0, 5.2f}, {24, 2.6f}, Mix(UIStyle::Sky, UIStyle::Water, 0.35f), kSky + 1);
    const struct { float x, y, w; } clouds[] = {{-6.2f, 4.2f, 2.6f}, {-1.5f, 4.7f, 2.0f}, {3.4f, 4.3f, 2.9f}, {7.4f, 4.8f, 1.8f}};
    int n = 0;
    for (const auto& c : clouds)
        Piece(n++ % 2 ? "Cloud" : "CloudWide", f, fight.cloud, {c.x, c.y}, {c.w, c.w * 0.55f}, Color::White(), kClouds);
    const struct { float x, r; float shade; } hills[] = {{-8.0f, 3.2f, 0.2f}, {-3.5f, 2.6f, 0.45f}, {1.2f, 3.6f, 0.25f},
                                                        {6.0f, 2.8f, 0.5f},  {9.5f, 3.0f, 0.3f}};
    // A hill with r 3.2 is 2.88 high and centred at -0.16, so its foot reaches -1.6, below the
    // ground's top at -0.8, where the meadow hides it. A larger shade mixes in more sky and makes
    // the hill look farther off.
    for (const auto& h : hills)
        Piece("Hill", f, fight.hill, {h.x, kGroundTop + h.r * 0.2f}, {h.r * 2.6f, h.r * 0.9f},
              Mix(UIStyle::MeadowDeep, UIStyle::Sky, h.shade), kHills);
    // Centred 2.6 below kGroundTop with a height of 5.2, so its upper edge lies exactly on it.
    Piece("Meadow", f, fight.solid, {0, kGroundTop - 2.6f}, {24, 5.2f}, UIStyle::MeadowDeep, kGround);
    Piece("MeadowNear", f, fight.solid, {0, kGroundTop - 4.2f}, {24, 3}, Mix(UIStyle::MeadowDeep, UIStyle::Grass, 0.4f),
          kGround + 1);
    // The path runs 0.6 past each flag: a radius of 4 gives a length of 9.2, from -4.6 to 4.6.
    Piece("Path", f, fight.solid, {0, kGroundTop - 0.15f}, {2 * radius + 1.2f, 0.5f}, UIStyle::Sand, kPath);
    Piece("PathEdge", f, fight.solid, {0, kGroundTop - 0.42f}, {2 * radius + 1.2f, 0.06f}, UIStyle::Wood, kPath + 1);
    // The edges a team is pushed out over: the player's blue flag on the left, the opponent's red.
    Piece("FlagLeft", f, fight.flag, {-radius, kGroundTop + 0.45f}, {0.9f, 0.9f}, UIStyle::Water, kFlags);
    Piece("FlagRight", f, fight.flag, {radius, kGroundTop + 0.45f}, {0.9f, 0.9f}, UIStyle::Berry, kFlags, true);
    Piece("CentreMark", f, fight.solid, {0, kGroundTop - 0.15f}, {0.08f, 0.5f}, UIStyle::Wood, kPath + 2);
    const struct { float x, y, s; int kind; } front[] = {
        {-7.8f, -2.6f, 0.9f, 0}, {-6.1f, -3.4f, 0.6f, 1}, {-4.2f, -2.9f, 0.8f, 0}, {-2.4f, -3.7f, 0.5f, 2},
        {-0.6f, -2.7f, 0.7f, 0}, {1.3f, -3.5f, 0.6f, 3},  {3.1f, -2.8f, 0.9f, 0},  {4.8f, -3.6f, 0.5f, 1},
        {6.5f, -2.9f, 0.8f, 0},  {8.2f, -3.3f, 0.6f, 2},
    };
    const Color petals[] = {UIStyle::Berry, UIStyle::Cream, UIStyle::Water, UIStyle::Sun};
    // Kind 0 is a tuft of grass. Kinds 1 to 3 are flowers and index petals directly, so a further
    // kind needs a colour added there.
    for (const auto& p : front) {
        if (p.kind == 0)
            Piece("Tuft", f, fight.tuft, {p.x, p.y}, {p.s, p.s}, Mix(UIStyle::Grass, UIStyle::MeadowDeep, 0.3f), kFront);
        else
            Piece("Flower", f, fight.flower, {p.x, p.y}, {p.s * 0.6f, p.s * 0.6f}, petals[p.kind], kFront);
    }

    // The boss sky: a storm drawn over the sky and behind the hills.
    GameObject* storm = GameObject::Create("BossBackground", &f);
    Transform& s = storm->transform();
    Color dusk = UIStyle::Ink;
    // Partly see-through, so the sky still shows behind the storm.
    dusk.a = 0.55f;
    Piece("Storm", s, fight.solid, {0, 2.9f}, {24, 7.2f}, dusk, kStorm);
    const struct { float x, y, size; } bolts[] = {{-5.4f, 4.0f, 1.5f}, {0.6f, 4.9f, 1.1f}, {5.8f, 3.9f, 1.6f}};
    for (const auto& b : bolts) Piece("Lightning", s, fight.bolt, {b.x, b.y}, {b.size * 0.7f, b.size}, UIStyle::Sun, kStorm + 1);
    storm->SetActive(false);
    return storm;
}

}  // namespace FightSceneField
