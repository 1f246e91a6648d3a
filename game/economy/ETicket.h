#pragma once
// A destination's ticket, made from BUGSUMMER_DESTINATIONS (game/economy/DestinationList.h): the
// ticket's value is its destination's place in the list; the tables name it ("FarmTicket").
#include "game/config/EnumNames.h"
#include "game/economy/DestinationList.h"

namespace ticket_detail {
#define BUGSUMMER_TICKET_INDEX(Name, ...) Name,
enum Index : int { BUGSUMMER_DESTINATIONS(BUGSUMMER_TICKET_INDEX) Count };
#undef BUGSUMMER_TICKET_INDEX
}  // namespace ticket_detail

#define BUGSUMMER_TICKET_MEMBER(Name, ...) Name##Ticket = ticket_detail::Name,
enum class ETicket : int { BUGSUMMER_DESTINATIONS(BUGSUMMER_TICKET_MEMBER) };
#undef BUGSUMMER_TICKET_MEMBER

#define BUGSUMMER_TICKET_NAME(Name, ...) {ETicket::Name##Ticket, #Name "Ticket"},
template <>
struct EnumInfo<ETicket> {
    static constexpr std::string_view typeName = "ETicket";
    static constexpr std::array<EnumName<ETicket>, ticket_detail::Count> entries{{BUGSUMMER_DESTINATIONS(BUGSUMMER_TICKET_NAME)}};
};
#undef BUGSUMMER_TICKET_NAME
