// The player's cloud save between two desktop devices on loopback: turned on on one, a link
// code joins the second, progress made on either appears on the other, and when both changed the
// player chooses and the copy not chosen stays in the save folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "../../server/CloudTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "game/persistence/SaveManager.h"
#include "game/player/PlayerData.h"
#include "game/server/CloudSave.h"
#include "game/server/HttpManager.h"
#include "game/server/ServerAsk.h"

using cloudtest::PumpUntil;
namespace fs = std::filesystem;

namespace {

class CloudPlay : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        ::unsetenv("BUGSUMMER_SAVE_KEY");
        cloud::ServiceSettings settings;
        settings.recordSigning = false;
        cloud = std::make_unique<cloudtest::Cloud>(dir.File("cloud.db"), settings);
        ::setenv("BUGSUMMER_CFG_URLS", (cloud->Base() + "/config").c_str(), 1);
        fs::create_directories(dir.path / "a");
        fs::create_directories(dir.path / "b");
    }
    void TearDown() override {
        Leave();
        engine::Engine::Init({});
        engine::net::SetHttpClient(nullptr);
        cloud.reset();
        engine::Prefs::ResetForTests();
        engine::DataDir::ResetToDefault();
        ::unsetenv("BUGSUMMER_CFG_URLS");
    }

    // Ends the run of the device in use: its saves on disk, its requests answered.
    void Leave() {
        SaveManager::Flush();
        PumpUntil([] { return HttpManager::InFlight() == 0 && HttpManager::httpList.empty(); });
    }
    // Starts a run of the game on device `name` (its own data folder and preferences).
    void Run(const std::string& name) {
        Leave();
        const fs::path folder = dir.path / name;
        engine::DataDir::SetPath(folder);
        engine::Prefs::ResetForTests(folder);
        engine::Engine::Init({});
        CloudSave::Install();
        SaveManager::LoadMainSave(SaveManager::LoadManagers);
        ASSERT_TRUE(SaveManager::IsSaveLoaded());
    }
    // Lets the check at start and the uploads run their course.
    bool Settle() {
        return PumpUntil([] {
            const auto state = CloudSave::CurrentState();
            const bool settled = state == CloudSave::State::On || state == CloudSave::State::Conflict ||
                                 state == CloudSave::State::Failed ||
                                 (state == CloudSave::State::Off && !CloudSave::IsOn());
            return settled &&
                   HttpManager::InFlight() == 0 && HttpManager::httpList.empty();
        });
    }
    void SetMoney(int money) {
        PlayerData::ChangeMoney(money - PlayerData::Money(), true);
        SaveManager::Flush();
    }
    int CopiesKept(const std::string& device, const std::string& kind) {
        int n = 0;
        const std::string prefix = std::string(SaveManager::MAIN_SAVE_FILE) + "." + kind + "-";
        for (const auto& entry : fs::directory_iterator(dir.path / device))
            if (entry.path().filename().string().rfind(prefix, 0) == 0) ++n;
        return n;
    }

    cloudtest::TempDir dir;
    std::unique_ptr<cloudtest::Cloud> cloud;
};

TEST_F(CloudPlay, ProgressFollowsALinkedDeviceAndTheChoiceKeepsTheOtherCopy) {
    engine::LogCapture log;
    // Device A turns the cloud on: an account is made and the save goes up.
    Run("a");
    ASSERT_TRUE(CloudSave::Available());
    SetMoney(100);
    bool on = false;
    CloudSave::TurnOn([&](bool ok) { on = ok; });
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(on);
    ASSERT_EQ(CloudSave::CurrentState(), CloudSave::State::On);
    ASSERT_TRUE(PumpUntil([] { return CloudSave::Uploads() >= 1; }));
    const std::string secret = engine::Prefs::GetString(ServerAsk::PREF_CLOUD_SECRET);
    ASSERT_EQ(secret.size(), 64u);

    std::string code;
    CloudSave::MakeLinkCode([&](const std::string& c, std::int64_t, int) { code = c; });
    ASSERT_TRUE(PumpUntil([&] { return !code.empty(); }));

    // Device B, with a game of its own, joins with the code: both have progress, so it asks.
    Run("b");
    SetMoney(7);
    int joined = -2;
    CloudSave::Join("  " + code.substr(0, 4) + "-" + code.substr(4), [&](int ret) { joined = ret; });
    ASSERT_TRUE(Settle());
    ASSERT_EQ(joined, 0);
    ASSERT_EQ(CloudSave::CurrentState(), CloudSave::State::Conflict);
    EXPECT_EQ(CloudSave::LocalSummary().coins, 7);
    EXPECT_EQ(CloudSave::CloudSummary().coins, 100);
    EXPECT_EQ(CloudSave::CloudSummary().day, CloudSave::LocalSummary().day);
    CloudSave::Choose(true);
    EXPECT_EQ(PlayerData::Money(), 100);
    EXPECT_EQ(CopiesKept("b", "local"), 1);
    // The code worked once.
    int again = -2;
    CloudSave::Join(code, [&](int ret) { again = ret; });
    ASSERT_TRUE(PumpUntil([&] { return again != -2; }));
    EXPECT_EQ(again, 10);

    // Progress on B goes up and appears on A at its next start, without a question.
    ASSERT_TRUE(Settle());
    SetMoney(150);
    ASSERT_TRUE(PumpUntil([] { return CloudSave::Uploads() >= 1; }));
    Run("a");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(CloudSave::CurrentState(), CloudSave::State::On);
    EXPECT_EQ(PlayerData::Money(), 150);

    // Both change: A while its cloud save is off, B with it on. A turns it on again and chooses its own.
    CloudSave::TurnOff();
    SetMoney(160);
    Run("b");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(PlayerData::Money(), 150);
    SetMoney(155);
    ASSERT_TRUE(PumpUntil([] { return CloudSave::Uploads() >= 1; }));
    Run("a");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(CloudSave::CurrentState(), CloudSave::State::Off);
    CloudSave::TurnOn();
    ASSERT_TRUE(Settle());
    ASSERT_EQ(CloudSave::CurrentState(), CloudSave::State::Conflict);
    EXPECT_EQ(CloudSave::LocalSummary().coins, 160);
    EXPECT_EQ(CloudSave::CloudSummary().coins, 155);
    CloudSave::Choose(false);
    EXPECT_EQ(PlayerData::Money(), 160);
    EXPECT_EQ(CopiesKept("a", "cloud"), 1);
    ASSERT_TRUE(PumpUntil([] { return CloudSave::Uploads() >= 1; }));
    Run("b");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(PlayerData::Money(), 160);

    // The secret and the code never reach the log.
    EXPECT_FALSE(log.Contains(secret));
    EXPECT_FALSE(log.Contains(code));
}

TEST_F(CloudPlay, AnUnreachableServiceLosesNothingAndTellsThePlayer) {
    ::setenv("BUGSUMMER_CFG_URLS", ("http://127.0.0.1:" + std::to_string(cloudtest::DeadPort()) + "/config").c_str(), 1);
    Run("a");
    SetMoney(42);
    bool on = true;
    CloudSave::TurnOn([&](bool ok) { on = ok; });
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(on);
    EXPECT_EQ(CloudSave::CurrentState(), CloudSave::State::Failed);
    EXPECT_FALSE(CloudSave::IsOn());
    Run("a");
    EXPECT_EQ(PlayerData::Money(), 42);
    // Left on while the service cannot be reached, the check fails and changes nothing; turned on
    // once the service answers, the save goes up.
    engine::Prefs::SetInt(CloudSave::PREF_ON, 1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(CloudSave::CurrentState(), CloudSave::State::Failed);
    ::setenv("BUGSUMMER_CFG_URLS", (cloud->Base() + "/config").c_str(), 1);
    ServerAsk::Single().SetConfigUrls({cloud->Base() + "/config"});
    CloudSave::TurnOn();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(CloudSave::CurrentState(), CloudSave::State::On);
    ASSERT_TRUE(PumpUntil([] { return CloudSave::Uploads() >= 1; }));
    Run("a");
    EXPECT_EQ(PlayerData::Money(), 42);
    // Without an address the setting is not offered at all.
    ::unsetenv("BUGSUMMER_CFG_URLS");
    Run("a");
    EXPECT_FALSE(CloudSave::Available());
}

}  // namespace

namespace {

// The desktop half of the browser test (tests/web/cloud_test.mjs): one run of the game on the
// folder $BUGSUMMER_CLOUD_HALF_DIR with the cloud at $BUGSUMMER_CFG_URLS, doing
// $BUGSUMMER_CLOUD_HALF:
//   "start": 100 coins, the cloud turned on, a link code made and written to <folder>/code;
//   "check": the check at start runs, the coins are written to <folder>/coins, then the coins
//            become $BUGSUMMER_CLOUD_COINS and go up.
// Skipped when the variable is not set (every ordinary run).
TEST(CloudDesktopHalf, OneRunOfTheDesktopGame) {
    const char* mode = std::getenv("BUGSUMMER_CLOUD_HALF");
    const char* folder = std::getenv("BUGSUMMER_CLOUD_HALF_DIR");
    if (!mode || !folder) GTEST_SKIP() << "the desktop half of tests/web/cloud_test.mjs";
    const fs::path dir = folder;
    engine::DataDir::SetPath(dir);
    engine::Prefs::ResetForTests(dir);
    engine::Engine::Init({});
    CloudSave::Install();
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
    ASSERT_TRUE(SaveManager::IsSaveLoaded());
    ASSERT_TRUE(CloudSave::Available());
    auto settle = [] {
        return PumpUntil([] {
            const auto state = CloudSave::CurrentState();
            return (state == CloudSave::State::On || state == CloudSave::State::Conflict ||
                    state == CloudSave::State::Failed) &&
                   HttpManager::InFlight() == 0 && HttpManager::httpList.empty();
        });
    };
    auto write = [&](const char* name, const std::string& text) {
        std::ofstream out(dir / name);
        out << text;
    };
    if (std::string(mode) == "start") {
        PlayerData::ChangeMoney(100 - PlayerData::Money(), true);
        SaveManager::Flush();
        CloudSave::TurnOn();
        ASSERT_TRUE(settle());
        ASSERT_EQ(CloudSave::CurrentState(), CloudSave::State::On);
        ASSERT_TRUE(PumpUntil([] { return CloudSave::Uploads() >= 1; }));
        std::string code;
        CloudSave::MakeLinkCode([&](const std::string& c, std::int64_t, int) { code = c.empty() ? "-" : c; });
        ASSERT_TRUE(PumpUntil([&] { return !code.empty(); }));
        write("code", code);
    } else {
        ASSERT_TRUE(settle());
        EXPECT_EQ(CloudSave::CurrentState(), CloudSave::State::On);
        write("coins", std::to_string(PlayerData::Money()));
        const char* coins = std::getenv("BUGSUMMER_CLOUD_COINS");
        if (coins) {
            PlayerData::ChangeMoney(std::atoi(coins) - PlayerData::Money(), true);
            SaveManager::Flush();
            ASSERT_TRUE(PumpUntil([] { return CloudSave::Uploads() >= 1; }));
        }
    }
    SaveManager::Flush();
    PumpUntil([] { return HttpManager::InFlight() == 0 && HttpManager::httpList.empty(); });
    engine::Engine::Init({});
    engine::net::SetHttpClient(nullptr);
    engine::Prefs::ResetForTests();
    engine::DataDir::ResetToDefault();
}

}  // namespace
