#pragma once
// A fresh game process for save tests: an empty data directory and preference store, a clean
// engine (every manager's class-wide state reset) and a pinned clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "../../engine/storage/TempDir.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "game/persistence/SaveManager.h"
#include "game/player/GameClock.h"

namespace savetest {

// 2025-06-10 10:00:00 at UTC+8 (a Tuesday).
inline constexpr std::int64_t kTuesdayMorning = 1749520800;
inline constexpr std::int64_t kUtcPlus8 = 8 * 3600;

class SaveTestEnv : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        ::unsetenv("BUGSUMMER_SAVE_KEY");
        engine::DataDir::SetPath(_dir.path());
        engine::Prefs::ResetForTests(_dir.path());
        engine::Engine::Init({});
        _clock.emplace(kTuesdayMorning, kUtcPlus8);
    }
    void TearDown() override {
        _clock.reset();
        engine::Engine::Init({});
        engine::Prefs::ResetForTests();
        engine::DataDir::ResetToDefault();
        ::unsetenv("BUGSUMMER_SAVE_KEY");
    }

    std::filesystem::path PathOf(std::string_view name) const { return _dir.path() / std::string(name); }

    engine::testutil::TempDir _dir;
    std::optional<GameClock::ScopedOverride> _clock;
};

}  // namespace savetest
