// The fight scene's pictures: both teams' figures and the hand's card pictures get the drawn
// species pictures, the figures stand inside the main camera's view, and the opponent's face is
// the portrait its row names.
#include <gtest/gtest.h>

#include <set>

#include "FightFixture.h"
#include "engine/scene2d/Camera.h"
#include "game/art/ArtParams.h"
#include "game/art/GameArt.h"
#include "game/fight/Bug.h"
#include "game/fight/FightUIFace.h"
#include "game/fight/FightUIManager.h"
#include "game/fight/PlayerCard.h"

using namespace fighttest;

namespace {

// Two player bugs of different types against one opponent, so that a picture taken from the wrong
// bug would show. Each bug lists card 1 three times.
class FightArtTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        MakeCard(1, ECardCategory::Buff, 50, {});
        SetTeams({MakeBug({10, 12, 20}, {1, 1, 1}, EBugType::Bee), MakeBug({10, 12, 20}, {1, 1, 1}, EBugType::Crab)},
                 {MakeBug({7, 9, 30}, {1, 1, 1}, EBugType::Mantis)});
        // SetTeams has already built the opponent's row; it is copied, given a portrait name and
        // handed back, which keeps the rest of the row. This has to happen before LoadFight builds
        // the scene.
        auto row = std::make_shared<IOpponentData>(*_opponent->OpponentData());
        row->Face = "Face5";
        _opponent->SetOpponentData(row);
    }
};

// Walks from data to screen: the teams' figures are compared with the picture for their type and
// rarity, then the cards in the hand with the picture of the bug that owns them.
TEST_F(FightArtTest, FiguresAndCardsShowTheirSpeciesPictureInsideTheCameraView) {
    LoadFight();
    FightPlayerCardsManager::DrawFullHand();
    Frames(1);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const engine::Rect view = camera->ViewRect();

    for (FightTeam* team : {&Left(), &Right()}) {
        ASSERT_FALSE(team->Bugs().empty());
        for (const auto& bug : team->Bugs()) {
            ASSERT_TRUE(bug && !bug->spriteRenderers.empty());
            const engine::SpriteRenderer& renderer = *bug->spriteRenderers.front();
            const BugDataObject& species = *bug->DataObject();
            ASSERT_NE(renderer.sprite, nullptr);
            EXPECT_EQ(renderer.sprite, GameArt::Get().BugPicture(species.BugType(), species.Rarity()));
            // Only the right team is mirrored, so the expected value is simply whether this is the
            // right team.
            EXPECT_EQ(renderer.flipX, team == &Right()) << "each team faces the other";
            EXPECT_TRUE(renderer.gameObject().activeInHierarchy());
            const engine::Rect b = renderer.bounds();
            // Tests the centre of the figure, so one that is partly cut off at the edge still
            // passes.
            EXPECT_TRUE(view.Contains(b.center())) << "figure outside the camera view at " << b.x << "," << b.y;
        }
    }

    const auto cards = engine::FindObjectsOfType<PlayerCard>();
    // The two player bugs list six cards between them, but the hand is expected to show three.
    ASSERT_EQ(cards.size(), 3u);
    for (const PlayerCard* card : cards) {
        ASSERT_NE(card->_image, nullptr);
        ASSERT_NE(card->_image->sprite, nullptr) << "the card picture is a blank square";
        // ASSERT and not EXPECT, because the next line goes through both pointers.
        ASSERT_TRUE(card->Data() && card->Data()->Bug);
        EXPECT_EQ(card->_image->sprite, ArtParams::GetBugSprite(card->Data()->Bug->DataObject().get()))
            << "a card shows the bug that plays it";
    }
}

// The row gives one name, and the three moods are found from it: Face5 for neutral, Face5_attack
// and Face5_hit for the others.
TEST_F(FightArtTest, OpponentFaceIsThePortraitItsRowNames) {
    LoadFight();
    const FightUIFace* face = FightUIManager::Instance()->_opponentFace.Get();
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->_neutralImage->sprite, nullptr);
    EXPECT_EQ(face->_neutralImage->sprite->name, "Face5");
    EXPECT_EQ(face->_attackImage->sprite->name, "Face5_attack");
    EXPECT_EQ(face->_hurtImage->sprite->name, "Face5_hit");
    // An opponent made from another one's id keeps that one's portrait (season opponents).
    OpponentDataObject copy(999);
    // The copy has an id of its own and is given no row here, so its portrait can come only from
    // the opponent it copies.
    copy.CopyFacesFrom(_opponent.get());
    EXPECT_EQ(copy.FaceNeutral(), face->_neutralImage->sprite);
}

// Collects the pictures in a set, which drops repeats. Its size equals types times rarities only
// if no two pairs share a picture.
TEST(GameArtBugPictures, OnePicturePerTypeAndRarityAndTheSpeciesOwnPictureWins) {
    const GameArt& art = GameArt::Get();
    std::set<engine::SpriteRef> distinct;
    for (int t = 1; t <= GameArt::kBugTypeCount; ++t)
        for (int r = 1; r <= GameArt::kRarityCount; ++r) {
            engine::SpriteRef picture = art.BugPicture(static_cast<EBugType>(t), static_cast<EBugRarity>(r));
            ASSERT_NE(picture, nullptr) << "type " << t << " rarity " << r;
            distinct.insert(picture);
        }
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(GameArt::kBugTypeCount * GameArt::kRarityCount));
    // Both enums count from 1 here, so type 0 lies below the range. Rarity 6 must give null while
    // the loop above needs a picture up to kRarityCount, so adding a sixth rarity means changing
    // this line.
    EXPECT_EQ(art.BugPicture(static_cast<EBugType>(0), EBugRarity::Common), nullptr);
    EXPECT_EQ(art.BugPicture(EBugType::Bee, static_cast<EBugRarity>(6)), nullptr);

    auto record = std::make_shared<IBugs>();
    record->BugType = EBugType::Dragonfly;
    record->BugRarity = EBugRarity::Epic;
    BugDataObject species("spDragon", record);
    // With no picture of its own the species falls back to the one for its type and rarity. After
    // SetFullSprite its own comes first; the coin serves merely as a sprite that is easy to tell
    // apart.
    EXPECT_EQ(ArtParams::GetBugSprite(&species), art.BugPicture(EBugType::Dragonfly, EBugRarity::Epic));
    species.SetFullSprite(art.coin);
    EXPECT_EQ(ArtParams::GetBugSprite(&species), art.coin);
    // The casts choose the overload, since a bare nullptr would fit both pointer types.
    EXPECT_EQ(ArtParams::GetBugSprite(static_cast<const BugDataObject*>(nullptr)), nullptr);
    EXPECT_EQ(ArtParams::GetBugSprite(static_cast<const BugData*>(nullptr)), nullptr);
}

}  // namespace
