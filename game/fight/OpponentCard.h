#pragma once
// The card the opponent has put on the table: the fight waits a moment (WaitTime: shorter for
// quick cards and in the post-game), then plays it if it still runs, and the card's "Play"
// animation runs until the fight resolves it.
#include "game/fight/Card.h"

class OpponentCard : public Card {
public:
    void Initialize(CardDataPtr data) override;
    // The fight played the card: its "Play" animation runs.
    void StartPlay();
    // Called by the end of the "Play" animation (the fight resolves the card on its own clock).
    void OnPlayAnimationEnd() {}
    bool IsPlayed() const { return _isPlayed; }

    // Seconds a card waits on the table.
    static float WaitTime(bool isQuickCast, bool isPostGame);


protected:
    void Update() override;

private:
    bool _isPlayed = false;
};
