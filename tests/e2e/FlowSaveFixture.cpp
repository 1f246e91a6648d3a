// The saves the end-to-end flow scripts start from, and the check of what the day script leaves.
// With BUGSUMMER_E2E_FLOW_DIR set, "Write" puts two saves there: "day" (a player on the first
// tournament day with a team) and "postgame" (a champion in the post-game with a strong team who
// has not seen the post-game yet); "CheckDay" then checks that the day transition wrote the
// backup as a copy of the main save. Without the variable each works in a temporary directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../engine/storage/TempDir.h"
#include "E2eSave.h"
#include "engine/core/Engine.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "game/persistence/MainSaveData.h"
#include "game/persistence/SaveManager.h"

namespace {

using e2esave::TeamBug;

void WriteSave(const std::filesystem::path& dir, bool postGame) {
    e2esave::OpenSave(dir);
    const int level = postGame ? 40 : 6;
    e2esave::AddToTeam(
        {TeamBug("EmperorDragonfly", level), TeamBug("StagBeetle", level), TeamBug("BuffTailedBumblebee", level)});
    MainSaveData save = SaveManager::BuildMainSaveFile();
    if (postGame) {
        save.PlayerSaveData.IsIntroDone = true;
        save.PlayerSaveData.Day = 31;
        save.PlayerSaveData.BadgeLevel = 8;
        save.TournamentManagerSaveData.IsPostGame = true;
        save.TournamentManagerSaveData.CurrentOpponentIndex = 30;
        save.TutorialManagerSaveData.IsPostGameDone = false;
    }
    SaveManager::SetDefaultSave(save);
    SaveManager::ResetMainSave();
    ASSERT_TRUE(SaveManager::SaveMain(false));
}

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class E2eFlowSaves : public ::testing::Test {
protected:
    void TearDown() override {
        engine::Engine::Init({});
        SaveManager::ResetState();
        engine::Prefs::ResetForTests();
        engine::DataDir::ResetToDefault();
    }
};

TEST_F(E2eFlowSaves, Write) {
    if (const char* target = std::getenv("BUGSUMMER_E2E_FLOW_DIR")) {
        std::filesystem::remove_all(target);
        WriteSave(std::filesystem::path(target) / "day", false);
        WriteSave(std::filesystem::path(target) / "postgame", true);
        return;
    }
    engine::testutil::TempDir dir;
    WriteSave(dir.path(), true);
    e2esave::OpenSave(dir.path());
    const MainSaveData& save = SaveManager::CurrentSaveData();
    EXPECT_TRUE(save.TournamentManagerSaveData.IsPostGame);
    EXPECT_FALSE(save.TutorialManagerSaveData.IsPostGameDone);
    EXPECT_EQ(save.CollectionManagerSaveData.Bugs.size(), 3u);
}

TEST_F(E2eFlowSaves, CheckDay) {
    const char* target = std::getenv("BUGSUMMER_E2E_FLOW_DIR");
    if (!target) GTEST_SKIP() << "runs after the day script";
    const std::filesystem::path dir = std::filesystem::path(target) / "day";
    const std::string main = Read(dir / std::string(SaveManager::MAIN_SAVE_FILE));
    const std::string backup = Read(dir / std::string(SaveManager::BACKUP_SAVE_FILE));
    ASSERT_FALSE(backup.empty()) << "no backup was written on the day transition";
    EXPECT_EQ(main, backup);
    e2esave::OpenSave(dir);
    EXPECT_EQ(SaveManager::CurrentSaveData().PlayerSaveData.Day, 2);
}

}  // namespace
