#pragma once
// The way back for a beaten, broke player. When no visit the boots reach can be paid for (the
// tickets in hand, the money and what the piggy bank holds fall short everywhere), a destination's
// ticket panel gives its ticket for nothing:
// - any destination the boots reach, while its video allowance lasts (the map table's
//   "advertisement tickets" per cool-down, the same count a player with a video host could watch
//   for; a ticket given this way is counted there);
// - the cheapest destination (the Farm in the shipped tables) always, so nobody is left waiting
//   hours of real time for the piggy bank.
// A visit brings bugs to field and to sell for candies. (Bugs sell for candies, not coins, so a bug
// left to sell does not hold the ticket back.) The offer asks nothing new of the save: it follows
// from what the player holds and ends as soon as a ticket or the coins of a visit are in hand.
#include <memory>

class DestinationDataObject;

namespace FreeTicket {

// True when the money and the piggy bank's coins together pay for no visit the boots reach.
bool PlayerIsBroke();
// True when the ticket panel of `destination` gives its ticket for nothing now.
bool IsOffered(const DestinationDataObject& destination);
// The farthest destination whose ticket is offered (the one the player is best served by), or none.
std::shared_ptr<DestinationDataObject> Destination();
// Gives the ticket (counted against the video allowance when one is left; saving) when it is
// offered; false otherwise.
bool Take(const DestinationDataObject& destination);

}  // namespace FreeTicket
