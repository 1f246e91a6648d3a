// The map table drawn through the real window (Xvfb in the test command), in English and Chinese:
// the map, a destination's popup, the shop with the book's chance panel, the daily rewards, the
// piggy bank and the ticket panel. Each is checked by its pixels and written as a PNG for a look,
// into $BUGSUMMER_SHOTS/map (else /tmp/bugsummer-shots/map). No display: skipped.
#include <gtest/gtest.h>

#ifdef BUGSUMMER_HAS_DESKTOP

#include <string>
#include <string_view>

#include "engine/core/SceneManager.h"
#include "engine/platform/headless/ObjectFinder.h"
#include "engine/ui/EventSystem.h"
#include "game/ads/AdsBridge.h"
#include "game/economy/FreeTicket.h"
#include "game/player/PlayerData.h"
#include "game/tutorial/TutorialManager.h"
#include "game/flow/SceneNames.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/hud/TableHUDManager.h"
#include "game/map/DestinationDataObject.h"
#include "game/map/MapManager.h"
#include "game/shop/ShopItem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/widgets/TooltipManager.h"
#include "game/widgets/TooltipOnHover.h"
#include "tests/visual/Pixels.h"
#include "tests/visual/WindowFixture.h"

namespace {

using visual::Area;
using visual::Count;
using visual::Ink;
using visual::Pixel;

bool BarnRed(Pixel p) { return p.r > 170 && p.g < 100 && p.b < 90; }
bool Pink(Pixel p) { return p.r > 200 && p.g > 120 && p.g < 200 && p.b > 150 && p.b < 215; }
bool Green(Pixel p) { return p.g > p.r + 30 && p.g > p.b + 30; }
bool Dark(Pixel p) { return p.r + p.g + p.b < 330; }
// Anything clearly not the cream or parchment of the panels.
bool NotPaper(Pixel p) { return !(p.r > 225 && p.g > 215 && p.b > 195); }
Area Centred(int x, int y, int w, int h) { return {x - w / 2, y - h / 2, w, h}; }

class MapVisual : public visual::WindowTest, public ::testing::WithParamInterface<visual::Language> {
protected:
    MapVisual() : WindowTest({.folder = "map", .shotName = "{language}_{what}", .settleFrames = 30}) {}
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        PinClock(1780308000);
        StartGame(GetParam());
        ASSERT_TRUE(ReachMapPastTheGuides());
        ASSERT_TRUE(loop->Run(5));
    }
    void Click(std::string_view path) {
        std::string error;
        engine::GameObject* go = engine::ObjectFinder::FindUnique(path, error);
        ASSERT_NE(go, nullptr) << path << ": " << error;
        ASSERT_TRUE(engine::EventSystem::current()->SimulateClick(*go)) << path;
    }
};

TEST_P(MapVisual, EveryScreenOfTheTableIsDrawn) {
    // The map: the Farm's barn on its picture, the HUD's money in ink.
    engine::Bitmap map = Shot("map");
    ASSERT_EQ(map.width, 1920);
    EXPECT_GT(Count(map, Centred(630, 700, 400, 250), BarnRed), 800) << "the Farm's picture";
    EXPECT_GT(Count(map, Centred(200, 1022, 160, 50), Ink), 60) << "the money counter";

    // The Farm's popup beside it, with its title.
    Click("Farm/Picture");
    engine::Bitmap popup = Shot("destination");
    EXPECT_GT(Count(popup, Centred(1190, 810, 400, 60), Ink), 150) << "the popup's title";
    EXPECT_GT(Count(popup, Centred(1320, 320, 200, 70), [](Pixel p) { return p.g > p.r + 30; }), 1500) << "Go";

    // The shop with the book's chance table.
    TableHUDManager::MoveToShop();
    ASSERT_TRUE(loop->Run(40));
    Click("ItemBook/Card");
    engine::Bitmap shop = Shot("shop_book");
    EXPECT_GT(Count(shop, Centred(1190, 530, 200, 50), Ink), 80) << "the common chance";
    EXPECT_GT(Count(shop, Centred(960, 1010, 400, 80), Ink), 200) << "the shop's title";
    // The candies and the honey: with an advertisement host their video buttons, without one
    // the purchase alone in the middle and no button for the honey.
    // The shop leaves a popup open under the next one; each shot closes its own.
    const auto close = []<class Offer>(std::string_view offer, Offer*) {
        std::string error;
        engine::GameObject* card = engine::ObjectFinder::FindUnique(std::string(offer) + "/Card", error);
        ASSERT_NE(card, nullptr) << error;
        card->transform().parent()->gameObject().GetComponent<Offer>()->CloseInfo();
    };
    close("Shop/Content/ItemBook", static_cast<ShopItem*>(nullptr));
    Click("Candies/Card");
    engine::Bitmap candies = Shot("shop_candies");
    EXPECT_GT(Count(candies, Centred(AdsBridge::CanShowRewarded() ? 800 : 960, 332, 200, 50), Green), 5000) << "Buy";
    close("Shop/Content/Candies", static_cast<ShopCandies*>(nullptr));
    Click("Honey/Card");
    Shot("shop_honey");
    close("Shop/Content/Honey", static_cast<ShopHoney*>(nullptr));
    {  // The boots' tooltip: its bubble fits its text, above the icon and off it.
        std::string error;
        engine::GameObject* icon = engine::ObjectFinder::FindUnique("Equipped/Boots/Icon", error);
        ASSERT_NE(icon, nullptr) << error;
        auto* hover = icon->GetComponent<TooltipOnHover>();
        ASSERT_NE(hover, nullptr);
        engine::PointerEventData enter;
        hover->OnPointerEnter(enter);
        Shot("shop_tooltip");
        ASSERT_TRUE(TooltipManager::Instance() && TooltipManager::Instance()->IsShown());
        const engine::Rect box = TooltipManager::Instance()->_tooltipRect->GetWorldRect();
        const engine::Rect control = static_cast<engine::RectTransform&>(icon->transform()).GetWorldRect();
        EXPECT_GE(box.yMin(), control.yMax()) << "above the icon";
        EXPECT_TRUE(box.xMin() >= 0 && box.xMax() <= 1920 && box.yMax() <= 1080) << "inside the canvas";
        hover->OnPointerExit(enter);
    }
    Click("Shop/Content/ButtonBack");
    ASSERT_TRUE(loop->Run(40));

    // The daily rewards over a veil.
    Click("Hud/TopBar/ButtonDaily");
    engine::Bitmap daily = Shot("daily");
    EXPECT_GT(Count(daily, Centred(60, 60, 100, 100), Dark), 9000) << "the veil";
    EXPECT_GT(Count(daily, Centred(870, 630, 110, 110), NotPaper), 1500) << "the first reward's icon";
    Click("DailySouvenirsPanel/Panel/ButtonClose");

    // The piggy bank.
    Click("Hud/TopBar/ButtonPiggyBank");
    engine::Bitmap piggy = Shot("piggy_bank");
    EXPECT_GT(Count(piggy, Centred(660, 600, 240, 240), Pink), 3000) << "the piggy";
    EXPECT_GT(Count(piggy, Centred(660, 430, 380, 60), Ink), 100) << "the coins saved";
    Click("SummerPiggyBankPanel/Panel/ButtonClose");

    // The Farm's ticket panel.
    MapManager::OpenTicketGetPanel(DestinationDataObject::Get(EDestinationName::Farm));
    engine::Bitmap tickets = Shot("tickets");
    // Without an advertisement host the panel has two columns, not three.
    const int held = AdsBridge::CanShowRewarded() ? 620 : 790;
    EXPECT_GT(Count(tickets, Centred(held, 610, 140, 140), NotPaper), 3000) << "the ticket icon";
    EXPECT_GT(Count(tickets, Centred(held, 410, 200, 70), Ink), 80) << "the tickets held";

    // Broke: the exchange column gives the ticket and its price reads "Free".
    PlayerData::ChangeTicket(-PlayerData::FarmTicket(), ETicket::FarmTicket);
    PlayerData::ChangeMoney(-PlayerData::Money(), true);
    PlayerData::ResetSummerPiggyBankTime();
    const auto farm = DestinationDataObject::Get(EDestinationName::Farm);
    ASSERT_TRUE(FreeTicket::IsOffered(*farm));
    MapManager::OpenTicketGetPanel(farm);
    engine::Bitmap free = Shot("tickets_free");
    EXPECT_GT(Count(free, Centred(held + 340, 480, 200, 60), Ink), 40) << "the free price";
}

INSTANTIATE_TEST_SUITE_P(Languages, MapVisual, ::testing::Values(visual::kEnglish, visual::kChinese),
                         visual::LanguageTestName);

}  // namespace

#endif  // BUGSUMMER_HAS_DESKTOP
