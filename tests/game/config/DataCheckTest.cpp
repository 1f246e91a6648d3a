/*
 * Checks that the data check reports the gaps and contradictions it is meant to find in the game's
 * tables, and stays quiet on rows that are right. Most tests start from a minimal table set,
 * replace the tables under test, install the set, run the check and then reset the resources
 * before looking at the result. The problems come back as plain text lines, so the expectations
 * search them for fragments or count them. Two tests use the shipped tables instead and reset the
 * resources first, so that no installed set is read in their place.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "TableFixture.h"
#include "engine/resources/Resources.h"
#include "game/config/ConfigTables.h"
#include "game/config/CardTextCheck.h"
#include "game/config/DataCheck.h"
#include "game/economy/Destinations.h"

namespace {

// The fragment must lie within a single problem; text spread over two entries does not match. The
// search is case-sensitive and an empty list gives false.
bool HasProblem(const std::vector<std::string>& problems, std::string_view fragment) {
    for (const auto& p : problems)
        if (p.find(fragment) != std::string::npos) return true;
    return false;
}

// Gives an empty string for an empty list, which the comparisons with "" rely on: when they fail,
// the test output shows every unexpected problem and not just a count.
std::string Joined(const std::vector<std::string>& problems) {
    std::string all;
    for (const auto& p : problems) all += p + "\n";
    return all;
}

}  // namespace

TEST(DataCheck, FindsGapsInASmallTableSet) {
    fixture::Tables tables = fixture::Tables::Minimal();
    // Two rows are broken on purpose: farm ends after its English text, so its Chinese field is
    // empty, and key 202 appears a second time at the end.
    tables.Set("语言表", fixture::Table({"h0", "h1", "farm#-#Farm#-#", "201#-#Kick#-#飞踢", "202#-#Guard#-#守护",
                                         "301#-#Ant#-#蚂蚁", "302#-#Bee#-#蜜蜂", "202#-#Guard again#-#再守护"}));
    tables.Install();
    auto problems = DataCheck::Run();
    // The reset comes before the expectations, so an assertion that ends a test early cannot leave
    // its tables installed for the next one. The problems are already held in a local list.
    engine::Resources::Reset();
    EXPECT_TRUE(HasProblem(problems, "key 'farm' has no Chinese text")) << Joined(problems);
    EXPECT_TRUE(HasProblem(problems, "no card uses the card effect WinPush"));
    EXPECT_TRUE(HasProblem(problems, "语言表: key '202' comes twice; the later row is dropped")) << Joined(problems);
    EXPECT_FALSE(HasProblem(problems, "card effect NOTHING1"));
    EXPECT_FALSE(HasProblem(problems, "card effect Knockback\n"));
    EXPECT_TRUE(HasProblem(problems, "no card uses the modifier effect WindMax"));
    EXPECT_FALSE(HasProblem(problems, "modifier effect Stats"));
    EXPECT_TRUE(HasProblem(problems, "no row for Glass"));
    EXPECT_TRUE(HasProblem(problems, "no row for destination Lake"));
    EXPECT_TRUE(HasProblem(problems, "uses dialogue group 100") == false);
    // Rank 1 has a star limit but the table stops there.
    EXPECT_TRUE(HasProblem(problems, "rank 1 has a star limit but no rank 2"));
    // Rank 1 draws opponents of ranks 1 and 2; nobody holds rank 2.
    EXPECT_TRUE(HasProblem(problems, "rank 1 can draw opponent rank 2"));
}

// An opponent's bug keeps to its rarity's individual values: 5 for a common bug, 10 for an
// uncommon one (the game's defaults), and never below 0.
TEST(DataCheck, OpponentValuesStayWithinTheirRaritysMaximum) {
    // Builds a single opponent with the two bugs 11 (ant, common) and 12 (bee, uncommon). The
    // three value strings are split at the bar and pair up with the bugs by position, so "5|10"
    // gives the ant 5 and the bee 10.
    const auto problemsWith = [](const char* bugs, const char* strength, const char* defense, const char* energy) {
        fixture::Tables tables = fixture::Tables::Minimal();
        // A row is written as its column count and the columns that matter, by index. Strength,
        // defense and energy are columns 16 to 18, and column 19 stays at zero for both bugs.
        tables.Set("对手配置表",
                   fixture::Table({fixture::OpponentTableHeader()[0], "h1", "h2",
                                   fixture::Row(23, {{0, "1"}, {2, "Klem"}, {3, "克莱姆"}, {4, "3"}, {5, "30"}, {6, "0"}, {7, "100"},
                                                     {8, "100"}, {14, bugs}, {15, "1|1"},
                                                     {16, strength}, {17, defense}, {18, energy}, {19, "0|0"},
                                                     {20, "105001=50"}, {21, "0"}, {22, "1"}})}));
        tables.Install();
        auto problems = DataCheck::Run();
        engine::Resources::Reset();
        std::vector<std::string> out;
        // The minimal set has gaps of its own in other tables, so only problems that name the
        // opponent table are kept. Without this the exact counts below would not hold.
        for (const auto& p : problems)
            if (p.find("对手配置表") != std::string::npos) out.push_back(p);
        return out;
    };
    EXPECT_EQ(Joined(problemsWith("11|12", "5|10", "0|10", "5|0")), "") << "at the maximum is fine";
    // Three of the six values are out of range: the ant's strength 6 is above 5, the bee's
    // strength 11 is above 10 and its defense -1 is below 0. The ant's 5s and the bee's energy of
    // 10 sit on their limits and must not be reported, which the count of three proves.
    const auto problems = problemsWith("11|12", "6|11", "5|-1", "5|10");
    ASSERT_EQ(problems.size(), 3u) << Joined(problems);
    EXPECT_TRUE(HasProblem(problems, "opponent 1's ant has a strength value of 6, outside 0 to 5 (the Common maximum)"));
    EXPECT_TRUE(HasProblem(problems, "opponent 1's bee has a strength value of 11, outside 0 to 10 (the Uncommon maximum)"));
    EXPECT_TRUE(HasProblem(problems, "opponent 1's bee has a defense value of -1"));
}

// A tournament opponent stands at most three levels above the player's level cap on its day: the
// cap of the badges won on the ladder before it (10 before the first, 15 after it: the game's
// defaults), and after the ladder the cap of every badge it gives.
TEST(DataCheck, OpponentLevelsStayWithinThreeOfTheDaysLevelCap) {
    // One row of the opponent table. The level string holds one level for each of the bugs 11 and
    // 12, as in "14|1"; a badge of "1" raises the cap for the opponents after this one, not for
    // this one itself.
    struct Opponent {
        const char* id;
        const char* level;
        const char* badge;
    };
    // The rows go into the table in the order given, after its three heading rows, and only
    // problems about the level cap are returned.
    const auto problemsWith = [](std::initializer_list<Opponent> ladder) {
        fixture::Tables tables = fixture::Tables::Minimal();
        std::vector<std::string> rows = {fixture::OpponentTableHeader()[0], "h1", "h2"};
        for (const Opponent& o : ladder)
            rows.push_back(fixture::Row(23, {{0, o.id}, {2, "Klem"}, {3, "克莱姆"}, {4, "3"}, {5, "30"}, {6, "0"}, {7, "100"},
                                             {8, "100"}, {14, "11|12"}, {15, o.level}, {16, "0|0"}, {17, "0|0"}, {18, "0|0"},
                                             {19, "0|0"}, {20, "105001=50"}, {21, o.badge}, {22, "0"}}));
        tables.Set("对手配置表", fixture::Table(rows));
        tables.Install();
        auto problems = DataCheck::Run();
        engine::Resources::Reset();
        std::vector<std::string> out;
        for (const auto& p : problems)
            if (p.find("level cap") != std::string::npos) out.push_back(p);
        return out;
    };
    // Opponents 101 and 102 meet cap 10, so 13 is the highest level allowed. Winning against 102
    // gives the badge, which makes the cap 15 and the limit 18 for 103 and 201.
    EXPECT_EQ(Joined(problemsWith({{"101", "13|12", "0"}, {"102", "13|13", "1"}, {"103", "18|18", "0"}, {"201", "18|1", "0"}})), "")
        << "at the cap + 3 is fine; the badge counts from the next opponent on";
    // Each opponent has one bug too high and one at level 1. 101 has 14 and 102 has 18, both
    // against a limit of 13; 102's own badge does not help it. 103 and 201 have 19 against 18. The
    // excess is in the second place for 103, so both bugs have to be checked.
    const auto problems = problemsWith({{"101", "14|1", "0"}, {"102", "18|1", "1"}, {"103", "1|19", "0"}, {"201", "19|1", "0"}});
    ASSERT_EQ(problems.size(), 4u) << Joined(problems);
    EXPECT_TRUE(HasProblem(problems, "opponent 101 has a bug of level 14, more than 3 above the level cap 10 of badge level 0"));
    EXPECT_TRUE(HasProblem(problems, "opponent 102 has a bug of level 18, more than 3 above the level cap 10 of badge level 0"));
    EXPECT_TRUE(HasProblem(problems, "opponent 103 has a bug of level 19, more than 3 above the level cap 15 of badge level 1"));
    EXPECT_TRUE(HasProblem(problems, "opponent 201 has a bug of level 19, more than 3 above the level cap 15 of badge level 1"));
}

// A card's text must print what its effects give: the knockback, a random range with the Tailwind
// value, stat levels as percentages and their duration.
TEST(DataCheck, CardTextsMustPrintTheNumbersTheirEffectsGive) {
    // Builds three cards with fixed effects and takes only their texts as arguments, so a
    // difference between two calls comes from the wording alone.
    const auto cardTables = [](std::string_view kick, std::string_view guard, std::string_view gust) {
        fixture::Tables tables = fixture::Tables::Minimal();
        std::vector<std::string> v1 = fixture::Header(2);
        // Column 16 links the card to its effect row, 201 to 203, and the problems name the card
        // by that number. The same text fills both language columns, 3 and 4, which is why an
        // English sentence can be reported as the Chinese one.
        for (auto [id, v2, en] : {std::tuple{"1001", "201", kick}, {"1002", "202", guard}, {"1003", "203", gust}})
            v1.push_back(fixture::Row(17, {{0, id}, {3, en}, {4, en}, {6, "Attack1"}, {7, "0"}, {8, "0"}, {9, "0"},
                                           {11, "1"}, {16, v2}}));
        tables.Set("卡片属性配置补充表(老表)", fixture::Table(v1));
        std::vector<std::string> v2 = fixture::CardTableHeader();
        // Card 201 has a fixed knockback of 1.5 in column 18.
        v2.push_back(fixture::Row(21, {{0, "201"}, {4, "2"}, {5, "0"}, {6, "3"}, {7, "1"}, {8, "0"}, {9, "103005"},
                                       {11, "0"}, {13, "0"}, {14, "0"}, {15, "0"}, {16, "0"}, {17, "0"}, {18, "1.5"}}));
        // Card 202 changes stats: defense by 2 levels in column 14, energy by -1 in column 15, for
        // the 5 seconds in column 17. At 25% a level its text has to say +50% and -20%.
        v2.push_back(fixture::Row(21, {{0, "202"}, {4, "1"}, {5, "1"}, {6, "1"}, {7, "0"}, {8, "0"}, {9, "103001"},
                                       {11, "1"}, {13, "0"}, {14, "2"}, {15, "-1"}, {16, "0"}, {17, "5"}, {20, "0"}}));
        // Card 203 has a random knockback from 1 in column 18 up to 4 in column 19. The 4 is
        // reached under Tailwind, so the text gives 1 to 3 and names the 4 separately.
        v2.push_back(fixture::Row(21, {{0, "203"}, {4, "2"}, {5, "0"}, {6, "3"}, {7, "1"}, {8, "0"}, {9, "103006"},
                                       {11, "0"}, {13, "0"}, {14, "0"}, {15, "0"}, {16, "0"}, {17, "0"}, {18, "1"},
                                       {19, "4"}}));
        tables.Set("卡片属性配置", fixture::Table(v2));
        tables.Set("语言表", fixture::Table({"h0", "h1", "tips2#-#Tip two#-#提示二", "farm#-#Farm#-#农场",
                                               "lake#-#Lake#-#湖泊", "201#-#Kick#-#飞踢", "202#-#Guard#-#守护",
                                               "203#-#Gust#-#风", "301#-#Ant#-#蚂蚁", "302#-#Bee#-#蜜蜂"}));
        tables.Install();
        auto problems = DataCheck::Run();
        engine::Resources::Reset();
        std::vector<std::string> cardProblems;
        // The longer prefix, up to the word card, keeps the problems about single cards and drops
        // the other complaints about the minimal tables.
        for (const auto& p : problems)
            if (p.find("卡片属性配置补充表(老表): card") != std::string::npos) cardProblems.push_back(p);
        return cardProblems;
    };
    EXPECT_EQ(Joined(cardTables("Knockback 1.5.", "Defense +50% and energy -20% for 5 s.",
                                "Knockback 1 to 3 (4 with Tailwind).")),
              "");
    // Points where percentages are due, a missing duration, and a range that leaves out Tailwind.
    const auto problems = cardTables("Knock back a little.", "Defense +2 and energy -1.", "Knockback 1 to 3.");
    EXPECT_TRUE(HasProblem(problems, "card 201 (English) should print 1.5")) << Joined(problems);
    EXPECT_TRUE(HasProblem(problems, "card 202 (Chinese) should say \"+50%\""));
    EXPECT_TRUE(HasProblem(problems, "card 202 (English) should say \"-20%\""));
    EXPECT_TRUE(HasProblem(problems, "card 202 (English) should print 5"));
    EXPECT_TRUE(HasProblem(problems, "card 203 (English) should print 4 (the knockback under Tailwind)"));
    // The text does print the required 1 and 4, so nothing is left out here; it is refused because
    // 9 is more than the card can give.
    EXPECT_TRUE(HasProblem(cardTables("Knockback 1.5.", "Defense +50% and energy -20% for 5 s.",
                                      "Knockback 1 to 9, 4 with Tailwind."),
                           "promises 9, above its highest knockback 4"));
}

TEST(DataCheck, StatLevelsReadAsPercentagesOfTheTeamsStat) {
    // Gains add up while losses compound. Three levels up are 3 x 25% = 75%, but each level down
    // divides by 1.25, which leaves 0.8, 0.64 and 0.512 of the stat: -20%, -36% and, rounded from
    // 48.8, -49%.
    const std::pair<int, const char*> cases[] = {{1, "+25%"}, {2, "+50%"}, {3, "+75%"},
                                                 {-1, "-20%"}, {-2, "-36%"}, {-3, "-49%"}};
    for (const auto& [level, text] : cases) EXPECT_EQ(StatLevelPercent(level, 0.25f), text) << level;
}

TEST(DataCheck, ReportsATableThatDoesNotLoad) {
    fixture::Tables tables = fixture::Tables::Minimal();
    tables.Remove("卡片特效表");
    tables.Install();
    auto problems = DataCheck::Run();
    engine::Resources::Reset();
    // Exactly one problem is expected although the minimal set has content gaps too: when a table
    // does not load, the content checks must not add their own complaints. The assertion also
    // guards the index on the next line.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("卡片特效表"), std::string::npos);
}

// The shipped content, packed into the build's asset folder. It is written by the content
// work in parallel with the loader, so until that is finished this test may fail: its message
// lists what the tables still lack.
TEST(DataCheck, ShippedTablesAreComplete) {
    engine::Resources::Reset();
    auto problems = DataCheck::Run();
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems in the shipped tables:\n" << Joined(problems);
}

// The destination list against the shipped tables: a destination without gacha weights, one
// without a row in 地图配置表 and one whose name has no text are each refused; the shipped list
// passes.
TEST(DataCheck, RefusesADestinationWithoutWeightsARowOrAName) {
    engine::Resources::Reset();
    ConfigTables tables;
    // The destination check needs loaded tables to compare with, so the test ends here if loading
    // fails.
    ASSERT_TRUE(tables.LoadAll());
    EXPECT_TRUE(DataCheck::CheckDestinations(Destinations::All(), tables).empty())
        << Joined(DataCheck::CheckDestinations(Destinations::All(), tables));

    // Works on a copy, so the shared list stays as it is. The edits below go by position and count
    // on Lake, Forest and Swamp standing at 1, 2 and 3; a new order of the list means changing
    // these indexes.
    std::vector<DestinationInfo> list(Destinations::kAll.begin(), Destinations::kAll.end());
    list[1].weights = {};                                   // the Lake
    list[2].id = static_cast<EDestinationName>(102099);     // a destination the table lacks
    list[3].nameKey = "no_such_destination_name";
    const auto problems = DataCheck::CheckDestinations(list, tables);
    EXPECT_TRUE(HasProblem(problems, "destinations: Lake has no gacha weights")) << Joined(problems);
    EXPECT_TRUE(HasProblem(problems, "地图配置表: no row for destination Forest")) << Joined(problems);
    EXPECT_TRUE(HasProblem(problems, "destination Swamp's name 'no_such_destination_name' is missing")) << Joined(problems);
    EXPECT_FALSE(HasProblem(problems, "Farm")) << Joined(problems);
    // One problem for each edited entry: a fault in one field must not set off a second report,
    // and the untouched destinations must stay silent.
    EXPECT_EQ(problems.size(), 3u) << Joined(problems);
}
