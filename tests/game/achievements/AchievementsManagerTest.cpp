/*
 * Feeds values to the static achievement checks and reads back the unlock map and the counters.
 * The fixture builds the bug world first and then adds a live AchievementsManager, whose state
 * lasts for the whole test, so a test that tries several cases has to call ResetAchievements
 * between them. Unlocks are reached by direct checks, by a badge change in PlayerData, or by
 * counters that are raised first and checked afterwards.
 */
#include <gtest/gtest.h>

#include "../bugs/BugsTestWorld.h"
#include "../config/TableFixture.h"
#include "engine/resources/Resources.h"
#include "game/achievements/AchievementsManager.h"
#include "game/config/ConfigManager.h"

using A = AchievementsManager;
using E = EAchievementName;

namespace {

class AchievementsTest : public bugstest::BugsTestWorld {
protected:
    void SetUp() override {
        BugsTestWorld::SetUp();
        engine::GameObject::Create("Achievements")->AddComponent<AchievementsManager>();
    }
    void TearDown() override {
        engine::Resources::Reset();
        BugsTestWorld::TearDown();
    }
};

// Each limit is probed from both sides: a knockback of 7.9 stays locked and 8.0 unlocks, 9
// modifiers stay locked and 10 unlock.
TEST_F(AchievementsTest, ThresholdsAreInclusiveWhereTheRulesSaySo) {
    A::CheckKnockback(7.9f);
    EXPECT_FALSE(A::IsUnlocked(E::ACHIEVEMENT_BIG_KNOCKBACK));
    A::CheckKnockback(8.0f);
    EXPECT_TRUE(A::IsUnlocked(E::ACHIEVEMENT_BIG_KNOCKBACK));

    A::CheckFightModifiers(9);
    EXPECT_FALSE(A::IsUnlocked(E::ACHIEVEMENT_MANY_BUFFS));
    A::CheckFightModifiers(10);
    EXPECT_TRUE(A::IsUnlocked(E::ACHIEVEMENT_MANY_BUFFS));
    EXPECT_TRUE(A::ShouldStoreStats());
}

TEST_F(AchievementsTest, WinChecksEachRuleOnItsOwn) {
    auto ant = AddSpecies({.id = "ant"});
    auto bee = AddSpecies({.id = "bee"});
    struct Case {
        int opponent;
        float seconds;
        std::vector<BugDataPtr> team;
        int opponentSize;
        std::vector<E> unlocked;
    };
    // The rows sit on the limits. A win at 10.0 s counts as fast but 10.1 s does not, and 120.0 s
    // already counts as slow. One bug against two earns the smaller-team unlock, two against two
    // does not. Three ants count as the same bugs, while one bee among them, or a team of just two
    // ants, does not.
    const Case cases[] = {
        {30, 50, {MakeBug(ant)}, 1, {E::ACHIEVEMENT_CHAMPION}},
        {5, 10.0f, {MakeBug(ant)}, 1, {E::ACHIEVEMENT_KLEM, E::ACHIEVEMENT_WIN_FAST}},
        {2, 120.0f, {MakeBug(ant)}, 2, {E::ACHIEVEMENT_WIN_SLOW, E::ACHIEVEMENT_WIN_LESS_BUGS}},
        {2, 60, {MakeBug(ant), MakeBug(ant), MakeBug(ant)}, 3, {E::ACHIEVEMENT_SAME_BUGS}},
        {2, 60, {MakeBug(ant), MakeBug(bee), MakeBug(ant)}, 3, {}},
        {2, 10.1f, {MakeBug(ant), MakeBug(ant)}, 2, {}},
    };
    for (const Case& c : cases) {
        // The manager outlives the loop step, so without this reset the unlocks of earlier rows
        // would show up in later ones.
        A::ResetAchievements();
        A::CheckWin(c.opponent, c.seconds, c.team, c.opponentSize);
        std::vector<E> got;
        for (const auto& [name, on] : A::AchievementStatus())
            if (on) got.push_back(name);
        // Vectors compare in order, so a row with two unlocks must list them in the order
        // AchievementStatus yields them.
        EXPECT_EQ(got, c.unlocked) << "opponent " << c.opponent << " after " << c.seconds << " s";
    }
}

TEST_F(AchievementsTest, CatchCountsBugsAndShiniesAndNotesTheFirstRare) {
    auto rare = AddSpecies({.id = "moth", .rarity = EBugRarity::Rare});
    auto epic = AddSpecies({.id = "stag", .rarity = EBugRarity::Epic});
    A::CheckCatch(*MakeBug(epic));
    EXPECT_FALSE(A::IsUnlocked(E::ACHIEVEMENT_FIRST_RARE));  // only Rare itself counts
    auto shiny = MakeBug(rare);
    // The upgrade has to come before CheckCatch, which looks at the bug as it is at that moment.
    shiny->UpgradeShiny();
    A::CheckCatch(*shiny);
    EXPECT_TRUE(A::IsUnlocked(E::ACHIEVEMENT_FIRST_RARE));
    EXPECT_TRUE(A::IsUnlocked(E::ACHIEVEMENT_FIRST_SHINY));
    EXPECT_EQ(A::StatBugs(), 2);
    EXPECT_EQ(A::StatShinies(), 1);
}

TEST_F(AchievementsTest, BadgesOneToThreeHaveAnAchievement) {
    // Level 4 is there to show that it adds no entry: the status map still holds 3.
    for (int badge = 1; badge <= 4; ++badge) PlayerData::ChangeBadgeLevel(badge);
    EXPECT_TRUE(A::IsUnlocked(E::ACHIEVEMENT_BADGE_1));
    EXPECT_TRUE(A::IsUnlocked(E::ACHIEVEMENT_BADGE_2));
    EXPECT_TRUE(A::IsUnlocked(E::ACHIEVEMENT_BADGE_3));
    EXPECT_EQ(A::AchievementStatus().size(), 3u);
}

TEST_F(AchievementsTest, CounterAchievementsNeedMoreThanTheTarget) {
    // Ten pets only reach the target; the eleventh passes it.
    for (int i = 0; i < 10; ++i) A::AddStatPets();
    A::CheckStatsAchievements();
    EXPECT_FALSE(A::IsUnlocked(E::ACHIEVEMENT_PET_BUGS));
    A::AddStatPets();
    A::CheckStatsAchievements();
    EXPECT_TRUE(A::IsUnlocked(E::ACHIEVEMENT_PET_BUGS));
    A::ResetAchievements();
    EXPECT_EQ(A::StatPets(), 0);
    EXPECT_TRUE(A::AchievementStatus().empty());
}

TEST_F(AchievementsTest, FinishingADestinationsSpeciesUnlocksItsAchievement) {
    fixture::Tables::Minimal().Install();  // the farm holds ant and bee
    auto* config = engine::GameObject::Create("Config")->AddComponent<ConfigManager>();
    ASSERT_TRUE(config->LoadAll());
    // Replaces the world's species with those of the loaded tables, so discovering ant and bee is
    // enough for the all-species unlock. LoadAll must have succeeded before this.
    _bugs->_bugsData = BugsManager::SpeciesFromTables(*config);

    BugsManager::DiscoverBug("ant");
    A::CheckCaught(EDestinationName::Farm);
    EXPECT_FALSE(A::IsUnlocked(E::ACHIEVEMENT_CATCH_FARM));
    BugsManager::DiscoverBug("bee");
    A::CheckCaught(EDestinationName::None);  // no visit: only the all-species check
    EXPECT_FALSE(A::IsUnlocked(E::ACHIEVEMENT_CATCH_FARM));
    EXPECT_TRUE(A::IsUnlocked(E::ACHIEVEMENT_CATCH_ALL));
    // The farm's species were complete before this call, but the unlock waits for a check that
    // names the farm.
    A::CheckCaught(EDestinationName::Farm);
    EXPECT_TRUE(A::IsUnlocked(E::ACHIEVEMENT_CATCH_FARM));
}

}  // namespace
