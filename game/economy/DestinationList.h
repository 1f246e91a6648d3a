#pragma once
// The destinations of the map, one row each, in map order. The Farm comes first: the guide's first
// step, the free ticket and the shortcuts use the first destination. Everything per destination
// that is not a column of 地图配置表 is written in its row here; the enumerations
// (EDestinationName, ETicket), the save's ticket list, the map cards, the bug book's tabs, the
// gacha weights and the ticket pictures are all made from this list (game/economy/Destinations.h).
//
// The save keeps the tickets (and the advertisement tickets) as lists in this order: a new
// destination goes at the END, and no row is moved or removed, or saved tickets change hands.
// A new destination is a row here, a row in 地图配置表 (its number in the first column), its
// species' places in 虫子配置, its name (the name key) in the language table, and its pictures:
// a map card in game/map/MapArt.cpp and a landscape and search spot in game/art/CaptureArt.cpp
// (both looked up by the row's name; the destination test fails while one is missing).
//
// X(Name, id, nameKey, ticketColour, mapX, mapY, popupX, popupY,
//   common, uncommon, rare, epic, legendary)
//   Name          member of EDestinationName; its ticket is ETicket::Name##Ticket, saved at the
//                 destination's place in the save's "Tickets" list and, for the first four, also
//                 under "Name##Ticket" for builds that read the named fields
//   id            the destination's number in the tables
//   nameKey       language-table key of its name (the bug book's tab, the popup)
//   ticketColour  the ticket picture's colour
//   mapX, mapY    where its card sits on the map; popupX, popupY: its popup, from the card
//   weights       gacha parts per 100,000 by rarity at book level 1; a destination whose weights
//                 sum to 0 offers nothing and the data check refuses it
// clang-format off
#define BUGSUMMER_DESTINATIONS(X)                                                                            \
    X(Farm,   102001, "farm",   "#E6B84C", -430,  170,  560, -120, 80000, 20000,     0,    0,    0)          \
    X(Lake,   102002, "lake",   "#4FA3D9",  330,  210, -560, -160, 70000, 20000, 10000,    0,    0)          \
    X(Forest, 102003, "forest", "#3E8E4F", -300, -230,  560,  150, 50000, 33000, 15000, 2000,    0)          \
    X(Swamp,  102004, "swamp",  "#6B7D3A",  460, -210, -560,  170, 40000, 36000, 20000, 3000, 1000)
// clang-format on
