// The catch bar on its own: a zone's edges with the tolerance, the net's widths, every zone
// motion and the calm-zones setting, the cursor's reflection, the judging order and the net's
// candies.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "../persistence/SaveTestEnv.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/catching/CaptureParams.h"
#include "game/catching/CatchBar.h"
#include "game/catching/CatchBarZone.h"
#include "game/flow/GlobalData.h"
#include "game/map/DestinationDataObject.h"
#include "game/player/PlayerData.h"
#include "game/settings/SettingsData.h"
#include "game/widgets/UIParams.h"

namespace {

// Loads the managers and puts the player at a destination with every gimmick off before each test,
// so a test that asks for nothing gets zones that stand still. The static helpers change the
// global state that zones and bars work from, which is why the tests call them before building a
// zone or a bar.
class CatchBarTest : public savetest::SaveTestEnv {
protected:
    void SetUp() override {
        SaveTestEnv::SetUp();
        SaveManager::LoadMainSave(SaveManager::LoadManagers);
        Gimmicks(false, false, false);
    }
    // Replaces the current destination with a new Forest whose map carries the three flags. The
    // flags are set together, so a second call also clears whatever the first one turned on.
    static void Gimmicks(bool move, bool shrink, bool fade) {
        auto map = std::make_shared<IMap>();
        map->Id = EDestinationName::Forest;
        map->ShouldMove = move;
        map->ShouldShrink = shrink;
        map->ShouldFade = fade;
        GlobalData::SetDestination(std::make_shared<DestinationDataObject>(EDestinationName::Forest, map));
    }
    static void Net(int level) { PlayerData::ChangeNetLevel(level); }
    // Position and size are in bar units, where the bar runs from -1 to +1, and 1000 is the bar's
    // width in pixels. The phase sets where in its motion the zone starts. No image is attached,
    // so a test that checks drawing has to add its own.
    static CatchBarZone* Zone(bool isCatch, float position, float size, float phase = 0) {
        auto* go = engine::GameObject::Create<engine::RectTransform>("Zone");
        auto* zone = go->AddComponent<CatchBarZone>();
        zone->Initialize({isCatch, position, size}, 1000, phase);
        return zone;
    }
    // The rect gets its 1000 pixels before Initialize and StartCatch, so the bar already has its
    // width when the zones are laid out.
    static CatchBar* Bar(std::vector<CatchZoneData> zones, int standPoint = 0) {
        auto* go = engine::GameObject::Create<engine::RectTransform>("Bar");
        static_cast<engine::RectTransform&>(go->transform()).SetSizeDelta({1000, 50});
        auto* bar = go->AddComponent<CatchBar>();
        bar->Initialize();
        bar->StartCatch({standPoint, std::move(zones)}, false);
        return bar;
    }
};

TEST_F(CatchBarTest, AZoneIsHitUpToItsEdgesPlusTheToleranceBothIncluded) {
    CatchBarZone* zone = Zone(true, 0.2f, 0.2f);
    const float extra = CaptureParams::HitExtra();
    const float right = zone->CurrentPosition() + zone->CurrentSize() / 2 + extra;
    const float left = zone->CurrentPosition() - zone->CurrentSize() / 2 - extra;
    EXPECT_TRUE(zone->IsHit(right));
    EXPECT_TRUE(zone->IsHit(left));
    EXPECT_TRUE(zone->IsHit(0.2f));
    // nextafter gives the closest float beyond the edge, so the limit is held to the last bit.
    // Summing position, half size and tolerance in another order inside IsHit can round
    // differently and fail here.
    EXPECT_FALSE(zone->IsHit(std::nextafter(right, 2.0f)));
    EXPECT_FALSE(zone->IsHit(std::nextafter(left, -2.0f)));
}

// Each level above the first adds a step, the best net (5) the fourth; a level past it (an old
// save's, or a longer table's) adds no more.
TEST_F(CatchBarTest, TheNetWidensZonesUpToTheFifthLevel) {
    // The widths follow 0.2 + 0.07 × (level - 1): level 3 gives 0.2 + 0.14 = 0.34 and level 5
    // gives 0.2 + 0.28 = 0.48. Level 6 would give 0.55 by that rule, but stays at 0.48.
    const std::pair<int, float> rows[] = {{1, 0.2f}, {2, 0.27f}, {3, 0.34f}, {4, 0.41f}, {5, 0.48f}, {6, 0.48f}};
    for (const auto& [level, width] : rows) {
        Net(level);
        EXPECT_NEAR(Zone(true, 0, 0.2f)->CurrentSize(), width, 1e-5) << "net " << level;
    }
}

TEST_F(CatchBarTest, AMovingZoneSwingsAroundItsCentre) {
    Gimmicks(true, false, false);
    CatchBarZone* zone = Zone(true, 0.1f, 0.2f, 0.5f);
    // 30 ticks of 0.05 s add 1.5 to the starting phase of 0.5, so the zone should stand at 0.1 +
    // 0.5 × sin(2.0), about 0.555. The swing reaches 0.5 bar units to either side of the centre.
    for (int i = 0; i < 30; ++i) zone->Tick(0.05f);
    // One frame at initialisation (no time has passed) and 1.5 s of motion.
    EXPECT_NEAR(zone->CurrentPosition(), 0.1f + 0.5f * std::sin(0.5f + 1.5f), 1e-4);
    EXPECT_FLOAT_EQ(zone->CurrentSize(), zone->DefaultSize());
}

TEST_F(CatchBarTest, OnlyAZonesPartOnTheBarIsDrawnWhileItsHitTestKeepsItsWidth) {
    // Bar units run from -1 to +1 over the bar's 1000 pixels.
    struct Case {
        // One bar unit is 500 pixels. A zone at 0.9 with size 0.4 covers 0.7 to 1.1 and is cut at
        // 1, which leaves a width of 0.3 × 500 = 150 around 0.85 × 500 = 425.
        float position, size;
        float drawnCentre, drawnWidth;  // in pixels
    } cases[] = {
        {0.0f, 0.4f, 0, 200},       // inside: drawn whole
        {0.9f, 0.4f, 425, 150},     // past the right end: 0.7..1 drawn
        {-0.95f, 0.3f, -450, 100},  // past the left end: -1..-0.8 drawn
        {1.3f, 0.2f, 650, 0},       // wholly beyond: nothing drawn
    };
    for (const Case& c : cases) {
        CatchBarZone* zone = Zone(true, c.position, c.size);
        const auto& rect = static_cast<const engine::RectTransform&>(zone->transform());
        EXPECT_NEAR(rect.sizeDelta().x, c.drawnWidth, 0.01f) << c.position;
        // With nothing drawn the centre has no visible meaning, so the 650 of the last row is not
        // compared.
        if (c.drawnWidth > 0) {
            EXPECT_NEAR(rect.anchoredPosition().x, c.drawnCentre, 0.01f) << c.position;
        }
        // Clipping changes the drawn rect alone. The size and the hit test keep the zone's full
        // extent, even for the zone that lies wholly beyond the bar.
        EXPECT_FLOAT_EQ(zone->CurrentSize(), c.size) << c.position;
        EXPECT_TRUE(zone->IsHit(c.position)) << c.position;
    }
}

TEST_F(CatchBarTest, AShrinkingZoneSwingsBetweenFullAndTwoThirdsOrHalfWhereZonesFade) {
    Gimmicks(false, true, false);
    // A phase near pi is the small end of the swing, and the size already reflects it after
    // Initialize, before any tick.
    CatchBarZone* zone = Zone(true, 0, 0.3f, std::numbers::pi_v<float> - 0.001f);
    EXPECT_NEAR(zone->CurrentSize() / zone->DefaultSize(), 2.0f / 3.0f, 1e-3);
    // Ten ticks of pi / 10 carry the phase from about pi to about 2 pi, half a swing, which brings
    // the zone back to its full size.
    for (int i = 0; i < 10; ++i) zone->Tick(std::numbers::pi_v<float> / 10);
    EXPECT_NEAR(zone->CurrentSize() / zone->DefaultSize(), 1.0f, 1e-3);
    Gimmicks(false, true, true);
    CatchBarZone* fading = Zone(true, 0, 0.3f, std::numbers::pi_v<float> - 0.001f);
    EXPECT_NEAR(fading->CurrentSize() / fading->DefaultSize(), 0.5f, 1e-3);
}

TEST_F(CatchBarTest, AFadingZoneFadesOutThenJumpsRoundTheBar) {
    Gimmicks(false, false, true);
    CatchBarZone* zone = Zone(true, 0.6f, 0.2f, 1.0f);  // a phase below pi jumps right
    // Opacity falls by one per second, so half a second leaves 0.5 and the position has not
    // changed yet.
    zone->Tick(0.5f);
    EXPECT_NEAR(zone->Opacity(), 0.5f, 1e-5);
    EXPECT_FLOAT_EQ(zone->CurrentPosition(), 0.6f);
    // Drawn, it grows faint but stays in sight up to the jump.
    auto* image = zone->gameObject().AddComponent<engine::Image>();
    // The image is attached after Initialize by setting the field directly, so it is the next tick
    // that has to colour it.
    zone->_image = image;
    zone->Tick(0.49f);
    EXPECT_NEAR(zone->Opacity(), 0.01f, 1e-4);
    // The image's alpha maps opacity 0..1 onto kFadedAlpha..1, so at opacity 0.01 it sits just
    // above the floor and not near zero.
    EXPECT_NEAR(image->color.a, CatchBarZone::kFadedAlpha + (1 - CatchBarZone::kFadedAlpha) * 0.01f, 1e-4);
    // The total is now 0.5 + 0.49 + 0.011 = 1.001 s, just past the full second. The zone jumps by
    // 1 from 0.6 to 1.6, which wraps by the bar's length of 2 to -0.4, and opacity starts again at
    // 1.
    zone->Tick(0.011f);
    EXPECT_NEAR(zone->CurrentPosition(), -0.4f, 1e-5);
    EXPECT_EQ(zone->Opacity(), 1.0f);
    EXPECT_EQ(image->color.a, 1.0f);
    CatchBarZone* left = Zone(true, -0.6f, 0.2f, 4.0f);  // from pi on, left
    // The jump to the left goes from -0.6 to -1.6 and wraps to 0.4.
    left->Tick(1.01f);
    EXPECT_NEAR(left->CurrentPosition(), 0.4f, 1e-5);
    zone->StopMovement();
    // Two seconds would be enough for another fade and jump, so an unchanged opacity and place
    // show that a stopped zone does neither.
    zone->Tick(2);
    EXPECT_EQ(zone->Opacity(), 1.0f);
    EXPECT_NEAR(zone->CurrentPosition(), -0.4f, 1e-5);
}

TEST_F(CatchBarTest, CalmZonesStayPutWhereverTheDestinationMovesThem) {
    Gimmicks(true, true, true);
    // Set before the zone is built. The map asks for all three gimmicks at once, and the setting
    // has to override each of them.
    SettingsData::SetIsNoCaptureGimmicks(true);
    CatchBarZone* zone = Zone(true, 0.3f, 0.2f, 1.0f);
    // 200 ticks of 0.05 s make 10 s, long enough for a swing, a shrink and several jumps to show.
    for (int i = 0; i < 200; ++i) zone->Tick(0.05f);
    EXPECT_FLOAT_EQ(zone->CurrentPosition(), 0.3f);
    EXPECT_FLOAT_EQ(zone->CurrentSize(), 0.2f);
    EXPECT_EQ(zone->Opacity(), 1.0f);
    SettingsData::SetIsNoCaptureGimmicks(false);
}

TEST_F(CatchBarTest, PatternedZonesShowTheirKindsPatternOnlyWhenTheSettingIsOn) {
    // Builds the zone by hand because the images must be in place before Initialize. No tick
    // follows, so Initialize itself has to pick the colour and switch the patterns on or off.
    const auto zone = [](bool isCatch) {
        auto* go = engine::GameObject::Create<engine::RectTransform>("Zone");
        auto* z = go->AddComponent<CatchBarZone>();
        z->_image = go->AddComponent<engine::Image>();
        z->_patternCatch = engine::GameObject::Create<engine::RectTransform>("Catch", &go->transform())->AddComponent<engine::Image>();
        z->_patternApproach =
            engine::GameObject::Create<engine::RectTransform>("Approach", &go->transform())->AddComponent<engine::Image>();
        z->Initialize({isCatch, 0, 0.2f}, 1000, 0);
        return z;
    };
    for (const bool patterns : {false, true}) {
        SettingsData::SetIsCapturePatterns(patterns);
        CatchBarZone* catchZone = zone(true);
        CatchBarZone* approach = zone(false);
        EXPECT_EQ(catchZone->_patternCatch->gameObject().activeSelf(), patterns);
        EXPECT_FALSE(catchZone->_patternApproach->gameObject().activeSelf());
        EXPECT_EQ(approach->_patternApproach->gameObject().activeSelf(), patterns);
        EXPECT_FALSE(approach->_patternCatch->gameObject().activeSelf());
        EXPECT_EQ(catchZone->_image->color, UIParams::ColorCatch());
        EXPECT_EQ(approach->_image->color, UIParams::ColorApproach());
    }
    SettingsData::SetIsCapturePatterns(false);
}

TEST_F(CatchBarTest, TheCaptureSpeedSettingPicksTheCursorSpeed) {
    const auto& speeds = CaptureParams::CatchBarSpeeds();
    ASSERT_EQ(speeds.size(), 3u);
    for (int index = 0; index < 3; ++index) {
        SettingsData::SetCaptureSpeedIndex(index);
        EXPECT_EQ(CaptureParams::CatchBarSpeed(), speeds[static_cast<std::size_t>(index)]);
        CatchBar* bar = Bar({{true, 0, 0.2f}});
        // Starting from the middle and moving right for 0.1 s, the cursor's value is simply speed
        // × 0.1.
        bar->SetCursor(0, 1);
        bar->Tick(0.1f, CaptureParams::CatchBarSpeed());
        EXPECT_NEAR(bar->CursorValue(), speeds[static_cast<std::size_t>(index)] * 0.1f, 1e-6);
    }
    EXPECT_LT(speeds[0], speeds[1]);
    EXPECT_LT(speeds[1], speeds[2]);
    // A setting out of the table's range (an old or edited save) takes the nearest entry.
    SettingsData::SetCaptureSpeedIndex(7);
    EXPECT_EQ(CaptureParams::CatchBarSpeed(), speeds.back());
    SettingsData::SetCaptureSpeedIndex(-1);
    EXPECT_EQ(CaptureParams::CatchBarSpeed(), speeds.front());
    // Puts the setting back on the middle entry, since the calls above left it out of range.
    SettingsData::SetCaptureSpeedIndex(1);
}

TEST_F(CatchBarTest, TheCursorReflectsAtBothEnds) {
    CatchBar* bar = Bar({{true, 0, 0.2f}});
    bar->SetCursor(0.9f, 1);
    bar->Tick(0.1f, 2.0f);  // 0.9 + 0.2 = 1.1 -> 0.9, now moving left
    EXPECT_NEAR(bar->CursorValue(), 0.9f, 1e-5);
    EXPECT_EQ(bar->CursorDirection(), -1);
    bar->SetCursor(-0.95f, -1);
    // -0.95 - 0.1 = -1.05 passes the left end by 0.05, so the cursor comes back to -0.95 and now
    // moves right.
    bar->Tick(0.1f, 1.0f);
    EXPECT_NEAR(bar->CursorValue(), -0.95f, 1e-5);
    EXPECT_EQ(bar->CursorDirection(), 1);
}

TEST_F(CatchBarTest, APressCatchesInACatchZoneWalksInAnApproachZoneAndMissesElsewhere) {
    // The approach zone spans -0.3 to 0.3 and the catch zone 0.05 to 0.15 inside it. A press at
    // 0.1 is in both and must be a catch although the approach zone is listed first; -0.2 is in
    // the approach zone alone and 0.8 is in neither.
    const std::vector<CatchZoneData> zones = {{false, 0.0f, 0.6f}, {true, 0.1f, 0.1f}};
    struct Row {
        float cursor;
        ECatchStatus status;
    };
    for (const Row& row : {Row{0.1f, ECatchStatus::Catch}, Row{-0.2f, ECatchStatus::Walk}, Row{0.8f, ECatchStatus::Miss}}) {
        // A press stops the cursor and the zones whatever its result, so each row needs a new bar.
        CatchBar* bar = Bar(zones);
        bar->SetCursor(row.cursor, 1);
        EXPECT_EQ(bar->TryCatch(), row.status) << row.cursor;
        EXPECT_FALSE(bar->IsMovingCursor());
        for (const auto& zone : bar->Zones()) EXPECT_TRUE(zone->IsStopped());
    }
}

TEST_F(CatchBarTest, TheTopNetPaysCandiesForCatchesFromAfar) {
    struct Row {
        int net, standPoint, candies;
    };
    for (const Row& row : {Row{5, 0, 2}, Row{5, 1, 2}, Row{5, 2, 1}, Row{5, 3, 0}, Row{4, 0, 0}}) {
        Net(row.net);
        // Candies add up from row to row, so the difference from this reading is compared and not
        // the total.
        const int before = PlayerData::Candies();
        CatchBar* bar = Bar({{true, 0, 0.4f}}, row.standPoint);
        bar->SetCursor(0, 1);
        ASSERT_EQ(bar->TryCatch(), ECatchStatus::Catch);
        EXPECT_EQ(PlayerData::Candies() - before, row.candies) << "net " << row.net << " stand point " << row.standPoint;
        // A walk or a miss pays nothing.
        bar = Bar({{false, 0, 0.4f}}, row.standPoint);
        bar->SetCursor(0, 1);
        bar->TryCatch();
        EXPECT_EQ(PlayerData::Candies() - before, row.candies);
    }
}

}  // namespace
