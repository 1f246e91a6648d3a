/*
 * Shifts the start date's day number by the given count and converts the sum back to month and
 * day; the year is dropped.
 */
#include "game/player/DateHelper.h"

#include <cstdio>

#include "game/player/GameClock.h"

std::string DateHelper::GetDayText(int day) {
    int year = 0, month = 0, dayOfMonth = 0;
    GameClock::CivilFromDays(GameClock::DaysFromCivil(START_YEAR, START_MONTH, START_DAY) + day, year, month,
                             dayOfMonth);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d/%02d", month, dayOfMonth);
    return buffer;
}
