/*
 * Fills a card's root with its picture, texts and play counter, and stores each part in the card;
 * the texts start out empty.
 */
#include "game/fight/CardView.h"

void CardView::Dress(Card& card, engine::Image& contour) {
    engine::Transform* root = &card.transform();
    card._contour = &contour;
    card._image = FightUIKit::Panel("Image", root, {0, 60}, {220, 160}, "#FFFFFF");
    card._image->preserveAspect = true;
    card._titleText = FightUIKit::Label("Title", root, {0, -50}, {240, 50}, "", 28);
    card._descriptionText = FightUIKit::Label("Description", root, {0, -120}, {240, 80}, "", 20);
    card._costText = FightUIKit::Label("Cost", root, {-100, 150}, {60, 60}, "", 36);
    // The counter text sits under this holder, so hiding the holder hides both.
    engine::GameObject* counter = FightUIKit::UI("PlayCounter", root, {100, 150}, {60, 60});
    card._playCounter = counter;
    card._playCounterText = FightUIKit::Label("Text", &counter->transform(), {0, 0}, {60, 60}, "", 28);
}
