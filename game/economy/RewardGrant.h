#pragma once
// What the map table's panels share: granting a daily-reward kind, the icon of a reward or a
// ticket kind, and asking for a rewarded advertisement with the game's key and failure log.
#include <functional>
#include <string>

#include "engine/render/Sprite.h"
#include "game/economy/EDailySouvenirs.h"
#include "game/economy/ETicket.h"

namespace RewardGrant {

// Gives `amount` of a daily-reward kind: tickets, money (with the coin sound; saves), candies, honey.
void AddReward(EDailySouvenirs kind, int amount);
engine::SpriteRef RewardIcon(EDailySouvenirs kind);
// None for a kind outside the four.
engine::SpriteRef TicketIcon(ETicket ticket);
// A rewarded advertisement through the bridge; `failed` logs "<failText>" followed by the message.
void ShowRewardAd(std::function<void()> success, std::string failText = "激励视频 广告显示失败--");

}  // namespace RewardGrant
