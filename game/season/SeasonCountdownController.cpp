/*
 * Writes the remaining season time on enabling, then again each time the summed frame time reaches
 * UPDATE_INTERVAL; enabling also restarts that sum.
 */
#include "game/season/SeasonCountdownController.h"

#include "engine/core/Time.h"
#include "game/season/SeasonTournamentManager.h"

void SeasonCountdownController::OnEnable() {
    Show();
    _updateTimer = 0;
}

void SeasonCountdownController::Update() {
    _updateTimer += engine::Time::deltaTime();
    if (_updateTimer < UPDATE_INTERVAL) return;
    _updateTimer = 0;
    Show();
}

void SeasonCountdownController::Show() {
    if (_countdownText) _countdownText->SetText(SeasonTournamentManager::GetSeasonRemainingTime());
}
