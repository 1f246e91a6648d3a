/*
 * Numbers the tickets from 0 to 3 and pairs each with its text name.
 */
#pragma once
#include "game/config/EnumNames.h"

/* EDailySouvenirs orders its tickets differently (0 is the forest there), so don't cast between
   the two. */
enum class ETicket : int { FarmTicket = 0, LakeTicket = 1, ForestTicket = 2, SwampTicket = 3 };

template <>
struct EnumInfo<ETicket> {
    static constexpr std::string_view typeName = "ETicket";
    static constexpr std::array<EnumName<ETicket>, 4> entries{{
        {ETicket::FarmTicket, "FarmTicket"},
        {ETicket::LakeTicket, "LakeTicket"},
        {ETicket::ForestTicket, "ForestTicket"},
        {ETicket::SwampTicket, "SwampTicket"},
    }};
};
