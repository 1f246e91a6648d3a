/*
 * Converts between Unix seconds, file times and local calendar fields. One optional pin is shared
 * by the whole process: while it is set, NowUnix returns its stored time and the local conversions
 * add or subtract its fixed offset; otherwise the system clock and the C library's time zone
 * answer. Calendar arithmetic goes through a day number counted from 1970-01-01. ScopedOverride
 * sets the pin and puts the earlier state back when its scope ends.
 */
#include "game/player/GameClock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

// The pinned clock of tests and tools; empty for the real clock.
struct PinnedClock {
    std::int64_t now = 0;
    std::int64_t offset = 0;
};
// Created on first use, so code that runs during static initialization can already ask for the
// time.
std::optional<PinnedClock>& Pinned() {
    static std::optional<PinnedClock> pinned;
    return pinned;
}

// Seconds between 1601-01-01 and 1970-01-01.
constexpr std::int64_t FILE_TIME_EPOCH_SECONDS = 11644473600LL;
constexpr std::int64_t FILE_TIME_TICKS_PER_SECOND = 10000000LL;

// C++ division truncates toward zero, which would put instants before 1970 on the wrong day. For
// -1 / 86400 the quotient is 0 with a remainder and differing signs, so the result becomes -1 and
// the rest of that day is 86399 seconds.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

LocalDateTime FromUtcSeconds(std::int64_t seconds) {
    LocalDateTime out;
    const std::int64_t days = FloorDiv(seconds, 86400);
    const std::int64_t rest = seconds - days * 86400;
    GameClock::CivilFromDays(days, out.year, out.month, out.day);
    out.hour = static_cast<int>(rest / 3600);
    out.minute = static_cast<int>(rest % 3600 / 60);
    out.second = static_cast<int>(rest % 60);
    // days % 7 lies in -6..6, so adding 11 (4 plus a full week) keeps the sum positive: day -1
    // gives 10 % 7 = 3, a Wednesday.
    out.weekday = static_cast<int>(((days % 7) + 11) % 7);  // day 0 was a Thursday (4)
    return out;
}

std::int64_t ToUtcSeconds(const LocalDateTime& t) {
    return GameClock::DaysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600LL + t.minute * 60LL + t.second;
}

}  // namespace

std::int64_t GameClock::NowUnix() {
    if (Pinned()) return Pinned()->now;
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::int64_t GameClock::NowFileTime() { return UnixToFileTime(NowUnix()); }

std::int64_t GameClock::UnixToFileTime(std::int64_t unixSeconds) {
    return (unixSeconds + FILE_TIME_EPOCH_SECONDS) * FILE_TIME_TICKS_PER_SECOND;
}

std::int64_t GameClock::FileTimeToUnix(std::int64_t fileTime) {
    // Flooring comes before the epoch shift, so a part of a second rounds to the earlier second
    // for negative file times too.
    return FloorDiv(fileTime, FILE_TIME_TICKS_PER_SECOND) - FILE_TIME_EPOCH_SECONDS;
}

LocalDateTime GameClock::ToLocal(std::int64_t unixSeconds) {
    if (Pinned()) return FromUtcSeconds(unixSeconds + Pinned()->offset);
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    LocalDateTime out;
    out.year = tm.tm_year + 1900;
    out.month = tm.tm_mon + 1;
    out.day = tm.tm_mday;
    out.hour = tm.tm_hour;
    out.minute = tm.tm_min;
    out.second = tm.tm_sec;
    out.weekday = tm.tm_wday;
    return out;
}

std::int64_t GameClock::FromLocal(const LocalDateTime& local) {
    // The reverse of ToLocal: with an offset of 28800, local 08:00 on 1970-01-01 gives instant 0.
    if (Pinned()) return ToUtcSeconds(local) - Pinned()->offset;
    std::tm tm{};
    tm.tm_year = local.year - 1900;
    tm.tm_mon = local.month - 1;
    tm.tm_mday = local.day;
    tm.tm_hour = local.hour;
    tm.tm_min = local.minute;
    tm.tm_sec = local.second;
    // -1 lets mktime decide whether daylight saving applies; 0 would read the fields as standard
    // time.
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

std::int64_t GameClock::UtcOffsetAt(std::int64_t unixSeconds) {
    if (Pinned()) return Pinned()->offset;
    // Encoding the local reading as if it were UTC leaves exactly the offset after the
    // subtraction.
    return ToUtcSeconds(ToLocal(unixSeconds)) - unixSeconds;
}

std::string GameClock::LocalDateText(std::int64_t unixSeconds) {
    const LocalDateTime t = ToLocal(unixSeconds);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", t.year, t.month, t.day);
    return buffer;
}

std::string GameClock::TodayText() { return LocalDateText(NowUnix()); }

void GameClock::SetOverride(std::int64_t unixNow, std::int64_t utcOffsetSeconds) {
    Pinned() = PinnedClock{unixNow, utcOffsetSeconds};
}

void GameClock::Advance(std::int64_t seconds) {
    if (Pinned()) Pinned()->now += seconds;
}

void GameClock::ClearOverride() { Pinned().reset(); }

bool GameClock::HasOverride() { return Pinned().has_value(); }

GameClock::ScopedOverride::ScopedOverride(std::int64_t unixNow, std::int64_t utcOffsetSeconds) {
    // The earlier pin must be copied before SetOverride replaces it; this is what lets scopes
    // nest.
    if (Pinned()) _previous = Saved{Pinned()->now, Pinned()->offset};
    SetOverride(unixNow, utcOffsetSeconds);
}

GameClock::ScopedOverride::~ScopedOverride() {
    if (_previous) {
        SetOverride(_previous->now, _previous->offset);
    } else {
        ClearOverride();
    }
}

// Howard Hinnant's civil-date algorithms.
std::int64_t GameClock::DaysFromCivil(int year, int month, int day) {
    // Years are counted from March, so the leap day falls at the end and January and February
    // belong to the year before. For 1970-01-01, y is 1969, era 4, yoe 369, mp 10 and doy 306; doe
    // is then 135080, and 4 * 146097 + 135080 - 719468 gives 0.
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = (month + 9) % 12;
    const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void GameClock::CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    const std::int64_t z = days + 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. Day 0 has doe 135080, so yoe is 134991 / 365
    // = 369, and the lines below arrive back at 1 January 1970.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}
