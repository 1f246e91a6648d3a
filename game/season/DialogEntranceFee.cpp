/*
 * Refreshes the free-money count on opening, and passes a confirmation on to DialogTip only while
 * free money can be had.
 */
#include "game/season/DialogEntranceFee.h"

#include "game/season/SeasonTournamentManager.h"

void DialogEntranceFee::Open() {
    DialogTip::Open();
    if (_freeMoneyCountText) _freeMoneyCountText->SetText(SeasonTournamentManager::GetFreeMoneyCountText());
}

void DialogEntranceFee::OnConfirmClick() {
    if (!SeasonTournamentManager::CanGetFreeMoney()) return;
    DialogTip::OnConfirmClick();
}
