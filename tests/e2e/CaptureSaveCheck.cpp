// After the end-to-end Farm visit (capture.script): the save the return to the map wrote holds the
// bug caught there, at a level of the Farm's range, with the visit's place and number, and one
// farm ticket fewer. Without BUGSUMMER_E2E_DATA_DIR (a plain test run) there is nothing to read.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "game/config/ConfigManager.h"
#include "game/persistence/MainSaveData.h"
#include "game/persistence/SaveManager.h"

namespace {

TEST(E2eCaptureSaved, TheFarmCatchIsInTheSavedCollection) {
    const char* dir = std::getenv("BUGSUMMER_E2E_DATA_DIR");
    if (!dir) GTEST_SKIP() << "run by ctest after e2e.capture";
    engine::Log::SetEcho(false);
    engine::DataDir::SetPath(dir);
    engine::Prefs::ResetForTests(dir);
    engine::Engine::Init({});
    engine::Resources::Reset();
    auto* config = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
    ASSERT_TRUE(config->LoadAll());
    const auto farm = config->GetMap(EDestinationName::Farm);
    ASSERT_NE(farm, nullptr);
    SaveManager::ResetState();
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
    const MainSaveData& save = SaveManager::CurrentSaveData();
    ASSERT_EQ(save.CollectionManagerSaveData.Bugs.size(), 1u);
    const BugSaveData& bug = save.CollectionManagerSaveData.Bugs.front();
    EXPECT_GE(bug.Level, farm->LevelMin);
    EXPECT_LE(bug.Level, farm->LevelMax);
    EXPECT_TRUE(bug.CaughtLocation == farm->Name || bug.CaughtLocation == farm->NameCN) << bug.CaughtLocation;
    EXPECT_EQ(bug.CaughtSession, 1);
    EXPECT_EQ(save.PlayerSaveData.CaptureSession, 1);
    EXPECT_EQ(save.PlayerSaveData.FarmTicket, 4);
    EXPECT_TRUE(save.PlayerSaveData.HasDoneFirstCatch);
    // The new player's way there is kept: the intro, the tutorial dialogues and the search guide.
    EXPECT_TRUE(save.PlayerSaveData.IsIntroDone);
    EXPECT_TRUE(save.TutorialManagerSaveData.IsTutoMapDone);
    EXPECT_TRUE(save.TutorialManagerSaveData.IsTutoCatchSuccessDone);
    EXPECT_TRUE(save.TutorialManagerSaveData.IsTutoCatchMissDone);
    const auto& guides = save.PlayerSaveData.CompleteGuideIds;
    EXPECT_NE(std::find(guides.begin(), guides.end(), 3), guides.end());
    EXPECT_NE(std::find(save.BugsManagerSaveData.BugsDiscovered.begin(), save.BugsManagerSaveData.BugsDiscovered.end(),
                        bug.BugSpeciesID),
              save.BugsManagerSaveData.BugsDiscovered.end());
    engine::Engine::Init({});
    engine::Resources::Reset();
    engine::Prefs::ResetForTests();
    engine::DataDir::ResetToDefault();
}

}  // namespace
