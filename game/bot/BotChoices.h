#pragma once
// The choices of the player the game is balanced for, made through the game's own managers: the
// shop's checks, the ticket exchange, the sale prices and the level-up costs decide, the player
// only chooses. The balance month and the autoplay bot both play by them, so the bot fights with
// the team the ladder was tuned against.
//
// - Shop: boots as soon as the badge and the money allow, then glass (more searches), net (easier
//   catches) and book (rarer bugs), each only with money above the reserve (the next boots and
//   two visits' tickets) and the next step of every tool before it.
// - A visit: the farthest destination the boots reach whose missing tickets the money covers.
// - The team: the three bugs worth most once grown to the level cap; the rest are sold.
// - Levels: candies on the team's lowest bug that can still grow; candies from the shop only with
//   money none of the above is waiting for. After a lost fight the team comes first while it can
//   still grow: candies with all the money but two visits' tickets (and the next boots once the
//   badge allows them), and no tools until the fight is won. Every bug at its cap, the candies the
//   team will not need at the next badge's cap go back to the shop for coins.
// - Short of a visit after a lost fight (no money, no tickets, videos not counted): today's daily
//   rewards, then the piggy bank once it holds what the visit lacks (or is full), then the bugs
//   outside the team, then the free ticket the ticket panel gives a broke player (FreeTicket);
//   only without that offer does the player wait for the piggy bank to fill.
//
// Other kinds of player, for the balance report (the bot plays the careful one):
// - casual: keeps its six strongest bugs, fields three of its best five at random each day, buys
//   boots, tickets and candies but never glass, net or book (so it keeps no money back for them:
//   its candies wait only for the boots and two visits);
// - no honey bee: the careful player who never fields a Honey Bee.
#include <memory>

class DestinationDataObject;

namespace BotChoices {

enum class EPlayerKind { Careful, Casual, NoHoneyBee };
inline constexpr EPlayerKind kPlayerKinds[] = {EPlayerKind::Careful, EPlayerKind::Casual, EPlayerKind::NoHoneyBee};
const char* KindName(EPlayerKind kind);

// Coins spent.
int ShopTools(EPlayerKind kind = EPlayerKind::Careful);

// Exchanges money for the tickets of the farthest visit the boots reach and the money covers; the
// destination, its tickets in hand (not yet spent), or none.
std::shared_ptr<DestinationDataObject> BuyVisitTickets();

struct TeamChange {
    int sold = 0;
    int candiesFromSales = 0;
};
// The strongest bugs become the team (for the casual player: three of its best five at random).
// With `sellRest`, every bug the kind does not keep is sold.
TeamChange KeepTeam(bool sellRest, EPlayerKind kind = EPlayerKind::Careful);

struct Levels {
    int gained = 0;
    int candiesFromShop = 0;
    int candiesOnLevels = 0;
    int coinsOnCandies = 0;
};
// True while a team bug is below the level cap.
bool TeamCanGrow();
// `catchingUp`: the last fight was lost, so the tools' money goes to candies too. The money kept
// back follows the kind of player the team was last kept for (KeepTeam).
Levels LevelTeam(bool catchingUp = false);

// Every bug at its level cap (the shop takes candies back): the candies beyond what the team needs
// to reach the next badge's cap are sold, a lot at a time. The coins received.
int SellSpareCandies();

// What a player who cannot pay for a visit does next, one step at a time.
enum class ShortOfVisit {
    Covered,      // a visit the boots reach is paid for by the money and the tickets in hand
    DailyReward,  // today's daily rewards are there to take
    PiggyBank,    // the piggy bank holds what the visit lacks, or is full, or pays for a nearer visit
    SellBugs,     // bugs outside the team are there to sell
    FreeTicket,   // broke with nothing to sell: the ticket panel gives the cheapest visit's ticket
    Wait,         // the piggy bank is filling up to what the visit lacks
    Nothing,      // nothing will bring a visit (no bank that fills, no destination)
};
ShortOfVisit WhenShortOfVisit();
// The coins the visit waited for still lacks: the farthest destination the boots reach whose
// missing tickets the money and a full piggy bank cover (else the cheapest, in several fills). 0
// when a visit is covered; -1 when nothing will cover one (no destination, a bank that never fills).
int VisitShortfall();
// The coins the piggy bank gains a minute at its current level.
int PiggyBankCoinsPerMinute();

}  // namespace BotChoices
