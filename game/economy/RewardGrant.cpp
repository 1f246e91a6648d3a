/*
 * Turns a reward or ticket kind into its effect on the player or its icon, and passes requests for
 * rewarded advertisements to the bridge. AddReward and RewardIcon switch over the same kinds, so a
 * new kind needs a case in both. Nothing is stored here.
 */
#include "game/economy/RewardGrant.h"

#include "engine/core/Log.h"
#include "game/ads/AdsBridge.h"
#include "game/economy/Destinations.h"
#include "game/player/PlayerData.h"
#include "game/widgets/UIParams.h"

namespace RewardGrant {

// A value outside the listed kinds matches no case and changes nothing.
void AddReward(EDailySouvenirs kind, int amount) {
    switch (kind) {
        case EDailySouvenirs::Forest_Ticket: PlayerData::ChangeTicket(amount, ETicket::ForestTicket); break;
        case EDailySouvenirs::Lake_Ticket: PlayerData::ChangeTicket(amount, ETicket::LakeTicket); break;
        // The cicadas reward is the Farm's ticket; RewardIcon pairs the two in the same way.
        case EDailySouvenirs::Cicadas_Ticket: PlayerData::ChangeTicket(amount, ETicket::FarmTicket); break;
        case EDailySouvenirs::Swamp_Ticket: PlayerData::ChangeTicket(amount, ETicket::SwampTicket); break;
        case EDailySouvenirs::Coin: PlayerData::ChangeMoney(amount, false); break;
        case EDailySouvenirs::Candy: PlayerData::ChangeCandies(amount); break;
        case EDailySouvenirs::Honey: PlayerData::ChangeHoney(amount); break;
    }
}

engine::SpriteRef RewardIcon(EDailySouvenirs kind) {
    switch (kind) {
        case EDailySouvenirs::Forest_Ticket: return UIParams::IconForestTicket();
        case EDailySouvenirs::Lake_Ticket: return UIParams::IconLakeTicket();
        case EDailySouvenirs::Cicadas_Ticket: return UIParams::IconFarmTicket();
        case EDailySouvenirs::Swamp_Ticket: return UIParams::IconSwampTicket();
        case EDailySouvenirs::Coin: return UIParams::IconCoin();
        case EDailySouvenirs::Candy: return UIParams::IconCandy();
        case EDailySouvenirs::Honey: return UIParams::IconHoney();
    }
    return nullptr;
}

engine::SpriteRef TicketIcon(ETicket ticket) {
    return UIParams::IconTicket(Destinations::Index(ticket));
}

// The success callback is handed over to the bridge, while a failure ends in a log line and the
// caller is not told. The fail text is captured by value, so it stays valid however late the
// bridge reports.
void ShowRewardAd(std::function<void()> success, std::string failText) {
    AdsBridge::Instance().ShowReward(static_cast<IAdsBridge::AdKeys>(PlayerData::AdKey()), std::move(success),
                                     [failText](const std::string& message) { engine::Log::Error(failText + message); },
                                     "");
}

}  // namespace RewardGrant
