/*
 * Decides whether candies can still buy a level and, once they cannot, trades a lot of them for
 * coins. ShopCandies::Refresh calls ShowOn, which turns its popup to selling, and a click on the
 * same button comes back through OnSellClicked to Sell. Sell tests every condition again before it
 * changes PlayerData, so it does not rely on what the popup last showed.
 */
#include "game/shop/CandyExchange.h"

#include <algorithm>

#include "game/bugs/BugData.h"
#include "game/bugs/BugsParams.h"
#include "game/collection/CollectionManager.h"
#include "game/persistence/SaveManager.h"
#include "game/player/PlayerData.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopUIManager.h"
#include "game/config/ConfigManager.h"
#include "game/tutorial/TipsManager.h"
#include "game/uikit/UIKit.h"
#include "game/widgets/OtherParams.h"
#include "game/widgets/UIParams.h"

bool CandyExchange::IsOpen() {
    const auto& bugs = CollectionManager::Bugs();
    // std::all_of is true for an empty range, so an empty collection has to be refused first.
    if (bugs.empty()) return false;
    const int cap = BugsParams::LevelMax();
    return std::all_of(bugs.begin(), bugs.end(), [cap](const BugDataPtr& bug) { return !bug || bug->Level() >= cap; });
}

int CandyExchange::LotCandies() { return std::max(0, OtherParams::CandiesNum()); }
// Rounded down to whole coins: a cost of 25 pays 12, and a cost of 1 pays 0, which Sell refuses.
int CandyExchange::LotCoins() { return std::max(0, OtherParams::CostCandies()) / 2; }

bool CandyExchange::Sell() {
    const int lot = LotCandies();
    if (!IsOpen() || lot <= 0 || LotCoins() <= 0 || !PlayerData::HasCandies(lot)) return false;
    PlayerData::ChangeCandies(-lot);
    PlayerData::ChangeMoney(LotCoins(), false);
    SaveRequest::MarkDirty(ESaveUrgency::Durable);
    return true;
}

void CandyExchange::ShowOn(ShopCandies& offer) {
    const bool open = IsOpen();
    offer.SetSelling(open);
    if (open) offer.ShowSale(LotCoins(), PlayerData::HasCandies(std::max(1, LotCandies())));
}

void CandyExchange::OnSellClicked() {
    const ConfigManager* tables = ConfigManager::single();
    const auto tip = [tables](std::string_view key) { return tables ? tables->GetLanguageDesc(key) : std::string(key); };
    if (!Sell()) {
        TipsManager::ShowTips(tip("candies_sell_short"));
        return;
    }
    TipsManager::ShowTips(UIKit::FormatText(tip("candies_sold"), {std::to_string(LotCandies()), std::to_string(LotCoins())}));
    ShopUIManager::Refresh();
}
