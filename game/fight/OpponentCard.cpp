/*
 * Runs the opponent's card view: the wait comes from the fight parameters, StartPlay marks the
 * card and triggers its animation, and Update redraws the opponent's cost every frame.
 */
#include "game/fight/OpponentCard.h"

#include "game/fight/FightParams.h"

float OpponentCard::WaitTime(bool isQuickCast, bool isPostGame) {
    return FightParams::OpponentCardWaitTime(isQuickCast, isPostGame);
}

void OpponentCard::Initialize(CardDataPtr data) {
    Card::Initialize(std::move(data));
    _isPlayed = false;
}

void OpponentCard::StartPlay() {
    _isPlayed = true;
    if (_animator) _animator->SetTrigger(TRIGGER_PLAY);
}

void OpponentCard::Update() {
    if (_data) ShowCost(_data->GetEnergyCost(false));
}
