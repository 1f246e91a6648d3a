#pragma once
// One record per destination, in map order, made from BUGSUMMER_DESTINATIONS
// (game/economy/DestinationList.h). Code that does something for every destination loops over
// All(); code that needs a destination's place in a per-destination list asks Index.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "game/economy/EDestinationName.h"
#include "game/economy/ETicket.h"

struct DestinationInfo {
    EDestinationName id = EDestinationName::None;
    std::string_view name;         // the member's name ("Farm"); pictures are looked up by it
    std::string_view nameKey;      // language-table key ("farm")
    ETicket ticket = ETicket::FarmTicket;
    std::string_view ticketField;  // "FarmTicket": the ticket's name in the tables and old saves
    std::string_view ticketColour;
    float mapX = 0, mapY = 0, popupX = 0, popupY = 0;
    // Gacha parts per 100,000 at book level 1: common, uncommon, rare, epic, legendary.
    std::array<int, 5> weights{};
};

namespace Destinations {

#define BUGSUMMER_DESTINATION_INFO(Name, id, key, colour, mx, my, px, py, w1, w2, w3, w4, w5) \
    DestinationInfo{EDestinationName::Name, #Name, key, ETicket::Name##Ticket, #Name "Ticket", colour, mx, my, px, py, {w1, w2, w3, w4, w5}},
inline constexpr std::array<DestinationInfo, ticket_detail::Count> kAll{{BUGSUMMER_DESTINATIONS(BUGSUMMER_DESTINATION_INFO)}};
#undef BUGSUMMER_DESTINATION_INFO

inline constexpr std::size_t kCount = kAll.size();

// The shipped destinations (a check may be handed another list).
constexpr std::span<const DestinationInfo> All() { return kAll; }

// Place in the list; -1 for a value that is no destination (None included).
constexpr int Index(EDestinationName id) {
    for (std::size_t i = 0; i < kCount; ++i)
        if (kAll[i].id == id) return static_cast<int>(i);
    return -1;
}
constexpr int Index(ETicket ticket) {
    const int i = static_cast<int>(ticket);
    return i >= 0 && i < static_cast<int>(kCount) ? i : -1;
}
// The record; none for a value that is no destination.
constexpr const DestinationInfo* Find(EDestinationName id) {
    const int i = Index(id);
    return i < 0 ? nullptr : &kAll[static_cast<std::size_t>(i)];
}
constexpr const DestinationInfo* Find(ETicket ticket) {
    const int i = Index(ticket);
    return i < 0 ? nullptr : &kAll[static_cast<std::size_t>(i)];
}

// A ticket kind the list knows (the tables may name one it does not).
constexpr bool KnownTicket(ETicket ticket) { return Index(ticket) >= 0; }

}  // namespace Destinations
