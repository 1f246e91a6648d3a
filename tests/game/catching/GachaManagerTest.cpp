// The visit's species: chances by destination and book level, draws against those chances over
// many visits with fixed seeds, the per-visit caps, the first-catch rule and the pools; and the
// month's economy those visits feed.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

#include "CaptureFixture.h"
#include "game/bot/BalanceMonth.h"
#include "game/catching/GachaManager.h"

namespace {

using capturetest::CaptureTest;

// Percentages in the order Common, Uncommon, Rare, Epic, Legendary, rounded to two decimals. The
// name becomes part of the test's name.
struct ChanceRow {
    const char* name;
    int bookLevel;
    EDestinationName destination;
    std::array<float, 5> percent;  // Common .. Legendary
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in
// messages instead of its raw bytes.
void PrintTo(const ChanceRow& row, std::ostream* os) { *os << row.name; }

class GachaChances : public ::testing::TestWithParam<ChanceRow> {};

TEST_P(GachaChances, MatchTheTellingRows) {
    const ChanceRow& row = GetParam();
    const RarityChances c = GachaManager::CalculateGachaChances(row.bookLevel).at(row.destination);
    // Common has no field of its own and takes what the others leave: for the Swamp at book level
    // 1 that is 1 - 0.36 - 0.20 - 0.03 - 0.01 = 0.40.
    const float common = 1 - c.Uncommon - c.Rare - c.Epic - c.Legendary;
    // The rows are rounded to 0.01, which can be off by 0.005, so 0.006 accepts the rounding and
    // little more.
    EXPECT_NEAR(common * 100, row.percent[0], 0.006);
    EXPECT_NEAR(c.Uncommon * 100, row.percent[1], 0.006);
    EXPECT_NEAR(c.Rare * 100, row.percent[2], 0.006);
    EXPECT_NEAR(c.Epic * 100, row.percent[3], 0.006);
    EXPECT_NEAR(c.Legendary * 100, row.percent[4], 0.006);
}

// The last argument turns a row's name into the test's suffix. GoogleTest needs these names to be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, GachaChances,
    ::testing::Values(ChanceRow{"Book1Swamp", 1, EDestinationName::Swamp, {40.00f, 36.00f, 20.00f, 3.00f, 1.00f}},
                      ChanceRow{"Book2Swamp", 2, EDestinationName::Swamp, {39.45f, 36.22f, 20.22f, 3.08f, 1.04f}},
                      ChanceRow{"Book5Farm", 5, EDestinationName::Farm, {78.70f, 21.30f, 0, 0, 0}},
                      ChanceRow{"Book5Forest", 5, EDestinationName::Forest, {47.79f, 34.14f, 15.83f, 2.24f, 0}},
                      ChanceRow{"Book5Swamp", 5, EDestinationName::Swamp, {37.82f, 36.84f, 20.87f, 3.32f, 1.15f}},
                      ChanceRow{"Book1Lake", 1, EDestinationName::Lake, {70.00f, 20.00f, 10.00f, 0, 0}}),
    [](const ::testing::TestParamInfo<ChanceRow>& info) { return std::string(info.param.name); });

TEST(GachaChancesEdges, BookLevelOneIsTheBaseWeightsExactlyAndZeroLowersTheRareShares) {
    const auto one = GachaManager::CalculateGachaChances(1);
    EXPECT_FLOAT_EQ(one.at(EDestinationName::Farm).Uncommon, 0.2f);
    EXPECT_EQ(one.at(EDestinationName::Farm).Rare, 0.0f);
    // Level 0 lies one step below the base: the Swamp's Legendary share drops from 1.00 to about
    // 0.97 percent and its Rare share falls below 0.2.
    const auto zero = GachaManager::CalculateGachaChances(0);
    EXPECT_NEAR(zero.at(EDestinationName::Swamp).Legendary * 100, 0.97, 0.01);
    EXPECT_LT(zero.at(EDestinationName::Swamp).Rare, 0.2f);
}

class GachaDraws : public CaptureTest {
protected:
    // Sets up the player and the destination first and calls GachaManager::Initialize last, so the
    // manager starts from both. The first-catch flag is set because otherwise the first draw would
    // be forced to Common and spoil the counts. A visit draws glassLevel + 1 species in these
    // tests: one at level 0, five at level 4.
    void Visit(EDestinationName destination, int bookLevel, int glassLevel, int day = 31) {
        SetPlayer([&](PlayerSaveData& p) {
            p.BookLevel = bookLevel;
            p.GlassLevel = glassLevel;
            p.Day = day;
            p.HasDoneFirstCatch = true;
        });
        UseDestination(destination);
        GachaManager::Initialize();
    }
    // Adds up the rarities over many visits, taking a null species as Common. A rarity that never
    // came up has no key in the map, so callers ask with count() before they use at().
    static std::map<EBugRarity, int> Count(int visits) {
        std::map<EBugRarity, int> counts;
        for (int v = 0; v < visits; ++v) {
            GachaManager::GenerateGacha();
            for (const auto& species : GachaManager::ShuffledResult()) ++counts[species ? species->Rarity() : EBugRarity::Common];
        }
        return counts;
    }
};

TEST_F(GachaDraws, OneDrawPerVisitFollowsTheChancesOfEachDestinationAndBookLevel) {
    for (EDestinationName destination : {EDestinationName::Lake, EDestinationName::Forest, EDestinationName::Swamp})
        for (int book : {1, 5}) {
            // A fixed seed for each book level makes the run repeatable, so a failure comes from a
            // changed draw and not from luck.
            engine::Random::InitState(100 + book);
            // Glass level 0 means one draw per visit, so the limit of one Rare, Epic or Legendary
            // per visit cannot bend the shares.
            Visit(destination, book, 0);
            const int visits = 40000;
            const auto counts = Count(visits);
            const RarityChances c = GachaManager::CalculateGachaChances(book).at(destination);
            const std::map<EBugRarity, float> expected = {
                {EBugRarity::Common, 1 - c.Uncommon - c.Rare - c.Epic - c.Legendary},
                {EBugRarity::Uncommon, c.Uncommon},
                {EBugRarity::Rare, c.Rare},
                {EBugRarity::Epic, c.Epic},
                {EBugRarity::Legendary, c.Legendary}};
            for (const auto& [rarity, p] : expected) {
                const double seen = (counts.count(rarity) ? counts.at(rarity) : 0) / static_cast<double>(visits);
                // Five standard deviations of a binomial share.
                const double tolerance = 5 * std::sqrt(std::max(p * (1 - p), 1e-6f) / visits) + 1e-4;
                // For p = 0.01 over 40000 visits the deviation is about 0.0005, so the tolerance
                // is about 0.0026. The floor of 1e-6 and the added 1e-4 keep it above zero where p
                // is 0, as for Epic at the Lake.
                EXPECT_NEAR(seen, p, tolerance) << EnumToString(destination) << " book " << book << " "
                                                << EnumToString(rarity);
            }
        }
}

TEST_F(GachaDraws, AVisitHoldsAtMostOneRareEpicAndLegendaryAndTheFarmNone) {
    engine::Random::InitState(11);
    // Glass level 4 gives five draws, which makes it possible for a visit to break the limits if
    // they were not kept.
    Visit(EDestinationName::Swamp, 5, 4);
    for (int v = 0; v < 3000; ++v) {
        GachaManager::GenerateGacha();
        const auto& result = GachaManager::ShuffledResult();
        ASSERT_EQ(result.size(), 5u);
        std::map<EBugRarity, int> counts;
        for (const auto& species : result) ++counts[species->Rarity()];
        EXPECT_LE(counts[EBugRarity::Rare], 1);
        EXPECT_LE(counts[EBugRarity::Epic], 1);
        EXPECT_LE(counts[EBugRarity::Legendary], 1);
    }
    Visit(EDestinationName::Farm, 10, 4);
    const auto farm = Count(2000);
    // count() on the map is 1 for a rarity seen even once, so a single Rare in 2000 visits fails
    // this. Book level 10 must not lift the Farm's zero shares.
    EXPECT_EQ(farm.count(EBugRarity::Rare) + farm.count(EBugRarity::Epic) + farm.count(EBugRarity::Legendary), 0u);
}

TEST_F(GachaDraws, TheVeryFirstSpeciesIsCommonAndTheFlagIsSet) {
    for (int seed = 0; seed < 50; ++seed) {
        engine::Random::InitState(static_cast<std::uint64_t>(seed));
        Visit(EDestinationName::Swamp, 5, 0);
        // Visit sets the flag, so it has to be cleared after that call and before the draw. At
        // this book level Common has a share of about 38 percent, so 50 seeds in a row would not
        // all give it by chance.
        SetPlayer([](PlayerSaveData& p) { p.HasDoneFirstCatch = false; });
        GachaManager::GenerateGacha();
        ASSERT_EQ(GachaManager::ShuffledResult().size(), 1u);
        EXPECT_EQ(GachaManager::ShuffledResult()[0]->Rarity(), EBugRarity::Common);
        // The flag is set by drawing the visit's species, with no catch made in between.
        EXPECT_TRUE(PlayerData::HasDoneFirstCatch());
    }
}

TEST_F(GachaDraws, DayLockedSpeciesStayOutAndExhaustedPoolsRefill) {
    // Day 1 with five draws: few species are open, so the pools are under the greatest strain.
    Visit(EDestinationName::Farm, 1, 4, 1);
    std::set<std::string> seen;
    std::map<std::string, int> perVisitRepeats;
    bool repeatWithinVisit = false;
    for (int v = 0; v < 500; ++v) {
        GachaManager::GenerateGacha();
        std::map<std::string, int> inVisit;
        for (const auto& species : GachaManager::ShuffledResult()) {
            ASSERT_LE(species->DayLocked(), 1) << species->BugSpeciesID();
            seen.insert(species->BugSpeciesID());
            // Stays true once a species has come up twice in the same visit; inVisit starts empty
            // for each visit.
            repeatWithinVisit = repeatWithinVisit || ++inVisit[species->BugSpeciesID()] > 1;
        }
    }
    // Five draws from the Farm's few day-1 species: a pool runs dry and refills within a visit.
    const auto& unlocked = GlobalData::DestinationDataObject()->UnlockedBugsData();
    // 500 visits are enough for each unlocked species to appear, so equal sizes mean none is left
    // out of the draws.
    EXPECT_EQ(seen.size(), unlocked.size());
    // Five draws from fewer than five species must repeat one, so the check holds whenever this
    // condition does.
    if (unlocked.size() < 5) {
        EXPECT_TRUE(repeatWithinVisit);
    }
}

TEST_F(GachaDraws, TheResultIsShuffled) {
    // With five draws at the Swamp the one rare (when drawn) lands in every place about as often.
    engine::Random::InitState(5);
    Visit(EDestinationName::Swamp, 5, 4);
    std::array<int, 5> rareAt{};
    int rares = 0;
    for (int v = 0; v < 6000; ++v) {
        GachaManager::GenerateGacha();
        const auto& result = GachaManager::ShuffledResult();
        for (std::size_t i = 0; i < result.size(); ++i)
            if (result[i]->Rarity() == EBugRarity::Rare) {
                ++rareAt[i];
                ++rares;
            }
    }
    // Makes sure there are enough samples before the places are compared.
    ASSERT_GT(rares, 1000);
    // Each of the five places may hold between 15 and 25 percent of the rares: with 1000 of them,
    // 200 give or take 50.
    for (int count : rareAt) EXPECT_NEAR(count, rares / 5.0, rares * 0.05);
}

}  // namespace

namespace {

TEST_F(GachaDraws, TheMonthsEconomyOpensEveryDestinationWithoutAdvertisements) {
    // The model player's month, through the shop, the ticket exchange and the visit's draws.
    const BalanceMonth::Month month = BalanceMonth::Play(0.7f, 11);
    ASSERT_EQ(month.days.size(), 31u);
    std::map<EDestinationName, int> firstVisit;
    for (const auto& d : month.days) {
        EXPECT_NE(d.visited, EDestinationName::None) << "day " << d.day;
        // emplace does nothing when the key exists, so the map keeps the earliest day of each
        // destination.
        firstVisit.emplace(d.visited, d.day);
    }
    // operator[] gives 0 for a destination that was never visited, which fails the comparison too.
    EXPECT_EQ(firstVisit[EDestinationName::Farm], 1);
    EXPECT_EQ(firstVisit[EDestinationName::Lake], 7);
    EXPECT_EQ(firstVisit[EDestinationName::Forest], 15);
    EXPECT_EQ(firstVisit[EDestinationName::Swamp], 25);
    // A perfect player catches every bug of every search; a hopeless one none until the net widens
    // the zones.
    for (const auto& d : BalanceMonth::Play(1.0f, 11).days) EXPECT_EQ(d.caught, d.searches) << "day " << d.day;
    // Days with a better net are left out, because wider zones give even this player a chance.
    for (const auto& d : BalanceMonth::Play(0.0f, 11).days)
        if (d.netLevel == 1) {
            EXPECT_EQ(d.caught, 0) << "day " << d.day;
        }
    EXPECT_FLOAT_EQ(BalanceMonth::CatchChance(2, 0.5f, 1), 0.25f);
    EXPECT_FLOAT_EQ(BalanceMonth::CatchChance(1, 0.5f, 4), 0.65f);
}

}  // namespace
