/*
 * Draws a rank, its stars and the win streak from plain numbers. Refresh stores what it shows in
 * the _shown fields, picks between a star row and a number by IsTextMode, and redraws every part,
 * so it can be called again for another rank. ShowStarText and SetStar are the small steps that
 * the animated subclass reuses.
 */
#include "game/season/SeasonInfoController.h"

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "game/localization/LocalInit.h"
#include "game/season/SeasonTournamentManager.h"
#include "game/uikit/UIKit.h"
#include "game/widgets/SpriteParams.h"

namespace {
constexpr int kHighestShownRank = 24;  // above it, an opponent's stars are not told
}

// The threshold is joined into the pattern, and the two placeholders take the localized label and
// the count.
std::string SeasonInfoController::StreakText(int winStreak) {
    return UIKit::FormatText("{0}:{1}/" + std::to_string(SeasonTournamentManager::WIN_STREAK_BONUS_THRESHOLD),
                             {LocalInit::Get("win_streak"), std::to_string(winStreak)});
}

void SeasonInfoController::Refresh(int rank, int star, int winStreak, int maxStar, bool isOpponent) {
    // Replaced before the value is stored, so ShownStar and DumpState report the number on screen.
    // Each call draws a new one.
    if (isOpponent && rank > kHighestShownRank) star = engine::Random::Range(0, 100);
    _shownRank = rank;
    _shownStar = star;
    _shownMax = maxStar;
    if (_rankIcon) _rankIcon->sprite = SpriteParams::GetRankIcon(rank);
    if (_rankText) UIKit::SetKey(*_rankText, "rank_" + std::to_string(rank));
    if (IsTextMode(maxStar)) {
        ShowStarText(star);
        for (std::size_t i = 0; i < _stars.size(); ++i) {
            if (!_stars[i]) continue;
            // One full star stands beside the number, even when the count is 0.
            _stars[i]->gameObject().SetActive(i == 0);
            if (i == 0) SetStar(0, true);
        }
    } else {
        if (_starTextObject) _starTextObject->SetActive(false);
        for (std::size_t i = 0; i < _stars.size(); ++i) {
            if (!_stars[i]) continue;
            // With a maximum of 4 and 2 stars, pictures 0 and 1 are full, 2 and 3 empty, and the
            // rest hidden.
            const bool shown = static_cast<int>(i) < maxStar;
            _stars[i]->gameObject().SetActive(shown);
            if (shown) SetStar(i, static_cast<int>(i) < star);
        }
    }
    // The zone is hidden for opponents whatever streak is passed.
    const bool streak = !isOpponent && winStreak >= 2;
    if (_winStreakZone) _winStreakZone->SetActive(streak);
    if (streak && _winStreakText) _winStreakText->SetText(StreakText(winStreak));
}

void SeasonInfoController::ShowStarText(int star) {
    if (_starTextObject) _starTextObject->SetActive(true);
    if (_starText) _starText->SetText("x" + std::to_string(star));
}

void SeasonInfoController::SetStar(std::size_t i, bool full) {
    if (i >= _stars.size() || !_stars[i]) return;
    _stars[i]->sprite = full ? SpriteParams::GetStarFull() : SpriteParams::GetStarEmpty();
}

void SeasonInfoController::DumpState(nlohmann::json& out) const {
    out["rank"] = _shownRank;
    out["star"] = _shownStar;
    out["maxStar"] = _shownMax;
}
