/*
 * Drives the save manager through whole launches in a directory of its own: first start, load,
 * save, damage, recovery and reset. LoadMainSave reads the main file, falls back to the copies or
 * the default save, and hands the record to the managers through a callback; SaveMain snapshots
 * their state for a background writer. Tests therefore call Flush before they look at or replace
 * files, and Engine::Init to stand for a new process. The preference FirstTime, the files on disk
 * and the captured log are the state by which the outcomes are judged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>

#include <unistd.h>

#include "SaveTestEnv.h"
#include "engine/crypto/Crypto.h"
#include "game/persistence/DataCenter.h"
#include "game/persistence/DefaultSave.h"
#include "game/persistence/Encryption.h"
#include "game/persistence/SaveJson.h"

#include <nlohmann/json.hpp>
#include "engine/core/SceneManager.h"
#include "game/bugs/BugsManager.h"
#include "game/platformreward/PlatformRewardManager.h"
#include "game/player/PlayerData.h"
#include "game/season/SeasonTournamentManager.h"
#include "game/settings/SettingsData.h"
#include "game/tournament/TournamentManager.h"
#include "game/tutorial/TutorialManager.h"

using engine::LogCapture;
using savetest::SaveTestEnv;

namespace {

constexpr std::string_view kMain = SaveManager::MAIN_SAVE_FILE;
constexpr std::string_view kBackup = SaveManager::BACKUP_SAVE_FILE;

// Returns the raw bytes of a file. One that cannot be opened reads as empty text, not as a
// failure, so tests that care whether a file is there ask for that separately.
std::string FileText(const std::filesystem::path& path) {
    SaveManager::Flush();  // the writer works in the background
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Puts the bytes straight into the save directory, past encryption and the background writer; a
// pending save could still overwrite them, hence the Flush calls ahead of some uses. A failed
// ASSERT leaves only this helper, and the test goes on marked as failed.
void WriteRaw(std::string_view name, std::string_view text) {
    ASSERT_TRUE(engine::DataDir::storage().WriteAll(name, text));
}

// Builds file contents the way the game stores them, JSON first and then encryption. The key can
// be replaced to make a file that the game cannot read.
std::string Encrypted(const MainSaveData& save, std::string_view key = "summerbug25") {
    return Encryption::AESEncryption(SaveJson::Dump(save), key);
}

// Differs from the default save in Money alone, so the amount seen after a load tells which file
// it came from.
MainSaveData SaveWithMoney(int money) {
    MainSaveData save = DefaultSave::SaveData();
    save.PlayerSaveData.Money = money;
    return save;
}

// The files moved aside for `name`, by their contents.
std::vector<std::string> KeptAside(const std::filesystem::path& dir, std::string_view name,
                                   std::string_view label = "damaged") {
    SaveManager::Flush();
    std::vector<std::string> texts;
    // Matches the file name, a dot, the label and a dash; whatever follows the dash is left open,
    // so several copies of the same file are all found. Directory order is unspecified, so callers
    // must not rely on the order of the texts.
    std::string prefix = std::string(name) + "." + std::string(label) + "-";
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0) texts.push_back(FileText(entry.path()));
    }
    return texts;
}

class SaveManagerTest : public SaveTestEnv {
protected:
    // A player who has played: installed, loaded, and saved once.
    void StartPlayedGame(int money) {
        SaveManager::LoadMainSave(SaveManager::LoadManagers);
        // ChangeMoney takes a difference, so the current amount is subtracted to land on `money`
        // whatever the default save holds. The true asks for a save.
        PlayerData::ChangeMoney(money - PlayerData::Money(), true);
    }
};

TEST_F(SaveManagerTest, FirstStartInstallsTheDefaultSave) {
    LogCapture log;
    bool called = false;
    // The callback runs while IsSaveLoaded is still false. That order lets the managers take their
    // parts before any save may be written from them.
    SaveManager::LoadMainSave([&] {
        called = true;
        EXPECT_FALSE(SaveManager::IsSaveLoaded());
    });
    EXPECT_TRUE(called);
    EXPECT_TRUE(SaveManager::IsSaveLoaded());
    EXPECT_TRUE(log.Contains("MainSavePath False"));
    EXPECT_TRUE(log.Contains("CopyDefaultSave Done Release202500701_mainsavedata"));
    EXPECT_TRUE(log.Contains("_mainSaveData Done "));
    EXPECT_EQ(engine::Prefs::GetInt("FirstTime"), 1);
    // The installed record must equal the default in full, which also shows that loading it
    // repairs or changes nothing.
    EXPECT_EQ(SaveJson::Dump(SaveManager::GetMainSaveData()), SaveJson::Dump(DefaultSave::SaveData()));
    EXPECT_EQ(SaveManager::PendingRecoveryNotice(), ESaveRecoveryNotice::None);
    EXPECT_TRUE(std::filesystem::exists(PathOf(kMain)));
}

TEST_F(SaveManagerTest, LostPreferencesKeepASaveThatReads) {
    StartPlayedGame(777);
    // Removes the FirstTime flag while the save stays. A missing flag alone must not count as a
    // first start, or the progress would be replaced by the default save.
    engine::Prefs::DeleteAll();
    LogCapture log;
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
    EXPECT_EQ(PlayerData::Money(), 777);
    EXPECT_TRUE(KeptAside(_dir.path(), kMain).empty());
    EXPECT_EQ(engine::Prefs::GetInt("FirstTime"), 1);
    EXPECT_TRUE(log.Contains("首次启动标记缺失"));

    // A directory where the preference file belongs: the flag can never be stored, and every
    // launch still finds the progress.
    SaveManager::Flush();
    std::filesystem::remove(PathOf(engine::Prefs::kFileName));
    std::filesystem::create_directory(PathOf(engine::Prefs::kFileName));
    for (int launch = 0; launch < 2; ++launch) {
        engine::Engine::Init({});
        // Drops the preferences held in memory and points them at the directory again, as a new
        // process would.
        engine::Prefs::ResetForTests(_dir.path());
        SaveManager::LoadMainSave(SaveManager::LoadManagers);
        EXPECT_EQ(PlayerData::Money(), 777) << launch;
        // A change of 0 leaves the amount alone but still asks for a save, so the second launch
        // reads a file that the first one wrote.
        PlayerData::ChangeMoney(0, true);
        engine::Prefs::Save();
    }
}

TEST_F(SaveManagerTest, ANewGameDrawsTheCountdownToItsFirstShiny) {
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
    // The number is drawn, so only its range can be checked: 40 to 139, both included.
    EXPECT_GE(BugsManager::NextShiny(), 40);
    EXPECT_LE(BugsManager::NextShiny(), 139);
}

TEST_F(SaveManagerTest, ImpossibleValuesAreRepairedOnLoadAndTheFileKeptAsItWas) {
    MainSaveData save = SaveWithMoney(-5);
    save.PlayerSaveData.Candies = -1;
    save.PlayerSaveData.Day = 0;
    // The smallest int is the hard case for a repair, because negating it or subtracting from it
    // overflows.
    save.PlayerSaveData.SwampTicket = std::numeric_limits<int>::min();
    save.PlayerSaveData.Tickets.at(3) = std::numeric_limits<int>::min();
    save.PlayerSaveData.NetLevel = -4;
    save.TournamentManagerSaveData.CurrentOpponentIndex = -3;
    BugSaveData bug;
    bug.BugSpeciesID = "SevenSpotLadybird";
    bug.Level = std::numeric_limits<int>::max();
    bug.IVs = {std::numeric_limits<int>::min(), 2, std::numeric_limits<int>::max()};
    save.CollectionManagerSaveData.Bugs = {bug};
    // Kept as text so that the copy set aside can be compared byte for byte with what was on disk
    // before the repair.
    const std::string original = Encrypted(save);
    WriteRaw(kMain, original);
    // Marks the game as already started, so the load treats the file as an ordinary existing save.
    engine::Prefs::SetInt("FirstTime", 1);

    LogCapture log;
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
    // Values are moved to the nearest allowed one and not reset as a whole: Money goes from -5 to
    // 0, Day from 0 to 1, and NetLevel from -4 to 1.
    EXPECT_EQ(PlayerData::Money(), 0);
    EXPECT_EQ(PlayerData::Candies(), 0);
    EXPECT_EQ(PlayerData::Day(), 1);
    EXPECT_EQ(PlayerData::SwampTicket(), 0);
    EXPECT_EQ(PlayerData::NetLevel(), 1);
    EXPECT_EQ(TournamentManager::CurrentOpponentIndex(), 0);
    const BugSaveData& repaired = SaveManager::CurrentSaveData().CollectionManagerSaveData.Bugs.at(0);
    EXPECT_EQ(repaired.Level, 30);
    // The three values show both limits and the untouched middle: the smallest int becomes 0, 2
    // stays 2, and the largest int becomes 30.
    EXPECT_EQ(repaired.IVs.Strength, 0);
    EXPECT_EQ(repaired.IVs.Defense, 2);
    EXPECT_EQ(repaired.IVs.Energy, 30);
    EXPECT_TRUE(log.Contains("存档数值已修正: PlayerSaveData.Money -5 -> 0"));
    EXPECT_TRUE(log.Contains("CollectionManagerSaveData.Bugs[0].Level 2147483647 -> 30"));
    // The copy carries the label "repaired" and not "damaged", because the file could be read and
    // only its numbers were out of range.
    EXPECT_EQ(KeptAside(_dir.path(), kMain, "repaired"), std::vector<std::string>{original});
    // The main file holds the repaired record, which loads without repairs.
    LogCapture again;
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
    EXPECT_FALSE(again.Contains("存档数值已修正"));
    EXPECT_EQ(PlayerData::Day(), 1);
}

TEST_F(SaveManagerTest, ASaveMissingASectionIsDamagedAndTheBackupLoaded) {
    for (const char* section : {"PlayerSaveData", "CollectionManagerSaveData"}) {
        SCOPED_TRACE(section);
        engine::Engine::Init({});
        engine::Prefs::SetInt("FirstTime", 1);
        // Only the section is taken out; the rest of the save stays good. The main file holds 10
        // unless Money went with the section, the backup 555, so the amount loaded shows which was
        // used.
        auto json = nlohmann::ordered_json::parse(SaveJson::Dump(SaveWithMoney(10)));
        json.erase(section);
        const std::string damaged = Encryption::AESEncryption(json.dump(), "summerbug25");
        WriteRaw(kMain, damaged);
        WriteRaw(kBackup, Encrypted(SaveWithMoney(555)));
        LogCapture log;
        SaveManager::LoadMainSave(SaveManager::LoadManagers);
        EXPECT_EQ(PlayerData::Money(), 555);
        EXPECT_TRUE(log.Contains(std::string(section) + " is missing"));
        const auto kept = KeptAside(_dir.path(), kMain);
        // Searches and does not compare the whole list, since the second round still finds the
        // file set aside by the first.
        EXPECT_NE(std::find(kept.begin(), kept.end(), damaged), kept.end());
    }
}

TEST_F(SaveManagerTest, TheRollingCopyFollowsSceneChangesAndRecoveryTakesTheNewestCopy) {
    engine::SceneManager::RegisterScene("Room", [](engine::Scene&) {});
    const std::filesystem::path rolling = PathOf(SaveManager::ROLLING_SAVE_FILE);
    StartPlayedGame(100);  // the first save of the process writes the rolling copy
    // Remembered to show that a save in the same scene leaves the rolling copy untouched, byte for
    // byte.
    const std::string first = FileText(rolling);
    PlayerData::ChangeMoney(50, true);  // same scene: only the main file changes
    EXPECT_EQ(FileText(rolling), first);
    EXPECT_NE(FileText(PathOf(kMain)), first);

    engine::SceneManager::LoadScene("Room");
    // A few frames let the requested scene change take place before the next save.
    for (int i = 0; i < 4; ++i) engine::Engine::RunFrame(1.0 / 60);
    PlayerData::ChangeMoney(50, true);  // the first save in the new scene
    EXPECT_EQ(FileText(rolling), FileText(PathOf(kMain)));
    // At this point the amount is 100 + 50 + 50 = 200, so the rolling copy and the backup both
    // hold 200.
    ASSERT_TRUE(SaveManager::SaveMain(true));  // a new day: the backup, with 200 as well
    PlayerData::ChangeMoney(1, true);          // 201 in the main file only

    // The main file breaks: the newer of the two copies comes back.
    SaveManager::Flush();
    const auto now = std::filesystem::file_time_type::clock::now();
    // The files were written moments apart, so their times are set by hand. With the backup two
    // hours old and the rolling copy one hour old, "newest" has a single answer.
    std::filesystem::last_write_time(PathOf(kBackup), now - std::chrono::hours(2));
    std::filesystem::last_write_time(rolling, now - std::chrono::hours(1));
    WriteRaw(kMain, "garbage");
    // Brings the amount in memory to 0, so the 200 expected at the end can only come from a file.
    // This also saves over the main file, which is why the garbage is written a second time after
    // the Flush.
    PlayerData::ChangeMoney(-PlayerData::Money(), true);
    SaveManager::Flush();
    WriteRaw(kMain, "garbage");
    engine::Engine::Init({});
    LogCapture log;
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
    // Both copies hold 200, so the amount alone could not tell them apart; the log line names the
    // file that was chosen.
    EXPECT_TRUE(log.Contains("存档已从备份恢复 " + std::string(SaveManager::ROLLING_SAVE_FILE)));
    EXPECT_EQ(PlayerData::Money(), 200);
}

// The main file deleted while its copies stay: the progress comes back from the newest copy and
// becomes the main file again; only a directory with no save at all starts a new game.
TEST_F(SaveManagerTest, AMissingMainSaveIsRecoveredFromItsCopiesNotReplacedByANewGame) {
    StartPlayedGame(640);
    ASSERT_TRUE(SaveManager::SaveMain(true));  // the backup and the rolling copy hold 640
    // The writer has to be done before the file is removed, or a late write would bring the main
    // save back.
    SaveManager::Flush();
    std::filesystem::remove(PathOf(kMain));
    engine::Engine::Init({});
    LogCapture log;
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
    EXPECT_EQ(PlayerData::Money(), 640);
    EXPECT_TRUE(log.Contains("主存档不存在，但有备份存档"));
    // Guards against the default save being installed first and the copies being looked at later.
    EXPECT_FALSE(log.Contains("CopyDefaultSave Done"));
    EXPECT_EQ(SaveManager::PendingRecoveryNotice(), ESaveRecoveryNotice::RestoredFromBackup);
    EXPECT_TRUE(std::filesystem::exists(PathOf(kMain)));
    EXPECT_EQ(FileText(PathOf(kMain)), FileText(PathOf(SaveManager::ROLLING_SAVE_FILE)));
}

TEST_F(SaveManagerTest, StaleTemporaryFilesOfAKilledWriteAreRemovedAtStart) {
    // The name is a dot, the save's name, ".tmp-", a process number and a counter. Clearing goes
    // by the process number: this one has no living owner.
    const std::string stale = "." + std::string(kMain) + ".tmp-4194304999-7";  // no such process
    // Carries the number of the running process, whose own write might still be in progress, so it
    // must stay.
    const std::string mine = "." + std::string(kMain) + ".tmp-" + std::to_string(::getpid()) + "-7";
    // Belongs to some other file, so the clearing must leave it alone although it also contains
    // ".tmp-".
    const std::string other = ".notes.txt.tmp-x-1";
    for (const std::string& name : {stale, mine, other}) WriteRaw(name, "half a save");
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
    EXPECT_FALSE(std::filesystem::exists(PathOf(stale)));
    EXPECT_TRUE(std::filesystem::exists(PathOf(mine)));
    EXPECT_TRUE(std::filesystem::exists(PathOf(other)));
}

TEST_F(SaveManagerTest, TheWriterKeepsTheNewestSnapshotAndReportsFailuresOnTheMainThread) {
    StartPlayedGame(0);
    // Asks for 500 saves faster than they need be written. The writer may skip snapshots in
    // between, but after Flush the file must hold the last one, 500.
    for (int i = 1; i <= 500; ++i) PlayerData::ChangeMoney(1, true);
    SaveManager::Flush();
    MainSaveData onDisk;
    std::string error;
    ASSERT_EQ(SaveJson::ReadSaveText(Encryption::AESDecryption(FileText(PathOf(kMain)), "summerbug25"), onDisk, error),
              SaveJson::ReadTextResult::Read);
    EXPECT_EQ(onDisk.PlayerSaveData.Money, 500);

    engine::Storage::FailWritesAt(engine::Storage::WriteStep::Write);
    LogCapture log;
    PlayerData::ChangeMoney(1, true);
    // Flushing while the failure is still switched on makes sure that this write is the one to hit
    // it; switched off earlier, the background writer might succeed.
    SaveManager::Flush();
    engine::Storage::FailWritesAt(engine::Storage::WriteStep::None);
    EXPECT_TRUE(SaveManager::LastWriteFailed());
    // The result tells how the last finished write went, so it is false although storage works
    // again by now. The call still hands over a new snapshot, and the Flush after it gets that one
    // written.
    EXPECT_FALSE(SaveManager::SaveMain(false));  // the failure stands until a write succeeds
    SaveManager::Flush();
    EXPECT_TRUE(log.Contains("保存失败: Cannot write"));
    // The second save worked: saving works again and the player's notice is gone.
    EXPECT_FALSE(SaveManager::LastWriteFailed());
    EXPECT_EQ(SaveManager::SaveTrouble(), ESaveTrouble::None);
    EXPECT_TRUE(SaveManager::SaveMain(false));
}

TEST_F(SaveManagerTest, EveryManagerGetsItsPartBackAfterARestart) {
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
    SettingsData::SetCaptureSpeedIndex(2);
    SettingsData::SetIsBigHand(true);
    SettingsData::SetIsCapturePatterns(true);
    PlayerData::ChangeHoney(5);
    TournamentManager::SetCurrentOpponentIndex(7);
    TutorialManager::SetIsTutoShopDone(true);
    PlatformRewardManager::Instance()->SetShortcutClaimedDate("2025/6/10");
    // With true the backup is written as well as the main file, and both must carry the same
    // bytes.
    ASSERT_TRUE(SaveManager::SaveMain(true));
    EXPECT_EQ(FileText(PathOf(kMain)), FileText(PathOf(kBackup)));

    engine::Engine::Init({});  // a new process
    // Shows that Init really cleared the manager. Otherwise the checks after the load could pass
    // on values left over in memory.
    EXPECT_EQ(TournamentManager::CurrentOpponentIndex(), 0);
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
    EXPECT_EQ(SettingsData::CaptureSpeedIndex(), 2);
    EXPECT_TRUE(SettingsData::IsBigHand());
    // Set to true above, yet it must read false after the load, unlike the two settings beside it.
    EXPECT_FALSE(SettingsData::IsCapturePatterns());
    EXPECT_EQ(PlayerData::Honey(), DefaultSave::SaveData().PlayerSaveData.Honey + 5);
    EXPECT_EQ(TournamentManager::CurrentOpponentIndex(), 7);
    EXPECT_TRUE(TutorialManager::IsTutoShopDone());
    EXPECT_EQ(PlatformRewardManager::Instance()->ShortcutClaimedDate(), "2025/6/10");
    EXPECT_EQ(SaveManager::GetMainSaveData().Version, "Release1");
}

TEST_F(SaveManagerTest, TheSavedRecordIsASnapshot) {
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
    ASSERT_TRUE(SaveManager::SaveMain(false));
    PlayerData::AddCompleteGuideId(3);
    // Adding the guide id only marks the state as changed; Flush also does what the end of a frame
    // does and takes the snapshot.
    SaveManager::Flush();  // the frame ends: saved again
    ASSERT_FALSE(SaveRequest::IsDirty());
    MainSaveData before = SaveManager::GetMainSaveData();
    PlayerData::SetDailySouvenirsDayDatas({{EDailySouvenirs::Coin, 1, 1}});
    // The change just made lives in the player's data only. The stored record must not share its
    // list, or a write in progress could see half-made changes.
    EXPECT_TRUE(SaveManager::GetMainSaveData().PlayerSaveData.DailySouvenirsDayDatas.empty());
    EXPECT_EQ(before.PlayerSaveData.CompleteGuideIds, std::vector<int>{3});
}

// Marks coalesce into one snapshot with the strongest urgency; a written save is announced only
// when it held progress or was a save point, once per write, and never before it is on disk.
TEST_F(SaveManagerTest, MarksAreOneSnapshotAndOnlyDurableWritesAreAnnounced) {
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
    // Gets marks and writes left from the load out of the way, so that they are not counted in the
    // first case.
    SaveManager::Flush();
    int announced = 0;
    SaveManager::SetDurableSaveWritten([&] { ++announced; });
    // One row gives the marks made in a frame, whether SaveMain is called after them, and how many
    // snapshots and announcements must follow.
    struct Case {
        const char* what;
        std::vector<ESaveUrgency> marks;
        bool savePoint;
        int snapshots;
        int announcements;
    };
    // The mixed row puts Durable between two Change marks: a weaker mark coming later must not
    // lower the urgency, so the single write is still announced. A lone Change is written but
    // stays silent.
    const std::vector<Case> cases{
        {"nothing marked", {}, false, 0, 0},
        {"a change", {ESaveUrgency::Change}, false, 1, 0},
        {"changes and progress", {ESaveUrgency::Change, ESaveUrgency::Durable, ESaveUrgency::Change}, false, 1, 1},
        {"progress twice", {ESaveUrgency::Durable, ESaveUrgency::Durable}, false, 1, 1},
        {"a save point", {}, true, 1, 1},
        {"a change, then a save point", {ESaveUrgency::Change}, true, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int snapshots = SaveManager::SnapshotsTaken();
        announced = 0;
        for (ESaveUrgency urgency : c.marks) SaveRequest::MarkDirty(urgency);
        if (c.savePoint) ASSERT_TRUE(SaveManager::SaveMain(false));
        // SaveMain takes its snapshot at once and clears the marks, so the state is dirty here
        // only when marks were made and no save point followed.
        EXPECT_EQ(SaveRequest::IsDirty(), !c.marks.empty() && !c.savePoint);
        SaveManager::Flush();
        EXPECT_FALSE(SaveRequest::IsDirty());
        EXPECT_EQ(SaveManager::SnapshotsTaken() - snapshots, c.snapshots);
        EXPECT_EQ(announced, c.announcements);
    }
    // The callback holds a reference to the local counter, so it must be removed before the test
    // returns.
    SaveManager::SetDurableSaveWritten(nullptr);
}

TEST_F(SaveManagerTest, NothingIsWrittenBeforeASaveIsLoaded) {
    LogCapture log;
    // With nothing loaded the managers hold bare starting values, and writing them would create a
    // save without any progress.
    EXPECT_FALSE(SaveManager::SaveMain(false));
    EXPECT_FALSE(std::filesystem::exists(PathOf(kMain)));
    // Nor while the managers read their parts.
    WriteRaw(kMain, Encrypted(SaveWithMoney(300)));
    engine::Prefs::SetInt("FirstTime", 1);
    std::string before = FileText(PathOf(kMain));
    SaveManager::LoadMainSave([] {
        SaveManager::LoadManagers();
        // The managers already have their parts here, but the load counts as finished only after
        // the callback, so a save is still refused. One written halfway through could replace the
        // file with partly restored state.
        EXPECT_FALSE(SaveManager::SaveMain(false));
    });
    EXPECT_EQ(FileText(PathOf(kMain)), before);
    EXPECT_EQ(PlayerData::Money(), 300);
    EXPECT_TRUE(log.Contains("SaveMain 跳过"));
}

// One broken main file: a name for the failure trace and the exact bytes put on disk.
struct Damage {
    const char* name;
    std::string text;
};

std::vector<Damage> DamagedSaves() {
    // The base for the shortened texts. Padded Base64 has a length divisible by four, so size / 2
    // + 1 is odd and that cut can never be whole Base64.
    std::string good = Encrypted(SaveWithMoney(123));
    return {
        {"not Base64", "this is ~not~ base64!"},
        {"empty file", ""},
        {"wrong key", Encrypted(SaveWithMoney(123), "anotherkey1")},
        {"not JSON", Encryption::AESEncryption("{\"Version\":\"Release1\",", "summerbug25")},
        {"truncated mid-text", good.substr(0, good.size() / 2 + 1)},
        {"truncated on a block", good.substr(0, 44)},
        {"wrong field kind", Encryption::AESEncryption(R"({"PlayerSaveData":{"Money":"123"}})", "summerbug25")},
    };
}

TEST_F(SaveManagerTest, ADamagedMainSaveIsKeptAsideAndTheBackupLoaded) {
    for (const Damage& damage : DamagedSaves()) {
        SCOPED_TRACE(damage.name);
        // Empties the directory between rounds, so that exactly one file set aside is found below
        // and it belongs to this case.
        for (const auto& entry : std::filesystem::directory_iterator(_dir.path())) std::filesystem::remove(entry);
        engine::Engine::Init({});
        engine::Prefs::SetInt("FirstTime", 1);
        WriteRaw(kMain, damage.text);
        WriteRaw(kBackup, Encrypted(SaveWithMoney(555)));

        LogCapture log;
        SaveManager::LoadMainSave(SaveManager::LoadManagers);
        EXPECT_TRUE(SaveManager::IsSaveLoaded());
        EXPECT_EQ(PlayerData::Money(), 555);
        EXPECT_TRUE(log.Contains("存档读取失败 Release202500701_mainsavedata"));
        // Taking the notice also clears it, as the next check shows, so the player is told once
        // per recovery; PendingRecoveryNotice only looks.
        EXPECT_EQ(SaveManager::TakeRecoveryNotice(), ESaveRecoveryNotice::RestoredFromBackup);
        EXPECT_EQ(SaveManager::PendingRecoveryNotice(), ESaveRecoveryNotice::None);
        // The damaged bytes must be kept exactly as they were, even the empty file.
        EXPECT_EQ(KeptAside(_dir.path(), kMain), std::vector<std::string>{damage.text});
        // The backup is now the main save, so the next start finds it.
        SaveManager::LoadMainSave(SaveManager::LoadManagers);
        EXPECT_EQ(PlayerData::Money(), 555);
        EXPECT_EQ(SaveManager::PendingRecoveryNotice(), ESaveRecoveryNotice::None);
    }
}

TEST_F(SaveManagerTest, WithoutAReadableBackupANewGameStartsAndEveryFileIsKept) {
    engine::Prefs::SetInt("FirstTime", 1);
    WriteRaw(kMain, "garbage");

    LogCapture log;
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
    EXPECT_TRUE(log.Contains("没有备份存档"));
    // The notice differs from the one after a recovery, because here the progress could not be
    // brought back and a new game runs.
    EXPECT_EQ(SaveManager::PendingRecoveryNotice(), ESaveRecoveryNotice::CouldNotRead);
    EXPECT_EQ(PlayerData::Money(), DefaultSave::SaveData().PlayerSaveData.Money);
    EXPECT_EQ(KeptAside(_dir.path(), kMain), std::vector<std::string>{"garbage"});

    // A damaged backup is kept aside as well.
    engine::Engine::Init({});
    // The directory is not emptied this time. The text differs from the first one, and the main
    // save ends up with two files set aside, the backup with one.
    WriteRaw(kMain, "garbage 2");
    WriteRaw(kBackup, "garbage 3");
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
    EXPECT_EQ(SaveManager::PendingRecoveryNotice(), ESaveRecoveryNotice::CouldNotRead);
    EXPECT_EQ(KeptAside(_dir.path(), kMain).size(), 2u);
    EXPECT_EQ(KeptAside(_dir.path(), kBackup), std::vector<std::string>{"garbage 3"});
    EXPECT_TRUE(std::filesystem::exists(PathOf(kMain)));  // the new game's save
}

TEST_F(SaveManagerTest, ResetInstallsTheDefaultSaveAndReloadsEveryManager) {
    StartPlayedGame(900);
    TournamentManager::SetCurrentOpponentIndex(4);
    TutorialManager::SetIsTutoMapDone(true);
    // Puts the 900 and the other progress on disk, so the reset has a real save to replace and not
    // only values in memory.
    ASSERT_TRUE(SaveManager::SaveMain(false));

    SaveManager::ResetMainSave();
    // Compares the whole record; the checks after it ask the managers, which must have been loaded
    // again and not kept their old values.
    EXPECT_EQ(SaveJson::Dump(SaveManager::GetMainSaveData()), SaveJson::Dump(DefaultSave::SaveData()));
    EXPECT_EQ(PlayerData::Money(), DefaultSave::SaveData().PlayerSaveData.Money);
    EXPECT_EQ(TournamentManager::CurrentOpponentIndex(), 0);
    EXPECT_FALSE(TutorialManager::IsTutoMapDone());
    EXPECT_EQ(SeasonTournamentManager::CurrentSeasonRank(), 1);
    engine::Engine::Init({});
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
    // A restart reads the default amount back, so the reset reached the file and did not stay in
    // memory.
    EXPECT_EQ(PlayerData::Money(), DefaultSave::SaveData().PlayerSaveData.Money);
}

// Uses a key set through the environment in place of the usual one, then searches all captured log
// lines for either of them.
TEST_F(SaveManagerTest, TheKeyComesFromTheEnvironmentAndIsNeverLogged) {
    ::setenv("BUGSUMMER_SAVE_KEY", "envkey12345", 1);
    // Capturing starts before the load, so lines logged while the save is installed, encrypted and
    // written are searched too.
    LogCapture log;
    StartPlayedGame(321);
    std::string text = FileText(PathOf(kMain));
    EXPECT_EQ(nlohmann::json::parse(Encryption::AESDecryption(text, "envkey12345"))["PlayerSaveData"]["Money"], 321);
    // Decrypting with the usual key must give no readable save; this shows the environment's key
    // replaced it and was not merely tried first.
    EXPECT_EQ(Encryption::AESDecryption(text, "summerbug25").find("Release1"), std::string::npos);
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find("envkey12345"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("summerbug25"), std::string::npos) << line.text;
    }
}

TEST_F(SaveManagerTest, TheSaveDecryptsWithTheStockOpensslCommand) {
    // Skips on machines without the command, so its absence does not count as a failure.
    if (std::system("openssl version > /dev/null 2>&1") != 0) GTEST_SKIP() << "openssl not installed";
    StartPlayedGame(4321);
    SaveManager::Flush();  // openssl reads the file itself, so the background writer must be done
    // The option -K wants the raw key in hex, so the 16 bytes come from GetAesKey and not from the
    // text of the key.
    std::string keyHex = engine::crypto::ToHex(Encryption::GetAesKey(DataCenter::EncryptKey()));
    std::filesystem::path out = _dir.path() / "plain.json";
    // The options -a -A tell openssl that the input is Base64 on one line, which ties the file
    // format to having no line breaks.
    std::string command = "openssl enc -d -aes-128-ecb -a -A -K " + keyHex + " -in '" + PathOf(kMain).string() +
                          "' -out '" + out.string() + "' 2>/dev/null";
    // The command fails when the padding of the last block is wrong, so a zero result also shows
    // that key, mode and padding agree with the game's.
    ASSERT_EQ(std::system(command.c_str()), 0);
    auto json = nlohmann::ordered_json::parse(FileText(out));
    EXPECT_EQ(json.begin().key(), "Version");
    EXPECT_EQ(json["PlayerSaveData"]["Money"], 4321);
    // The ordered parser keeps the order of the file, so the first and last key show that the text
    // came out whole from start to end.
    EXPECT_EQ(std::prev(json.end()).key(), "platformRewardSaveData");
}

}  // namespace
