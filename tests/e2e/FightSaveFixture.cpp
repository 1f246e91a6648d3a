// The save the end-to-end fight script starts from: a player on the first tournament day with a
// team of three. Run alone with BUGSUMMER_E2E_DATA_DIR set, it writes that save there for the
// script (ctest does so before the script's run); otherwise it writes into a temporary directory
// and checks that the save reads back with its team, as the game will read it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../engine/storage/TempDir.h"
#include "E2eSave.h"
#include "engine/core/Engine.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "game/persistence/MainSaveData.h"
#include "game/persistence/SaveManager.h"
#include "game/tournament/TournamentManager.h"

namespace {

using e2esave::TeamBug;

void WriteFightSave(const std::filesystem::path& dir) {
    e2esave::OpenSave(dir);  // the default save: day 1, no bugs
    e2esave::AddToTeam({TeamBug("EmperorDragonfly", 6), TeamBug("StagBeetle", 6), TeamBug("BuffTailedBumblebee", 5)});
    ASSERT_TRUE(SaveManager::SaveMain(false));
}

class E2eFightSave : public ::testing::Test {
protected:
    void TearDown() override {
        engine::Engine::Init({});
        engine::Prefs::ResetForTests();
        engine::DataDir::ResetToDefault();
    }
};

TEST_F(E2eFightSave, WritesAPlayerWithATeamOnTheFirstDay) {
    if (const char* target = std::getenv("BUGSUMMER_E2E_DATA_DIR")) {
        std::filesystem::remove_all(target);
        WriteFightSave(target);
        return;
    }
    engine::testutil::TempDir dir;
    WriteFightSave(dir.path());
    // A new process reads it back.
    engine::Engine::Init({});
    SaveManager::ResetState();
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
    const MainSaveData& save = SaveManager::CurrentSaveData();
    const CollectionManagerSaveData& collection = save.CollectionManagerSaveData;
    ASSERT_EQ(collection.Bugs.size(), 3u);
    int inTeam = 0;
    for (const BugSaveData& bug : collection.Bugs)
        inTeam += (collection.IsFightTeam1 ? bug.IsInFightTeam1 : bug.IsInFightTeam2) ? 1 : 0;
    EXPECT_EQ(inTeam, 3);
    EXPECT_EQ(save.PlayerSaveData.Day, 1);
    EXPECT_EQ(TournamentManager::CurrentOpponentIndex(), 0);
}

}  // namespace
