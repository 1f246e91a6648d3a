// The collection, the bug book and the player data written to the main save file and read back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../bugs/BugsTestWorld.h"
#include "game/persistence/DataCenter.h"
#include "game/persistence/MainSaveData.h"
#include "game/persistence/SaveJson.h"
#include "game/player/PlayerData.h"
#include "game/persistence/SaveManager.h"

namespace {

class CollectionSaveTest : public bugstest::BugsTestWorld {};

TEST_F(CollectionSaveTest, ProgressSurvivesTheSaveFile) {
    // The main save is loaded before anything is added, and the test stops here if that fails,
    // since the later steps write to and reload the same save.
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
    // b is picked before a, the reverse of the order in which they were added. After the reload a,
    // named "Anty", comes first, so the order of picking is not what a load restores.
    CollectionManager::SelectBug(b);
    CollectionManager::SelectBug(a);
    BugsManager::DiscoverBug("bee");
    BugsManager::SetNextShiny(77);
    PlayerData::ChangeCandies(123);
    const CollectionManagerSaveData before = CollectionManager::PrepareSaveData();
    ASSERT_TRUE(SaveManager::SaveMain(false));

    // The managers keep their state in statics. Without these resets the checks below could pass
    // on values still in memory instead of values read from the file.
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
    // ChangeCandies adds to the starting amount, so the expected value is the default save's
    // candies plus 123.
    EXPECT_EQ(PlayerData::Candies(), SaveManager::DefaultSaveData().PlayerSaveData.Candies + 123);
}

// Saves one after the other fill the bug list of an earlier snapshot in place; whatever that list
// held before (more bugs, fewer, longer names), the file must say exactly what a record built from
// nothing says.
TEST_F(CollectionSaveTest, ASaveAfterChangesWritesWhatAFreshRecordWrites) {
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
    ASSERT_TRUE(SaveManager::IsSaveLoaded());
    auto ant = AddSpecies({.id = "ant"});
    auto beetle = AddSpecies({.id = "a_species_id_longer_than_a_short_string"});
    std::vector<BugDataPtr> bugs;
    for (int i = 0; i < 6; ++i) {
        bugs.push_back(MakeBug(i % 2 ? beetle : ant, 1 + i, {i, i, i}, i));
        bugs.back()->SetDisplayName("Bug number " + std::to_string(i) + " with a rather long name");
        CollectionManager::AddBug(bugs.back());
    }
    const std::vector<std::function<void()>> changes{
        [&] {},
        [&] {  // names shorten, a level and a place change, the team changes
            bugs[0]->SetDisplayName("A");
            bugs[3]->SetLevel(20);
            bugs[4]->SetCaughtLocation("Swamp");
            CollectionManager::SelectBug(bugs[2]);
            CollectionManager::SetFightTeam(true);
        },
        [&] {  // fewer bugs than the list being reused
            CollectionManager::SellBug(bugs[1], 1);
            CollectionManager::SellBug(bugs[5], 1);
            bugs[2]->SetFavorite(true);
        },
        [&] {  // more bugs than ever, a name longer again
            for (int i = 0; i < 5; ++i) CollectionManager::AddBug(MakeBug(beetle, 9, {1, 2, 3}, 40 + i));
            bugs[0]->SetDisplayName(std::string(40, 'z'));
            bugs[3]->UpgradeShiny();
        },
        [&] {},
        // One change each while the list keeps its bugs: a later save rewrites only the records of
        // bugs that changed, so each of these must be seen.
        [&] { bugs[0]->SetCaughtDay(17); },
        [&] { bugs[2]->SetCaughtSession(9); },
        [&] { bugs[3]->SetIVs({7, 8, 9}); },
        [&] { bugs[4]->SetBugDataObject(beetle); },
        [&] { bugs[0]->LevelUp(true, PlayerData::PayCandies); },
        [&] { bugs[2]->Initialize(ant, true); },
        [&] { bugs[2]->RemoveNew(); },
        [&] { CollectionManager::UnselectBug(bugs[2]); },
        [&] { CollectionManager::SelectBug(bugs[3]); },
        [&] { CollectionManager::ClearTeam(); },
        [&] { *bugs[4] = *bugs[0]; },
        [&] { bugs[3]->LoadSave(bugs[4]->PrepareSaveData()); },
        [&] { bugs[0]->SetFavorite(true); },
    };
    for (std::size_t step = 0; step < changes.size(); ++step) {
        SCOPED_TRACE(step);
        changes[step]();
        ASSERT_TRUE(SaveManager::SaveMain(false));
        SaveManager::Flush();
        EXPECT_EQ(DataCenter::LoadFileData(SaveManager::MAIN_SAVE_FILE, true),
                  SaveJson::Dump(SaveManager::BuildMainSaveFile()));
        EXPECT_EQ(SaveManager::CurrentSaveData().CollectionManagerSaveData, CollectionManager::PrepareSaveData());
    }
}

}  // namespace
