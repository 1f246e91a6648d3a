#include "game/season/DialogSeasonFightLose.h"

#include "engine/core/GameObject.h"
#include "game/season/SeasonInfoController.h"

void DialogSeasonFightLose::Open(int moneyLose, int winStreak) {
    gameObject().SetActive(true);
    if (_winStreakText) {
        _winStreakText->gameObject().SetActive(winStreak > 1);
        if (winStreak > 1) _winStreakText->SetText(SeasonInfoController::StreakText(winStreak));
    }
    if (_moneyLoseText) _moneyLoseText->SetText("-" + std::to_string(moneyLose));
    if (_animator) _animator->SetTrigger("Open");
}

void DialogSeasonFightLose::Close() {
    if (_animator) _animator->SetTrigger("Close");
    gameObject().SetActive(false);
}
