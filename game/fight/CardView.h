#pragma once
// The card view as every card template builds it: contour, picture, title, description, cost
// and the play counter of growing cards.
#include "engine/ui/Image.h"
#include "game/fight/Card.h"
#include "game/fight/FightUIKit.h"

class CardView {
public:
    static constexpr engine::Vec2 kSize{260, 360};

    template <class CardT>
    static CardT* Build(engine::Transform* parent, const char* name) {
        engine::GameObject* root = FightUIKit::UI(name, parent, {0, 0}, kSize);
        engine::Image* contour = root->AddComponent<engine::Image>();
        auto* card = root->AddComponent<CardT>();
        Dress(*card, *contour);
        return card;
    }

private:
    static void Dress(Card& card, engine::Image& contour);
};
