/*
 * Paints the game's shared pictures in code, from plain panels and icons to portraits, badges and
 * bug figures, and hands them out by name, type and rarity, or species. Get() builds one GameArt:
 * the constructor opens the atlas, AddEverything sends each picture's name, size and drawing
 * function through Add, and Finish tells whether the result can stand; if not, the whole set is
 * built again by painting. The drawing functions in the unnamed namespace keep no state and work
 * only on the Painter they are given. Several lists are read back by a computed slot, so the push
 * order in AddEverything and the arithmetic in BugPicture and SpeciesPicture must change together.
 */
#include "game/art/GameArt.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <initializer_list>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/art/Painter.h"
#include "game/art/BugFigures.h"
#include "game/bugs/BugDataObject.h"
#include "game/bugs/EBugRarity.h"
#include "game/bugs/EBugType.h"
#include "game/config/EnumNames.h"
#include "game/economy/Destinations.h"
#include "game/widgets/SpriteParams.h"
#include "game/uikit/UIStyle.h"

namespace {

using engine::Color;

Color Hex(const char* hex) { return Color::FromHex(hex); }
// Replaces the alpha instead of multiplying it, so whatever transparency the colour had before is
// lost. The colour is taken by value; the caller's own stays as it was.
Color WithAlpha(Color c, float a) { c.a = a; return c; }
// Scales red, green and blue and leaves alpha alone: below 1 darkens, 0 gives black. Nothing is
// clamped here, so a factor above 1 can push a channel past its range.
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// A small stable hash so each character keeps its look from run to run.
unsigned Hash(std::string_view s) {
    // The 32-bit FNV-1a scheme: each byte is xored in before the multiplication, so the order of
    // the letters matters. Unsigned overflow wraps by the language's rules, and the cast to
    // unsigned char gives the same result whether plain char is signed or not. An empty name
    // returns the starting value.
    unsigned h = 2166136261u;
    for (char ch : s) h = (h ^ static_cast<unsigned char>(ch)) * 16777619u;
    return h;
}


// A portrait's rounded backdrop, lit warm while attacking and red while hit.
void DrawPortraitBackdrop(Painter& p, float s, Color backdrop, bool attack, bool hit) {
    p.RoundRect(0, 0, s, s, s * 0.12f, backdrop);
    // The light goes over the backdrop but under the figure, which the callers paint afterwards,
    // so it shows as a halo round the head.
    if (attack) p.Circle(s / 2, s / 2, s * 0.46f, WithAlpha(Hex("#FFE27A"), 0.45f));
    if (hit) p.Circle(s / 2, s / 2, s * 0.46f, WithAlpha(Hex("#FF6B6B"), 0.35f));
}

// Eyes and mouth of a portrait of size `s`: calm, shouting (attack) or squeezed shut (hit).
void DrawFaceFeatures(Painter& p, float s, bool attack, bool hit) {
    // Positions are fractions of the portrait's side, but line widths are in pixels: a 2 pixel
    // line looks bolder on a 64 pixel portrait than on a 96 pixel one. When both flags are set the
    // hit face wins.
    const Color ink = Hex("#2B2B2B");
    if (hit) {  // eyes squeezed shut
        // Each eye is two strokes meeting at its inner end, (0.44, 0.5) on the left and (0.56,
        // 0.5) on the right, which reads as > and <.
        p.Line(s * 0.36f, s * 0.45f, s * 0.44f, s * 0.5f, 2, ink);
        p.Line(s * 0.36f, s * 0.53f, s * 0.44f, s * 0.5f, 2, ink);
        p.Line(s * 0.64f, s * 0.45f, s * 0.56f, s * 0.5f, 2, ink);
        p.Line(s * 0.64f, s * 0.53f, s * 0.56f, s * 0.5f, 2, ink);
        p.Ellipse(s / 2, s * 0.66f, s * 0.05f, s * 0.04f, ink);
    } else {
        p.Circle(s * 0.4f, s * 0.5f, s * 0.035f, ink);
        p.Circle(s * 0.6f, s * 0.5f, s * 0.035f, ink);
        if (attack) {  // frown and a shout
            // The inner ends sit lower than the outer ones, 0.46 against 0.42, and that slope
            // makes the brows look angry.
            p.Line(s * 0.34f, s * 0.42f, s * 0.45f, s * 0.46f, 2.5f, ink);
            p.Line(s * 0.66f, s * 0.42f, s * 0.55f, s * 0.46f, 2.5f, ink);
            p.Ellipse(s / 2, s * 0.66f, s * 0.08f, s * 0.05f, Hex("#7A2E2E"));
        } else {
            // Two strokes meet at (0.5, 0.68), below their outer ends at 0.65, which gives a
            // slight smile.
            p.Line(s * 0.43f, s * 0.65f, s * 0.5f, s * 0.68f, 2, ink);
            p.Line(s * 0.57f, s * 0.65f, s * 0.5f, s * 0.68f, 2, ink);
        }
    }
}

// Each of the twenty people of the village has a look of their own: hair (its cut and colour),
// the shape of the face, a hat, glasses, a beard, freckles... so two people never share one face
// in two colours. A name outside the twenty gets a look from its hash.
enum class Hair { Short, Bun, Long, Pigtails, Spiky, Bob, Ponytail, Braid, Curly, Bald };
// One hat at most for each person; DrawHat paints it over the hair.
enum class Hat { None, Straw, Cap, Captain, Beret };
// Each value is a bit of its own, so a person's extras combine with | into one unsigned number and
// are tested with &. The enum is unscoped to let that work without casts. A new extra needs the
// next free bit, 2048.
enum Extra : unsigned {
    Glasses = 1, Freckles = 2, Beard = 4, Moustache = 8, Blush = 16, Bandage = 32, Earrings = 64, Wrinkles = 128,
    Flower = 256, Brows = 512, Smirk = 1024
};
// The recipe for one person. Colours are kept as hex strings and parsed while drawing; they point
// at string literals, so copying a Look is cheap and the pointers stay valid. The face sizes are
// half-axes as fractions of the portrait's side: 0.26 on a 96 pixel portrait is about 25 pixels to
// each side of the middle.
struct Look {
    const char* skin;
    const char* hair;
    Hair cut;
    Hat hat;
    const char* shirt;
    const char* backdrop;
    float faceWidth;  // of the face's half-width (0.26 is the usual)
    float faceHeight;
    unsigned extras;
};
// The position is the identity: "Face7" reads the seventh row. Inserting or moving a row gives
// other people's faces to the numbers after it, and changing the number of rows also changes which
// row a hashed name falls on.
const Look kPeople[] = {
    {"#F0C8A0", "#8C7B6B", Hair::Bun, Hat::None, "#5E9A6A", "#C6A3D9", 0.27f, 0.29f, Glasses | Blush | Earrings},  // 1 Mabel
    {"#F5D0B0", "#8A5A2B", Hair::Short, Hat::None, "#4F86E0", "#9BC59D", 0.25f, 0.28f, Freckles},                // 2 Tim
    {"#F5D0B0", "#D9A441", Hair::Pigtails, Hat::None, "#E68FC0", "#A7D3C4", 0.25f, 0.28f, Blush},               // 3 Lily
    {"#8D5A3B", "#222222", Hair::Curly, Hat::None, "#E6B84C", "#8DB7D8", 0.26f, 0.29f, Glasses},                 // 4 Oscar
    {"#E8B48A", "#B0452E", Hair::Spiky, Hat::None, "#C0392B", "#E6C17A", 0.28f, 0.27f, Bandage | Brows | Smirk}, // 5 Klem
    {"#E8B48A", "#222222", Hair::Long, Hat::None, "#6B5BA8", "#E59C8C", 0.24f, 0.29f, Earrings},                // 6 Nora
    {"#F5D0B0", "#6D4C33", Hair::Short, Hat::Cap, "#3FA7C9", "#E6C17A", 0.28f, 0.27f, Freckles | Blush},         // 7 Pip
    {"#C98E62", "#3B2A20", Hair::Short, Hat::Beret, "#2F5D7C", "#9BC59D", 0.23f, 0.31f, Brows},                 // 8 Hugo
    {"#F5D0B0", "#D9742B", Hair::Ponytail, Hat::None, "#F2C230", "#8DB7D8", 0.25f, 0.28f, Flower | Freckles},    // 9 Daisy
    {"#E8B48A", "#8A5A2B", Hair::Short, Hat::Straw, "#3D5A80", "#E6C17A", 0.28f, 0.3f, Beard | Wrinkles},        // 10 Farmer Bram
    {"#F0C8A0", "#9E9E9E", Hair::Short, Hat::Captain, "#1F3F6B", "#A7D3C4", 0.26f, 0.3f, Moustache | Wrinkles}, // 11 Captain Wren
    {"#C98E62", "#3B2A20", Hair::Long, Hat::None, "#3E8E4F", "#C6A3D9", 0.22f, 0.31f, Flower | Blush | Brows},  // 12 Ivy
    {"#F5D0B0", "#E8C65A", Hair::Spiky, Hat::None, "#E0603C", "#8DB7D8", 0.25f, 0.28f, Glasses | Brows},         // 13 Felix
    {"#E8B48A", "#4A2A1A", Hair::Bun, Hat::None, "#D8433A", "#9BC59D", 0.25f, 0.29f, Flower | Blush},           // 14 Rosa
    {"#F0C8A0", "#8A5A2B", Hair::Curly, Hat::None, "#8CBF3F", "#E59C8C", 0.26f, 0.28f, Freckles},               // 15 Milo
    {"#F5D0B0", "#E3C16F", Hair::Braid, Hat::None, "#4A90E2", "#E6C17A", 0.25f, 0.29f, Glasses | Blush},         // 16 Greta
    {"#8D5A3B", "#222222", Hair::Short, Hat::Cap, "#6F6F7F", "#A7D3C4", 0.27f, 0.28f, Brows | Smirk},            // 17 Sam
    {"#E8B48A", "#6B3F8F", Hair::Bob, Hat::None, "#F2A93B", "#9BC59D", 0.25f, 0.28f, Earrings},                 // 18 Juno
    {"#F0C8A0", "#E0E0E0", Hair::Bald, Hat::None, "#F4F1E8", "#8DB7D8", 0.26f, 0.31f, Glasses | Moustache | Wrinkles},  // 19 Professor Moss
    {"#C98E62", "#F0F0F0", Hair::Bald, Hat::None, "#8A5E3C", "#E6C17A", 0.27f, 0.3f, Beard | Wrinkles | Brows},  // 20 Old Bo
};

// Turns a name without mood or boss marks into a look. "Face" with a number from 1 to 20 picks
// that row of the table; other names, such as "Face0", "Face21" or "Face123", go on to the hash
// below.
Look LookOf(const std::string& person) {
    if (person.starts_with("Face")) {
        const std::string digits = person.substr(4);
        // These checks must come before std::stoi, which throws on text that is no number and on
        // values too large for an int. At most two digits keeps the value under 100.
        if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos && digits.size() <= 2) {
            const int n = std::stoi(digits);
            if (n >= 1 && n <= static_cast<int>(std::size(kPeople))) return kPeople[n - 1];
        }
    }
    // The row chosen by the hash supplies the colours, the face's size and the hat, while the cut
    // and the extras are replaced by values from other divisions of the same hash. So two names
    // that land on one row can still differ.
    const unsigned h = Hash(person);
    Look look = kPeople[h % std::size(kPeople)];
    // The 10 is the number of values in Hair, from Short at 0 to Bald at 9, and has to follow that
    // enum. A larger number would make values with no name.
    look.cut = static_cast<Hair>((h / 7) % 10);
    // The mask lets through only these four extras, so a hashed person gets no beard, moustache,
    // wrinkles or bandage, even when the row they came from has them.
    look.extras = (h / 131) & (Glasses | Freckles | Blush | Earrings);
    return look;
}

// Must run before the face is painted: the face covers the middle of these shapes and only what
// sticks out past its outline is seen. Cuts with nothing behind the head draw nothing here.
void DrawHairBehind(Painter& p, float s, const Look& look, Color hair, float fw, float fh) {
    // The face is an ellipse centred at 0.5, so this is its upper edge: a half-height of 0.28 puts
    // it at 0.22 of the side. Hair and hats are placed from it and so follow taller and shorter
    // faces.
    const float top = 0.5f - fh;
    switch (look.cut) {
        case Hair::Long:
            // The hair runs down to 0.84, past the top of the shoulders at 0.78. The shirt is
            // painted over its end, so no gap opens between the two.
            p.RoundRect(s * (0.5f - fw - 0.05f), s * (top + 0.06f), s * (0.5f + fw + 0.05f), s * 0.84f, s * 0.12f, hair);
            break;
        case Hair::Bob:
            p.RoundRect(s * (0.5f - fw - 0.04f), s * (top - 0.01f), s * (0.5f + fw + 0.04f), s * 0.66f, s * 0.14f, hair);
            break;
        case Hair::Ponytail:
            p.Ellipse(s * (0.5f + fw + 0.06f), s * 0.44f, s * 0.07f, s * 0.17f, -0.4f, hair);
            break;
        case Hair::Braid:
            // Four beads at heights 0.58, 0.66, 0.74 and 0.82. The step of 0.08 is less than a
            // bead's width of 0.09, so they touch and read as one braid.
            for (int k = 0; k < 4; ++k) p.Circle(s * (0.5f - fw + 0.02f), s * (0.58f + 0.08f * static_cast<float>(k)), s * 0.045f, hair);
            break;
        default: break;
    }
}

// The part of the hair that lies over the forehead, painted after the face and before the hat.
void DrawHairOnTop(Painter& p, float s, const Look& look, Color hair, float fw, float fh) {
    const float top = 0.5f - fh;
    switch (look.cut) {
        case Hair::Bald:  // a bare crown, the hair left at the sides
            p.Ellipse(s * (0.5f - fw + 0.01f), s * 0.42f, s * 0.05f, s * 0.08f, hair);
            p.Ellipse(s * (0.5f + fw - 0.01f), s * 0.42f, s * 0.05f, s * 0.08f, hair);
            p.Ellipse(s * 0.44f, s * (top + 0.06f), s * 0.06f, s * 0.025f, WithAlpha(Hex("#FFFFFF"), 0.35f));
            break;
        case Hair::Spiky:
            for (int k = 0; k < 5; ++k) {
                // Spreads five spikes evenly, 0.02 in from each side of the face. With a
                // half-width of 0.25 they stand at 0.27, 0.385, 0.5, 0.615 and 0.73; each is 0.14
                // wide at its foot, so neighbours overlap and leave no skin between them.
                const float x = 0.5f - fw + 0.02f + (2 * fw - 0.04f) * static_cast<float>(k) / 4;
                p.Triangle({s * (x - 0.07f), s * (top + 0.12f)}, {s * (x + 0.07f), s * (top + 0.12f)}, {s * (x + 0.02f), s * (top - 0.07f)}, hair);
            }
            // Fills in the roots, so the feet of the spikes join into one mass of hair.
            p.Ellipse(s / 2, s * (top + 0.09f), s * (fw + 0.01f), s * 0.08f, hair);
            break;
        case Hair::Curly:
            for (int k = 0; k < 6; ++k) {
                // Six curls from one edge of the face to the other, hence the division by 5. With
                // a half-width of 0.26 the first is at 0.24 and the last at 0.76; the odd ones
                // hang 0.03 lower to break the line.
                const float x = 0.5f - fw + (2 * fw) * static_cast<float>(k) / 5;
                p.Circle(s * x, s * (top + 0.08f + 0.03f * static_cast<float>(k % 2)), s * 0.075f, hair);
            }
            break;
        case Hair::Bob:  // a straight fringe
            p.RoundRect(s * (0.5f - fw), s * (top - 0.01f), s * (0.5f + fw), s * (top + 0.13f), s * 0.06f, hair);
            break;
        default:
            // The plain cap of hair, shared by Short, Bun, Long, Pigtails, Ponytail and Braid.
            // What sets those apart is painted behind the face or just below.
            p.Ellipse(s / 2, s * (top + 0.08f), s * (fw + 0.02f), s * 0.12f, hair);
            break;
    }
    // Bun and Pigtails have already been given the cap by the default case; their extra parts come
    // after the switch so that they lie on top of it.
    if (look.cut == Hair::Bun) p.Circle(s / 2, s * (top - 0.05f), s * 0.09f, hair);
    if (look.cut == Hair::Pigtails)
        for (float side : {-1.0f, 1.0f}) {
            p.Circle(s * (0.5f + side * (fw + 0.06f)), s * 0.5f, s * 0.075f, hair);
            p.Circle(s * (0.5f + side * (fw + 0.01f)), s * 0.4f, s * 0.03f, Hex("#E35D5D"));  // the ties
        }
}

// Hats follow the top of the face but not its width: their widths are fixed fractions of the
// portrait, wide enough to cover the faces in the table. Within a hat the order counts, since each
// part overlaps the one before it.
void DrawHat(Painter& p, float s, const Look& look, float fh) {
    const float top = 0.5f - fh;
    switch (look.hat) {
        case Hat::Straw:
            p.Ellipse(s / 2, s * (top + 0.08f), s * 0.44f, s * 0.07f, Hex("#E8B44C"));
            p.Ellipse(s / 2, s * (top + 0.0f), s * 0.22f, s * 0.1f, Hex("#E8B44C"));
            p.Rect(s * 0.29f, s * (top + 0.02f), s * 0.71f, s * (top + 0.06f), Hex("#7A4E2D"));
            break;
        case Hat::Cap:
            // The cap has no colour of its own: it takes the shirt's, and the peak a darker shade
            // of it.
            p.Ellipse(s / 2, s * (top + 0.06f), s * 0.27f, s * 0.13f, Hex(look.shirt));
            p.Ellipse(s * 0.66f, s * (top + 0.12f), s * 0.2f, s * 0.04f, Shade(Hex(look.shirt), 0.7f));
            p.Circle(s / 2, s * (top - 0.06f), s * 0.025f, Hex("#FFFFFF"));
            break;
        case Hat::Captain:
            p.RoundRect(s * 0.24f, s * (top - 0.08f), s * 0.76f, s * (top + 0.08f), s * 0.04f, Hex("#FFFFFF"));
            p.Rect(s * 0.26f, s * (top + 0.04f), s * 0.74f, s * (top + 0.1f), Hex("#1F3F6B"));
            p.Ellipse(s / 2, s * (top + 0.12f), s * 0.24f, s * 0.035f, Hex("#1E1E1E"));
            p.Star(s / 2, s * (top - 0.01f), s * 0.05f, s * 0.022f, Hex("#F2C94C"));
            break;
        case Hat::Beret:
            p.Ellipse(s * 0.46f, s * (top + 0.04f), s * 0.29f, s * 0.09f, -0.15f, Hex("#8E2F26"));
            p.Circle(s * 0.46f, s * (top - 0.05f), s * 0.02f, Hex("#8E2F26"));
            break;
        case Hat::None: break;
    }
}

// Reads the picture's name, then paints from back to front, so the order of the steps below is
// what decides which part hides which. "Face5b_attack" gives the attack mood, the base "Face5b", a
// boss, and the look of "Face5".
void DrawPortrait(Painter& p, const std::string& name) {
    const bool attack = name.ends_with("_attack");
    const bool hit = name.ends_with("_hit");
    // A name without an underscore is kept whole, because find then returns npos and substr takes
    // everything.
    const std::string base = name.substr(0, name.find('_'));
    // A closing "b" is enough to make a boss, so a plain portrait's name must not end in that
    // letter.
    const bool boss = base.find("Boss") != std::string::npos || base.ends_with("b");
    // A boss portrait is the same person as the plain one of its number ("Face5b" is "Face5"), in
    // a crown before a dark backdrop: a boss met earlier on the ladder is known again.
    std::string person = base;
    // The boss mark has to go before the lookup. Left on, "5b" would fail the digit check in
    // LookOf and the boss would get a hashed face instead of that of person 5.
    if (person.ends_with("Boss")) person.resize(person.size() - 4);
    else if (boss) person.pop_back();
    const Look look = LookOf(person);
    // The width stands for both sides, so the picture has to be square. The same drawing then
    // serves the 96 pixel portraits and the 64 pixel daily characters.
    const float s = static_cast<float>(p.width());
    DrawPortraitBackdrop(p, s, boss ? Hex("#4A3B5C") : Hex(look.backdrop), attack, hit);
    const Color skin = Hex(look.skin);
    const Color hair = Hex(look.hair);
    const Color ink = Hex("#2B2B2B");
    const float fw = look.faceWidth, fh = look.faceHeight;
    DrawHairBehind(p, s, look, hair, fw, fh);
    const Color shirt = Hex(look.shirt);
    p.RoundRect(s * 0.2f, s * 0.78f, s * 0.8f, s, s * 0.1f, shirt);  // shoulders
    p.Triangle({s * 0.42f, s * 0.78f}, {s * 0.58f, s * 0.78f}, {s * 0.5f, s * 0.88f}, Shade(shirt, 0.75f));  // the collar
    p.Rect(s * 0.45f, s * 0.72f, s * 0.55f, s * 0.8f, Shade(skin, 0.92f));  // neck
    // The ears are centred near the face's edge and painted before it, so the face hides their
    // inner halves.
    for (float side : {-1.0f, 1.0f}) p.Circle(s * (0.5f + side * fw), s * 0.52f, s * 0.045f, Shade(skin, 0.95f));  // ears
    p.Ellipse(s / 2, s * 0.5f, s * fw, s * fh, skin);
    // Painted after the face, at 0.58, where the ear ends (0.52 + 0.045 = 0.565), so the ring
    // hangs from the lobe.
    if (look.extras & Earrings)
        for (float side : {-1.0f, 1.0f}) p.Circle(s * (0.5f + side * fw), s * 0.58f, s * 0.018f, Hex("#F2C94C"));
    DrawHairOnTop(p, s, look, hair, fw, fh);
    DrawHat(p, s, look, fh);
    // Comes after hair and hat so that neither can cover it.
    if (look.extras & Flower) {
        p.Circle(s * (0.5f + fw - 0.02f), s * 0.3f, s * 0.05f, Hex("#FFFFFF"));
        p.Circle(s * (0.5f + fw - 0.02f), s * 0.3f, s * 0.02f, Hex("#F6D55C"));
    }
    if (look.extras & Blush)
        for (float side : {-1.0f, 1.0f}) p.Circle(s * (0.5f + side * 0.15f), s * 0.6f, s * 0.04f, WithAlpha(Hex("#F28B8B"), 0.5f));
    // Three dots on each cheek at 0.12, 0.15 and 0.18 from the middle; the second sits 0.015 lower
    // so they don't form a ruled line.
    if (look.extras & Freckles)
        for (float side : {-1.0f, 1.0f})
            for (int k = 0; k < 3; ++k)
                p.Circle(s * (0.5f + side * (0.12f + 0.03f * static_cast<float>(k))), s * (0.58f + 0.015f * static_cast<float>(k % 2)),
                         s * 0.008f, Hex("#A0603A"));
    if (look.extras & Wrinkles)
        for (float side : {-1.0f, 1.0f}) p.Line(s * (0.5f + side * 0.17f), s * 0.47f, s * (0.5f + side * 0.2f), s * 0.49f, 1, Shade(skin, 0.7f));
    p.Ellipse(s / 2, s * 0.57f, s * 0.022f, s * 0.018f, Shade(skin, 0.82f));  // the nose
    // The beard's top edge is at 0.72 - 0.13 = 0.59, just under the nose. It must be painted
    // before the face's features, or it would cover the mouth.
    if (look.extras & Beard) {
        p.Ellipse(s / 2, s * 0.72f, s * (fw - 0.02f), s * 0.13f, hair);
        p.Ellipse(s / 2, s * 0.66f, s * 0.07f, s * 0.025f, Shade(skin, 0.6f));  // the mouth in it
    }
    // The side factor mirrors both the place and the last number before the colour, so the two
    // halves are reflections of each other.
    if (look.extras & Moustache)
        for (float side : {-1.0f, 1.0f}) p.Ellipse(s * (0.5f + side * 0.05f), s * 0.62f, s * 0.055f, s * 0.022f, side * 0.3f, hair);
    // Left out while attacking, because DrawFaceFeatures paints a frown in the same place and the
    // two pairs of brows would cross.
    if ((look.extras & Brows) && !attack)
        for (float side : {-1.0f, 1.0f}) p.Line(s * (0.5f + side * 0.05f), s * 0.43f, s * (0.5f + side * 0.16f), s * 0.42f, 3, hair);
    // Three overlapping points on a common foot at 0.2, the middle one a little higher. Painted
    // after hair and hat, so the crown stays in sight on every boss.
    if (boss) {
        p.Triangle({s * 0.32f, s * 0.2f}, {s * 0.4f, s * 0.04f}, {s * 0.48f, s * 0.2f}, Hex("#F2C94C"));
        p.Triangle({s * 0.42f, s * 0.2f}, {s * 0.5f, s * 0.02f}, {s * 0.58f, s * 0.2f}, Hex("#F2C94C"));
        p.Triangle({s * 0.52f, s * 0.2f}, {s * 0.6f, s * 0.04f}, {s * 0.68f, s * 0.2f}, Hex("#F2C94C"));
    }
    // The lopsided grin replaces only the calm face. It skips DrawFaceFeatures altogether and so
    // has to paint the eyes itself, with the same numbers used there; change both together.
    if ((look.extras & Smirk) && !attack && !hit) {  // eyes and a lopsided grin
        p.Circle(s * 0.4f, s * 0.5f, s * 0.035f, ink);
        p.Circle(s * 0.6f, s * 0.5f, s * 0.035f, ink);
        p.Line(s * 0.42f, s * 0.67f, s * 0.6f, s * 0.64f, 2, ink);
    } else {
        DrawFaceFeatures(p, s, attack, hit);
    }
    // After the eyes, so the rims lie round them: the lenses share the eyes' centres at 0.4 and
    // 0.6. With a radius of 0.07 they end at 0.47 and 0.53, exactly where the bridge starts and
    // stops.
    if (look.extras & Glasses)
        for (float side : {-1.0f, 1.0f}) {
            p.Ring(s * (0.5f + side * 0.1f), s * 0.5f, s * 0.07f, 1.6f, Hex("#3A2E25"));
            p.Line(s * 0.47f, s * 0.49f, s * 0.53f, s * 0.49f, 1.6f, Hex("#3A2E25"));
        }
    if (look.extras & Bandage) {
        p.Ellipse(s * 0.64f, s * 0.62f, s * 0.06f, s * 0.022f, -0.5f, Hex("#F3E6C8"));
        p.Line(s * 0.63f, s * 0.6f, s * 0.65f, s * 0.64f, 1, Hex("#C9B79C"));
    }
}

// The player's own portrait, the straw-hatted kid of the capture scene: calm, attacking or hit;
// in a boss fight the same kid before a darker sky, brows set.
void DrawPlayerPortrait(Painter& p, bool attack, bool hit, bool bossFight) {
    // Uses fixed proportions in place of a Look, but shares the backdrop and the mood drawing with
    // the other portraits, so moods look alike on both sides of a fight.
    const float s = static_cast<float>(p.width());
    DrawPortraitBackdrop(p, s, bossFight ? Hex("#2F5D7C") : Hex("#8DB7D8"), attack, hit);
    p.RoundRect(s * 0.22f, s * 0.78f, s * 0.78f, s, s * 0.1f, Hex("#F6D55C"));  // the yellow shirt
    p.Ellipse(s / 2, s * 0.52f, s * 0.26f, s * 0.29f, Hex("#F5D0B0"));
    p.Ellipse(s / 2, s * 0.31f, s * 0.24f, s * 0.12f, Hex("#8A5A2B"));   // hair under the hat
    p.Ellipse(s / 2, s * 0.27f, s * 0.42f, s * 0.07f, Hex("#E8B44C"));   // the brim
    p.Ellipse(s / 2, s * 0.2f, s * 0.22f, s * 0.1f, Hex("#E8B44C"));     // the crown of the hat
    p.Rect(s * 0.29f, s * 0.22f, s * 0.71f, s * 0.26f, Hex("#C0392B"));  // its band
    // Skipped when hit, since set brows would contradict the squeezed eyes. During an attack the
    // frown from DrawFaceFeatures is painted over them, at almost the same place.
    if (bossFight && !hit) {  // brows set for the big fight
        const Color ink = Hex("#2B2B2B");
        p.Line(s * 0.34f, s * 0.41f, s * 0.45f, s * 0.44f, 2.5f, ink);
        p.Line(s * 0.66f, s * 0.41f, s * 0.55f, s * 0.44f, 2.5f, ink);
    }
    DrawFaceFeatures(p, s, attack, hit);
}

// The tests run in order and the first match wins, so a name holding both STR and DEF is red.
// "EffectNoKnockback" counts as knockback and is purple; "EffectFast" matches nothing and gets the
// green.
Color EffectColour(std::string_view name) {
    if (name.find("STR") != std::string_view::npos) return Hex("#E0604F");
    if (name.find("DEF") != std::string_view::npos) return Hex("#4F86E0");
    if (name.find("NRG") != std::string_view::npos) return Hex("#E8C23A");
    if (name.find("Knockback") != std::string_view::npos) return Hex("#9B59B6");
    return Hex("#4CAF7A");
}

// Paints a coloured disc, then either arrows for a name with a digit from 1 to 3 or a sign chosen
// by the whole name. The letter after the digit sets the direction.
void DrawCardEffect(Painter& p, const std::string& name) {
    const float s = static_cast<float>(p.width());
    const Color c = EffectColour(name);
    p.Circle(s / 2, s / 2, s * 0.46f, c);
    p.Circle(s / 2, s / 2, s * 0.38f, Shade(c, 0.8f));
    // A white rim marks effects whose name ends in "Perm", whatever sign they carry inside.
    if (name.ends_with("Perm")) p.Ring(s / 2, s / 2, s * 0.47f, 3, Hex("#FFFFFF"));
    // The digit in the name is the strength of the effect: that many arrows; A raises, S lowers.
    int arrows = 0;
    bool down = false;
    // The whole name is scanned, so if it held several such digits the last would decide. "2S" in
    // a name gives two arrows down, "2A" two arrows up; a digit at the very end has no letter
    // after it and points up.
    for (std::size_t i = 0; i < name.size(); ++i)
        if (name[i] >= '1' && name[i] <= '3') {
            arrows = name[i] - '0';
            down = i + 1 < name.size() && name[i + 1] == 'S';
        }
    const Color white = Hex("#FFFFFF");
    if (arrows > 0) {
        for (int i = 0; i < arrows; ++i) {
            // Centres the row on the disc with a step of 0.2: one arrow stands at 0.5, two at 0.4
            // and 0.6, three at 0.3, 0.5 and 0.7.
            const float x = s / 2 + (static_cast<float>(i) - (arrows - 1) / 2.0f) * s * 0.2f;
            if (down)
                p.Triangle({x - s * 0.09f, s * 0.38f}, {x + s * 0.09f, s * 0.38f}, {x, s * 0.62f}, white);
            else
                p.Triangle({x - s * 0.09f, s * 0.62f}, {x + s * 0.09f, s * 0.62f}, {x, s * 0.38f}, white);
        }
        // Names with arrows stop here, so the comparisons below are only reached by names without
        // a digit from 1 to 3.
        return;
    }
    // The other effects get a sign of their own.
    if (name == "EffectNoLose" || name == "EffectNoKnockback") {
        p.Ring(s / 2, s / 2, s * 0.24f, 4, white);
        p.Line(s * 0.34f, s * 0.66f, s * 0.66f, s * 0.34f, 4, white);
    } else if (name == "EffectFast") {
        p.Triangle({s * 0.3f, s * 0.3f}, {s * 0.3f, s * 0.7f}, {s * 0.5f, s * 0.5f}, white);
        p.Triangle({s * 0.5f, s * 0.3f}, {s * 0.5f, s * 0.7f}, {s * 0.7f, s * 0.5f}, white);
    } else if (name == "EffectSlowPush") {
        p.Rect(s * 0.36f, s * 0.32f, s * 0.45f, s * 0.68f, white);
        p.Rect(s * 0.55f, s * 0.32f, s * 0.64f, s * 0.68f, white);
    } else if (name == "EffectCostMore") {
        p.Rect(s * 0.46f, s * 0.3f, s * 0.54f, s * 0.7f, white);
        p.Rect(s * 0.3f, s * 0.46f, s * 0.7f, s * 0.54f, white);
    } else if (name == "EffectWindMax") {
        // Three lines at heights 0.38, 0.5 and 0.62, each 0.08 shorter at the right than the one
        // above.
        for (int i = 0; i < 3; ++i)
            p.Line(s * 0.28f, s * (0.38f + 0.12f * i), s * (0.72f - 0.08f * i), s * (0.38f + 0.12f * i), 3.5f, white);
    } else {  // knockback cards: a fist-like burst
        p.Star(s / 2, s / 2, s * 0.26f, s * 0.12f, white);
        // A dark slash across the burst marks the bad kind. The second test is for names where
        // "Perm" follows "Bad", which ends_with alone would miss.
        if (name.ends_with("Bad") || name.find("BadPerm") != std::string::npos)
            p.Line(s * 0.3f, s * 0.7f, s * 0.7f, s * 0.3f, 3, Hex("#2B2B2B"));
    }
}

// Indexed by the EBugType value minus one, with no check on the index. A new bug type needs its
// colour here, in the enum's order.
const char* const kBugTypeColours[] = {"#F2C230", "#5A7D3A", "#E68FC0", "#E0603C", "#3FA7C9", "#6F6F7F", "#8CBF3F", "#4DAF5A"};
// Indexed by the EBugRarity value minus one. The rarity plates and the bug pictures both take
// their colour from here, so the two match.
const char* const kRarityColours[] = {"#B8B8B8", "#5DBB63", "#4A90E2", "#A45DD6", "#F2A93B"};

// The type counts from 0, one less than its EBugType value, and must lie within the colour table.
// The icon is a simple sign on a cream disc, made for 48 pixels; the fuller figure comes from
// DrawBugPicture.
void DrawBugType(Painter& p, int type) {
    const float s = static_cast<float>(p.width());
    const Color c = Hex(kBugTypeColours[type]);
    p.Circle(s / 2, s / 2, s * 0.47f, Hex("#FFF8E7"));
    p.Ring(s / 2, s / 2, s * 0.47f, 2.5f, Shade(c, 0.7f));
    switch (type) {
        case 2: case 4:  // winged: two pairs of wings
            p.Ellipse(s * 0.34f, s * 0.38f, s * 0.15f, s * 0.12f, WithAlpha(c, 0.85f));
            p.Ellipse(s * 0.66f, s * 0.38f, s * 0.15f, s * 0.12f, WithAlpha(c, 0.85f));
            p.Ellipse(s * 0.36f, s * 0.62f, s * 0.12f, s * 0.1f, WithAlpha(c, 0.85f));
            p.Ellipse(s * 0.64f, s * 0.62f, s * 0.12f, s * 0.1f, WithAlpha(c, 0.85f));
            p.Ellipse(s / 2, s / 2, s * 0.05f, s * 0.25f, Hex("#3A3A3A"));
            break;
        case 3:  // crab: wide shell and claws
            p.Ellipse(s / 2, s * 0.56f, s * 0.24f, s * 0.16f, c);
            p.Circle(s * 0.24f, s * 0.36f, s * 0.08f, c);
            p.Circle(s * 0.76f, s * 0.36f, s * 0.08f, c);
            break;
        default:  // round body with a head
            p.Ellipse(s / 2, s * 0.58f, s * 0.18f, s * 0.22f, c);
            p.Circle(s / 2, s * 0.3f, s * 0.1f, Shade(c, 0.6f));
            // Only type 0 gets the two dark stripes across its round body.
            if (type == 0) {
                p.Rect(s * 0.33f, s * 0.55f, s * 0.67f, s * 0.6f, Hex("#2B2B2B"));
                p.Rect(s * 0.33f, s * 0.66f, s * 0.67f, s * 0.71f, Hex("#2B2B2B"));
            }
            break;
    }
}


// A bug of each type seen from the side, facing right, in the rarity's colour: a few plain
// shapes that read at figure and card size.
void DrawBugPicture(Painter& p, int type, Color body) {
    // Everything below is given in fractions of the picture's side.
    const float s = static_cast<float>(p.width());
    const Color dark = Shade(body, 0.6f);
    const Color ink = Hex("#2B2B2B");
    const Color wing = WithAlpha(Hex("#FFFFFF"), 0.6f);
    const Color eyeWhite = Hex("#FFFFFF");
    // These helpers multiply by s once, so the figures can be written in plain fractions. Unlike
    // in the portraits, line thickness is scaled too, and the figure keeps its look at any size.
    const auto line = [&](float x0, float y0, float x1, float y1, float t, Color c) { p.Line(x0 * s, y0 * s, x1 * s, y1 * s, t * s, c); };
    const auto ellipse = [&](float x, float y, float rx, float ry, Color c) { p.Ellipse(x * s, y * s, rx * s, ry * s, c); };
    const auto circle = [&](float x, float y, float r, Color c) { p.Circle(x * s, y * s, r * s, c); };
    const auto triangle = [&](float ax, float ay, float bx, float by, float cx, float cy, Color c) {
        p.Triangle({ax * s, ay * s}, {bx * s, by * s}, {cx * s, cy * s}, c);
    };
    // Each leg's foot lands 0.06 to the left of where it starts, which leans the legs backwards on
    // a bug that faces right.
    const auto legs = [&](float y0, float y1, std::initializer_list<float> xs) {
        for (float x : xs) line(x, y0, x - 0.06f, y1, 0.025f, ink);
    };
    // The pupil is moved towards the right, where the bug looks. Its far edge reaches 0.3 + 0.55 =
    // 0.85 of the radius, so it stays inside the white.
    const auto eye = [&](float x, float y, float r) {
        circle(x, y, r, eyeWhite);
        circle(x + r * 0.3f, y, r * 0.55f, ink);
    };
    ellipse(0.5f, 0.88f, 0.36f, 0.05f, WithAlpha(Hex("#000000"), 0.18f));  // shadow on the ground
    // The type counts from 0 here and the enum from 1. There is no default case: a type outside
    // the enum would leave just the shadow on the picture.
    switch (static_cast<EBugType>(type + 1)) {
        case EBugType::Bee:
            // Legs and wings come first, so the body hides the ends where they join it. The other
            // side views below follow the same order.
            legs(0.62f, 0.8f, {0.46f, 0.56f, 0.66f});
            ellipse(0.5f, 0.3f, 0.14f, 0.09f, wing);
            ellipse(0.4f, 0.33f, 0.11f, 0.07f, wing);
            ellipse(0.36f, 0.56f, 0.22f, 0.16f, body);
            // The stripes are as tall as the abdomen allows at their places: at x = 0.3 it is
            // about 0.154 high to each side of its middle and the stripe 0.14, so no ink spills
            // over the outline.
            ellipse(0.3f, 0.56f, 0.03f, 0.14f, ink);
            ellipse(0.41f, 0.56f, 0.03f, 0.155f, ink);
            triangle(0.15f, 0.52f, 0.15f, 0.6f, 0.06f, 0.57f, ink);
            circle(0.6f, 0.52f, 0.11f, dark);
            circle(0.76f, 0.5f, 0.09f, body);
            eye(0.79f, 0.47f, 0.035f);
            line(0.8f, 0.42f, 0.88f, 0.3f, 0.02f, ink);
            break;
        case EBugType::Beetle:
            legs(0.62f, 0.82f, {0.4f, 0.52f, 0.64f});
            ellipse(0.46f, 0.52f, 0.3f, 0.2f, body);
            ellipse(0.4f, 0.43f, 0.14f, 0.06f, WithAlpha(Hex("#FFFFFF"), 0.35f));
            line(0.2f, 0.6f, 0.74f, 0.6f, 0.02f, dark);
            circle(0.8f, 0.6f, 0.09f, dark);
            triangle(0.82f, 0.54f, 0.96f, 0.36f, 0.88f, 0.6f, dark);
            eye(0.84f, 0.6f, 0.03f);
            break;
        case EBugType::Butterfly:
            // Unlike the side views, the butterfly is spread flat and mirrored about x = 0.5, with
            // the lower wings in the darker shade. The thin body comes after the wings to cover
            // the seam between them.
            ellipse(0.36f, 0.3f, 0.2f, 0.22f, body);
            ellipse(0.64f, 0.3f, 0.2f, 0.22f, body);
            ellipse(0.39f, 0.64f, 0.13f, 0.14f, dark);
            ellipse(0.61f, 0.64f, 0.13f, 0.14f, dark);
            circle(0.34f, 0.28f, 0.06f, WithAlpha(Hex("#FFFFFF"), 0.7f));
            circle(0.66f, 0.28f, 0.06f, WithAlpha(Hex("#FFFFFF"), 0.7f));
            ellipse(0.5f, 0.5f, 0.035f, 0.24f, ink);
            line(0.5f, 0.28f, 0.42f, 0.08f, 0.018f, ink);
            line(0.5f, 0.28f, 0.58f, 0.08f, 0.018f, ink);
            circle(0.42f, 0.08f, 0.02f, ink);
            circle(0.58f, 0.08f, 0.02f, ink);
            break;
        case EBugType::Crab:
            // The crab is seen from the front, so one pass of the loop paints one half: two legs,
            // an arm with its claw, and an eye on a stalk. The shell follows after the loop and
            // hides the inner ends of the limbs.
            for (float side : {-1.0f, 1.0f}) {
                line(0.5f + side * 0.18f, 0.62f, 0.5f + side * 0.34f, 0.8f, 0.03f, dark);
                line(0.5f + side * 0.1f, 0.64f, 0.5f + side * 0.22f, 0.84f, 0.03f, dark);
                line(0.5f + side * 0.2f, 0.5f, 0.5f + side * 0.32f, 0.36f, 0.04f, dark);
                circle(0.5f + side * 0.34f, 0.3f, 0.09f, body);
                triangle(0.5f + side * 0.34f, 0.3f, 0.5f + side * 0.3f, 0.18f, 0.5f + side * 0.4f, 0.2f, dark);
                line(0.5f + side * 0.07f, 0.46f, 0.5f + side * 0.09f, 0.34f, 0.025f, dark);
                eye(0.5f + side * 0.09f, 0.32f, 0.04f);
            }
            ellipse(0.5f, 0.58f, 0.3f, 0.17f, body);
            ellipse(0.46f, 0.52f, 0.14f, 0.05f, WithAlpha(Hex("#FFFFFF"), 0.3f));
            break;
        case EBugType::Dragonfly:
            legs(0.54f, 0.66f, {0.6f, 0.66f});
            ellipse(0.46f, 0.36f, 0.26f, 0.06f, wing);
            ellipse(0.5f, 0.27f, 0.24f, 0.055f, wing);
            line(0.08f, 0.5f, 0.58f, 0.5f, 0.05f, body);
            // Four small dots at 0.14, 0.24, 0.34 and 0.44 mark the segments of the long tail.
            for (int k = 0; k < 4; ++k) circle(0.14f + 0.1f * static_cast<float>(k), 0.5f, 0.012f, dark);
            ellipse(0.62f, 0.5f, 0.08f, 0.07f, body);
            circle(0.74f, 0.48f, 0.07f, dark);
            eye(0.77f, 0.45f, 0.04f);
            break;
        case EBugType::Fly:
            legs(0.62f, 0.8f, {0.44f, 0.54f, 0.64f});
            ellipse(0.36f, 0.36f, 0.18f, 0.09f, wing);
            ellipse(0.44f, 0.31f, 0.15f, 0.08f, wing);
            ellipse(0.44f, 0.57f, 0.2f, 0.14f, body);
            ellipse(0.4f, 0.52f, 0.09f, 0.04f, WithAlpha(Hex("#FFFFFF"), 0.3f));
            circle(0.68f, 0.54f, 0.1f, dark);
            // A large red eye takes the place of the shared white one, with a small highlight
            // painted last.
            circle(0.73f, 0.51f, 0.065f, Hex("#C0392B"));
            circle(0.75f, 0.49f, 0.02f, WithAlpha(Hex("#FFFFFF"), 0.8f));
            break;
        case EBugType::Treehopper:
            legs(0.66f, 0.82f, {0.42f, 0.54f, 0.66f});
            ellipse(0.48f, 0.64f, 0.24f, 0.1f, dark);
            // The tall triangle, its peak at 0.12, is painted over the flat dark body and gives
            // this bug its outline; the fainter one inside it is only a sheen.
            triangle(0.2f, 0.62f, 0.8f, 0.6f, 0.5f, 0.12f, body);
            triangle(0.32f, 0.6f, 0.66f, 0.58f, 0.5f, 0.26f, WithAlpha(Hex("#FFFFFF"), 0.25f));
            circle(0.8f, 0.64f, 0.07f, body);
            eye(0.83f, 0.62f, 0.03f);
            break;
        case EBugType::Mantis:
            legs(0.58f, 0.84f, {0.3f, 0.42f, 0.56f});
            ellipse(0.3f, 0.52f, 0.18f, 0.05f, wing);
            ellipse(0.3f, 0.56f, 0.2f, 0.07f, body);
            // The raised front part: a slanting line from the abdomen up to the head, then a
            // foreleg that reaches out to (0.8, 0.44) and folds back to (0.74, 0.56).
            line(0.46f, 0.54f, 0.66f, 0.3f, 0.05f, body);
            line(0.64f, 0.34f, 0.8f, 0.44f, 0.035f, dark);
            line(0.8f, 0.44f, 0.74f, 0.56f, 0.03f, dark);
            triangle(0.6f, 0.24f, 0.82f, 0.22f, 0.72f, 0.36f, body);
            eye(0.76f, 0.25f, 0.03f);
            line(0.74f, 0.22f, 0.9f, 0.1f, 0.015f, ink);
            break;
    }
}
}  // namespace

const GameArt& GameArt::Get() {
    // A function-local static is built on the first call, and the language guarantees that this
    // happens once even if several threads arrive together. The first caller therefore pays for
    // the whole build.
    static const GameArt art(ArtAtlas::Source::Pack);
    return art;
}

// Builds a complete set of its own, separate from the one Get() returns, and with Source::Paint so
// that the new file comes from the drawing code and not from an earlier pack. That is a lot of
// work for one call.
std::string GameArt::PackedFile() { return GameArt(ArtAtlas::Source::Paint)._art.PackedFile(); }

// Returns null for a name that was not registered. Callers have to be ready for that.
engine::SpriteRef GameArt::Find(std::string_view name) const {
    auto it = _byName.find(std::string(name));
    return it == _byName.end() ? nullptr : it->second;
}

// Both enums count from 1 and the list from 0. Types are the outer loop in AddEverything and
// rarities the inner one, so type 3 with rarity 2 gives t = 2, r = 1 and slot 2 * kRarityCount +
// 1. Values outside the ranges return null.
engine::SpriteRef GameArt::BugPicture(EBugType type, EBugRarity rarity) const {
    const int t = static_cast<int>(type) - 1, r = static_cast<int>(rarity) - 1;
    if (t < 0 || t >= kBugTypeCount || r < 0 || r >= kRarityCount) return nullptr;
    const std::size_t index = static_cast<std::size_t>(t * kRarityCount + r);
    return index < bugPictures.size() ? bugPictures[index] : nullptr;
}

// Each species owns two neighbouring slots, the plain picture and then the shiny one: the species
// at index 3 has 6 and 7. An unknown species returns null.
engine::SpriteRef GameArt::SpeciesPicture(std::string_view speciesId, bool shiny) const {
    const int index = BugFigures::IndexOf(speciesId);
    if (index < 0) return nullptr;
    const std::size_t slot = static_cast<std::size_t>(index) * 2 + (shiny ? 1 : 0);
    return slot < speciesPictures.size() ? speciesPictures[slot] : nullptr;
}

// Only a few species have a large picture; the others fall back to their usual plain one, which is
// null for an unknown species.
engine::SpriteRef GameArt::LargeSpeciesPicture(std::string_view speciesId) const {
    if (auto it = _largeSpecies.find(std::string(speciesId)); it != _largeSpecies.end()) return it->second;
    return SpeciesPicture(speciesId, false);
}

// A species without a figure of its own is shown by the general picture of its type and rarity.
// That one has no shiny variant, so the flag makes no difference there.
engine::SpriteRef GameArt::SpeciesPicture(const BugDataObject& species, bool shiny) const {
    if (engine::SpriteRef own = SpeciesPicture(species.BugSpeciesID(), shiny)) return own;
    return BugPicture(species.BugType(), species.Rarity());
}

// The one way into the atlas for a picture in this class: it places the picture and records it
// under its name for Find. The name is moved away only after the atlas has used it.
engine::SpriteRef GameArt::Add(std::string name, int w, int h, engine::Vec4 border,
                               const std::function<void(Painter&)>& draw) {
    engine::SpriteRef ref = _art.Add(name, w, h, border, draw);
    // A null result is not recorded, but it is still returned, and the lists in AddEverything push
    // it as it is. That keeps the later entries in their computed slots.
    if (ref) _byName.emplace(std::move(name), ref);
    return ref;
}

// The atlas bitmap is read from _art in the initialiser list, so _art has to be declared before
// _atlas: members are initialised in the order of their declaration.
GameArt::GameArt(ArtAtlas::Source source) : _art("atlas", kAtlasWidth, kAtlasHeight, source), _atlas(_art.bitmap()) {
    AddEverything();
    // Finish has to come after the last picture was added. If it refuses, the whole object is
    // replaced by one built with Source::Paint, so no sprite of the refused set is left in the
    // fields or lists. The replacement brings its own _fromPack, hence the early return.
    if (!_art.Finish()) {
        *this = GameArt(ArtAtlas::Source::Paint);
        return;
    }
    _fromPack = _art.fromPack();
}

// Runs the same way for both sources, so names and list slots don't depend on where the pixels
// come from. New entries in a list read by index belong at its end, or the index arithmetic must
// change too.
void GameArt::AddEverything() {
    const Color whiteColour = Color::White();
    white = Add("White", 8, 8, {}, [&](Painter& p) { p.Clear(whiteColour); });
    // Sample only the middle of the square: a colour area stretched over a whole screen would
    // otherwise blend its right and bottom edges with the transparent gap beside it.
    if (white) {
        // The sprite is copied and the copy narrowed to the middle 4 by 4 of its 8 by 8 pixels, 2
        // in from each edge. The map is then overwritten by assignment, so that Find("White")
        // returns the narrowed sprite as well.
        auto inner = std::make_shared<engine::Sprite>(*white);
        inner->rect = {white->rect.x + 2, white->rect.y + 2, 4, 4};
        white = inner;
        _byName["White"] = white;
    }
    // The 16 pixel border is wider than the corner radius of 14, so the round corners lie wholly
    // inside the border.
    panel = Add("Panel", 48, 48, {16, 16, 16, 16}, [](Painter& p) {
        p.RoundRect(0, 0, 48, 48, 14, Hex("#FFFFFF"));
    });
    button = Add("Button", 48, 48, {16, 16, 16, 16}, [](Painter& p) {
        // The grey shape reaches row 48 and the white face over it stops at 45, which leaves a 3
        // pixel lip along the bottom and makes the button look raised.
        p.RoundRect(0, 2, 48, 48, 14, Hex("#B8B8B8"));
        p.RoundRect(0, 0, 48, 45, 14, Hex("#FFFFFF"));
    });
    // The radius of 8 is half the height, so both ends are half circles, and the 8 pixel border
    // takes in each of them whole.
    barTrack = Add("BarTrack", 32, 16, {8, 8, 8, 8}, [](Painter& p) { p.RoundRect(0, 0, 32, 16, 8, UIStyle::Bark); });
    barFill = Add("BarFill", 32, 16, {8, 8, 8, 8}, [](Painter& p) { p.RoundRect(0, 0, 32, 16, 8, Hex("#FFFFFF")); });
    checkmark = Add("Checkmark", 32, 32, {}, [](Painter& p) {
        p.Line(6, 17, 13, 25, 5, Hex("#2E7D32"));
        p.Line(13, 25, 27, 7, 5, Hex("#2E7D32"));
    });
    knob = Add("Knob", 32, 32, {}, [](Painter& p) {
        p.Circle(16, 16, 15, Hex("#FFFFFF"));
        p.Ring(16, 16, 15, 2, Hex("#8A7560"));
    });
    finger = Add("FingerTap", 64, 64, {}, [](Painter& p) {
        p.Ring(32, 20, 16, 3, WithAlpha(Hex("#FFFFFF"), 0.7f));
        p.RoundRect(24, 14, 40, 60, 8, Hex("#F5D0B0"));
        p.Ellipse(32, 18, 8, 6, Hex("#FBE4D0"));
    });

    // One entry is pushed for each name, so a portrait has the same position in this list as its
    // name has in PortraitNames(). The card effects below keep to the same rule.
    for (const std::string& name : SpriteParams::PortraitNames())
        portraits.push_back(Add(name, 96, 96, {}, [&](Painter& p) { DrawPortrait(p, name); }));
    for (const std::string& name : SpriteParams::CardEffectNames())
        cardEffects.push_back(Add(name, 64, 64, {}, [&](Painter& p) { DrawCardEffect(p, name); }));

    for (int i = 1; i <= kBadgeCount; ++i)
        badges.push_back(Add("Badge" + std::to_string(i), 64, 64, {}, [i](Painter& p) {
            // Runs from the bronze tone to the gold one: badge 1 gets 0 and the last badge gets 1.
            // The division needs kBadgeCount to be more than 1.
            const Color metal = Color::Lerp(Hex("#CD7F32"), Hex("#FFD700"), static_cast<float>(i - 1) / (kBadgeCount - 1));
            p.Triangle({22, 4}, {32, 30}, {14, 30}, Hex("#C0392B"));
            p.Triangle({42, 4}, {50, 30}, {32, 30}, Hex("#2980B9"));
            p.Circle(32, 40, 20, Shade(metal, 0.75f));
            p.Circle(32, 40, 16, metal);
            p.Star(32, 40, 11, 5, WithAlpha(Hex("#FFFFFF"), 0.9f));
        }));
    for (int i = 1; i <= kRankIconCount; ++i)
        rankIcons.push_back(Add("Rank" + std::to_string(i), 48, 48, {}, [i](Painter& p) {
            // Five tiers of five steps: the tier gives the colour, the step the pips.
            const int tier = (i - 1) / 5, step = (i - 1) % 5;
            const char* const tiers[] = {"#C9B79C", "#8BC34A", "#42A5F5", "#AB47BC", "#FFB300"};
            p.Triangle({24, 2}, {46, 24}, {24, 46}, Hex(tiers[tier]));
            p.Triangle({24, 2}, {2, 24}, {24, 46}, Shade(Hex(tiers[tier]), 0.85f));
            for (int k = 0; k <= step; ++k) p.Circle(8.0f + 8.0f * static_cast<float>(k), 24, 2.8f, Hex("#FFFFFF"));
        }));
    starFull = Add("StarFull", 32, 32, {}, [](Painter& p) { p.Star(16, 17, 15, 6.5f, Hex("#FFC93C")); });
    starEmpty = Add("StarEmpty", 32, 32, {}, [](Painter& p) { p.Star(16, 17, 15, 6.5f, Hex("#6B6B6B")); });

    for (int t = 0; t < 8; ++t)
        bugTypeIcons.push_back(Add(std::string("BugType") + EnumToString(static_cast<EBugType>(t + 1)), 48, 48, {},
                                   [t](Painter& p) { DrawBugType(p, t); }));
    for (int r = 0; r < 5; ++r)
        rarities.push_back(Add(std::string("Rarity") + EnumToString(static_cast<EBugRarity>(r + 1)), 48, 48, {},
                               [r](Painter& p) {
                                   const Color c = Hex(kRarityColours[r]);
                                   p.RoundRect(2, 2, 46, 46, 10, Shade(c, 0.7f));
                                   p.RoundRect(5, 5, 43, 43, 8, c);
                                   for (int k = 0; k <= r; ++k) p.Circle(24 - 7.0f * static_cast<float>(r) + 14.0f * static_cast<float>(k), 24, 4, Hex("#FFFFFF"));
                               }));
    // Types outside, rarities inside: BugPicture computes its slot from this order.
    for (int t = 0; t < kBugTypeCount; ++t)
        for (int r = 0; r < kRarityCount; ++r)
            bugPictures.push_back(Add(std::string("Bug") + EnumToString(static_cast<EBugType>(t + 1)) +
                                          EnumToString(static_cast<EBugRarity>(r + 1)),
                                      96, 96, {}, [t, r](Painter& p) { DrawBugPicture(p, t, Hex(kRarityColours[r])); }));
    shadow = Add("Shadow", 64, 16, {}, [](Painter& p) {
        // Four nested ellipses, from 31 by 7.5 down to 13 by 3. The middle lies under all four
        // layers and the rim under one, so the shadow fades outwards.
        for (int k = 0; k < 4; ++k) p.Ellipse(32, 8, 31.0f - 6 * k, 7.5f - 1.5f * k, WithAlpha(Hex("#FFFFFF"), 0.3f));
    });
    // Stretched far beyond their size, so the clear pixels around them are white too: the
    // filtering between texels then softens their edges without a dark fringe.
    disc = Add("Disc", 128, 128, {}, [](Painter& p) {
        p.Clear(WithAlpha(Hex("#FFFFFF"), 0));
        p.Circle(64, 64, 62, Hex("#FFFFFF"));
    });
    glow = Add("Glow", 128, 128, {}, [](Painter& p) {
        p.Clear(WithAlpha(Hex("#FFFFFF"), 0));
        // Twenty faint circles with radii from 63 down to 6, three pixels apart. Their layers add
        // up towards the centre, which gives a soft falloff without a gradient.
        for (int k = 0; k < 20; ++k) p.Circle(64, 64, 63.0f - 3.0f * static_cast<float>(k), WithAlpha(Hex("#FFFFFF"), 0.07f));
    });
    heart = Add("Heart", 48, 48, {}, [](Painter& p) {
        // Two circles make the lobes and a triangle the point. The triangle's upper edge, from 6
        // to 42 at row 23, overlaps the lower part of both circles, so no seam shows.
        p.Circle(16, 18, 11, Hex("#F0627A"));
        p.Circle(32, 18, 11, Hex("#F0627A"));
        p.Triangle({6, 23}, {42, 23}, {24, 43}, Hex("#F0627A"));
        p.Circle(14, 15, 3.5f, WithAlpha(Hex("#FFFFFF"), 0.7f));
    });
    arrowLeft = Add("ArrowLeft", 48, 48, {}, [](Painter& p) {
        p.Line(32, 8, 14, 24, 7, Hex("#FFFFFF"));
        p.Line(14, 24, 32, 40, 7, Hex("#FFFFFF"));
    });
    arrowRight = Add("ArrowRight", 48, 48, {}, [](Painter& p) {
        p.Line(16, 8, 34, 24, 7, Hex("#FFFFFF"));
        p.Line(34, 24, 16, 40, 7, Hex("#FFFFFF"));
    });
    // Pushes the plain picture and then the shiny one for each species, in the order of
    // SpeciesIds(); SpeciesPicture relies on exactly this pairing.
    const auto& speciesIds = BugFigures::SpeciesIds();
    for (std::size_t i = 0; i < speciesIds.size(); ++i)
        for (bool shiny : {false, true})
            speciesPictures.push_back(Add("Species_" + std::string(speciesIds[i]) + (shiny ? "_Shiny" : ""), 128, 128, {},
                                          [i, shiny](Painter& p) { BugFigures::Draw(p, i, shiny); }));
    for (const DestinationInfo& d : Destinations::All()) {
        // Copied into a std::string because Hex wants a null-terminated string, and captured by
        // value so that the drawing function holds its own copy.
        const std::string colour(d.ticketColour);
        tickets.push_back(Add("Icon" + std::string(d.ticketField), 48, 48, {}, [colour](Painter& p) {
            p.RoundRect(2, 10, 46, 38, 5, Hex(colour.c_str()));
            p.Circle(2, 24, 5, Color::Clear());
            p.Line(32, 12, 32, 36, 1.5f, WithAlpha(Hex("#FFFFFF"), 0.8f));
            p.Star(17, 24, 7, 3, Hex("#FFFFFF"));
        }));
    }
    coin = Add("IconCoin", 48, 48, {}, [](Painter& p) {
        p.Circle(24, 24, 21, Hex("#C8961E"));
        p.Circle(24, 24, 17, Hex("#F4C430"));
        p.Rect(21, 14, 27, 34, Hex("#C8961E"));
    });
    candy = Add("IconCandy", 48, 48, {}, [](Painter& p) {
        p.Triangle({4, 14}, {4, 34}, {16, 24}, Hex("#F06292"));
        p.Triangle({44, 14}, {44, 34}, {32, 24}, Hex("#F06292"));
        p.Circle(24, 24, 12, Hex("#EC407A"));
        p.Line(17, 20, 31, 28, 3, Hex("#FFFFFF"));
    });
    honey = Add("IconHoney", 48, 48, {}, [](Painter& p) {
        p.RoundRect(10, 14, 38, 44, 8, Hex("#E8A317"));
        p.Rect(12, 6, 36, 14, Hex("#8D6E63"));
        p.Ellipse(24, 30, 8, 6, WithAlpha(Hex("#FFF3C4"), 0.6f));
    });
    // Days 0 to 6 show the people "Face1" to "Face7". The portrait scales itself to 64 pixels; the
    // star is placed in pixels for this size, in the upper right corner.
    for (int d = 0; d < 7; ++d)
        dailyCharacters.push_back(Add("DailyCharacter" + std::to_string(d), 64, 64, {}, [d](Painter& p) {
            DrawPortrait(p, "Face" + std::to_string(d + 1));
            p.Star(54, 10, 8, 3.5f, Hex("#FFC93C"));
        }));
    for (int step = 0; step < kSettingBarSteps; ++step)
        settingBars.push_back(Add("Bars" + std::to_string(step), 120, 24, {}, [step](Painter& p) {
            // Step 0 lights no bar and the last step lights them all, which is why there is one
            // bar fewer than steps. Bars are 18 pixels wide and 23 apart, so the 120 pixel picture
            // has room for five, the fifth ending at 114.
            for (int k = 0; k < kSettingBarSteps - 1; ++k)
                p.RoundRect(4.0f + 23 * k, 2, 22.0f + 23 * k, 22, 4, k < step ? UIStyle::Leaf : UIStyle::Bark);
        }));
    // The title screens' bugs, shown 240 to 360 canvas pixels wide: the main menu's two and the
    // intro's four.
    for (const char* id : {"PeacockButterfly", "HerculesBeetle", "HoneyBee", "CabbageWhite", "EmperorDragonfly", "ChineseMantis"}) {
        const int index = BugFigures::IndexOf(id);
        // A species the figures don't know is skipped and gets no entry in the map, so
        // LargeSpeciesPicture takes its fallback instead of finding a null here.
        if (index < 0) continue;
        _largeSpecies[id] = Add("SpeciesLarge_" + std::string(id), 192, 192, {},
                                [index](Painter& p) { BugFigures::Draw(p, static_cast<std::size_t>(index), false); });
    }
    // Two sets of three moods, one for usual fights and one for boss fights. The faces are kept in
    // fields for direct use, and Add also records them by name, such as "PlayerFaceBoss_hit".
    for (bool bossFight : {false, true}) {
        Faces& faces = bossFight ? playerBossFaces : playerFaces;
        const std::string name = bossFight ? "PlayerFaceBoss" : "PlayerFace";
        faces.neutral = Add(name, 96, 96, {}, [bossFight](Painter& p) { DrawPlayerPortrait(p, false, false, bossFight); });
        faces.attack = Add(name + "_attack", 96, 96, {}, [bossFight](Painter& p) { DrawPlayerPortrait(p, true, false, bossFight); });
        faces.hit = Add(name + "_hit", 96, 96, {}, [bossFight](Painter& p) { DrawPlayerPortrait(p, false, true, bossFight); });
    }
}
