// The collection, the bug book and the player data written to the main save file and read back.
#include <gtest/gtest.h>

#include "../bugs/BugsTestWorld.h"
#include "game/persistence/MainSaveData.h"
#include "game/persistence/SaveManager.h"

namespace {

class CollectionSaveTest : public bugstest::BugsTestWorld {};

TEST_F(CollectionSaveTest, ProgressSurvivesTheSaveFile) {
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
    ASSERT_TRUE(SaveManager::IsSaveLoaded());
    auto ant = AddSpecies({.id = "ant"});
    auto bee = AddSpecies({.id = "bee", .rarity = EBugRarity::Epic});
    auto a = MakeBug(ant, 4, {1, 2, 3}, 7);
    auto b = MakeBug(bee, 2, {9, 9, 9}, 8);
    b->UpgradeShiny();
    a->SetDisplayName("Anty");
    for (const auto& bug : {a, b}) CollectionManager::AddBug(bug);
    CollectionManager::SetFightTeam(true);
    CollectionManager::SelectBug(b);
    CollectionManager::SelectBug(a);
    BugsManager::DiscoverBug("bee");
    BugsManager::SetNextShiny(77);
    PlayerData::ChangeCandies(123);
    const CollectionManagerSaveData before = CollectionManager::PrepareSaveData();
    ASSERT_TRUE(SaveManager::SaveMain(false));

    CollectionManager::ResetStatics();
    BugsManager::ResetStatics();
    PlayerData::ResetStatics();
    SaveManager::LoadMainSave(SaveManager::LoadManagers);

    EXPECT_EQ(CollectionManager::PrepareSaveData(), before);
    ASSERT_EQ(CollectionManager::FightTeam().size(), 2u);
    EXPECT_EQ(CollectionManager::FightTeam()[0]->DisplayName(), "Anty");  // collection order now
    EXPECT_EQ(CollectionManager::FightTeam()[1]->DataObject(), bee);
    EXPECT_TRUE(CollectionManager::IsFightTeam1());
    EXPECT_EQ(BugsManager::BugsDiscovered().back(), "bee");
    EXPECT_EQ(BugsManager::NextShiny(), 77);
    EXPECT_EQ(PlayerData::Candies(), SaveManager::DefaultSaveData().PlayerSaveData.Candies + 123);
}

}  // namespace
