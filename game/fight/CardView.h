#pragma once
// The card view as every card template builds it: a contour coloured by category around a cream
// face, picture, title, description, the cost in a sun bubble and the play counter of growing
// cards. `scale` shrinks the layout for smaller places (the deck panel) while the texts keep at
// least the game's smallest font size, so a card stays readable at any size.
#include "engine/ui/Image.h"
#include "game/fight/Card.h"
#include "game/uikit/UIKit.h"

class CardView {
public:
    static constexpr engine::Vec2 kSize{260, 360};

    template <class CardT>
    static CardT* Build(engine::Transform* parent, const char* name, float scale = 1.0f) {
        engine::Image* contour =
            UIKit::Panel(name, *parent, {0, 0}, {kSize.x * scale, kSize.y * scale}, UIStyle::Disabled);
        auto* card = contour->gameObject().AddComponent<CardT>();
        Dress(*card, *contour, scale);
        return card;
    }

    // The landscape card of the deck panel: the picture on the left, the title and a description
    // of up to five lines on the right, so a row of three fits beside the bug's picture.
    static constexpr engine::Vec2 kWideSize{400, 250};
    template <class CardT>
    static CardT* BuildWide(engine::Transform* parent, const char* name) {
        engine::Image* contour = UIKit::Panel(name, *parent, {0, 0}, kWideSize, UIStyle::Disabled);
        auto* card = contour->gameObject().AddComponent<CardT>();
        DressWide(*card, *contour);
        return card;
    }

private:
    static void Dress(Card& card, engine::Image& contour, float scale);
    static void DressWide(Card& card, engine::Image& contour);
};
