// The map table through the real map scene: the HUD's counters and screen swaps, the map's
// destinations and Go, the ticket panel with its advertisement cool-down, all from a new save.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/SmallScreen.h"
#include "game/uikit/UIKit.h"
#include "game/widgets/OtherParams.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopPopupOffer.h"
#include "game/widgets/ClickBlocker.h"
#include "engine/core/SceneManager.h"
#include "MapSceneFixture.h"
#include "game/economy/FreeTicket.h"
#include "game/economy/SummerPiggyBankDataObject.h"
#include "game/economy/TicketGetPanel.h"
#include "game/flow/GlobalData.h"
#include "game/hud/LeftMenuArrow.h"
#include "game/hud/TableHUDManager.h"
#include "game/hud/TableScreen.h"
#include "game/localization/LocalInit.h"
#include "game/localization/LocalLanguage.h"
#include "game/map/DestinationDataObject.h"
#include "game/map/MapDestination.h"
#include "game/map/MapManager.h"
#include "game/persistence/MainSaveData.h"
#include "game/persistence/SaveManager.h"
#include "game/player/GameClock.h"
#include "game/player/PlayerData.h"
#include "game/shop/ShopUIManager.h"
#include "game/terrarium/TerrariumUIManager.h"
#include "game/tutorial/GuidUIManager.h"
#include "game/widgets/RollingCounter.h"
#include "game/widgets/TextFit.h"
#include "engine/ui/Text.h"

using maptest::MapSceneTest;

namespace {

using maptest::MapSceneTest;

constexpr const char* kFarmGo = "Farm/Info/Popup/ButtonGo";
constexpr const char* kTicketPanel = "Canvas/Table/Map/TicketGetPanel";

bool HudShown() {
    const TableHUDManager* hud = TableHUDManager::Instance();
    return hud && hud->_canvasGroup->alpha > 0.5f && hud->_canvasGroup->blocksRaycasts && hud->_canvasGroup->interactable;
}

TEST_F(MapSceneTest, NewSaveShowsItsCoinsCandiesDayAndFarmTickets) {
    EXPECT_EQ(TextOf("Hud/TopBar/Money/Amount"), "150");
    EXPECT_EQ(TextOf("Hud/TopBar/Candies/Amount"), "10");
    EXPECT_EQ(TextOf("Hud/TopBar/Day/Amount"), "1");
    // Level 1 of the piggy bank: a coin a minute up to 120, just emptied.
    EXPECT_EQ(TextOf("Hud/TopBar/PiggyBankTime"), "02:00:00");
    EXPECT_FALSE(Shown("Hud/TopBar/PiggyBankFull"));
    ASSERT_TRUE(Click("Farm/Picture"));
    Frames(2);
    EXPECT_TRUE(Shown(kFarmGo));
    EXPECT_EQ(TextOf("Farm/Info/Popup/Tickets/Count"), "5/1");
    EXPECT_FALSE(Shown(kTicketPanel));
    // Boots 1: the Farm is open, the Lake (boots 2) shows its padlock.
    EXPECT_TRUE(Shown("Farm/NamePlate/Accessible"));
    EXPECT_TRUE(Shown("Lake/Picture/Locked"));
}

// A destination's popup sits above every screen of the table: leaving the map takes it along.
TEST_F(MapSceneTest, AnOpenDestinationPopupGoesWhenTheTableLeavesTheMap) {
    ASSERT_TRUE(Click("Farm/Picture"));
    Frames(2);
    ASSERT_TRUE(Shown(kFarmGo));
    TableHUDManager::MoveToShop();
    Seconds(1.0);
    EXPECT_FALSE(Shown(kFarmGo));
    TableHUDManager::MoveToMap();
    Seconds(1.0);
    EXPECT_FALSE(Shown(kFarmGo)) << "back on the map, the popup does not come back by itself";
}

// Each destination's popup, in both languages: inside the 1920x1080 canvas, off the picture it
// belongs to, and each of its texts whole inside its label and the popup.
TEST_F(MapSceneTest, EveryDestinationPopupLiesInsideTheCanvasOffItsPictureWithItsTextsInside) {
    const auto inside = [](const engine::Rect& r, const engine::Rect& in) {
        return r.xMin() >= in.xMin() - 0.5f && r.yMin() >= in.yMin() - 0.5f && r.xMax() <= in.xMax() + 0.5f &&
               r.yMax() <= in.yMax() + 0.5f;
    };
    const engine::Rect canvas{0, 0, 1920, 1080};
    int texts = 0;
    for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::ChineseSimplified}) {
        LocalInit::ChangeLanguage(language);
        Frames(2);
        for (const char* name : {"Farm", "Lake", "Forest", "Swamp"}) {
            SCOPED_TRACE(std::string(name) + (language == SystemLanguage::English ? " en" : " zh"));
            ASSERT_TRUE(Click(std::string(name) + "/Picture"));
            Seconds(0.6);  // the popup's opening motion
            engine::GameObject* popup = Find(std::string(name) + "/Info/Popup");
            ASSERT_NE(popup, nullptr);
            ASSERT_TRUE(popup->activeInHierarchy());
            const engine::Rect box = UIKit::Rect(*popup).GetWorldRect();
            const engine::Rect picture = UIKit::Rect(*Find(std::string(name) + "/Picture")).GetWorldRect();
            EXPECT_TRUE(inside(box, canvas)) << "the popup inside the canvas";
            EXPECT_TRUE(box.xMax() <= picture.xMin() || picture.xMax() <= box.xMin() || box.yMax() <= picture.yMin() ||
                        picture.yMax() <= box.yMin())
                << "the popup covers its destination";
            for (engine::Text* text : popup->GetComponentsInChildren<engine::Text>(false)) {
                if (text->text().empty()) continue;
                SCOPED_TRACE(text->gameObject().GetName() + ": " + text->text());
                const engine::Rect label = UIKit::Rect(text->gameObject()).GetWorldRect();
                EXPECT_TRUE(inside(label, box)) << "the label inside the popup";
                const engine::Vec2 size = TextFit::WrappedSize(*text, text->text(), label.width);
                EXPECT_LE(size.y, label.height + 0.5f) << "the whole text in its label";
                ++texts;
            }
            Find(name)->GetComponent<MapDestination>()->CloseInfo();
            Seconds(0.6);
        }
    }
    EXPECT_GT(texts, 20);
    LocalInit::ChangeLanguage(SystemLanguage::English);
}

// Every label of the map's destination popups and of the collection holds its text, in both
// languages, as laid out (1920x1080, 1280x720) and on a phone held sideways (844x390 CSS px,
// where no text is drawn under 34 units and targets reach 116).
TEST_F(MapSceneTest, EveryLabelOfThePopupsAndTheCollectionHoldsItsTextOnTheDesktopAndOnAPhone) {
    struct Scale {
        const char* name;
        float font, target;
    };
    int screens = 0;
    for (const Scale scale : {Scale{"desktop", 0, 0}, Scale{"phone", 34, 116}}) {
        engine::SmallScreen::Set(scale.font, scale.target);
        for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::ChineseSimplified}) {
            LocalInit::ChangeLanguage(language);
            const std::string where = std::string(scale.name) + (language == SystemLanguage::English ? " en" : " zh");
            TableHUDManager::MoveToMap();
            Seconds(1.0);
            for (const char* name : {"Farm", "Lake", "Forest", "Swamp"}) {
                SCOPED_TRACE(where + " " + name);
                ASSERT_TRUE(Click(std::string(name) + "/Picture"));
                Seconds(0.6);
                for (const std::string& fault : TextFit::OverflowingLabels(*Find(std::string(name) + "/Info/Popup"))) ADD_FAILURE() << fault;
                Find(name)->GetComponent<MapDestination>()->CloseInfo();
                Seconds(0.6);
                ++screens;
            }
            SCOPED_TRACE(where + " collection");
            TableHUDManager::MoveToCollection();
            Seconds(1.0);
            engine::GameObject* collection = Find("Collection/Window");
            ASSERT_NE(collection, nullptr);
            ASSERT_TRUE(collection->activeInHierarchy());
            for (const std::string& fault : TextFit::OverflowingLabels(*collection)) ADD_FAILURE() << fault;
            ++screens;
        }
    }
    engine::SmallScreen::Set(0, 0);
    LocalInit::ChangeLanguage(SystemLanguage::English);
    TableHUDManager::MoveToMap();
    EXPECT_EQ(screens, 20);
}

// The shop's offers with their info popups open, and every dialog the table's screens build
// (each shown as built, its texts in the language of the moment): each label holds its text, in
// both languages, as laid out and on a phone held sideways.
TEST_F(MapSceneTest, EveryLabelOfTheShopsPopupsAndOfTheDialogsHoldsItsTextOnTheDesktopAndOnAPhone) {
    struct Scale {
        const char* name;
        float font, target;
    };
    int popups = 0, dialogs = 0;
    for (const Scale scale : {Scale{"desktop", 0, 0}, Scale{"phone", 34, 116}}) {
        engine::SmallScreen::Set(scale.font, scale.target);
        for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::ChineseSimplified}) {
            LocalInit::ChangeLanguage(language);
            const std::string where = std::string(scale.name) + (language == SystemLanguage::English ? " en" : " zh");
            TableHUDManager::MoveToShop();
            Seconds(1.0);
            for (ShopPopupOffer* offer : engine::FindObjectsOfType<ShopPopupOffer>()) {
                SCOPED_TRACE(where + " " + offer->gameObject().Path());
                offer->OpenInfo();
                Seconds(0.6);
                for (const std::string& fault : TextFit::OverflowingLabels(offer->gameObject())) ADD_FAILURE() << fault;
                offer->CloseInfo();
                Seconds(0.6);
                ++popups;
            }
            for (const ETablePanel panel : {ETablePanel::Map, ETablePanel::Shop, ETablePanel::Collection, ETablePanel::Terrarium,
                                            ETablePanel::FightSetup}) {
                TableHUDManager::MoveTo(panel);
                Seconds(1.0);
                for (ClickBlocker* veil : Find("Canvas")->GetComponentsInChildren<ClickBlocker>(true)) {
                    engine::Transform* root = veil->transform().parent();
                    if (root == nullptr || root->gameObject().activeSelf() || root->parent() == nullptr ||
                        !root->parent()->gameObject().activeInHierarchy())
                        continue;
                    SCOPED_TRACE(where + " " + root->gameObject().Path());
                    root->gameObject().SetActive(true);
                    Frames(1);
                    for (const std::string& fault : TextFit::OverflowingLabels(root->gameObject())) ADD_FAILURE() << fault;
                    root->gameObject().SetActive(false);
                    Frames(1);
                    ++dialogs;
                }
            }
        }
    }
    engine::SmallScreen::Set(0, 0);
    LocalInit::ChangeLanguage(SystemLanguage::English);
    TableHUDManager::MoveToMap();
    EXPECT_GE(popups, 4 * 4);
    EXPECT_GE(dialogs, 4 * 4);
}

TEST_F(MapSceneTest, CountersFollowMoneyAndCandiesButNotHoney) {
    PlayerData::ChangeMoney(45, true);
    PlayerData::ChangeCandies(-20);
    PlayerData::ChangeHoney(7);
    Frames(static_cast<int>(RollingCounter::kRollTime / maptest::kStep) + 3);  // a rise counts up
    EXPECT_EQ(TextOf("Hud/TopBar/Money/Amount"), "195");
    EXPECT_EQ(TextOf("Hud/TopBar/Candies/Amount"), "0");
    EXPECT_EQ(PlayerData::Candies(), 0);
}

TEST_F(MapSceneTest, GoSpendsOneTicketOnceAndAsksForTheCapture) {
    ASSERT_TRUE(Click("Farm/Picture"));
    Frames(2);
    // Two presses before the scene changes: one ticket, one trip.
    ASSERT_TRUE(Click(kFarmGo));
    Click(kFarmGo);
    EXPECT_EQ(PlayerData::FarmTicket(), 4);
    ASSERT_TRUE(GlobalData::DestinationDataObject());
    EXPECT_EQ(GlobalData::DestinationDataObject()->DestinationName(), EDestinationName::Farm);
    ASSERT_TRUE(RunUntilScene(SceneNames::SCENE_CAPTURE));
    EXPECT_EQ(PlayerData::FarmTicket(), 4);
    // The trip was saved on the way.
    EXPECT_EQ(SaveManager::CurrentSaveData().PlayerSaveData.FarmTicket, 4);
}

TEST_F(MapSceneTest, TheNewSavesGuideLeadsThroughTheFarmAndItsGoByTheirHoles) {
    constexpr const char* hole = "GuideCanvas/Overlay/MaskClick";
    ASSERT_TRUE(GuidUIManager::IsShowGuide());
    EXPECT_EQ(GuidUIManager::CurrentGuideId(), MapManager::GUIDE_FARM);
    ASSERT_TRUE(Click(hole));
    EXPECT_TRUE(PlayerData::CheckCompleteGuideId(MapManager::GUIDE_FARM));
    // The Farm's information opens, and the next step points at its Go.
    Seconds(0.5);
    EXPECT_TRUE(Shown(kFarmGo));
    ASSERT_TRUE(GuidUIManager::IsShowGuide());
    EXPECT_EQ(GuidUIManager::CurrentGuideId(), MapDestination::GUIDE_GO);
    ASSERT_TRUE(Click(hole));
    EXPECT_EQ(PlayerData::FarmTicket(), 4);
    EXPECT_TRUE(RunUntilScene(SceneNames::SCENE_CAPTURE));
}

TEST_F(MapSceneTest, TheMapsGuideGivesWayToAnotherScreenAndComesBackWithTheMap) {
    ASSERT_TRUE(GuidUIManager::IsShowGuide());
    TableHUDManager::SetFightMode(EFightMode::None);
    TableHUDManager::MoveToFightSetup();
    Seconds(0.5);
    EXPECT_FALSE(GuidUIManager::IsShowGuide()) << "the fight-mode chooser shows without the map's guide";
    TableHUDManager::MoveToMap();
    Seconds(0.5);
    ASSERT_TRUE(GuidUIManager::IsShowGuide());
    EXPECT_EQ(GuidUIManager::CurrentGuideId(), MapManager::GUIDE_FARM);
}

TEST_F(MapSceneTest, BootsTooLowShowTheTipAndNoTicketsOpenTheTicketPanel) {
    engine::LogCapture log;
    PlayerData::ChangeTicket(3, ETicket::LakeTicket);
    ASSERT_TRUE(Click("Lake/Picture"));
    Frames(2);
    // Go is not green where the boots do not reach, and a press says why.
    EXPECT_EQ(Find("Lake/Info/Popup/ButtonGo")->GetComponent<engine::Image>()->color, UIStyle::Disabled);
    EXPECT_EQ(Find("Farm/Info/Popup/ButtonGo")->GetComponent<engine::Image>()->color, UIKit::ButtonColour(UIKit::ButtonKind::Primary));
    ASSERT_TRUE(Click("Lake/Info/Popup/ButtonGo"));
    EXPECT_TRUE(TipShown(log, "tips5"));
    EXPECT_EQ(PlayerData::LakeTicket(), 3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), SceneNames::SCENE_MAP);
    // With boots but no Forest ticket, the click itself opens the ticket panel; Go does again.
    PlayerData::LevelUpEquipment(EPlayerEquipment::Boots);
    PlayerData::LevelUpEquipment(EPlayerEquipment::Boots);
    ASSERT_TRUE(Click("Forest/Picture"));
    Frames(2);
    EXPECT_TRUE(Shown(kTicketPanel));
    EXPECT_TRUE(MapManager::IsTicketGetOpened());
    ASSERT_TRUE(Click("TicketGetPanel/Panel/ButtonClose"));
    EXPECT_FALSE(Shown(kTicketPanel));
    ASSERT_TRUE(Click("Forest/Info/Popup/ButtonGo"));
    EXPECT_TRUE(Shown(kTicketPanel));
    EXPECT_EQ(PlayerData::ForestTicket(), 0);
    Frames(5);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), SceneNames::SCENE_MAP);
}

// Honey is bought with coins at its price, with or without an advertisement host; short of
// coins nothing is spent.
TEST_F(MapSceneTest, HoneyIsBoughtWithCoins) {
    ASSERT_GT(OtherParams::CostHoney(), 0);
    TableHUDManager::MoveToShop();
    Frames(40);
    ASSERT_TRUE(Click("Honey/Card"));
    Frames(2);
    ASSERT_TRUE(Find("Honey/Info/Popup/ButtonBuy")->activeInHierarchy());
    PlayerData::ChangeMoney(OtherParams::CostHoney() - PlayerData::Money(), false);
    const int honey = PlayerData::Honey();
    EXPECT_TRUE(ShopHoney::Buy());
    EXPECT_EQ(PlayerData::Honey(), honey + OtherParams::HoneyNum());
    EXPECT_EQ(PlayerData::Money(), 0);
    EXPECT_FALSE(ShopHoney::Buy());
    EXPECT_EQ(PlayerData::Honey(), honey + OtherParams::HoneyNum());
}

// A purchase changes coins and candies and asks twice to be saved; the frame it happens in ends
// with one snapshot holding both, and nothing is saved again while nothing changes.
TEST_F(MapSceneTest, AShopPurchaseIsOneSnapshotAtTheEndOfItsFrame) {
    TableHUDManager::MoveToShop();
    Frames(40);
    ASSERT_TRUE(Click("Candies/Card"));
    Frames(2);
    PlayerData::ChangeMoney(OtherParams::CostCandies() + 5 - PlayerData::Money(), false);
    Frames(1);
    int durableWrites = 0;
    SaveManager::SetDurableSaveWritten([&] { ++durableWrites; });
    SaveManager::Flush();
    durableWrites = 0;
    const int candies = PlayerData::Candies();
    const int before = SaveManager::SnapshotsTaken();
    ASSERT_TRUE(Click("Candies/Info/Popup/ButtonBuy"));
    EXPECT_EQ(PlayerData::Money(), 5);
    EXPECT_EQ(SaveManager::SnapshotsTaken(), before) << "the click only marks the state";
    EXPECT_TRUE(SaveRequest::IsDirty());
    Frames(1);
    EXPECT_EQ(SaveManager::SnapshotsTaken(), before + 1);
    EXPECT_FALSE(SaveRequest::IsDirty());
    EXPECT_EQ(SaveManager::CurrentSaveData().PlayerSaveData.Money, 5);
    EXPECT_EQ(SaveManager::CurrentSaveData().PlayerSaveData.Candies, candies + OtherParams::CandiesNum());
    Frames(3);
    EXPECT_EQ(SaveManager::SnapshotsTaken(), before + 1);
    SaveManager::Flush();
    EXPECT_EQ(durableWrites, 1) << "the purchase's save is announced once it is written";
    SaveManager::SetDurableSaveWritten(nullptr);
}

TEST_F(MapSceneTest, DiscoveredCountsFollowTheDayAndHideEmptyRarities) {
    ASSERT_TRUE(Click("Farm/Picture"));
    Frames(2);
    const auto farm = DestinationDataObject::Get(EDestinationName::Farm);
    int commons = 0, epics = 0;
    for (const auto& s : farm->UnlockedBugsData()) {
        commons += s->Rarity() == EBugRarity::Common;
        epics += s->Rarity() == EBugRarity::Epic;
    }
    EXPECT_EQ(TextOf("Farm/Info/Popup/Rarity1/Count"), "0/" + std::to_string(commons));
    EXPECT_EQ(Shown("Farm/Info/Popup/Rarity4"), epics > 0);
    // Later days unlock more species, never fewer.
    const std::size_t dayOne = farm->UnlockedBugsData().size();
    for (int i = 0; i < 30; ++i) PlayerData::NewDay();
    EXPECT_GE(farm->UnlockedBugsData().size(), dayOne);
    EXPECT_EQ(farm->UnlockedBugsData().size(), farm->BugDatas().size());
}

TEST_F(MapSceneTest, TicketExchangeSpendsExactlyThePriceAndRefusesWithATip) {
    engine::LogCapture log;
    MapManager::OpenTicketGetPanel(DestinationDataObject::Get(EDestinationName::Farm));
    const int price = DestinationDataObject::Get(EDestinationName::Farm)->TicketCost();
    PlayerData::ChangeMoney(price - PlayerData::Money(), true);
    ASSERT_TRUE(Click("TicketGetPanel/Panel/Exchange/ButtonExchange"));
    EXPECT_EQ(PlayerData::Money(), 0);
    EXPECT_EQ(PlayerData::FarmTicket(), 6);
    EXPECT_EQ(TextOf("TicketGetPanel/Panel/Held/Count"), "6");
    EXPECT_EQ(TextOf("TicketGetPanel/Panel/Destination"), UIKit::Format("ui_tickets_for", {LocalInit::Get("farm")})) << "the panel names whose tickets";
    // No money at all: nothing, not even a tip; a little money: the tip, nothing spent.
    Click("TicketGetPanel/Panel/Exchange/ButtonExchange");
    EXPECT_FALSE(TipShown(log, "tips3"));
    PlayerData::ChangeMoney(price - 1, true);
    Click("TicketGetPanel/Panel/Exchange/ButtonExchange");
    EXPECT_TRUE(TipShown(log, "tips3"));
    EXPECT_EQ(PlayerData::Money(), price - 1);
    EXPECT_EQ(PlayerData::FarmTicket(), 6);
}

// Beaten and broke: no visit the boots reach can be paid for with the tickets, the money and what the
// piggy bank holds, so the Farm's panel gives its ticket for nothing, once, with a tip saying why
// (counted against its video allowance while that lasts, and free still when it is used up); a
// ticket in hand, or the coins of one in the purse or the bank, and the panel sells at its price.
TEST_F(MapSceneTest, ABrokePlayerGetsOneFreeFarmTicketAndOnlyWhileBroke) {
    engine::LogCapture log;
    constexpr std::int64_t kNow = 1'751'371'200;  // 2025-07-01 12:00 UTC
    const GameClock::ScopedOverride clock(kNow);
    const auto farm = DestinationDataObject::Get(EDestinationName::Farm);
    const auto lake = DestinationDataObject::Get(EDestinationName::Lake);
    const int price = farm->TicketCost();
    const int rate = SummerPiggyBankDataObject::Shared().CurrentEntry(PlayerData::SummerPiggyBankLevel())._coin_Rate;
    ASSERT_GT(rate, 0);
    PlayerData::ChangeTicket(-PlayerData::FarmTicket(), ETicket::FarmTicket);
    PlayerData::ChangeMoney(price - 1 - PlayerData::Money(), true);
    // The bank holds the coin that is missing: empty it first.
    PlayerData::ResetSummerPiggyBankTime();
    GameClock::SetOverride(kNow + 60 * ((1 + rate - 1) / rate));
    EXPECT_FALSE(FreeTicket::PlayerIsBroke());
    GameClock::SetOverride(kNow);
    ASSERT_TRUE(FreeTicket::PlayerIsBroke());
    EXPECT_EQ(FreeTicket::Destination(), farm);
    EXPECT_FALSE(FreeTicket::IsOffered(*lake));
    MapManager::OpenTicketGetPanel(farm);
    EXPECT_EQ(TextOf("TicketGetPanel/Panel/Exchange/Price/Amount"), ConfigManager::single()->GetLanguageDesc("ticket_free"));
    EXPECT_EQ(TextOf("TicketGetPanel/Panel/Exchange/ButtonExchange/Text"), LocalInit::Get("ticket_free_take"));
    ASSERT_TRUE(Click("TicketGetPanel/Panel/Exchange/ButtonExchange"));
    EXPECT_TRUE(TipShown(log, "ticket_free_tip"));
    EXPECT_EQ(PlayerData::FarmTicket(), 1);
    EXPECT_EQ(PlayerData::Money(), price - 1);
    EXPECT_EQ(PlayerData::AdTicketCounts()[0], 1);
    // The ticket in hand pays for a visit: the next press only shows the usual tip.
    EXPECT_EQ(TextOf("TicketGetPanel/Panel/Exchange/Price/Amount"), std::to_string(price));
    EXPECT_EQ(TextOf("TicketGetPanel/Panel/Exchange/ButtonExchange/Text"), LocalInit::Get("ui_exchange"));
    Click("TicketGetPanel/Panel/Exchange/ButtonExchange");
    EXPECT_TRUE(TipShown(log, "tips3"));
    EXPECT_EQ(PlayerData::FarmTicket(), 1);
    // Spent, and then the price of a ticket in coins: no gift either.
    PlayerData::ChangeTicket(-1, ETicket::FarmTicket);
    EXPECT_TRUE(FreeTicket::PlayerIsBroke());
    PlayerData::ChangeMoney(1, true);
    EXPECT_FALSE(FreeTicket::PlayerIsBroke());
    EXPECT_FALSE(FreeTicket::Take(*farm));
    EXPECT_EQ(PlayerData::FarmTicket(), 0);
    // The allowance used up, the cheapest visit stays free for a broke player.
    PlayerData::ChangeMoney(-1, true);
    while (PlayerData::CanGetAdTicket(EDestinationName::Farm, farm->AdTicketMax(), farm->AdTicketInterval()))
        PlayerData::RecordAdTicketGet(EDestinationName::Farm);
    EXPECT_TRUE(FreeTicket::Take(*farm));
    EXPECT_EQ(PlayerData::FarmTicket(), 1);
}

TEST_F(MapSceneTest, AdvertisementTicketsStopAtTheLimitAndComeBackOnlyAfterTheCoolDown) {
    const auto farm = DestinationDataObject::Get(EDestinationName::Farm);
    const int max = farm->AdTicketMax();
    ASSERT_GT(max, 0);
    MapManager::OpenTicketGetPanel(farm);
    const char* adButton = "TicketGetPanel/Panel/Ad/ButtonAd";
    for (int i = 0; i < max; ++i) {
        ASSERT_TRUE(Pressable(adButton)) << i;
        ASSERT_TRUE(Click(adButton));
        WatchAd();
    }
    EXPECT_EQ(PlayerData::FarmTicket(), 5 + max);
    EXPECT_FALSE(Pressable(adButton));
    const std::string first = TextOf("TicketGetPanel/Panel/Ad/Info");
    EXPECT_EQ(first.size(), 8u) << first;  // hh:mm:ss
    Click(adButton);
    WatchAd();
    EXPECT_EQ(PlayerData::FarmTicket(), 5 + max);
    // A clock put back does not end the wait; one far ahead does, with the full count again.
    GameClock::Advance(-3 * 24 * 3600);
    auto* panel = Find(kTicketPanel)->GetComponent<TicketGetPanel>();
    panel->UpdateAdGetButton();
    EXPECT_FALSE(Pressable(adButton));
    GameClock::Advance(3 * 24 * 3600 + static_cast<std::int64_t>(farm->AdTicketInterval() * 3600) + 1);
    Seconds(1.5);
    EXPECT_TRUE(Pressable(adButton));
    EXPECT_EQ(TextOf("TicketGetPanel/Panel/Ad/Info"), PlayerData::GetAdTicketCountText(EDestinationName::Farm, max));
    EXPECT_FALSE(panel->IsCountingDown());
}

}  // namespace

// A table with fight screens of its own: the HUD opens whatever is registered.
class MapWithFightScreensTest : public MapSceneTest {
protected:
    void AfterRegister() override {
        for (ETablePanel p : {ETablePanel::FightModeChooser, ETablePanel::FightSeasonSetup}) {
            TableScreens::Register(p, [p](engine::Transform& table) {
                engine::GameObject* go = engine::GameObject::Create(p == ETablePanel::FightModeChooser ? "Chooser" : "Season", &table);
                go->AddComponent<Counting>()->Set(p);
            });
        }
    }
    struct Counting : TableScreen {
        int opened = 0;
        void Set(ETablePanel p) { panel = p; }
        void OpenScreen() override {
            ++opened;
            TableScreen::OpenScreen();
        }
        const char* TypeName() const override { return "Counting"; }
    };
    static int Opened(ETablePanel p) { return static_cast<Counting*>(TableScreen::Find(p))->opened; }
};

namespace {

TEST_F(MapWithFightScreensTest, SwapsRunAtTheDarkMomentAndFollowTheLastFightMode) {
    ASSERT_NE(TableScreen::Find(ETablePanel::FightModeChooser), nullptr);
    TableHUDManager* hud = TableHUDManager::Instance();
    ASSERT_TRUE(Click("Hud/ButtonFight"));
    // The swap waits for the cover.
    EXPECT_TRUE(hud->IsTransitioning());
    EXPECT_EQ(Opened(ETablePanel::FightModeChooser), 0);
    Seconds(0.5);
    EXPECT_EQ(Opened(ETablePanel::FightModeChooser), 1);
    EXPECT_FALSE(HudShown()) << "the HUD layer hides off the map";
    EXPECT_EQ(hud->_arrow->currentButton, "ButtonFight");
    // The fight setup moves always run; the chooser picks the season.
    TableHUDManager::SetFightMode(EFightMode::Season);
    TableHUDManager::MoveToFightSetup();
    Seconds(0.5);
    TableHUDManager::MoveToFightSetup();
    Seconds(0.5);
    EXPECT_EQ(Opened(ETablePanel::FightSeasonSetup), 2);
    EXPECT_FALSE(TableScreen::Find(ETablePanel::FightModeChooser)->IsOpen());
    // Back to the map by the screens' way; the fight button then reopens the season setup.
    TableHUDManager::ActiveHudLayer(true);
    TableHUDManager::MoveToMap();
    Seconds(0.5);
    EXPECT_FALSE(TableScreen::Find(ETablePanel::FightSeasonSetup)->IsOpen());
    EXPECT_EQ(hud->_arrow->currentButton, "ButtonMap");
    ASSERT_TRUE(Click("Hud/ButtonFight"));
    Seconds(0.5);
    EXPECT_EQ(Opened(ETablePanel::FightSeasonSetup), 3);
}

// A table whose collection places no screen: the HUD has nothing to open for it.
class MapWithoutCollectionTest : public MapSceneTest {
protected:
    void AfterRegister() override { TableScreens::Register(ETablePanel::Collection, [](engine::Transform&) {}); }
};

TEST_F(MapWithoutCollectionTest, AScreenNobodyRegisteredIsRefusedAndTheHudStays) {
    ASSERT_EQ(TableScreen::Find(ETablePanel::Collection), nullptr);
    engine::LogCapture log;
    ASSERT_TRUE(Click("Hud/ButtonCollection"));
    Seconds(0.5);
    EXPECT_EQ(TableHUDManager::CurrentScreen(), ETableHUDScreen::Map);
    EXPECT_TRUE(HudShown());
    EXPECT_TRUE(log.Contains("no screen for Collection"));
    // The shop is there: moving twice covers once, and its back button brings the HUD back.
    TableHUDManager::MoveToShop();
    TableHUDManager::MoveToShop();
    Seconds(0.5);
    EXPECT_TRUE(ShopUIManager::IsOpen());
    EXPECT_FALSE(HudShown());
    ASSERT_TRUE(Click("Shop/Content/ButtonBack"));
    Seconds(0.5);
    EXPECT_FALSE(ShopUIManager::IsOpen());
    EXPECT_TRUE(HudShown());
}

}  // namespace

namespace {

// Coming back from a fight reopens the fight setup of the last mode (here the mode chooser).
class MapAfterFightTest : public MapWithFightScreensTest {
protected:
    void AfterRegister() override {
        MapWithFightScreensTest::AfterRegister();
        engine::SceneManager::RegisterScene(std::string(SceneNames::SCENE_FIGHT), [](engine::Scene&) {
            engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        });
    }
};

TEST_F(MapAfterFightTest, TheMapOpensTheFightSetupWhenEnteredFromAFight) {
    EXPECT_EQ(Opened(ETablePanel::FightModeChooser), 0);
    SceneTransitionManager::LoadScene(SceneNames::SCENE_FIGHT);
    ASSERT_TRUE(RunUntilScene(SceneNames::SCENE_FIGHT));
    SceneTransitionManager::LoadScene(SceneNames::SCENE_MAP);
    ASSERT_TRUE(RunUntilScene(SceneNames::SCENE_MAP));
    Seconds(0.6);
    EXPECT_EQ(TableHUDManager::CurrentScreen(), ETableHUDScreen::FightSetup);
    EXPECT_EQ(Opened(ETablePanel::FightModeChooser), 1);
}

}  // namespace

namespace {

TEST_F(MapSceneTest, ALanguageSwitchReachesTheFormattedLabelsAtOnce) {
    ASSERT_TRUE(Click("Farm/Picture"));
    Frames(2);
    const std::string english = TextOf("Farm/NamePlate/Name");
    const std::string boots = TextOf("Farm/Info/Popup/Boots/Level");
    LocalLanguage::Set(SystemLanguage::ChineseSimplified);
    LocalInit::Instance()->Refresh();
    EXPECT_NE(TextOf("Farm/NamePlate/Name"), english);
    EXPECT_EQ(TextOf("Farm/NamePlate/Name"), DestinationDataObject::Get(EDestinationName::Farm)->Name());
    EXPECT_EQ(TextOf("Farm/Info/Popup/Boots/Level"), "等级 1");
    EXPECT_NE(boots, "等级 1");
    EXPECT_EQ(TextOf("Farm/Info/Popup/Title"), "农场");
}

}  // namespace

// A screen registered with a menu button and no move of its own: the HUD builds a fifth button
// under the others, opens the screen by its generic move, points the arrow at it, and closes it
// when the shop is opened from it (a screen the HUD did not know stayed open under the shop).
class MapWithAMenuTerrariumTest : public MapSceneTest {
protected:
    void AfterRegister() override {
        TableScreens::Register(ETablePanel::Terrarium, BuildTerrariumScreen, TableMenuButton{"ButtonTerrarium", "ui_terrarium", {}});
    }
};

TEST_F(MapWithAMenuTerrariumTest, TheHudBuildsItsButtonOpensItAndClosesItWithTheOthers) {
    const std::vector<TableScreens::MenuEntry> menu = TableScreens::Menu();
    ASSERT_TRUE(std::any_of(menu.begin(), menu.end(), [](const auto& e) { return e.panel == ETablePanel::Terrarium; }));
    float above = 1e9f;
    for (const TableScreens::MenuEntry& entry : menu) {
        engine::GameObject* button = Find("Hud/" + entry.button.name);
        ASSERT_NE(button, nullptr) << entry.button.name;
        const float y = UIKit::Rect(*button).anchoredPosition().y;
        EXPECT_LT(y, above) << entry.button.name << " stands below the one before it";
        EXPECT_GT(y, -540.0f + 60.0f) << entry.button.name << " stays on the screen";
        above = y;
    }
    TableHUDManager* hud = TableHUDManager::Instance();
    ASSERT_TRUE(Click("Hud/ButtonTerrarium"));
    Seconds(0.5);
    ASSERT_NE(TableScreen::Find(ETablePanel::Terrarium), nullptr);
    EXPECT_TRUE(TableScreen::Find(ETablePanel::Terrarium)->IsOpen());
    EXPECT_EQ(TableHUDManager::CurrentPanel(), ETablePanel::Terrarium);
    EXPECT_EQ(hud->_arrow->currentButton, "ButtonTerrarium");
    EXPECT_FALSE(HudShown());
    TableHUDManager::MoveToShop();
    Seconds(0.5);
    EXPECT_TRUE(ShopUIManager::IsOpen());
    EXPECT_FALSE(TableScreen::Find(ETablePanel::Terrarium)->IsOpen()) << "the terrarium closes under the shop";
    EXPECT_EQ(hud->_arrow->currentButton, "ButtonShop");
}
