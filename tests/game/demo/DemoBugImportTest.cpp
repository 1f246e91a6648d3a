/*
 * Tests the offer to bring one bug from a demo save into the full game. WriteDemo stores a save
 * under the demo's file name, Initialize and CheckDemoSave decide whether there is something to
 * offer, MoveLeft and MoveRight browse the list, and SelectBug puts the shown bug into
 * CollectionManager and marks the choice in PlayerData. Most tests drive DemoBugImport directly,
 * and the last one goes through the DemoBugManager component and its buttons.
 */
#include <gtest/gtest.h>

#include <limits>

#include "../bugs/BugsTestWorld.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/demo/DemoBugImport.h"
#include "game/demo/DemoBugManager.h"
#include "game/persistence/DataCenter.h"
#include "game/persistence/SaveJson.h"

using engine::LogCapture;

namespace {

class DemoBugImportTest : public bugstest::BugsTestWorld {
protected:
    // The base set-up comes first because the species are added to the world it prepares. The ant
    // gets a fixed size range of 1 to 2, on which the expected size text depends.
    void SetUp() override {
        BugsTestWorld::SetUp();
        AddSpecies({.id = "ant", .sizeMin = 1, .sizeMax = 2});
        AddSpecies({.id = "bee"});
    }
    // A failed ASSERT leaves only this helper. The test goes on, already marked as failed.
    void WriteDemo(const std::string& text) {
        ASSERT_TRUE(DataCenter::SaveFileData(DemoBugImport::DEMO_SAVE_FILE, text, false));
    }
    void WriteDemo(const std::vector<BugSaveData>& bugs) {
        DemoSaveData demo;
        demo.CollectionManagerSaveData.Bugs = bugs;
        WriteDemo(SaveJson::Dump(demo));
    }
    // Level 9 and day 20 are both different from the 1 that an imported bug must end up with, so a
    // reset that did not happen would show.
    static BugSaveData Bug(std::string species, std::string name, int level = 9) {
        BugSaveData bug;
        bug.BugSpeciesID = std::move(species);
        bug.Level = level;
        bug.IVs = {3, 3, 3};
        bug.DisplayName = std::move(name);
        bug.CaughtDay = 20;
        return bug;
    }
    DemoBugImport _import;
};

TEST_F(DemoBugImportTest, MissingOrEmptyDemoOffersNothing) {
    _import.Initialize();
    EXPECT_FALSE(_import.CheckDemoSave());
    // The vector type is spelled out because a bare {} would fit both overloads of WriteDemo.
    WriteDemo(std::vector<BugSaveData>{});
    EXPECT_FALSE(_import.CheckDemoSave());
    EXPECT_EQ(_import.BugCount(), 0);
}

// Covers three kinds of damage: JSON that breaks off, text that is no JSON, and well-formed JSON
// with a string where a number belongs. In each case the collection and the player's flag must
// stay untouched.
TEST_F(DemoBugImportTest, DamagedDemoLogsAndImportsNothing) {
    const char* damaged[] = {"{\"CollectionManagerSaveData\": {\"Bugs\": [", "not json at all",
                             "{\"CollectionManagerSaveData\": {\"Bugs\": [{\"Level\": \"nine\"}]}}"};
    for (const char* text : damaged) {
        WriteDemo(text);
        // A new capture for each text, so a message logged for an earlier one cannot satisfy the
        // check.
        LogCapture log;
        _import.Initialize();
        EXPECT_FALSE(_import.CheckDemoSave()) << text;
        EXPECT_TRUE(log.Contains("演示版存档无法读取")) << text;
        EXPECT_FALSE(_import.SelectBug());
        EXPECT_TRUE(CollectionManager::Bugs().empty());
        EXPECT_FALSE(PlayerData::HasBugFromDemo());
    }
}

TEST_F(DemoBugImportTest, BrowsingStaysWithinTheListAndShowsEachBug) {
    WriteDemo({Bug("ant", "First"), Bug("bee", "Second"), Bug("ant", "Third")});
    _import.Initialize();
    ASSERT_TRUE(_import.CheckDemoSave());
    EXPECT_EQ(_import.NameText(), "First");
    EXPECT_EQ(_import.SizeText(), "1.6 cm");  // 1 + 1 × 9/15
    EXPECT_FALSE(_import.ShowLeftButton());
    EXPECT_TRUE(_import.ShowRightButton());
    // With three bugs the index can go 0, 1, 2. A step left from 0 and a third step right are
    // refused and leave the shown bug as it is.
    EXPECT_FALSE(_import.MoveLeft());
    EXPECT_TRUE(_import.MoveRight());
    EXPECT_TRUE(_import.MoveRight());
    EXPECT_FALSE(_import.MoveRight());
    EXPECT_EQ(_import.NameText(), "Third");
    EXPECT_TRUE(_import.ShowLeftButton());
    EXPECT_FALSE(_import.ShowRightButton());
}

// A save is plain data that a player can edit, so numbers are clamped before they are used.
// {INT_MAX, -5, 7} becomes {maxIV, 0, min(7, maxIV)}, and shiny level -3 becomes 0. Unclamped,
// adding INT_MAX to the base strength of 10 would overflow an int.
TEST_F(DemoBugImportTest, HandEditedValuesAreBroughtIntoTheRangeOfTheBugsRarity) {
    BugSaveData edited = Bug("ant", "Max");
    edited.IVs = {std::numeric_limits<int>::max(), -5, 7};
    edited.ShinyLevel = -3;
    edited.IsShiny = true;
    edited.IsInFightTeam1 = true;
    edited.IsInFightTeam2 = true;
    WriteDemo(std::vector<BugSaveData>{edited});
    _import.Initialize();
    ASSERT_TRUE(_import.CheckDemoSave());
    const int maxIV = BugsParams::GetIVMaxByRarity(EBugRarity::Common);
    const BugData& shown = *_import.CurrentBugData();
    // The min keeps the expectation right whether the cap for common bugs lies above or below 7.
    EXPECT_EQ(shown.IVs(), (FightStats{maxIV, 0, std::min(7, maxIV)}));
    EXPECT_EQ(shown.ShinyLevel(), 0);
    EXPECT_EQ(shown.BaseStats().Strength, 10 + maxIV);
    ASSERT_TRUE(_import.SelectBug());
    // Both team flags were set in the save, yet the imported bug must not join a fight team.
    EXPECT_TRUE(CollectionManager::FightTeam1().empty());
    EXPECT_TRUE(CollectionManager::FightTeam2().empty());
}

// A single bug is both the first and the last of the list, so neither direction is open.
TEST_F(DemoBugImportTest, OneBugShowsNoArrows) {
    WriteDemo({Bug("bee", "Solo")});
    _import.Initialize();
    ASSERT_TRUE(_import.CheckDemoSave());
    EXPECT_FALSE(_import.ShowLeftButton());
    EXPECT_FALSE(_import.ShowRightButton());
}

// The second bug is chosen, which shows that SelectBug takes the browsed entry and not simply the
// first. A repeated SelectBug must return false and leave the collection at one bug.
TEST_F(DemoBugImportTest, SelectedBugJoinsAtLevelOneOnDayOneOnlyOnce) {
    WriteDemo({Bug("ant", "First"), Bug("bee", "Second")});
    _import.Initialize();
    ASSERT_TRUE(_import.CheckDemoSave());
    _import.MoveRight();
    ASSERT_TRUE(_import.SelectBug());
    ASSERT_EQ(CollectionManager::Bugs().size(), 1u);
    const BugDataPtr& bug = CollectionManager::Bugs()[0];
    EXPECT_EQ(bug->DisplayNameEnglish(), "Second");
    EXPECT_EQ(bug->Level(), 1);
    EXPECT_EQ(bug->CaughtDay(), 1);
    EXPECT_TRUE(BugsManager::IsBugDiscovered("bee"));
    EXPECT_TRUE(PlayerData::HasBugFromDemo());
    EXPECT_FALSE(_import.SelectBug());
    EXPECT_FALSE(_import.MoveLeft());  // arrows are ignored after the choice
    EXPECT_EQ(CollectionManager::Bugs().size(), 1u);

    // A later visit of the main menu never offers the demo again.
    _import.Initialize();
    EXPECT_FALSE(_import.CheckDemoSave());
}

// The bug is still offered, and the unknown species is refused only on selection. The flag in
// PlayerData stays false, so the failed attempt does not use up the player's one import.
TEST_F(DemoBugImportTest, BugOfASpeciesTheGameLacksIsNotImported) {
    WriteDemo({Bug("dragon", "Ghost")});
    _import.Initialize();
    ASSERT_TRUE(_import.CheckDemoSave());
    LogCapture log;
    EXPECT_FALSE(_import.SelectBug());
    EXPECT_TRUE(CollectionManager::Bugs().empty());
    EXPECT_FALSE(PlayerData::HasBugFromDemo());
}

}  // namespace

namespace {

// Builds by hand the objects the component refers to, and wires them before Initialize. The checks
// follow the panel through its buttons: the arrow at the end of the list is hidden, and the other
// one appears after a step.
TEST_F(DemoBugImportTest, PanelShowsTheBugAndItsArrows) {
    WriteDemo({Bug("ant", "First"), Bug("bee", "Second")});
    auto* go = engine::GameObject::Create("DemoPanel");
    auto* manager = go->AddComponent<DemoBugManager>();
    manager->_nameText = engine::GameObject::Create("Name", &go->transform())->AddComponent<engine::Text>();
    manager->_buttonLeft = engine::GameObject::Create("Left", &go->transform());
    manager->_buttonRight = engine::GameObject::Create("Right", &go->transform());
    manager->Initialize();
    manager->CheckDemoSave();
    EXPECT_EQ(manager->_nameText->text(), "First");
    EXPECT_FALSE(manager->_buttonLeft->activeSelf());
    EXPECT_TRUE(manager->_buttonRight->activeSelf());
    manager->OnButtonRightClicked();
    EXPECT_EQ(manager->_nameText->text(), "Second");
    EXPECT_TRUE(manager->_buttonLeft->activeSelf());
    EXPECT_FALSE(manager->_buttonRight->activeSelf());
    manager->OnButtonOkClicked();
    EXPECT_EQ(CollectionManager::Bugs().size(), 1u);
    manager->OnButtonLeftClicked();  // ignored after the choice
    EXPECT_EQ(manager->_nameText->text(), "Second");
}

}  // namespace
