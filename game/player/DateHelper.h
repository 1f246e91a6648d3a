#pragma once
// Calendar labels of in-game days: day 0 is the first of June 2025.
// The HUD shows the day as a number (PlayerData::DayText), so only the clock test calls this; it is
// kept for a calendar label.
#include <string>

class DateHelper {
public:
    static constexpr int START_YEAR = 2025;
    static constexpr int START_MONTH = 6;
    static constexpr int START_DAY = 1;

    // The start date plus `day` days as "M/dd" (day 0 gives "6/01", day 30 gives "7/01").
    static std::string GetDayText(int day);
};
