/*
 * Runs saving and loading through first start, restart, damaged files and reset, comparing both
 * the managers' values and the bytes on disk. Files pass through JSON, encryption and Base64, so
 * the helpers build them the same way or write raw text to imitate damage. A load reads the record
 * and then runs a callback, in these tests mostly LoadManagers, which hands each manager its part;
 * SaveMain refuses to write until that is over. Calling Engine::Init again stands for a new
 * process: class-wide state goes, while files and preferences stay.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "SaveTestEnv.h"
#include "engine/crypto/Crypto.h"
#include "game/persistence/DataCenter.h"
#include "game/persistence/DefaultSave.h"
#include "game/persistence/Encryption.h"
#include "game/persistence/SaveJson.h"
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

// Binary mode keeps the bytes as they are, so two files can be compared through their text. A
// missing file gives an empty string, not an error.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// ASSERT_TRUE returns from this helper only. The calling test is marked as failed but goes on
// running.
void WriteRaw(std::string_view name, std::string_view text) {
    ASSERT_TRUE(engine::DataDir::storage().WriteAll(name, text));
}

// The default key matches the one the game uses while the environment variable is unset, as SetUp
// leaves it. Passing another key makes a well-formed file that the game cannot read.
std::string Encrypted(const MainSaveData& save, std::string_view key = "summerbug25") {
    return Encryption::AESEncryption(SaveJson::Dump(save), key);
}

// Only Money differs from the default save, so the amount seen after a load tells which file was
// read.
MainSaveData SaveWithMoney(int money) {
    MainSaveData save = DefaultSave::SaveData();
    save.PlayerSaveData.Money = money;
    return save;
}

// The files moved aside for `name`, by their contents.
std::vector<std::string> KeptAside(const std::filesystem::path& dir, std::string_view name) {
    // The directory is listed in no fixed order. Compare the whole vector only when one file is
    // expected, and the size when there are more.
    std::vector<std::string> texts;
    std::string prefix = std::string(name) + ".damaged-";
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        // rfind with position 0 can match only at the start of the name, which makes this a prefix
        // test. The live save lacks the ".damaged-" part and is not counted.
        if (entry.path().filename().string().rfind(prefix, 0) == 0) texts.push_back(FileText(entry.path()));
    }
    return texts;
}

class SaveManagerTest : public SaveTestEnv {
protected:
    // A player who has played: installed, loaded, and saved once.
    void StartPlayedGame(int money) {
        // The load must come first, since a money change before it would not reach the disk.
        SaveManager::LoadMainSave(SaveManager::LoadManagers);
        // ChangeMoney takes a difference, not a total: with 100 in hand and 777 wanted, 677 is
        // passed. It also writes the save, unless the difference is 0. The flag keeps the coin
        // sound quiet.
        PlayerData::ChangeMoney(money - PlayerData::Money(), true);
    }
};

TEST_F(SaveManagerTest, FirstStartInstallsTheDefaultSave) {
    LogCapture log;
    bool called = false;
    SaveManager::LoadMainSave([&] {
        called = true;
        // The flag turns true only after the callback has returned, so code run by the callback
        // still sees an unloaded save.
        EXPECT_FALSE(SaveManager::IsSaveLoaded());
    });
    EXPECT_TRUE(called);
    EXPECT_TRUE(SaveManager::IsSaveLoaded());
    EXPECT_TRUE(log.Contains("MainSavePath False"));
    EXPECT_TRUE(log.Contains("CopyDefaultSave Done Release202500701_mainsavedata"));
    EXPECT_TRUE(log.Contains("_mainSaveData Done "));
    EXPECT_EQ(engine::Prefs::GetInt("FirstTime"), 1);
    // Comparing the dumps covers every field that is written to the file, without listing them
    // here.
    EXPECT_EQ(SaveJson::Dump(SaveManager::GetMainSaveData()), SaveJson::Dump(DefaultSave::SaveData()));
    EXPECT_EQ(SaveManager::PendingRecoveryNotice(), ESaveRecoveryNotice::None);
    EXPECT_TRUE(std::filesystem::exists(PathOf(kMain)));
}

TEST_F(SaveManagerTest, ClearedPreferencesInstallTheDefaultSaveButKeepTheOldOneAside) {
    StartPlayedGame(777);
    std::string played = FileText(PathOf(kMain));
    // This removes the FirstTime mark while the main save stays on disk, so the next load behaves
    // like a first start that finds an old file.
    engine::Prefs::DeleteAll();

    SaveManager::LoadMainSave(SaveManager::LoadManagers);
    EXPECT_EQ(PlayerData::Money(), DefaultSave::SaveData().PlayerSaveData.Money);
    // The old file must survive byte for byte, so the text read before the reload is compared, not
    // a value decoded from it.
    EXPECT_EQ(KeptAside(_dir.path(), kMain), std::vector<std::string>{played});
    EXPECT_EQ(engine::Prefs::GetInt("FirstTime"), 1);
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
    ASSERT_TRUE(SaveManager::SaveMain(true));
    // With true, SaveMain writes the backup too, and both files then hold the same bytes.
    EXPECT_EQ(FileText(PathOf(kMain)), FileText(PathOf(kBackup)));

    engine::Engine::Init({});  // a new process
    // The index is back at 0, so the 7 expected after the load can only come from the file.
    EXPECT_EQ(TournamentManager::CurrentOpponentIndex(), 0);
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
    EXPECT_EQ(SettingsData::CaptureSpeedIndex(), 2);
    EXPECT_TRUE(SettingsData::IsBigHand());
    // It was set to true before the save, yet reads false now: unlike the two settings above, this
    // one does not come back after a restart.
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
    PlayerData::AddCompleteGuideId(3);  // saves again
    MainSaveData before = SaveManager::GetMainSaveData();
    // This setter changes the manager's list without saving. The record from the last save must
    // stay empty, which it would not if it shared the list with PlayerData.
    PlayerData::SetDailySouvenirsDayDatas({{EDailySouvenirs::Coin, 1, 1}});
    EXPECT_TRUE(SaveManager::GetMainSaveData().PlayerSaveData.DailySouvenirsDayDatas.empty());
    EXPECT_EQ(before.PlayerSaveData.CompleteGuideIds, std::vector<int>{3});
}

TEST_F(SaveManagerTest, NothingIsWrittenBeforeASaveIsLoaded) {
    LogCapture log;
    EXPECT_FALSE(SaveManager::SaveMain(false));
    EXPECT_FALSE(std::filesystem::exists(PathOf(kMain)));
    // Nor while the managers read their parts.
    WriteRaw(kMain, Encrypted(SaveWithMoney(300)));
    // Without this mark the load would install the default save in place of the file just written,
    // and Money would not be 300.
    engine::Prefs::SetInt("FirstTime", 1);
    std::string before = FileText(PathOf(kMain));
    SaveManager::LoadMainSave([] {
        SaveManager::LoadManagers();
        // Even after LoadManagers has returned, saving stays blocked until the whole callback
        // ends. A save made halfway could overwrite the file with parts that no manager has read
        // yet.
        EXPECT_FALSE(SaveManager::SaveMain(false));
    });
    EXPECT_EQ(FileText(PathOf(kMain)), before);
    EXPECT_EQ(PlayerData::Money(), 300);
    EXPECT_TRUE(log.Contains("SaveMain 跳过"));
}

// The name only labels a failure in the test output; the text goes to disk unchanged as the main
// save.
struct Damage {
    const char* name;
    std::string text;
};

// The cases fail at different stages: Base64, decryption, JSON parsing, or reading a field of the
// wrong type. Base64 text has a length divisible by 4, so half of it plus one is odd and cannot be
// complete: 400 characters would become 201.
std::vector<Damage> DamagedSaves() {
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
        // Files left by the previous case would otherwise be counted by KeptAside, which expects
        // exactly one here.
        for (const auto& entry : std::filesystem::directory_iterator(_dir.path())) std::filesystem::remove(entry);
        engine::Engine::Init({});
        engine::Prefs::SetInt("FirstTime", 1);
        WriteRaw(kMain, damage.text);
        // The backup holds 555 and the intact form of the main save 123, so the amount shows that
        // the backup was used.
        WriteRaw(kBackup, Encrypted(SaveWithMoney(555)));

        LogCapture log;
        SaveManager::LoadMainSave(SaveManager::LoadManagers);
        EXPECT_TRUE(SaveManager::IsSaveLoaded());
        EXPECT_EQ(PlayerData::Money(), 555);
        EXPECT_TRUE(log.Contains("存档读取失败 Release202500701_mainsavedata"));
        // Taking the notice also clears it, so the player is told once; the pending value read
        // next is None.
        EXPECT_EQ(SaveManager::TakeRecoveryNotice(), ESaveRecoveryNotice::RestoredFromBackup);
        EXPECT_EQ(SaveManager::PendingRecoveryNotice(), ESaveRecoveryNotice::None);
        EXPECT_EQ(KeptAside(_dir.path(), kMain), std::vector<std::string>{damage.text});
        // The backup is now the main save, so the next start finds it.
        SaveManager::LoadMainSave(SaveManager::LoadManagers);
        EXPECT_EQ(PlayerData::Money(), 555);
        EXPECT_EQ(SaveManager::PendingRecoveryNotice(), ESaveRecoveryNotice::None);
    }
}

TEST_F(SaveManagerTest, WithoutAReadableBackupANewGameStartsAndEveryFileIsKept) {
    // Marks the install as done, so the load tries to read the main file and does not start with a
    // default save.
    engine::Prefs::SetInt("FirstTime", 1);
    WriteRaw(kMain, "garbage");

    LogCapture log;
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
    EXPECT_TRUE(log.Contains("没有备份存档"));
    EXPECT_EQ(SaveManager::PendingRecoveryNotice(), ESaveRecoveryNotice::CouldNotRead);
    EXPECT_EQ(PlayerData::Money(), DefaultSave::SaveData().PlayerSaveData.Money);
    EXPECT_EQ(KeptAside(_dir.path(), kMain), std::vector<std::string>{"garbage"});

    // A damaged backup is kept aside as well.
    engine::Engine::Init({});
    WriteRaw(kMain, "garbage 2");
    WriteRaw(kBackup, "garbage 3");
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
    EXPECT_EQ(SaveManager::PendingRecoveryNotice(), ESaveRecoveryNotice::CouldNotRead);
    // "garbage" from the first half is still there beside "garbage 2". The second file set aside
    // must not replace the first, even though both come from the same save name.
    EXPECT_EQ(KeptAside(_dir.path(), kMain).size(), 2u);
    EXPECT_EQ(KeptAside(_dir.path(), kBackup), std::vector<std::string>{"garbage 3"});
    EXPECT_TRUE(std::filesystem::exists(PathOf(kMain)));  // the new game's save
}

TEST_F(SaveManagerTest, ResetInstallsTheDefaultSaveAndReloadsEveryManager) {
    StartPlayedGame(900);
    // These values differ from the defaults, so the checks after the reset can tell a manager that
    // was reloaded from one that was left alone.
    TournamentManager::SetCurrentOpponentIndex(4);
    TutorialManager::SetIsTutoMapDone(true);
    ASSERT_TRUE(SaveManager::SaveMain(false));

    SaveManager::ResetMainSave();
    EXPECT_EQ(SaveJson::Dump(SaveManager::GetMainSaveData()), SaveJson::Dump(DefaultSave::SaveData()));
    EXPECT_EQ(PlayerData::Money(), DefaultSave::SaveData().PlayerSaveData.Money);
    EXPECT_EQ(TournamentManager::CurrentOpponentIndex(), 0);
    EXPECT_FALSE(TutorialManager::IsTutoMapDone());
    EXPECT_EQ(SeasonTournamentManager::CurrentSeasonRank(), 1);
    // The checks above could pass from memory alone. A restart and a load show that the default
    // save also reached the disk.
    engine::Engine::Init({});
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
    EXPECT_EQ(PlayerData::Money(), DefaultSave::SaveData().PlayerSaveData.Money);
}

TEST_F(SaveManagerTest, TheKeyComesFromTheEnvironmentAndIsNeverLogged) {
    ::setenv("BUGSUMMER_SAVE_KEY", "envkey12345", 1);
    LogCapture log;
    // Runs after the variable is set, so the file is written with the key from the environment.
    StartPlayedGame(321);
    std::string text = FileText(PathOf(kMain));
    EXPECT_EQ(nlohmann::json::parse(Encryption::AESDecryption(text, "envkey12345"))["PlayerSaveData"]["Money"], 321);
    // Decrypting with the wrong key may give nothing or unreadable bytes, so the test only looks
    // for a piece of text that the real save contains.
    EXPECT_EQ(Encryption::AESDecryption(text, "summerbug25").find("Release1"), std::string::npos);
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find("envkey12345"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("summerbug25"), std::string::npos) << line.text;
    }
}

// Pins the file format from outside the game's own code: Base64 on a single line around AES-128 in
// ECB mode with the padding openssl expects. A change to any of these breaks saves that players
// already have.
TEST_F(SaveManagerTest, TheSaveDecryptsWithTheStockOpensslCommand) {
    if (std::system("openssl version > /dev/null 2>&1") != 0) GTEST_SKIP() << "openssl not installed";
    StartPlayedGame(4321);
    // The -K option takes the final key bytes in hex, so the key text has to go through GetAesKey
    // first.
    std::string keyHex = engine::crypto::ToHex(Encryption::GetAesKey(DataCenter::EncryptKey()));
    std::filesystem::path out = _dir.path() / "plain.json";
    std::string command = "openssl enc -d -aes-128-ecb -a -A -K " + keyHex + " -in '" + PathOf(kMain).string() +
                          "' -out '" + out.string() + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // ordered_json keeps the order of the file, while plain json sorts its keys. The checks of the
    // first and last key depend on that.
    auto json = nlohmann::ordered_json::parse(FileText(out));
    EXPECT_EQ(json.begin().key(), "Version");
    EXPECT_EQ(json["PlayerSaveData"]["Money"], 4321);
    EXPECT_EQ(std::prev(json.end()).key(), "platformRewardSaveData");
}

}  // namespace
