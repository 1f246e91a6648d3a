#pragma once
// A card of the player's hand: a tap asks the fight to play it (when the player can pay for it).
// Its cost follows the cost modifiers every frame; once the fight plays it, it runs its "Play"
// animation until the fight resolves the card and the manager removes the view.
#include "engine/ui/EventHandlers.h"
#include "game/fight/Card.h"
#include "game/fight/ECardHandPosition.h"

class PlayerCard : public Card,
                   public engine::IPointerClickHandler,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler,
                   public engine::INavigable {
public:
    static constexpr std::string_view FLAG_HOVERED = "Hovered";

    ECardHandPosition HandPosition() const { return _handPosition; }
    bool IsPlayed() const { return _isPlayed; }

    void Initialize(CardDataPtr data, ECardHandPosition position);
    // What a tap does: plays the card when it can be paid, else the energy display says no.
    void Tap();
    // The fight played the card: its "Play" animation runs.
    void StartPlay();
    // Called by the end of the "Play" animation (the fight resolves the card on its own clock).
    void OnPlayAnimationEnd() {}

    void OnPointerClick(engine::PointerEventData& e) override;
    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;

    void DumpState(nlohmann::json& out) const override;

protected:
    using Card::Initialize;  // the card's own, without a place in the hand
    void Update() override;

private:
    ECardHandPosition _handPosition = ECardHandPosition::Center;
    bool _isPlayed = false;
};
