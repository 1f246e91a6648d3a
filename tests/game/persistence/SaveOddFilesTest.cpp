// Saves as a player's disk may hold them: odd files in place of a save, files the game may not
// read, values of a near type, saves of an earlier format, a disk that fills up during play and
// a clock past 2038 or set back.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "SaveTestEnv.h"
#include "game/economy/Destinations.h"
#include "game/persistence/DefaultSave.h"
#include "game/persistence/Encryption.h"
#include "game/persistence/SaveJson.h"
#include <nlohmann/json.hpp>
#include <tuple>
#include "game/persistence/SaveMigration.h"
#include "game/persistence/SaveTroubleBanner.h"
#include "engine/core/SceneManager.h"
#include "game/player/PlayerData.h"
#include "game/season/SeasonTournamentManager.h"

using engine::LogCapture;
using savetest::SaveTestEnv;

namespace {

namespace fs = std::filesystem;
constexpr std::string_view kMain = SaveManager::MAIN_SAVE_FILE;
constexpr std::string_view kRolling = SaveManager::ROLLING_SAVE_FILE;
constexpr std::string_view kBackup = SaveManager::BACKUP_SAVE_FILE;
constexpr const char* kKey = "summerbug25";

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string EncryptedJson(std::string_view json) { return Encryption::AESEncryption(json, kKey); }

std::string Encrypted(int money) {
    MainSaveData save = DefaultSave::SaveData();
    save.PlayerSaveData.Money = money;
    return EncryptedJson(SaveJson::Dump(save));
}

// Names in the directory that start with `prefix`.
int CountStartingWith(const fs::path& dir, const std::string& prefix) {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) ++n;
    return n;
}

class SaveOddFilesTest : public SaveTestEnv {
protected:
    void TearDown() override {
        for (std::string_view name : {kMain, kRolling, kBackup}) engine::Storage::FailReadsOf(std::string(name), 0);
        engine::Storage::FailWritesAt(engine::Storage::WriteStep::None);
        SaveTestEnv::TearDown();
    }
    void Write(std::string_view name, const std::string& bytes) {
        ASSERT_TRUE(engine::DataDir::storage().WriteAll(name, bytes));
    }
    // A player's directory: the main save (set up by the case), the rolling copy of the last
    // scene with 777 coins and an older new-day backup with 555.
    void WriteCopies() {
        Write(kRolling, Encrypted(777));
        Write(kBackup, Encrypted(555));
        const auto now = fs::file_time_type::clock::now();
        fs::last_write_time(PathOf(kBackup), now - std::chrono::hours(2));
        fs::last_write_time(PathOf(kRolling), now - std::chrono::hours(1));
        engine::Prefs::SetInt(SaveManager::FIRST_TIME_KEY, 1);
    }
    void Load() { SaveManager::LoadMainSave(SaveManager::LoadManagers); }
};

struct OddCase {
    const char* what;
    std::function<void(const fs::path& main)> make;  // puts the odd main save in place
    int money;                                         // what the player plays with
    ESaveRecoveryNotice notice;
    bool movedAside;   // the main save was kept aside as damaged
    bool untouched;    // the main save's bytes are as they were, and nothing writes over them
};

TEST_F(SaveOddFilesTest, TheNewestReadableCopyIsLoadedOrThePlayerToldNeverANewGameOverASave) {
    const OddCase cases[] = {
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, 777,
         ESaveRecoveryNotice::RestoredFromBackup, true, false},
        {"a directory",
         [](const fs::path& p) {
             fs::create_directory(p);
             std::ofstream(p / "inside") << "x";
         },
         777, ESaveRecoveryNotice::RestoredFromBackup, true, false},
        {"a 40 GiB sparse file",
         [](const fs::path& p) {
             std::ofstream(p) << "x";
             fs::resize_file(p, std::uintmax_t{40} << 30);
         },
         777, ESaveRecoveryNotice::RestoredFromBackup, true, false},
        {"permission denied",
         [](const fs::path& p) {
             std::ofstream(p, std::ios::binary) << Encrypted(999);
             engine::Storage::FailReadsOf(p.filename().string(), EACCES);
         },
         777, ESaveRecoveryNotice::CannotReadSave, false, true},
        {"an I/O error",
         [](const fs::path& p) {
             std::ofstream(p, std::ios::binary) << Encrypted(999);
             engine::Storage::FailReadsOf(p.filename().string(), EIO);
         },
         777, ESaveRecoveryNotice::CannotReadSave, false, true},
        {"near types (1 for true, numbers in quotes, whole floats)",
         [](const fs::path& p) {
             std::ofstream(p, std::ios::binary) << EncryptedJson(
                 R"({"Version":"Release1","SettingsSaveData":{"CaptureSpeedIndex":"1","IsBigHand":0},)"
                 R"("PlayerSaveData":{"Money":"999","Day":3.0,"IsIntroDone":1,"BootsLevel":1.0,"BookLevel":1,)"
                 R"("GlassLevel":1,"NetLevel":1,"Rank":"128","SummerPiggyBankLevel":1},"BugsManagerSaveData":{},)"
                 R"("CollectionManagerSaveData":{"Bugs":[{"BugSpeciesID":"HoneyBee","Level":"4","IsNew":1}]},)"
                 R"("TournamentManagerSaveData":{},"SeasonTournamentManagerSaveData":{"CurrentSeasonRank":1},)"
                 R"("TutorialManagerSaveData":{"IsTutoMapDone":1},"platformRewardSaveData":{}})");
         },
         999, ESaveRecoveryNotice::None, false, false},
    };
    for (const OddCase& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(_dir.path());
        fs::create_directories(_dir.path());
        engine::Prefs::ResetForTests(_dir.path());
        engine::Engine::Init({});
        WriteCopies();
        c.make(PathOf(kMain));
        const std::string before = c.untouched ? Bytes(PathOf(kMain)) : std::string();

        LogCapture log;
        Load();
        EXPECT_EQ(PlayerData::Money(), c.money);
        EXPECT_EQ(SaveManager::PendingRecoveryNotice(), c.notice);
        EXPECT_FALSE(log.Contains("CopyDefaultSave Done"));
        EXPECT_EQ(CountStartingWith(_dir.path(), std::string(kMain) + ".damaged-"), c.movedAside ? 1 : 0);
        if (c.untouched) {
            // Saving is off for the run: a later save does not replace the file either.
            EXPECT_FALSE(SaveManager::SaveMain(true));
            SaveManager::Flush();
            EXPECT_EQ(Bytes(PathOf(kMain)), before);
            EXPECT_EQ(Bytes(PathOf(kRolling)), Encrypted(777));
            EXPECT_FALSE(SaveManager::WritesBlockedBy().empty());
        } else {
            // The game saves again, into a real file.
            EXPECT_TRUE(SaveManager::SaveMain(false));
            SaveManager::Flush();
            EXPECT_TRUE(fs::is_regular_file(PathOf(kMain)));
        }
        if (c.notice == ESaveRecoveryNotice::None) {
            EXPECT_TRUE(PlayerData::IsIntroDone());
            EXPECT_EQ(PlayerData::Day(), 3);
        }
        SaveManager::TakeRecoveryNotice();
        for (std::string_view name : {kMain, kRolling, kBackup}) engine::Storage::FailReadsOf(std::string(name), 0);
    }
}

// Not one save file may be read: the game plays a new game in memory, tells the player, and
// writes nothing at all.
TEST_F(SaveOddFilesTest, WhenNoSaveMayBeReadNothingIsWrittenOverAny) {
    WriteCopies();
    Write(kMain, Encrypted(999));
    for (std::string_view name : {kMain, kRolling, kBackup}) engine::Storage::FailReadsOf(std::string(name), EACCES);
    Load();
    EXPECT_EQ(PlayerData::Money(), DefaultSave::SaveData().PlayerSaveData.Money);
    EXPECT_EQ(SaveManager::PendingRecoveryNotice(), ESaveRecoveryNotice::CannotReadSave);
    EXPECT_FALSE(SaveManager::SaveMain(true));
    SaveManager::Flush();
    EXPECT_EQ(Bytes(PathOf(kMain)), Encrypted(999));
    EXPECT_EQ(Bytes(PathOf(kRolling)), Encrypted(777));
    EXPECT_EQ(Bytes(PathOf(kBackup)), Encrypted(555));
    EXPECT_EQ(CountStartingWith(_dir.path(), std::string(kMain) + "."), 0);
}

// The save written by the first release (kept in the tests as it was written) loads into the
// current format; one of format 1 with a piggy bank started after 2038 keeps its time.
TEST_F(SaveOddFilesTest, SavesOfEarlierFormatsLoadIntoTheCurrentOne) {
    Write(kMain, Bytes(fs::path(BUGSUMMER_TEST_DIR) / "game/persistence/saves/Release1_format1_mainsavedata"));
    engine::Prefs::SetInt(SaveManager::FIRST_TIME_KEY, 1);
    LogCapture log;
    Load();
    EXPECT_EQ(SaveManager::PendingRecoveryNotice(), ESaveRecoveryNotice::None);
    EXPECT_EQ(SaveManager::CurrentSaveData().FormatVersion, SaveMigration::kCurrentFormat);
    EXPECT_EQ(SaveManager::CurrentSaveData().Version, "Release1");
    EXPECT_EQ(PlayerData::Money(), 265);
    EXPECT_EQ(PlayerData::Day(), 3);
    EXPECT_EQ(PlayerData::SummerPiggyBankTime(), 1799079508u);
    EXPECT_TRUE(log.Contains("FormatVersion 1 -> " + std::to_string(SaveMigration::kCurrentFormat)));

    // Format 1 wrote the piggy bank's start signed: 2040-01-01 came out negative.
    constexpr std::int64_t k2040 = 2208988800;
    MainSaveData v1 = DefaultSave::SaveData();
    v1.FormatVersion = 0;
    v1.PlayerSaveData.SummerPiggyBankTime = static_cast<std::int32_t>(static_cast<std::uint32_t>(k2040));
    std::string json = SaveJson::Dump(v1);
    json.erase(json.find(R"("FormatVersion":0,)"), std::string_view(R"("FormatVersion":0,)").size());
    ASSERT_NE(json.find("\"SummerPiggyBankTime\":-"), std::string::npos);
    Write(kMain, EncryptedJson(json));
    engine::Engine::Init({});
    Load();
    EXPECT_EQ(PlayerData::SummerPiggyBankTime(), static_cast<std::uint32_t>(k2040));
}

// The tickets were four named fields up to format 2 and are a list by destination since. A save
// of either earlier format plays with the tickets it holds; the build writes the list and, beside
// it, the four named fields with the same counts, so a build of format 2 reads the same tickets.
TEST_F(SaveOddFilesTest, TicketsOfEarlierFormatsBecomeTheListAndStayReadableByThem) {
    const auto named = [](const nlohmann::json& player) {
        return std::vector<int>{player.at("FarmTicket").get<int>(), player.at("LakeTicket").get<int>(),
                                player.at("ForestTicket").get<int>(), player.at("SwampTicket").get<int>()};
    };
    const auto held = [] {
        return std::vector<int>{PlayerData::FarmTicket(), PlayerData::LakeTicket(), PlayerData::ForestTicket(),
                                PlayerData::SwampTicket()};
    };
    engine::Prefs::SetInt(SaveManager::FIRST_TIME_KEY, 1);

    // The first release's own file.
    const std::string release1 = Bytes(fs::path(BUGSUMMER_TEST_DIR) / "game/persistence/saves/Release1_format1_mainsavedata");
    const nlohmann::json release1Json = nlohmann::json::parse(Encryption::AESDecryption(release1, kKey));
    ASSERT_FALSE(release1Json["PlayerSaveData"].contains("Tickets"));
    Write(kMain, release1);
    Load();
    EXPECT_EQ(held(), named(release1Json["PlayerSaveData"]));

    // Format 2, with a ticket of every kind and no list.
    MainSaveData v2 = DefaultSave::SaveData();
    v2.FormatVersion = 2;
    PlayerSaveData& p = v2.PlayerSaveData;
    std::tie(p.FarmTicket, p.LakeTicket, p.ForestTicket, p.SwampTicket) = std::tuple{3, 1, 0, 7};
    nlohmann::json v2Json = nlohmann::json::parse(SaveJson::Dump(v2));
    v2Json["PlayerSaveData"].erase("Tickets");
    Write(kMain, EncryptedJson(v2Json.dump()));
    engine::Engine::Init({});
    LogCapture log;
    Load();
    EXPECT_EQ(held(), (std::vector<int>{3, 1, 0, 7}));
    EXPECT_TRUE(log.Contains("PlayerSaveData.Tickets <- FarmTicket, LakeTicket, ForestTicket, SwampTicket (3, 1, 0, 7)"));

    // Written back: the list and the named fields agree, and the file reads back the same.
    PlayerData::ChangeTicket(2, ETicket::LakeTicket);
    PlayerData::ChangeTicket(-7, ETicket::SwampTicket);
    ASSERT_TRUE(SaveManager::SaveMain(true));
    SaveManager::Flush();
    const nlohmann::json written = nlohmann::json::parse(Encryption::AESDecryption(Bytes(PathOf(kMain)), kKey));
    EXPECT_EQ(written.at("FormatVersion").get<int>(), SaveMigration::kCurrentFormat);
    const std::vector<int> expected{3, 3, 0, 0};
    std::vector<int> list = written["PlayerSaveData"].at("Tickets").get<std::vector<int>>();
    ASSERT_EQ(list.size(), Destinations::kCount) << "one count per destination";
    list.resize(4);
    EXPECT_EQ(list, expected);
    EXPECT_EQ(named(written["PlayerSaveData"]), expected) << "a build of format 2 reads the named fields";
    engine::Engine::Init({});
    Load();
    EXPECT_EQ(held(), expected);
}

// The piggy bank started after 2038 survives restarts: its time is unsigned through and through.
TEST_F(SaveOddFilesTest, ARestartIn2038KeepsThePiggyBank) {
    constexpr std::int64_t kAfter2038 = std::int64_t{2147483647} + 3600;  // 2038-01-19 04:14:07 UTC
    GameClock::ScopedOverride clock(kAfter2038, savetest::kUtcPlus8);
    Load();
    PlayerData::ResetSummerPiggyBankTime();
    EXPECT_EQ(PlayerData::SummerPiggyBankTime(), static_cast<std::uint32_t>(kAfter2038));
    ASSERT_TRUE(SaveManager::SaveMain(false));
    SaveManager::Flush();
    GameClock::ScopedOverride later(kAfter2038 + 7200, savetest::kUtcPlus8);
    for (int restart = 0; restart < 2; ++restart) {
        engine::Engine::Init({});
        Load();
        EXPECT_EQ(PlayerData::SummerPiggyBankTime(), static_cast<std::uint32_t>(kAfter2038));
        ASSERT_TRUE(SaveManager::SaveMain(false));
        SaveManager::Flush();
    }
}

// A full disk during play reaches the player once per reason, and clears when a save works.
TEST_F(SaveOddFilesTest, SavingThatStopsWorkingIsToldOncePerReasonAndClearedWhenItWorks) {
    Load();
    ASSERT_TRUE(SaveManager::SaveMain(false));
    SaveManager::Flush();
    EXPECT_EQ(SaveManager::SaveTrouble(), ESaveTrouble::None);
    const int failedBefore = SaveManager::FailedWrites();

    engine::Storage::FailWritesAt(engine::Storage::WriteStep::Write);  // ENOSPC
    LogCapture log;
    PlayerData::ChangeMoney(5, true);
    SaveManager::Flush();
    EXPECT_EQ(SaveManager::SaveTrouble(), ESaveTrouble::DiskFull);
    EXPECT_TRUE(SaveManager::TakeSaveTroubleNotice());
    EXPECT_TRUE(log.Contains("保存已停止工作: the disk is full"));
    PlayerData::ChangeMoney(5, true);
    SaveManager::Flush();
    EXPECT_FALSE(SaveManager::TakeSaveTroubleNotice());  // the same reason is not told again
    EXPECT_GT(SaveManager::FailedWrites(), failedBefore);

    engine::Storage::FailWritesAt(engine::Storage::WriteStep::Create);  // EACCES
    PlayerData::ChangeMoney(5, true);
    SaveManager::Flush();
    EXPECT_EQ(SaveManager::SaveTrouble(), ESaveTrouble::NoPermission);
    EXPECT_TRUE(SaveManager::TakeSaveTroubleNotice());

    engine::Storage::FailWritesAt(engine::Storage::WriteStep::None);
    PlayerData::ChangeMoney(5, true);
    SaveManager::Flush();
    EXPECT_EQ(SaveManager::SaveTrouble(), ESaveTrouble::None);
    EXPECT_FALSE(SaveManager::TakeSaveTroubleNotice());
    EXPECT_TRUE(log.Contains("保存已恢复正常"));
}

// Setting the clock back over the weekly change does not close (and pay) a season twice.
TEST_F(SaveOddFilesTest, TheSeasonClosesOncePerSeasonIdWhenTheClockGoesBack) {
    constexpr std::int64_t kWeek = 7 * 24 * 3600;
    Load();
    EXPECT_FALSE(SeasonTournamentManager::CheckAndRefreshSeason());  // the first look sets the id
    const int first = SeasonTournamentManager::LastLoginSeasonId();
    {
        GameClock::ScopedOverride nextWeek(savetest::kTuesdayMorning + kWeek, savetest::kUtcPlus8);
        EXPECT_TRUE(SeasonTournamentManager::CheckAndRefreshSeason());
    }
    EXPECT_FALSE(SeasonTournamentManager::CheckAndRefreshSeason());  // back a week
    EXPECT_EQ(SeasonTournamentManager::LastLoginSeasonId(), first + 1);
    {
        GameClock::ScopedOverride nextWeek(savetest::kTuesdayMorning + kWeek, savetest::kUtcPlus8);
        EXPECT_FALSE(SeasonTournamentManager::CheckAndRefreshSeason());  // forward again: paid already
    }
    GameClock::ScopedOverride weekAfter(savetest::kTuesdayMorning + 2 * kWeek, savetest::kUtcPlus8);
    EXPECT_TRUE(SeasonTournamentManager::CheckAndRefreshSeason());
}

// The banner follows the save's trouble in whatever scene runs: shown when saving stops, closed
// by the player, shown again for a new reason, gone when a save works.
TEST_F(SaveOddFilesTest, TheBannerTellsThePlayerWhileSavingDoesNotWork) {
    engine::SceneManager::RegisterScene("Room", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Room");
    engine::Engine::RunFrame(1.0 / 60);
    SaveTroubleBanner::Place();
    SaveTroubleBanner::Place();  // once per run
    engine::Engine::RunFrame(1.0 / 60);
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
    auto* banner = engine::FindObjectOfType<SaveTroubleBanner>();
    ASSERT_NE(banner, nullptr);
    const auto frames = [](int n) {
        for (int i = 0; i < n; ++i) engine::Engine::RunFrame(1.0 / 60);
    };

    engine::Storage::FailWritesAt(engine::Storage::WriteStep::Write);
    LogCapture log;
    PlayerData::ChangeMoney(5, true);
    SaveManager::Flush();
    frames(2);
    EXPECT_TRUE(banner->IsShown());
    EXPECT_TRUE(log.Contains("SaveTroubleBanner: ui_save_failing_disk_full"));
    banner->Close();
    PlayerData::ChangeMoney(5, true);  // the same reason: not shown again
    SaveManager::Flush();
    frames(2);
    EXPECT_FALSE(banner->IsShown());

    engine::SceneManager::LoadScene("Room");  // it outlives scene changes
    frames(3);
    engine::Storage::FailWritesAt(engine::Storage::WriteStep::Create);
    PlayerData::ChangeMoney(5, true);
    SaveManager::Flush();
    frames(2);
    EXPECT_TRUE(banner->IsShown());
    EXPECT_TRUE(log.Contains("SaveTroubleBanner: ui_save_failing_permission"));

    engine::Storage::FailWritesAt(engine::Storage::WriteStep::None);
    PlayerData::ChangeMoney(5, true);
    SaveManager::Flush();
    frames(2);
    EXPECT_FALSE(banner->IsShown());
}

// Every notice about the save has its own text, in English and in Chinese.
TEST(SaveNoticeTextTest, EveryNoticeHasItsOwnTextInBothLanguages) {
    std::ifstream table(fs::path(BUGSUMMER_SOURCE_DIR) / "assets/tables/多语言/语言表.txt", std::ios::binary);
    std::map<std::string, std::pair<std::string, std::string>> rows;
    for (std::string line; std::getline(table, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto a = line.find("#-#");
        const auto b = a == std::string::npos ? a : line.find("#-#", a + 3);
        if (b == std::string::npos) continue;
        rows[line.substr(0, a)] = {line.substr(a + 3, b - a - 3), line.substr(b + 3)};
    }
    std::set<std::string> texts;
    std::vector<std::string> keys;
    for (auto n : {ESaveRecoveryNotice::RestoredFromBackup, ESaveRecoveryNotice::CouldNotRead,
                   ESaveRecoveryNotice::CannotWrite, ESaveRecoveryNotice::CannotReadSave})
        keys.emplace_back(SaveNoticeKey(n));
    for (auto t : {ESaveTrouble::DiskFull, ESaveTrouble::NoPermission, ESaveTrouble::Failed})
        keys.emplace_back(SaveTroubleKey(t));
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(rows.count(key));
        EXPECT_FALSE(rows[key].first.empty());
        EXPECT_FALSE(rows[key].second.empty());
        EXPECT_TRUE(texts.insert(rows[key].first).second);  // no two notices share a text
    }
}

}  // namespace
