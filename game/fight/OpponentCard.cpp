#include "game/fight/OpponentCard.h"

#include "engine/core/Coroutine.h"
#include "game/fight/FightManager.h"
#include "game/fight/FightOpponentCardsManager.h"
#include "game/fight/FightParams.h"
#include "game/fight/FightUIManager.h"
#include "game/tournament/TournamentManager.h"

float OpponentCard::WaitTime(bool isQuickCast, bool isPostGame) {
    if (isQuickCast) {
        const float quick = FightParams::QuickCastOpponentWaitTime();
        return isPostGame ? quick / 2 : quick;
    }
    return isPostGame ? FightParams::PostGameOpponentWaitTime() : FightParams::OpponentWaitTime();
}

void OpponentCard::Initialize(CardDataPtr data) {
    Card::Initialize(std::move(data));
    _isPlayed = false;
    _ended = false;
    const bool quick = _data && _data->DataObject && _data->DataObject->IsQuickCast();
    StartCoroutine(WaitThenPlay(WaitTime(quick, TournamentManager::IsPostGame())));
}

engine::Coroutine OpponentCard::WaitThenPlay(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    if (FightManager::IsFightOngoing()) Play();
}

void OpponentCard::Play() {
    if (_isPlayed || !_data) return;
    _isPlayed = true;
    FightOpponentCardsManager::UseEnergy(_data->GetEnergyCost(false));
    FightUIManager::OnOpponentPlayedCard();
    if (_animator)
        _animator->SetTrigger(TRIGGER_PLAY);
    else
        OnPlayAnimationEnd();
}

void OpponentCard::OnPlayAnimationEnd() {
    if (_ended || !_isPlayed) return;
    _ended = true;
    FightOpponentCardsManager::CardPlayed();
}

void OpponentCard::Update() {
    if (_data) ShowCost(_data->GetEnergyCost(false));
}
