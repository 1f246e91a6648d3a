/*
 * Checks when newly generated bugs turn out shiny, how the bug book records species, and how a
 * bug's figure is made. Shinies hang on a countdown that each ordinary generation lowers; when it
 * runs out the bug is shiny and a new wait is drawn. Countdown and book are shared by static calls
 * and saved together, so each test sets the state it relies on first.
 */
#include <gtest/gtest.h>

#include "BugsTestWorld.h"
#include "game/persistence/MainSaveData.h"

using bugstest::BugsTestWorld;

namespace {

class BugsManagerTest : public BugsTestWorld {};

TEST_F(BugsManagerTest, ExpiredCountdownMakesAShinyAndRedrawsTheWait) {
    auto species = AddSpecies({});
    // The new wait is random, so 50 rounds test its range of 1 to 255.
    for (int round = 0; round < 50; ++round) {
        BugsManager::SetNextShiny(1);
        auto bug = BugsManager::GenerateBugData(species, 4);
        EXPECT_TRUE(bug->IsShiny());
        EXPECT_EQ(bug->Level(), 4);
        EXPECT_GE(BugsManager::NextShiny(), 1);
        EXPECT_LE(BugsManager::NextShiny(), 255);
    }
}

TEST_F(BugsManagerTest, ForcedShinyFlagSkipsTheDrawAndTheCountdown) {
    auto species = AddSpecies({});
    BugsManager::SetNextShiny(1);
    // An explicit flag decides alone, even with the countdown one step from expiry, and leaves it
    // untouched.
    EXPECT_FALSE(BugsManager::GenerateBugData(species, 1, false)->IsShiny());
    EXPECT_EQ(BugsManager::NextShiny(), 1);
    EXPECT_TRUE(BugsManager::GenerateBugData(species, 1, true)->IsShiny());
    EXPECT_EQ(BugsManager::NextShiny(), 1);
}

TEST_F(BugsManagerTest, WithoutBonusesOnlyTheCountdownGivesShinies) {
    auto species = AddSpecies({});
    BugsManager::SetNextShiny(30);
    // A countdown of 30 gives 29 ordinary bugs and then a shiny; nothing else may produce one
    // earlier.
    for (int i = 0; i < 29; ++i) EXPECT_FALSE(BugsManager::GenerateBugData(species, 1)->IsShiny()) << i;
    EXPECT_TRUE(BugsManager::GenerateBugData(species, 1)->IsShiny());
}

TEST_F(BugsManagerTest, ForceNextShinyMakesTheTenthBugShiny) {
    auto species = AddSpecies({});
    BugsManager::ForceNextShiny();
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(BugsManager::GenerateBugData(species, 1)->IsShiny());
    EXPECT_TRUE(BugsManager::GenerateBugData(species, 1)->IsShiny());
}

TEST_F(BugsManagerTest, LoadingKeepsAZeroCountdownAndRedrawsOnlyANegativeOne) {
    BugsManager::LoadSave(BugsManagerSaveData{{"ant", "bee"}, 0});
    // Zero is a valid saved state meaning the next bug is shiny, so loading must not redraw it.
    // Only a negative value is redrawn, from 40 to 139, a narrower range than after an expiry.
    EXPECT_EQ(BugsManager::NextShiny(), 0);
    EXPECT_TRUE(BugsManager::GenerateBugData(AddSpecies({}), 1)->IsShiny());
    for (int i = 0; i < 50; ++i) {
        BugsManager::LoadSave(BugsManagerSaveData{{}, -1});
        EXPECT_GE(BugsManager::NextShiny(), 40);
        EXPECT_LE(BugsManager::NextShiny(), 139);
    }
    // Loading replaces the book rather than adding to it: "ant" and "bee" from the first record
    // are gone.
    EXPECT_TRUE(BugsManager::BugsDiscovered().empty());
}

TEST_F(BugsManagerTest, BugBookHoldsEachSpeciesOnceInOrderOfFirstCatch) {
    auto ant = AddSpecies({.id = "ant"});
    auto bee = AddSpecies({.id = "bee", .rarity = EBugRarity::Rare});
    auto fly = AddSpecies({.id = "fly", .rarity = EBugRarity::Rare});
    EXPECT_FALSE(BugsManager::AreAllBugsDiscovered());
    BugsManager::DiscoverBug("bee");
    BugsManager::DiscoverBug("ant");
    BugsManager::DiscoverBug("bee");
    EXPECT_EQ(BugsManager::BugsDiscovered(), (std::vector<std::string>{"bee", "ant"}));
    // The count goes by list entries, so the repeated bee counts twice, while fly is left out
    // because it is not discovered yet.
    EXPECT_EQ(BugsManager::GetDiscoveredCount({bee, bee, fly, ant}, EBugRarity::Rare), 2);
    EXPECT_EQ(BugsManager::GetDiscoveredCount({bee, bee, fly, ant}, EBugRarity::Common), 1);
    BugsManager::DiscoverBug("fly");
    EXPECT_TRUE(BugsManager::AreAllBugsDiscovered());

    const BugsManagerSaveData saved = BugsManager::PrepareSaveData();
    BugsManager::DiscoverBug("moth");
    EXPECT_EQ(saved.BugsDiscovered.size(), 3u);  // the record is a snapshot
}

TEST_F(BugsManagerTest, FigureComesFromTheSpeciesTemplate) {
    auto species = AddSpecies({});
    auto bug = MakeBug(species);
    // A species without a template gives null, so callers must be ready for a bug with no figure.
    EXPECT_EQ(BugsManager::InstantiateBug(bug, nullptr), nullptr);
    BugDataPtr seen;
    species->SetFigureTemplate([&](const BugDataPtr& b, engine::Transform* parent) {
        seen = b;
        return engine::GameObject::Create("Figure", parent);
    });
    auto* holder = engine::GameObject::Create("Holder");
    engine::GameObject* figure = BugsManager::InstantiateBug(bug, &holder->transform());
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->transform().parent(), &holder->transform());
    EXPECT_EQ(seen, bug);
}

}  // namespace
