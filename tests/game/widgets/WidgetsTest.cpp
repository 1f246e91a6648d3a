#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/ArtParams.h"
#include "game/art/GameArt.h"
#include "game/localization/LocalInit.h"
#include "game/localization/LocalLanguage.h"
#include "game/settings/SettingsData.h"
#include "game/widgets/SettingBars.h"
#include "game/widgets/SpriteParams.h"
#include "game/widgets/TooltipManager.h"
#include "game/widgets/UIParams.h"
#include "game/player/GameClock.h"

namespace {

using engine::Vec2;

class TooltipTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Init({});
        // The big-hand switch is static and widens the tooltip's gap, so a value left by another
        // test would shift the positions expected here.
        SettingsData::ResetState();
        auto* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        tip = engine::GameObject::Create<engine::RectTransform>("Tooltip", &canvas->transform());
        static_cast<engine::RectTransform&>(tip->transform()).SetSizeDelta({200, 50});
        auto* text = tip->AddComponent<engine::Text>();
        manager = engine::GameObject::Create("TooltipManager")->AddComponent<TooltipManager>();
        // The manager finds nothing by itself here: it needs the tooltip's object, rectangle and
        // text before the first frame runs.
        manager->_tooltip = tip;
        manager->_tooltipRect = static_cast<engine::RectTransform*>(&tip->transform());
        manager->_tooltipText = text;
        manager->_tooltip->SetActive(false);
    }
    void TearDown() override { engine::Engine::Shutdown(); }
    // The position is set after the input frame begins and before the engine frame runs, so the
    // manager already sees the new pointer in that same frame.
    void PointerAt(Vec2 p) {
        engine::Input::BeginFrame();
        engine::Input::SetMousePosition(p);
        engine::Engine::RunFrame(1.0 / 60);
    }
    engine::Rect Bounds() const { return static_cast<engine::RectTransform&>(tip->transform()).GetWorldRect(); }

    engine::GameObject* tip = nullptr;
    TooltipManager* manager = nullptr;
};

TEST_F(TooltipTest, PivotFlipsOnlyOutsideTheMiddleBandAndTheOffsetPointsAway) {
    PointerAt({100, 100});
    TooltipManager::ActivateTooltip("Hello");
    PointerAt({100, 100});
    // Pivot 0, 0 puts the tooltip's lower left corner at the pointer, and the offset of 5 moves
    // its left edge to 100 + 5 = 105.
    EXPECT_EQ(manager->currentPivot(), (Vec2{0, 0}));
    EXPECT_EQ(manager->currentOffset(), (Vec2{5, 0}));
    EXPECT_NEAR(Bounds().x, 105, 0.01);  // right of the pointer
    EXPECT_NEAR(Bounds().y, 100, 0.01);

    PointerAt({960, 540});  // the centre keeps the previous pivot
    EXPECT_EQ(manager->currentPivot(), (Vec2{0, 0}));
    // Unlike the pivot, the offset has no middle band: it changes sign as soon as the pointer
    // reaches half the width.
    EXPECT_EQ(manager->currentOffset(), (Vec2{-5, 0}));  // x = 0.5 is not below the half

    PointerAt({1800, 540});  // right fifth: hangs left of the pointer
    // Only x is outside the middle band, so only that half of the pivot flips. The right edge is
    // then at 1800 - 5 = 1795.
    EXPECT_EQ(manager->currentPivot(), (Vec2{1, 0}));
    EXPECT_NEAR(Bounds().x + Bounds().width, 1795, 0.01);

    PointerAt({1800, 1000});
    EXPECT_EQ(manager->currentPivot(), (Vec2{1, 1}));
    // The offset is horizontal only, so the top edge lies exactly at the pointer's height.
    EXPECT_NEAR(Bounds().y + Bounds().height, 1000, 0.01);
}

TEST_F(TooltipTest, BigHandWidensTheGapAndDeactivateHides) {
    SettingsData::SetIsBigHand(true);
    TooltipManager::ActivateTooltip("Hi");
    PointerAt({300, 300});
    // The same side of the screen as in the first test, but the gap is 15 instead of 5.
    EXPECT_EQ(manager->currentOffset(), (Vec2{15, 0}));
    EXPECT_EQ(manager->_tooltipText->text(), "Hi");
    TooltipManager::DeactivateTooltip();
    EXPECT_FALSE(manager->IsShown());
}

// There is nothing to expect here: the test passes when both calls return although no manager
// exists.
TEST(TooltipWithoutManager, DeactivateIsHarmless) {
    engine::Engine::Init({});
    TooltipManager::DeactivateTooltip();
    TooltipManager::ActivateTooltip("nobody listens");
    engine::Engine::Shutdown();
}

class ParamsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Init({});
        // The language is process-wide and some tests change it, so it is reset both before and
        // after each one.
        LocalLanguage::Reset();
        auto* go = engine::GameObject::Create("Params");
        ArtParams::Fill(*go->AddComponent<UIParams>());
        ArtParams::Fill(*go->AddComponent<SpriteParams>());
    }
    void TearDown() override {
        engine::Engine::Shutdown();
        LocalLanguage::Reset();
    }
};

TEST_F(ParamsTest, BadgeAndRankLookups) {
    EXPECT_EQ(UIParams::GetBadgeSprite(0), nullptr);
    EXPECT_EQ(UIParams::GetBadgeSprite(1), GameArt::Get().badges[0]);
    EXPECT_EQ(UIParams::GetBadgeSprite(GameArt::kBadgeCount + 1), nullptr);
    EXPECT_EQ(UIParams::GetBadgeRewardText(0), "");
    LocalLanguage::Set(SystemLanguage::English);
    EXPECT_EQ(UIParams::GetBadgeRewardText(2), LocalInit::Get("tips8"));
    EXPECT_EQ(UIParams::GetBadgeRewardText(5), "") << "no badge past the fourth";

    engine::LogCapture log;
    EXPECT_EQ(SpriteParams::GetRankIcon(0), nullptr);
    EXPECT_TRUE(log.Contains("段位图标索引越界：0"));
    EXPECT_EQ(SpriteParams::GetRankIcon(GameArt::kRankIconCount + 1), nullptr);
    EXPECT_TRUE(log.Contains("段位图标索引越界：" + std::to_string(GameArt::kRankIconCount + 1)));
    EXPECT_EQ(SpriteParams::GetRankIcon(1)->name, "Rank1");
    EXPECT_EQ(SpriteParams::GetRankIcon(GameArt::kRankIconCount)->name, "Rank25");
}

TEST_F(ParamsTest, ColourRarityAndBugTypeLookups) {
    EXPECT_EQ(UIParams::GetColorByCardCategory(ECardCategory::None), engine::Color::Clear());
    EXPECT_EQ(UIParams::GetColorByCardCategory(ECardCategory::Buff), engine::Color::FromHex("#5DBB63"));
    EXPECT_EQ(UIParams::GetRaritySprite(EBugRarity::Epic), UIParams::SpriteEpic());
    // Values outside the lists fall back differently: an unknown rarity gets the common sprite, an
    // unknown bug type gets no icon or an empty tooltip.
    EXPECT_EQ(UIParams::GetRaritySprite(static_cast<EBugRarity>(9)), UIParams::SpriteCommon());
    EXPECT_EQ(UIParams::GetBugTypeIcon(static_cast<EBugType>(0)), nullptr);
    EXPECT_EQ(UIParams::GetBugTypeIcon(EBugType::Mantis), GameArt::Get().bugTypeIcons[7]);
    EXPECT_EQ(UIParams::GetBugTypeTooltip(static_cast<EBugType>(9)), "");
    // The text follows the language set at the moment of the call, so the language can change
    // between two lookups without filling the holders again.
    LocalLanguage::Set(SystemLanguage::ChineseSimplified);
    EXPECT_EQ(UIParams::GetBugTypeTooltip(EBugType::Fly), "这只虫子是苍蝇");
    LocalLanguage::Set(SystemLanguage::English);
    EXPECT_EQ(UIParams::GetBugTypeTooltip(EBugType::Crab), "This little one is a crustacean");
}

// The daily reward's picture is the weekday of the game's clock, not of the machine's.
TEST_F(ParamsTest, TheDailyPictureFollowsTheGamesClock) {
    GameClock::SetOverride(4'102'444'800, 0);  // 2100-01-01, a Friday
    EXPECT_EQ(UIParams::GetDailySouvenirsSprite(), UIParams::GetDailySouvenirsSprite(5));
    GameClock::SetOverride(4'102'444'800 + 2 * 86'400, 0);  // the Sunday after
    EXPECT_EQ(UIParams::GetDailySouvenirsSprite(), UIParams::GetDailySouvenirsSprite(0));
    GameClock::ClearOverride();
}

// With no holder in any scene the static lookups still answer: colours with opaque black, sprites
// with null.
TEST(ParamsDefaults, ColoursAreOpaqueBlackWithoutAScene) {
    engine::Engine::Init({});
    EXPECT_EQ(UIParams::ColorRare(), engine::Color::Black());
    EXPECT_EQ(UIParams::GetBadgeSprite(1), nullptr);
    EXPECT_EQ(SpriteParams::GetSpriteByName("Face1"), nullptr);
    engine::Engine::Shutdown();
}

TEST_F(ParamsTest, SpriteNamesOutsideTheListsGiveNone) {
    EXPECT_EQ(SpriteParams::GetSpriteByName("Face21"), nullptr);
    EXPECT_EQ(SpriteParams::GetSpriteByName(""), nullptr);
    // Face1 does exist, but in another list; the card effect lookup does not search that one.
    EXPECT_EQ(SpriteParams::GetCardEffectSpriteByName("Face1"), nullptr);
    EXPECT_EQ(SpriteParams::GetStarFull(), GameArt::Get().starFull);
}

TEST(SettingBarsTest, IndexWithoutPictureLogsAndKeepsThePicture) {
    engine::Engine::Init({});
    auto* go = engine::GameObject::Create<engine::RectTransform>("Bars");
    auto* image = go->AddComponent<engine::Image>();
    auto* bars = go->AddComponent<SettingBars>();
    bars->_image = image;
    bars->_barSprites = GameArt::Get().settingBars;
    bars->SetBars(2);
    // Shows that a valid index changes the picture, so finding the same picture at the end means
    // the bad values were ignored.
    EXPECT_EQ(image->sprite, bars->_barSprites[2]);
    engine::LogCapture log;
    // The size is the first index past the end and -1 the first below the start. Each logs one
    // line, which makes two.
    bars->SetBars(static_cast<int>(bars->_barSprites.size()));
    bars->SetBars(-1);
    EXPECT_EQ(log.Count("No bar sprite for this setting value"), 2);
    EXPECT_EQ(image->sprite, bars->_barSprites[2]);
    engine::Engine::Shutdown();
}

}  // namespace
