/*
 * Holds the static CollectionManager to its rules: who may join each of the two teams of three,
 * what a save brings back, what a sale removes and pays, and how the screen order is sorted and
 * kept. The tests share one pattern: bugs go into the manager, its calls change the collection,
 * teams, sale list or order, and the results are compared by pointer. SetFightTeam decides which
 * team SelectBug, CanSelectBug and FightTeam work on. RefreshOrderedBugsList has to run before
 * OrderedBugs shows a new bug or a changed key. ReferenceOrder sorts the whole collection
 * independently, as the measure for that kept order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "../bugs/BugsTestWorld.h"
#include "engine/core/Log.h"
#include "game/persistence/MainSaveData.h"
#include "game/player/PlayerData.h"

using C = CollectionManager;
using engine::LogCapture;

namespace {

class CollectionManagerTest : public bugstest::BugsTestWorld {
protected:
    // Makes a bug and adds it to the collection, which keeps the same object, so the returned
    // pointer can be compared with what the manager hands out. The order of the calls is the catch
    // order that decides ties in the sorts. Use MakeBug alone for a bug that is not owned.
    BugDataPtr Own(const BugDataObjectPtr& species, int level = 1, FightStats ivs = {}, int session = 0) {
        auto bug = MakeBug(species, level, ivs, session);
        C::AddBug(bug);
        return bug;
    }
};

TEST_F(CollectionManagerTest, FullTeamRefusesMoreUntilTheOtherTeamIsChosen) {
    auto ant = AddSpecies({});
    // The declarators are evaluated from left to right, so the bugs join the collection as a, b,
    // c, d.
    auto a = Own(ant), b = Own(ant), c = Own(ant), d = Own(ant);
    C::SetFightTeam(true);
    for (const auto& bug : {a, b, c}) C::SelectBug(bug);
    // The team holds three, so d is refused for lack of room, while a is refused as already
    // chosen.
    EXPECT_FALSE(C::CanSelectBug(d));
    EXPECT_FALSE(C::CanSelectBug(a));  // already in
    // The capture must exist before the refused call, or its message would be missed.
    LogCapture log;
    C::SelectBug(d);
    EXPECT_TRUE(log.Contains("Cannot select this bug!"));
    EXPECT_EQ(C::FightTeam().size(), 3u);

    C::SetFightTeam(false);
    EXPECT_TRUE(C::CanSelectBug(d));
    EXPECT_TRUE(C::CanSelectBug(a));  // a bug may be in both teams
    C::SelectBug(a);
    EXPECT_TRUE(C::IsBugInFightTeam(a));
    EXPECT_TRUE(C::IsBugInBackupTeam(a));
    // The backup team is whichever one is not chosen now, here the first team with its three bugs.
    EXPECT_EQ(C::BackupFightTeam().size(), 3u);

    auto stranger = MakeBug(ant);
    EXPECT_FALSE(C::CanSelectBug(stranger));  // not owned
}

TEST_F(CollectionManagerTest, TeamsComeBackFromTheSaveInCollectionOrder) {
    auto ant = AddSpecies({});
    auto a = Own(ant, 1), b = Own(ant, 2), c = Own(ant, 3);
    C::SetFightTeam(true);
    // Chosen in the order c, a, the reverse of the collection, so that the load can show which
    // order survives.
    C::SelectBug(c);
    C::SelectBug(a);
    C::SetFightTeam(false);
    C::SelectBug(a);
    const CollectionManagerSaveData saved = C::PrepareSaveData();
    ASSERT_EQ(saved.Bugs.size(), 3u);
    // Membership is saved as two flags on each bug, and the order of choosing is not among them.
    // That is why a team comes back in collection order.
    EXPECT_TRUE(saved.Bugs[0].IsInFightTeam1 && saved.Bugs[0].IsInFightTeam2);
    EXPECT_FALSE(saved.IsFightTeam1);

    // Loading builds new bug objects, so the pointers held from before no longer belong to the
    // collection.
    C::LoadSave(saved);
    ASSERT_EQ(C::Bugs().size(), 3u);
    EXPECT_NE(C::Bugs()[0], a);  // new objects
    ASSERT_EQ(C::FightTeam1().size(), 2u);
    EXPECT_EQ(C::FightTeam1()[0]->Level(), 1);  // chosen c then a, back as a then c
    EXPECT_EQ(C::FightTeam1()[1]->Level(), 3);
    ASSERT_EQ(C::FightTeam2().size(), 1u);
    EXPECT_EQ(C::FightTeam2()[0], C::Bugs()[0]);  // the same bug in both teams
    EXPECT_FALSE(C::IsFightTeam1());
}

TEST_F(CollectionManagerTest, TeamFlagsBeyondTheLimitAreDroppedAtLoad) {
    AddSpecies({});
    CollectionManagerSaveData saved;
    // Four bugs claim a place in a team of three. Their levels 1 to 4 tell them apart after the
    // load: the first three get in, and the fourth loses its place but stays in the collection.
    for (int i = 1; i <= 4; ++i) {
        BugSaveData bug;
        bug.BugSpeciesID = "ant";
        bug.IsInFightTeam1 = true;
        bug.Level = i;
        saved.Bugs.push_back(bug);
    }
    saved.IsFightTeam1 = true;
    C::LoadSave(saved);
    ASSERT_EQ(C::FightTeam().size(), 3u);
    EXPECT_EQ(C::FightTeam()[2]->Level(), 3);
    EXPECT_FALSE(C::IsBugInFightTeam(C::Bugs()[3]));
    EXPECT_EQ(C::Bugs().size(), 4u);
}

TEST_F(CollectionManagerTest, ABugOfAnUnknownSpeciesStaysInTheCollection) {
    CollectionManagerSaveData saved;
    saved.Bugs.emplace_back().BugSpeciesID = "gone";
    LogCapture log;
    C::LoadSave(saved);
    EXPECT_EQ(C::Bugs().size(), 1u);
    // The unknown id is written back unchanged, so saving again does not lose the bug.
    EXPECT_EQ(C::PrepareSaveData().Bugs[0].BugSpeciesID, "gone");
}

TEST_F(CollectionManagerTest, SellingRemovesTheBugEverywhereAndNeverPaysANegativePrice) {
    auto ant = AddSpecies({});
    auto a = Own(ant), b = Own(ant);
    C::SetFightTeam(true);
    C::SelectBug(a);
    C::SetFightTeam(false);
    C::SelectBug(a);
    // Candies in hand give a negative price something to take away; the balance must still be 5
    // after the sale.
    PlayerData::ChangeCandies(5);
    C::SellBug(a, 2);  // no price tables here: the price reads −1
    EXPECT_FALSE(C::HasBug(a));
    // The bug was in both teams, and the sale has to take it out of each, or a team would keep a
    // bug that is no longer owned.
    EXPECT_TRUE(C::FightTeam1().empty());
    EXPECT_TRUE(C::FightTeam2().empty());
    EXPECT_EQ(PlayerData::Candies(), 5);
    C::SellBug(a, 2);  // not owned any more: nothing
    // Removes an owned bug by the other route, leaving the collection empty.
    C::ShinyRemoveBug(b);
    EXPECT_TRUE(C::Bugs().empty());
}

TEST_F(CollectionManagerTest, BulkSaleSellsEveryMarkedBugThenEmptiesTheList) {
    auto ant = AddSpecies({});
    auto a = Own(ant), b = Own(ant), c = Own(ant);
    C::AddBugToSell(a);
    C::AddBugToSell(c);
    EXPECT_TRUE(C::IsBugToSell(c));
    // Taking a bug off the list and putting it back must leave it marked, so the sale below covers
    // a and c but not b.
    C::RemoveBugToSell(c);
    EXPECT_FALSE(C::IsBugToSell(c));
    C::AddBugToSell(c);
    // The total shown before the sale is what the sale pays: no price tables here, so nothing.
    EXPECT_EQ(C::GetBugsToSellCandies(), 0);
    const int candies = PlayerData::Candies();
    C::SellAllBugsToSell();
    EXPECT_EQ(PlayerData::Candies(), candies);
    EXPECT_TRUE(C::BugsToSell().empty());
    ASSERT_EQ(C::Bugs().size(), 1u);
    EXPECT_EQ(C::Bugs()[0], b);
}

TEST_F(CollectionManagerTest, PlainSortsUseOneKeyDescendingAndKeepCatchOrderOnTies) {
    auto ant = AddSpecies({.id = "ant", .base = {10, 1, 1}});
    auto bee = AddSpecies({.id = "bee", .rarity = EBugRarity::Epic, .base = {1, 1, 1}});
    // a and c are the same in level, rarity and strength, so their order in the results shows how
    // ties are treated. d comes last in catch order but has the earliest session and is the one
    // favourite.
    auto a = Own(ant, 3, {}, 1), b = Own(bee, 10, {}, 2), c = Own(ant, 3, {}, 3), d = Own(bee, 1, {4, 0, 0}, 0);
    d->SetFavorite(true);
    struct Case {
        ECollectionSort sort;
        std::vector<BugDataPtr> expected;
    };
    const Case cases[] = {
        {ECollectionSort::Level, {b, a, c, d}},
        {ECollectionSort::LastCaught, {c, b, a, d}},
        {ECollectionSort::Favorite, {d, a, b, c}},
        {ECollectionSort::Rarity, {b, d, a, c}},
        {ECollectionSort::STR, {a, c, d, b}},      // 12 (10 × 1.22), 12, 5, 2 (1 × 1.99)
        {ECollectionSort::baseSTR, {a, c, d, b}},  // 10, 10, 5, 1
    };
    // The strength rows differ by level: a is 10 × 1.22 = 12.2, shown as 12, while b reaches only
    // 1 × 1.99, rounded to 2. d has 1 + 4 = 5 at level 1 and so passes b despite the same species.
    for (const Case& k : cases) {
        C::RefreshOrderedBugsList(false, k.sort);
        EXPECT_EQ(C::OrderedBugs().ToList(), k.expected) << *EnumToName(k.sort);
    }
    // A number outside the criteria is no error: the list falls back to the plain collection
    // order.
    C::RefreshOrderedBugsList(false, static_cast<ECollectionSort>(99));
    EXPECT_EQ(C::OrderedBugs().ToList(), C::Bugs());
}

TEST_F(CollectionManagerTest, GroupedSortKeepsEachSpeciesTogether) {
    auto small = AddSpecies({.id = "zz_small", .sizeMin = 1, .sizeMax = 2});
    auto large = AddSpecies({.id = "aa_large", .sizeMin = 5, .sizeMax = 9});
    auto s1 = Own(small, 1, {1, 1, 1}), l1 = Own(large, 1, {0, 0, 0}), s2 = Own(small, 1, {5, 5, 5}),
         l2 = Own(large, 1, {3, 3, 3});
    C::RefreshOrderedBugsList(true, ECollectionSort::Size);
    // Species are ordered by their greatest size, 9 before 2, and the bugs within each by their
    // own size, which is larger here for the one with higher IVs.
    EXPECT_EQ(C::OrderedBugs().ToList(), (C::BugList{l2, l1, s2, s1}));

    // Same rarity: species id ascending decides, then level descending.
    C::RefreshOrderedBugsList(true, ECollectionSort::Level);
    // The order was just refreshed by the same criterion, so the next refresh has to notice the
    // new level. s1 then passes s2, while l1 and l2 stay tied at level 1 and keep their catch
    // order.
    s1->SetLevel(2);
    C::RefreshOrderedBugsList(true, ECollectionSort::Level);
    EXPECT_EQ(C::OrderedBugs().ToList(), (C::BugList{l1, l2, s1, s2}));
}

// The screen order is kept between refreshes and sorted again only when something changed: it
// must always equal a full stable sort of the collection by the same keys, through arrivals,
// sales, level-ups, favourites and shiny upgrades, for every criterion, grouped and not.
C::BugList ReferenceOrder(bool grouped, ECollectionSort sort) {
    // Starts from the collection itself, because its order is what settles ties in the stable
    // sort.
    C::BugList out = C::Bugs();
    // Builds the three sort keys. When grouped, the first is a trait shared by the whole species:
    // rarity, greatest size or a base stat. The species id then separates species that tie, and
    // the third orders the bugs within one. When not grouped, the first key is the bug's own value
    // and the other two are ignored.
    auto keys = [&](const BugData& b) {
        // Null for a bug without a species, which then sorts with zero base stats, zero greatest
        // size and an empty id.
        const auto& sp = b.DataObject();
        const double rarity = static_cast<int>(b.Rarity());
        const FightStats base = sp ? sp->BaseFightStats() : FightStats{};
        const int w = static_cast<int>(sort) % 3 == 2 ? 0 : static_cast<int>(sort) % 3 == 0 ? 1 : 2;  // STR 5, DEF 6, ENG 7
        // Maps criteria 8, 9 and 10 to components 0, 1 and 2. For the others it is out of range,
        // but they never read it.
        const int wb = (static_cast<int>(sort) - 8);
        auto comp = [](const FightStats& f, int i) { return i == 0 ? f.Strength : i == 1 ? f.Defense : f.Energy; };
        double first = rarity, third = 0;
        switch (sort) {
            case ECollectionSort::LastCaught: first = grouped ? rarity : b.CaughtSession(); third = b.CaughtSession(); break;
            case ECollectionSort::Favorite: first = grouped ? rarity : b.IsFavorite(); third = b.IsFavorite(); break;
            case ECollectionSort::Level: first = grouped ? rarity : b.Level(); third = b.Level(); break;
            // The first key is already the rarity and the third stays 0, so bugs of one species
            // keep their catch order.
            case ECollectionSort::Rarity: break;
            case ECollectionSort::Size: first = grouped ? (sp ? sp->SizeMax() : 0.0f) : b.Size(); third = b.Size(); break;
            case ECollectionSort::STR:
            case ECollectionSort::DEF:
            case ECollectionSort::ENG: first = grouped ? comp(base, w) : comp(b.FightStats(), w); third = comp(b.FightStats(), w); break;
            default: first = grouped ? comp(base, wb) : comp(b.BaseStats(), wb); third = comp(b.BaseStats(), wb); break;
        }
        return std::tuple{first, sp ? sp->BugSpeciesID() : std::string(), third};
    };
    std::stable_sort(out.begin(), out.end(), [&](const BugDataPtr& x, const BugDataPtr& y) {
        const auto kx = keys(*x), ky = keys(*y);
        if (std::get<0>(kx) != std::get<0>(ky)) return std::get<0>(kx) > std::get<0>(ky);
        // Reporting equal keys as not less leaves tied bugs where the stable sort found them.
        if (!grouped) return false;
        if (std::get<1>(kx) != std::get<1>(ky)) return std::get<1>(kx) < std::get<1>(ky);
        return std::get<2>(kx) > std::get<2>(ky);
    });
    return out;
}

TEST_F(CollectionManagerTest, KeptOrderMatchesAFullSortThroughEveryChange) {
    auto ant = AddSpecies({.id = "ant", .base = {10, 2, 5}, .sizeMin = 1, .sizeMax = 4});
    auto bee = AddSpecies({.id = "bee", .rarity = EBugRarity::Epic, .base = {3, 8, 1}, .sizeMin = 2, .sizeMax = 3});
    auto fly = AddSpecies({.id = "fly", .rarity = EBugRarity::Epic, .base = {3, 3, 9}, .sizeMin = 0.5f, .sizeMax = 6});
    const BugDataObjectPtr kinds[] = {ant, bee, fly, nullptr};
    // The small moduli repeat values on purpose-sized ranges: levels 1 to 5, sessions 0 to 5,
    // every third bug a favourite. Among 40 bugs this makes many ties, so a sort that is not
    // stable shows up. A quarter of them have no species.
    for (int i = 0; i < 40; ++i)
        Own(kinds[i % 4], 1 + (i * 7) % 5, {(i * 3) % 4, (i * 5) % 3, i % 2}, (i * 11) % 6)->SetFavorite(i % 3 == 0);
    // Compares both groupings of all eleven criteria. Each refresh switches the criterion, so this
    // also covers changing from one order to another.
    auto check = [](const char* step) {
        for (bool grouped : {false, true})
            for (int sort = 0; sort <= 10; ++sort) {
                const auto criterion = static_cast<ECollectionSort>(sort);
                C::RefreshOrderedBugsList(grouped, criterion);
                ASSERT_EQ(C::OrderedBugs().ToList(), ReferenceOrder(grouped, criterion))
                    << step << ", " << *EnumToName(criterion) << (grouped ? " grouped" : "");
            }
    };
    check("start");

    // Fixes a known order before the changes, so the checks before the next refresh have something
    // to hold against.
    C::RefreshOrderedBugsList(false, ECollectionSort::Level);
    C::Bugs()[5]->LevelUp(true, PlayerData::PayCandies);
    C::Bugs()[6]->SetFavorite(true);
    C::Bugs()[7]->UpgradeShiny();
    C::Bugs()[8]->SetIVs({3, 3, 3});
    auto late = Own(bee, 5, {1, 1, 1}, 9);
    // Not yet refreshed: the arrival is not in the order, the level-up not yet applied.
    EXPECT_EQ(C::OrderedBugs().IndexOf(late), -1);
    // The kept order holds the 40 bugs of the last refresh, without the late arrival. The sale
    // brings it down to 39, although the collection itself has 40 again.
    C::SellBug(C::Bugs()[0], 1);
    // A sold bug leaves the order at once; the rest keep their places.
    EXPECT_EQ(C::OrderedBugs().size(), 40u - 1);
    check("after changes");

    // Indexes 0, 3, up to 27 give ten different bugs, spread over the collection.
    for (int i = 0; i < 10; ++i) C::AddBugToSell(C::Bugs()[static_cast<std::size_t>(i * 3)]);
    C::AddBugToSell(C::Bugs()[0]);  // twice on the list: sold once
    C::SellAllBugsToSell();
    // 40 bugs, plus the late arrival, minus the single sale, minus the ten of the bulk sale: 30.
    // The bug marked twice counts once.
    EXPECT_EQ(C::Bugs().size(), 41u - 1 - 10);
    check("after a bulk sale");

    C::LoadSave(C::PrepareSaveData());
    C::Bugs()[2]->LevelUp(true, PlayerData::PayCandies);  // a loaded bug is watched too
    check("after a load");

    auto stranger = MakeBug(ant, 9);
    stranger->LevelUp(true, PlayerData::PayCandies);  // not owned: no effect on the order
    // A copy of an owned bug does not count as being in the collection, so the mark must not
    // travel with the other data.
    auto copy = C::Bugs()[1]->Copy();
    EXPECT_FALSE(copy->IsInCollection());
    EXPECT_TRUE(C::Bugs()[1]->IsInCollection());
    check("after strangers changed");
}

TEST_F(CollectionManagerTest, NeighboursFollowTheScreenOrderAndTheFightTeam) {
    auto ant = AddSpecies({});
    auto a = Own(ant, 1), b = Own(ant, 2), c = Own(ant, 3);
    C::RefreshOrderedBugsList(false, ECollectionSort::Level);  // c, b, a
    EXPECT_FALSE(C::HasPreviousBug(c));
    EXPECT_EQ(C::GetNextBug(c), b);
    EXPECT_EQ(C::GetPreviousBug(a), b);
    EXPECT_FALSE(C::HasNextBug(a));
    // A bug that is not owned has no place in the order, and so no neighbours.
    EXPECT_FALSE(C::HasNextBug(MakeBug(ant)));

    C::SelectBug(a);
    C::SelectBug(b);
    EXPECT_EQ(C::GetFightTeamNextBug(a), b);
    // Past the end of the team the answer is null, the same as for a bug outside the team, so
    // callers cannot tell the two apart.
    EXPECT_EQ(C::GetFightTeamNextBug(b), nullptr);
    EXPECT_EQ(C::GetFightTeamPreviousBug(a), nullptr);
    EXPECT_EQ(C::GetFightTeamPreviousBug(c), nullptr);  // not in the team
    EXPECT_EQ(C::GetFightTeamStats(), a->FightStats() + b->FightStats());
    C::ClearTeam();
    // An empty team adds up to zeros.
    EXPECT_EQ(C::GetFightTeamStats(), (FightStats{0, 0, 0}));
}

TEST_F(CollectionManagerTest, ShinyMaterialsAreSameSpeciesWithNoMoreStars) {
    auto ant = AddSpecies({.id = "ant"});
    auto bee = AddSpecies({.id = "bee"});
    // The sessions 1 to 4 fix the expected order, since the materials are listed from the latest
    // visit to the earliest.
    auto target = Own(ant, 1, {}, 1);
    auto plain = Own(ant, 1, {}, 2);
    auto oneStar = Own(ant, 1, {}, 3);
    oneStar->UpgradeShiny();
    auto twoStars = Own(ant, 1, {}, 4);
    twoStars->UpgradeShiny();
    twoStars->UpgradeShiny();
    // This bee has no stars, so its species alone keeps it out of the lists.
    Own(bee);
    // With no stars on the target, the starred ants are too good to use, and the target is never
    // its own material. That leaves plain.
    EXPECT_EQ(C::GetShinyableBugsList(target), (C::BugList{plain}));
    EXPECT_EQ(C::GetShinyableBugsList(oneStar), (C::BugList{plain, target}));  // latest visit first
    EXPECT_EQ(C::GetShinyableBugsList(twoStars), (C::BugList{oneStar, plain, target}));
}

TEST_F(CollectionManagerTest, TerrariumShowsFavouritesOfTheSpotOnly) {
    auto fish = AddSpecies({.id = "skater", .spot = ETerrariumSpotType::Water});
    auto ant = AddSpecies({.id = "ant", .spot = ETerrariumSpotType::Ground});
    auto w1 = Own(fish), w2 = Own(fish), g = Own(ant);
    w1->SetFavorite(true);
    g->SetFavorite(true);
    // w2 is at the right spot but no favourite, and g is a favourite of another spot, so both
    // conditions are needed to get w1 alone.
    EXPECT_EQ(C::GetTerrariumBugs(ETerrariumSpotType::Water), (C::BugList{w1}));
    EXPECT_EQ(C::GetTerrariumBugs(ETerrariumSpotType::Ground), (C::BugList{g}));
    (void)w2;
}

}  // namespace
