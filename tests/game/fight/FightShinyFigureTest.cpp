// A fight figure shows its species' own picture, and a shiny bug shows its shiny look: it never
// stands on the field without a visible picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "FightFixture.h"
#include "game/art/GameArt.h"
#include "game/fight/Bug.h"
#include "engine/resources/Resources.h"
#include "game/config/ConfigTables.h"

using namespace fighttest;

namespace {

class FightShinyFigureTest : public FightTest {
protected:
    // Makes a bug of a named species by giving a MakeBug bug a new data object. The record is
    // copied first, so changing its species id leaves the original record as it was. The shiny
    // upgrade comes last, on a bug that already has its species.
    BugDataPtr SpeciesBug(const std::string& speciesId, EBugType type, bool shiny) {
        BugDataPtr bug = MakeBug({10, 12, 20}, {1, 1, 1}, type);
        auto record = std::make_shared<IBugs>(*bug->DataObject()->Bugs());
        record->BugSpeciesID = speciesId;
        auto species = std::make_shared<BugDataObject>(speciesId, record);
        _own.push_back(species);
        bug->SetBugDataObject(species);
        if (shiny) bug->UpgradeShiny();
        return bug;
    }
    // Holds a share of each species made here, so the data objects stay alive while the test body
    // runs.
    std::vector<BugDataObjectPtr> _own;
};

// Mixes shiny and normal bugs on both sides, so a look that was fixed per team or per fight would
// fail.
TEST_F(FightShinyFigureTest, ShinyAndNormalBugsBothShowTheirSpeciesLook) {
    MakeCard(1, ECardCategory::Buff, 50, {});
    BugDataPtr shinyBee = SpeciesBug("HoneyBee", EBugType::Bee, true);
    BugDataPtr plainCrab = SpeciesBug("MittenCrab", EBugType::Crab, false);
    BugDataPtr shinyMantis = SpeciesBug("OrchidMantis", EBugType::Mantis, true);
    ASSERT_TRUE(shinyBee->IsShiny());
    SetTeams({shinyBee, plainCrab}, {shinyMantis});
    LoadFight();
    Frames(2);

    const GameArt& art = GameArt::Get();
    // Counts the bugs looked at, two on the left and one on the right, so that empty teams can't
    // let the loop pass without checking anything.
    int checked = 0;
    for (FightTeam* team : {&Left(), &Right()})
        for (const auto& bug : team->Bugs()) {
            ASSERT_TRUE(bug && bug->Data());
            const bool shiny = bug->Data()->IsShiny();
            const engine::SpriteRenderer& shown = *bug->spriteRenderers.front();
            EXPECT_TRUE(shown.gameObject().activeInHierarchy()) << bug->DataObject()->BugSpeciesID() << " has no visible figure";
            EXPECT_EQ(shown.sprite, art.SpeciesPicture(bug->DataObject()->BugSpeciesID(), shiny));
            EXPECT_NE(shown.sprite, nullptr);
            EXPECT_GT(shown.color.a, 0.0f);
            ASSERT_TRUE(bug->normalBody && bug->shinyBody);
            // One of the two bodies is active at a time, and the shiny flag picks which.
            EXPECT_EQ(bug->shinyBody->activeSelf(), shiny);
            EXPECT_EQ(bug->normalBody->activeSelf(), !shiny);
            ++checked;
        }
    EXPECT_EQ(checked, 3);
}

// The 94 pictures are two looks for each of 47 species, stored in pairs: the normal look at an
// even index and the shiny one right after it.
TEST(SpeciesPictures, EveryShippedSpeciesHasTwoDistinctLooksAndUnknownIdsFallBack) {
    const GameArt& art = GameArt::Get();
    EXPECT_EQ(art.speciesPictures.size(), 94u);
    // The set compares sprite references, not pixels, so it shows that no entry is shared or null.
    // How far the drawings differ is measured below.
    std::set<engine::SpriteRef> distinct(art.speciesPictures.begin(), art.speciesPictures.end());
    EXPECT_EQ(distinct.size(), 94u);
    EXPECT_EQ(distinct.count(nullptr), 0u) << "the atlas ran out of room";
    // Each figure is drawn (a good share of covered pixels), and its shiny look differs from the
    // normal one over a wide area (halo, palette and glints), not in a few pixels.
    const engine::Bitmap& atlas = *art.atlas();
    // Gives the first of a pixel's four bytes, with x and y counted from the sprite's corner in
    // the atlas. In an atlas 1024 wide, pixel (2, 1) of a sprite at (128, 0) starts at byte (1 *
    // 1024 + 130) * 4 = 4616.
    const auto pixel = [&](const engine::SpriteRef& sprite, int x, int y) {
        return &atlas.rgba[(static_cast<std::size_t>(sprite->rect.y + y) * atlas.width + static_cast<std::size_t>(sprite->rect.x + x)) * 4];
    };
    for (std::size_t i = 0; i + 1 < art.speciesPictures.size(); i += 2) {
        const auto& normal = art.speciesPictures[i];
        const auto& shiny = art.speciesPictures[i + 1];
        int covered = 0, differing = 0;
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                const std::uint8_t* a = pixel(normal, x, y);
                const std::uint8_t* b = pixel(shiny, x, y);
                // More than half opaque counts as covered; the 800 asked for below is about 5% of
                // the 16384 pixels.
                if (a[3] > 128) ++covered;
                int d = 0;
                for (int c = 0; c < 4; ++c) d += std::abs(int(a[c]) - int(b[c]));
                // The sum runs over colour and alpha: a change of 20 in three channels makes 60
                // and does not count yet, 61 does. A quarter of the picture, 4096 pixels, has to
                // be exceeded.
                if (d > 60) ++differing;
            }
        EXPECT_GT(covered, 800) << normal->name;
        EXPECT_GT(differing, 128 * 128 / 4) << shiny->name;
    }
    // Looking up by id gives null for an unknown species and accepts a "Bug_" prefix. Looking up
    // by data object falls back to the picture for the bug's type and rarity, even when the shiny
    // look is asked for.
    EXPECT_EQ(art.SpeciesPicture("NoSuchBug", true), nullptr);
    EXPECT_EQ(art.SpeciesPicture("Bug_AtlasMoth", true), art.SpeciesPicture("AtlasMoth", true));
    auto record = std::make_shared<IBugs>();
    record->BugType = EBugType::Fly;
    record->BugRarity = EBugRarity::Rare;
    BugDataObject unknown("spUnknown", record);
    EXPECT_EQ(art.SpeciesPicture(unknown, true), art.BugPicture(EBugType::Fly, EBugRarity::Rare));
}

}  // namespace

namespace {

// Every species of the shipped bug table has a figure of its own in both looks.
TEST(SpeciesPictures, EveryShippedSpeciesHasItsOwnFigure) {
    engine::Resources::Reset();
    ConfigTables tables;
    ASSERT_TRUE(tables.LoadAll());
    // Stops the test if the table is short, since a loop over an empty one would pass without
    // checking a species.
    ASSERT_EQ(tables.BugsDict().size(), 47u);
    for (const auto& [id, record] : tables.BugsDict()) {
        EXPECT_NE(GameArt::Get().SpeciesPicture(id, false), nullptr) << id;
        EXPECT_NE(GameArt::Get().SpeciesPicture(id, true), nullptr) << id;
    }
}

}  // namespace
