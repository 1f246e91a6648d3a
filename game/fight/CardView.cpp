/*
 * Fills an empty contour panel with the children a card needs and hands the card references to
 * them. Dress lays out the upright card at a given scale, DressWide the landscape one at a fixed
 * size. The texts and the picture stay blank here; Card::Initialize writes them later, along with
 * the contour's colour. The images laid over the contour have raycastTarget off, so they do not
 * take the pointer themselves.
 */
#include "game/fight/CardView.h"

#include <algorithm>
#include <cmath>

#include "game/art/GameArt.h"

namespace {

// Rounds the scaled size, then lifts it to FontMin. Only the text is held up in this way: at a
// small scale its box still shrinks, so less text fits.
int Font(int size, float scale) { return std::max(UIStyle::FontMin, static_cast<int>(std::lround(size * scale))); }

}  // namespace

void CardView::Dress(Card& card, engine::Image& contour, float s) {
    engine::Transform& root = card.transform();
    card._contour = &contour;
    const auto v = [s](float x, float y) { return engine::Vec2{x * s, y * s}; };
    // At scale 1 the 240 x 340 face on the 260 x 360 contour leaves a coloured border of 10 on
    // each side.
    UIKit::Panel("Face", root, v(0, 0), v(240, 340), UIStyle::Cream)->raycastTarget = false;
    UIKit::Panel("ImageBack", root, v(0, 70), v(216, 140), UIStyle::Sky)->raycastTarget = false;
    card._image = UIKit::Picture("Image", root, v(0, 70), v(200, 128), nullptr);
    card._image->preserveAspect = true;
    card._image->raycastTarget = false;
    card._titleText = UIKit::Label("Title", root, v(0, -22), v(228, 44), "", Font(UIStyle::FontSmall + 2, s));
    card._descriptionText = UIKit::Label("Description", root, v(0, -104), v(228, 112), "", Font(UIStyle::FontMin, s),
                                         engine::TextAnchor::UpperCenter, UIStyle::InkSoft);
    engine::Image* cost = UIKit::Picture("CostBubble", root, v(-104, 150), v(64, 64), GameArt::Get().knob, UIStyle::Sun);
    cost->raycastTarget = false;
    card._costText = UIKit::Label("Cost", cost->transform(), {0, 0}, v(64, 64), "", Font(UIStyle::FontBody, s));
    engine::Image* counter = UIKit::Picture("PlayCounter", root, v(104, 150), v(56, 56), GameArt::Get().knob, UIStyle::Water);
    counter->raycastTarget = false;
    // The bubble's object is stored, not the label: the label is its child, so Card::Initialize
    // hides both with one SetActive.
    card._playCounter = &counter->gameObject();
    card._playCounterText = UIKit::Label("Text", counter->transform(), {0, 0}, v(56, 56), "", Font(UIStyle::FontSmall, s),
                                         engine::TextAnchor::MiddleCenter, UIStyle::InkLight);
}

void CardView::DressWide(Card& card, engine::Image& contour) {
    engine::Transform& root = card.transform();
    card._contour = &contour;
    UIKit::Panel("Face", root, {0, 0}, {384, 234}, UIStyle::Cream)->raycastTarget = false;
    // The picture's backing spans x from -183 to -53 and the texts start at 74 - 110 = -36, which
    // leaves a gap of 17 between the columns.
    UIKit::Panel("ImageBack", root, {-118, 10}, {130, 130}, UIStyle::Sky)->raycastTarget = false;
    card._image = UIKit::Picture("Image", root, {-118, 10}, {120, 120}, nullptr);
    card._image->preserveAspect = true;
    card._image->raycastTarget = false;
    card._titleText = UIKit::Label("Title", root, {74, 88}, {220, 40}, "", UIStyle::FontSmall,
                                   engine::TextAnchor::MiddleLeft);
    card._descriptionText = UIKit::Label("Description", root, {74, -22}, {220, 176}, "", UIStyle::FontMin,
                                         engine::TextAnchor::UpperLeft, UIStyle::InkSoft);
    engine::Image* cost = UIKit::Picture("CostBubble", root, {-166, 92}, {56, 56}, GameArt::Get().knob, UIStyle::Sun);
    cost->raycastTarget = false;
    card._costText = UIKit::Label("Cost", cost->transform(), {0, 0}, {56, 56}, "", UIStyle::FontBody);
    engine::Image* counter = UIKit::Picture("PlayCounter", root, {-166, -80}, {48, 48}, GameArt::Get().knob, UIStyle::Water);
    counter->raycastTarget = false;
    card._playCounter = &counter->gameObject();
    card._playCounterText = UIKit::Label("Text", counter->transform(), {0, 0}, {48, 48}, "", UIStyle::FontMin,
                                         engine::TextAnchor::MiddleCenter, UIStyle::InkLight);
}
