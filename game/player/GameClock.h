#pragma once
// The game's one wall clock. Every rule that depends on the real date or time (piggy bank,
// advertisement-ticket cool-downs, daily rewards, the weekly season, the free-money claim) asks
// this clock, so tests can pin the time and the time zone and walk over midnight, Monday 04:00 or
// the last second of a cool-down without waiting.
//
// Instants are Unix seconds (UTC). Local time is the machine's time zone, or, while a test
// override is set, a fixed offset from UTC.
#include <cstdint>
#include <optional>
#include <string>

struct LocalDateTime {
    int year = 1970;
    int month = 1;    // 1..12
    int day = 1;      // 1..31
    int hour = 0;     // 0..23
    int minute = 0;   // 0..59
    int second = 0;   // 0..59
    int weekday = 4;  // 0 = Sunday .. 6 = Saturday (1970-01-01 was a Thursday)

    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

class GameClock {
public:
    // Now, as Unix seconds.
    static std::int64_t NowUnix();
    // Now as a Windows file time (100-nanosecond units since 1601-01-01 UTC).
    static std::int64_t NowFileTime();

    static std::int64_t UnixToFileTime(std::int64_t unixSeconds);
    static std::int64_t FileTimeToUnix(std::int64_t fileTime);  // rounds down to whole seconds

    // The local calendar reading of an instant.
    static LocalDateTime ToLocal(std::int64_t unixSeconds);
    // The instant of a local calendar reading (weekday ignored). For a local time that a
    // daylight-saving change skips or repeats, the platform's choice.
    static std::int64_t FromLocal(const LocalDateTime& local);
    // Seconds east of UTC at that instant.
    static std::int64_t UtcOffsetAt(std::int64_t unixSeconds);

    // "yyyyMMdd" of the local date of an instant, and of today.
    static std::string LocalDateText(std::int64_t unixSeconds);
    static std::string TodayText();

    // ---- tests and tools -----------------------------------------------------------------------
    // Pins the clock at `unixNow` with local time `utcOffsetSeconds` east of UTC.
    static void SetOverride(std::int64_t unixNow, std::int64_t utcOffsetSeconds = 0);
    // Moves a pinned clock; no effect on the real clock.
    static void Advance(std::int64_t seconds);
    static void ClearOverride();
    static bool HasOverride();

    // Pins the clock for the life of the scope, restoring the previous state after.
    class ScopedOverride {
    public:
        explicit ScopedOverride(std::int64_t unixNow, std::int64_t utcOffsetSeconds = 0);
        ~ScopedOverride();
        ScopedOverride(const ScopedOverride&) = delete;
        ScopedOverride& operator=(const ScopedOverride&) = delete;

    private:
        struct Saved {
            std::int64_t now;
            std::int64_t offset;
        };
        std::optional<Saved> _previous;
    };

    // Days since 1970-01-01 of a civil date, and back (proleptic Gregorian calendar).
    static std::int64_t DaysFromCivil(int year, int month, int day);
    static void CivilFromDays(std::int64_t days, int& year, int& month, int& day);
};
