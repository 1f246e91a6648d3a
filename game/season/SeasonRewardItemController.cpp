/*
 * Shows one rank's icon, name and season reward. The first enabling draws the stored rank unless
 * Refresh already ran, so SetRank alone has an effect on screen only before that; later changes
 * need Refresh.
 */
#include "game/season/SeasonRewardItemController.h"

#include "game/config/ConfigHelper.h"
#include "game/season/SeasonTournamentManager.h"
#include "game/uikit/UIKit.h"
#include "game/widgets/SpriteParams.h"

void SeasonRewardItemController::OnEnable() {
    if (_hasRefreshed) return;
    _hasRefreshed = true;
    Refresh(_rank);
}

void SeasonRewardItemController::Refresh(int rank) {
    _rank = rank;
    _hasRefreshed = true;
    if (_rankText) UIKit::SetKey(*_rankText, "rank_" + std::to_string(rank));
    if (_rankImage) _rankImage->sprite = SpriteParams::GetRankIcon(rank);
    const SeasonRankConfigPO* row = SeasonTournamentManager::GetRankConfig(rank);
    // Without a rank row the reward counters keep their former state.
    if (row && _rewardCollection) _rewardCollection->Refresh(ConfigHelper::ParseRewardItemExpression(row->RankReward));
}
