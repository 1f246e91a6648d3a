/*
 * Pins the clock to known moments and checks date conversion, day labels and game speed against
 * values worked out by hand. The clock tests need no engine, since a scoped override supplies both
 * the time and the UTC offset and gives back the outer one when it ends. The speed tests run on an
 * engine fixture with a TimeManager component, and compare the speed the manager remembers with
 * the engine's time scale.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/player/DateHelper.h"
#include "game/player/GameClock.h"
#include "game/player/TimeManager.h"
#include "../../engine/core/EngineFixture.h"

namespace {

TEST(GameClockTest, PinnedLocalTimeUsesTheGivenOffset) {
    // 2025-06-09 (a Monday) 03:59:59 at UTC+8 is 2025-06-08 19:59:59 UTC.
    const std::int64_t mondayBeforeFour = 1749412799;
    GameClock::ScopedOverride clock(mondayBeforeFour, 8 * 3600);
    const LocalDateTime local = GameClock::ToLocal(GameClock::NowUnix());
    EXPECT_EQ(local, (LocalDateTime{2025, 6, 9, 3, 59, 59, 1}));
    EXPECT_EQ(GameClock::FromLocal({2025, 6, 9, 4, 0, 0, 1}), mondayBeforeFour + 1);
    EXPECT_EQ(GameClock::TodayText(), "20250609");
    EXPECT_EQ(GameClock::UtcOffsetAt(0), 8 * 3600);
    {
        GameClock::ScopedOverride west(0, -5 * 3600);
        // Five hours before the epoch is 19:00 on the previous day, so local seconds are negative
        // here. The day has to round down; rounding toward zero would give January 1, 1970.
        EXPECT_EQ(GameClock::LocalDateText(0), "19691231");
        EXPECT_EQ(GameClock::ToLocal(0).weekday, 3);  // a Wednesday
    }
    EXPECT_EQ(GameClock::NowUnix(), mondayBeforeFour);  // the outer pin is back
}

TEST(GameClockTest, WindowsFileTimeCountsFrom1601) {
    EXPECT_EQ(GameClock::UnixToFileTime(0), 116444736000000000LL);
    // File time counts steps of 100 nanoseconds, so 15,000,000 of them are 1.5 seconds, and the
    // half second is dropped.
    EXPECT_EQ(GameClock::FileTimeToUnix(116444736000000000LL + 15'000'000), 1);
    EXPECT_EQ(GameClock::FileTimeToUnix(GameClock::UnixToFileTime(1749412799)), 1749412799);
}

TEST(GameClockTest, CivilDaysRoundTripOverLeapYears) {
    // The days sit on calendar edges: -1 is 1969-12-31, 59 is 1970-03-01, 11016 is 2000-02-29 and
    // 47541 is 2100-03-01, in a century year without a leap day.
    for (std::int64_t days : {-1LL, 0LL, 59LL, 11016LL, 20249LL, 47541LL}) {
        int y = 0, m = 0, d = 0;
        GameClock::CivilFromDays(days, y, m, d);
        EXPECT_EQ(GameClock::DaysFromCivil(y, m, d), days);
    }
    EXPECT_EQ(GameClock::DaysFromCivil(2024, 2, 29) + 1, GameClock::DaysFromCivil(2024, 3, 1));
}

TEST(DateHelperTest, DayLabelsCountFromTheFirstOfJune) {
    EXPECT_EQ(DateHelper::GetDayText(0), "6/01");
    // The offset is zero-based, so 9 is the tenth; June's 30 days make 30 the first of July. The
    // day is padded to two digits, the month is not.
    EXPECT_EQ(DateHelper::GetDayText(9), "6/10");
    EXPECT_EQ(DateHelper::GetDayText(30), "7/01");
    EXPECT_EQ(DateHelper::GetDayText(61), "8/01");
}

class TimeManagerTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _manager = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
    }
    TimeManager* _manager = nullptr;
};

TEST_F(TimeManagerTest, StopKeepsTheChosenSpeedForTheReset) {
    TimeManager::ChangeTimeSpeed(EGameSpeedName::Fast);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.0f);
    TimeManager::StopTime();
    // Stopping touches the engine's scale but not the remembered speed, which is what ResetTime
    // puts back.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(TimeManager::GetCurrentSpeedName(), EGameSpeedName::Fast);
    TimeManager::ResetTime();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.0f);
}

TEST_F(TimeManagerTest, UnknownSpeedNameStopsTimeAndUnknownSpeedReadsNormal) {
    // Leaves VeryFast out of the list so that the lookup by name misses.
    _manager->_gameSpeeds = {{EGameSpeedName::Normal, 1.0f}, {EGameSpeedName::Fast, 1.5f}};
    TimeManager::ChangeTimeSpeed(EGameSpeedName::VeryFast);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(TimeManager::TimeSpeed(), 0.0f);
    EXPECT_EQ(TimeManager::GetCurrentSpeedName(), EGameSpeedName::Normal);  // 0 matches no entry
    TimeManager::ChangeTimeSpeed(EGameSpeedName::Fast);
    EXPECT_EQ(TimeManager::GetCurrentSpeedName(), EGameSpeedName::Fast);
}

TEST_F(TimeManagerTest, EngineInitStartsAtNormalSpeedAgain) {
    TimeManager::ChangeTimeSpeed(EGameSpeedName::VeryFast);
    // The chosen speed is read through static calls, so without a reset at Init it would carry
    // over into the next test.
    engine::Engine::Init({});
    EXPECT_FLOAT_EQ(TimeManager::TimeSpeed(), 1.0f);
}

}  // namespace
