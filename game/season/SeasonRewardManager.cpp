/*
 * Pays out the reward of a finished season. Initialize asks the tournament manager whether the
 * season changed, pays for the last season's rank, offers the dialog and requests a save.
 * ApplyRewardByRank turns the rank's reward expression into changes of the player's money,
 * candies, honey and tickets.
 */
#include "game/season/SeasonRewardManager.h"

#include "engine/core/Log.h"
#include "game/config/ConfigHelper.h"
#include "game/economy/ETicket.h"
#include "game/persistence/SaveManager.h"
#include "game/player/PlayerData.h"
#include "game/season/SeasonTournamentManager.h"

using engine::Log;

void SeasonRewardManager::Initialize() {
    if (!SeasonTournamentManager::CheckAndRefreshSeason()) return;
    int lastRank = SeasonTournamentManager::LastSeasonRank();
    // The comparison is strict: finishing at the minimum rank itself pays nothing.
    if (lastRank > SeasonTournamentManager::MINIMUM_RANK) {
        Log::Info("========获取赛季" + std::to_string(lastRank) + "段位奖励");
        ApplyRewardByRank(lastRank);
        With([lastRank](auto& self) {
            // The reward is already paid by now, so it does not depend on a dialog being attached.
            if (self.ShowRewardDialog) self.ShowRewardDialog(lastRank);
        });
    }
    // Also reached when no reward was due; only an unchanged season skips it. It comes after the
    // payment, so the request covers the new amounts.
    SaveRequest::MarkDirty(ESaveUrgency::Durable);
}

void SeasonRewardManager::ApplyRewardByRank(int rank) {
    const SeasonRankConfigPO* row = SeasonTournamentManager::GetRankConfig(rank);
    if (row == nullptr) {
        Log::Error("找不到段位" + std::to_string(rank) + "的配置");
        return;
    }
    for (const auto& [item, amount] : ConfigHelper::ParseRewardItemExpression(row->RankReward)) {
        switch (item) {
            case RewardItemEnum::Money: PlayerData::ChangeMoney(amount, false); break;
            case RewardItemEnum::Candy: PlayerData::ChangeCandies(amount); break;
            case RewardItemEnum::Map1Ticket: PlayerData::ChangeTicket(amount, ETicket::FarmTicket); break;
            case RewardItemEnum::Map2Ticket: PlayerData::ChangeTicket(amount, ETicket::LakeTicket); break;
            case RewardItemEnum::Map3Ticket: PlayerData::ChangeTicket(amount, ETicket::ForestTicket); break;
            case RewardItemEnum::Map4Ticket: PlayerData::ChangeTicket(amount, ETicket::SwampTicket); break;
            case RewardItemEnum::Honey: PlayerData::ChangeHoney(amount); break;
            // An unknown kind is logged and skipped, and the remaining items are still paid.
            default: Log::Warning("未处理的奖励类型: " + std::to_string(static_cast<int>(item))); break;
        }
    }
}
