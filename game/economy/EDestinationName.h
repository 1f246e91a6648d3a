#pragma once
// The destinations, made from BUGSUMMER_DESTINATIONS (game/economy/DestinationList.h). A
// destination's index in per-destination lists is its place in that list (Destinations::Index).
#include "game/config/EnumNames.h"
#include "game/economy/DestinationList.h"

#define BUGSUMMER_DESTINATION_MEMBER(Name, id, ...) Name = id,
enum class EDestinationName : int { None = 0, BUGSUMMER_DESTINATIONS(BUGSUMMER_DESTINATION_MEMBER) };
#undef BUGSUMMER_DESTINATION_MEMBER

#define BUGSUMMER_DESTINATION_ONE(...) +1
#define BUGSUMMER_DESTINATION_NAME(Name, ...) {EDestinationName::Name, #Name},
template <>
struct EnumInfo<EDestinationName> {
    static constexpr std::string_view typeName = "EDestinationName";
    static constexpr std::array<EnumName<EDestinationName>, 1 BUGSUMMER_DESTINATIONS(BUGSUMMER_DESTINATION_ONE)> entries{{
        {EDestinationName::None, "None"},
        BUGSUMMER_DESTINATIONS(BUGSUMMER_DESTINATION_NAME)
    }};
};
#undef BUGSUMMER_DESTINATION_NAME
#undef BUGSUMMER_DESTINATION_ONE
