#pragma once
// Candies once every bug is at its level cap: they can buy no level until the next badge raises the
// cap, so the shop's candy offer turns round. It no longer sells candies (money spent there would
// be lost) and takes them back instead, a lot of the usual size for half the usual price, which
// pays for tickets, tools and season fees. Prices come from the game configuration (costCandies,
// candiesNum); nothing is kept in the save.
#include <string>

class ShopCandies;

namespace CandyExchange {

// True when the collection holds bugs and every one of them is at the badge's level cap.
bool IsOpen();
// The candies of one lot and the coins the shop pays for it (half the price of a bought lot).
int LotCandies();
int LotCoins();
// Sells one lot when the exchange is open and the candies reach it (saving); false otherwise.
bool Sell();
// The offer's popup in the exchange's terms (coins paid, a sell button) or, closed, its usual ones.
void ShowOn(ShopCandies& offer);
// The sell button: one lot sold and the tip saying what was paid, or the tip that candies are short.
void OnSellClicked();

}  // namespace CandyExchange
