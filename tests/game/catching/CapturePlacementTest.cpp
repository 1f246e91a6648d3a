// Where the capture puts the player's figure and the bug: both stand on one ground line (a bug of
// the air hovers above it) at every distance of the walk, the figure on dry ground at every
// destination, and the bug clear of the Farm's barn.
#include <gtest/gtest.h>

#include <cstdint>

#include "CaptureFixture.h"
#include "engine/ui/RectTransform.h"
#include "game/art/CaptureArt.h"
#include "game/bugs/BugsManager.h"
#include "game/catching/CatchDistanceDisplay.h"
#include "game/catching/CatchManager.h"
#include "game/uikit/UIKit.h"

namespace {

using capturetest::CaptureTest;

class CapturePlacementTest : public CaptureTest {
protected:
    void SetUp() override {
        CaptureTest::SetUp();
        PlayerData::AddCompleteGuideId(3);
        PlayerData::AddCompleteGuideId(4);
    }
    static engine::RectTransform& RectOf(const std::string& path) { return UIKit::Rect(*Find(path)); }
    // The landscape's pixel under a canvas point (the landscapes are painted at a third).
    static const std::uint8_t* Land(EDestinationName destination, engine::Vec2 canvas) {
        const auto sprite = CaptureArt::Get().Backdrop(destination);
        const engine::Bitmap& b = *sprite->bitmap;
        const int x = static_cast<int>(sprite->rect.x + (canvas.x + 960) / 3), y = static_cast<int>(sprite->rect.y + (540 - canvas.y) / 3);
        return &b.rgba[(static_cast<std::size_t>(y) * b.width + static_cast<std::size_t>(x)) * 4];
    }
    static bool Water(const std::uint8_t* p) { return p[2] > p[0] + 60 && p[2] > p[1]; }
    static bool BarnRed(const std::uint8_t* p) { return p[0] > 150 && p[1] < 110 && p[2] < 100; }
};

TEST_F(CapturePlacementTest, TheFigureAndTheBugStandOnOneGroundLineOnDryGroundClearOfTheBarn) {
    for (EDestinationName destination : {EDestinationName::Farm, EDestinationName::Lake, EDestinationName::Forest, EDestinationName::Swamp}) {
        UseDestination(destination);
        LoadCapture();
        const DestinationDataObject place(destination);
        bool sawGround = false, sawAir = false;
        for (const auto& species : place.BugDatas()) {
            if (!species) continue;
            const bool flies = species->TerrariumSpotType() == ETerrariumSpotType::Air;
            if ((flies && sawAir) || (!flies && sawGround)) continue;
            (flies ? sawAir : sawGround) = true;
            CaptureManager::ForceNextBug(species, 1, false);
            CaptureManager::GoToCatch();
            Frames(2);
            ASSERT_TRUE(CatchManager::Instance()->IsCatching()) << species->BugSpeciesID();
            const engine::RectTransform& root = RectOf("CatchView/DistanceRoot");
            const engine::RectTransform& bug = RectOf("CatchView/DistanceRoot/Bug");
            const engine::RectTransform& kid = RectOf("CatchView/Walk/Kid");
            const float kidFeet = kid.anchoredPosition().y - CatchDistanceDisplay::kKidFeet;
            EXPECT_FLOAT_EQ(kidFeet, CatchDistanceDisplay::kGroundY);
            // The bug's feet, however large it is drawn as the figure comes closer.
            for (float scale : {0.8f, 1.25f}) {
                const float feet = root.anchoredPosition().y + scale * (bug.anchoredPosition().y - CatchDistanceDisplay::kBugFeet);
                if (flies) EXPECT_GT(feet, kidFeet + 40) << species->BugSpeciesID() << " hovers";
                else EXPECT_FLOAT_EQ(feet, kidFeet) << species->BugSpeciesID() << " stands on the ground";
            }
            // The bug's picture at its largest covers no barn.
            if (destination == EDestinationName::Farm) {
                const float cx = root.anchoredPosition().x, cy = root.anchoredPosition().y + 1.25f * bug.anchoredPosition().y;
                int red = 0;
                for (float dx = -180; dx <= 180; dx += 6)
                    for (float dy = -180; dy <= 180; dy += 6) red += BarnRed(Land(destination, {cx + dx, cy + dy}));
                EXPECT_EQ(red, 0) << "the bug is drawn over the barn";
            }
            CatchManager::Instance()->OnCathcRefuseButtonClick();
            Frames(2);
        }
        // Every stand point of the walk is dry ground.
        for (float x : {-760.0f, -560.0f, -360.0f, -160.0f})
            for (float dx : {-30.0f, 0.0f, 30.0f})
                EXPECT_FALSE(Water(Land(destination, {x + dx, CatchDistanceDisplay::kGroundY}))) << static_cast<int>(destination) << " at " << x;
    }
}

}  // namespace
