#include <gtest/gtest.h>

#include "TableFixture.h"
#include "engine/resources/Resources.h"
#include "game/config/ConfigTables.h"
#include "game/config/DataCheck.h"

namespace {

bool HasProblem(const std::vector<std::string>& problems, std::string_view fragment) {
    for (const auto& p : problems)
        if (p.find(fragment) != std::string::npos) return true;
    return false;
}

std::string Joined(const std::vector<std::string>& problems) {
    std::string all;
    for (const auto& p : problems) all += p + "\n";
    return all;
}

}  // namespace

TEST(DataCheck, FindsGapsInASmallTableSet) {
    fixture::Tables tables = fixture::Tables::Minimal();
    tables.Set("语言表", fixture::Table({"h0", "h1", "farm#-#Farm#-#", "201#-#Kick#-#飞踢", "202#-#Guard#-#守护",
                                         "301#-#Ant#-#蚂蚁", "302#-#Bee#-#蜜蜂"}));
    tables.Install();
    auto problems = DataCheck::Run();
    engine::Resources::Reset();
    EXPECT_TRUE(HasProblem(problems, "key 'farm' has no Chinese text")) << Joined(problems);
    EXPECT_TRUE(HasProblem(problems, "no card uses the card effect WinPush"));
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

TEST(DataCheck, ReportsATableThatDoesNotLoad) {
    fixture::Tables tables = fixture::Tables::Minimal();
    tables.Remove("卡片特效表");
    tables.Install();
    auto problems = DataCheck::Run();
    engine::Resources::Reset();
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
