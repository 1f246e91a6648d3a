#pragma once
// Builds the deck panel as the fight setup screens place it: a card row per team slot, each with
// the bug's picture and its three cards, a close button, and the open and close animation.
namespace engine {
class Transform;
}
class DeckPanel;

class DeckPanelView {
public:
    static constexpr int kRows = 3;
    static constexpr int kCardsPerRow = 3;

    static DeckPanel* Build(engine::Transform* parent);
};
