/*
 * Works out whether a destination's ticket may be given for nothing, and gives it. Reachable sifts
 * the destinations, PlayerIsBroke weighs each visit's missing price against the coins at hand, and
 * IsOffered adds the video allowance or the cheapest-destination rule. Take asks IsOffered again
 * before it changes anything. No answer is kept here, so each call follows the tickets, money and
 * clock of that moment.
 */
#include "game/economy/FreeTicket.h"

#include <algorithm>

#include "game/economy/Destinations.h"
#include "game/economy/SummerPiggyBankDataObject.h"
#include "game/map/DestinationDataObject.h"
#include "game/persistence/SaveManager.h"
#include "game/player/GameClock.h"
#include "game/player/PlayerData.h"

namespace {

bool KnownTicket(ETicket t) { return Destinations::KnownTicket(t); }

// A destination that needs no tickets is left out: its missing price would be 0, and PlayerIsBroke
// would take it for a visit already paid for.
bool Reachable(const DestinationDataObject& d) {
    return d.Map() && KnownTicket(d.Ticket()) && d.TicketCount() > 0 && PlayerData::BootsLevel() >= d.RequiredBootLevel();
}

long long FullPrice(const DestinationDataObject& d) {
    return static_cast<long long>(d.TicketCount()) * std::max(0, d.TicketCost());
}

// The money a visit still lacks once the tickets in hand are counted.
long long MissingPrice(const DestinationDataObject& d) {
    // Spare tickets do not make the price negative. Needing 3, holding 1, at 50 each: 2 are
    // missing, so 100 coins.
    const long long missing = std::max(0, d.TicketCount() - PlayerData::GetTicket(d.Ticket()));
    return missing * std::max(0, d.TicketCost());
}

// The money in hand and what the piggy bank would pay if emptied now.
long long CoinsAtHand() {
    const SummerPiggyBankDataObject& bank = SummerPiggyBankDataObject::Shared();
    const int banked = SummerPiggyBankDataObject::Coins(bank.CurrentEntry(PlayerData::SummerPiggyBankLevel()),
                                                        SummerPiggyBankDataObject::PlayerStartUnix(), GameClock::NowUnix());
    return static_cast<long long>(PlayerData::Money()) + std::max(0, banked);
}

bool AllowanceLeft(const DestinationDataObject& d) {
    return d.AdTicketMax() > 0 && PlayerData::CanGetAdTicket(d.DestinationName(), d.AdTicketMax(), d.AdTicketInterval());
}

std::shared_ptr<DestinationDataObject> Cheapest() {
    std::shared_ptr<DestinationDataObject> cheapest;
    for (EDestinationName name : DestinationDataObject::All()) {
        auto d = DestinationDataObject::Get(name);
        // The strict comparison keeps the first of equally priced destinations in the order of
        // All().
        if (d && Reachable(*d) && (!cheapest || FullPrice(*d) < FullPrice(*cheapest))) cheapest = d;
    }
    return cheapest;
}

}  // namespace

// One payable visit is enough to answer false. With no reachable destination the answer is false
// too, since a ticket would open nothing.
bool FreeTicket::PlayerIsBroke() {
    bool anyDestination = false;
    const long long coins = CoinsAtHand();
    for (EDestinationName name : DestinationDataObject::All()) {
        auto d = DestinationDataObject::Get(name);
        if (!d || !Reachable(*d)) continue;
        anyDestination = true;
        if (MissingPrice(*d) <= coins) return false;
    }
    return anyDestination;
}

bool FreeTicket::IsOffered(const DestinationDataObject& destination) {
    if (!Reachable(destination) || !PlayerIsBroke()) return false;
    if (AllowanceLeft(destination)) return true;
    const auto cheapest = Cheapest();
    return cheapest && cheapest->DestinationName() == destination.DestinationName();
}

std::shared_ptr<DestinationDataObject> FreeTicket::Destination() {
    std::shared_ptr<DestinationDataObject> best;
    for (EDestinationName name : DestinationDataObject::All()) {
        auto d = DestinationDataObject::Get(name);
        if (d && IsOffered(*d) && (!best || FullPrice(*d) > FullPrice(*best))) best = d;
    }
    return best;
}

bool FreeTicket::Take(const DestinationDataObject& destination) {
    if (!IsOffered(destination)) return false;
    // The allowance is counted down only while some is left; the cheapest destination's ticket is
    // given beyond it without a record.
    if (AllowanceLeft(destination)) PlayerData::RecordAdTicketGet(destination.DestinationName());
    PlayerData::ChangeTicket(1, destination.Ticket());
    SaveRequest::MarkDirty(ESaveUrgency::Durable);
    return true;
}
