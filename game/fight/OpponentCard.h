#pragma once
// The card the opponent has put on the table: it waits a moment (shorter for quick cards and in
// the post-game), then plays if the fight still runs.
#include "game/fight/Card.h"

class OpponentCard : public Card {
public:
    void Initialize(CardDataPtr data) override;
    // Called by the end of the "Play" animation.
    void OnPlayAnimationEnd();
    bool IsPlayed() const { return _isPlayed; }

    // Seconds a card waits on the table.
    static float WaitTime(bool isQuickCast, bool isPostGame);


protected:
    void Update() override;

private:
    engine::Coroutine WaitThenPlay(float seconds);
    void Play();
    bool _isPlayed = false;
    bool _ended = false;
};
