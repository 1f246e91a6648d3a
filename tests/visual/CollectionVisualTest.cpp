// The collection screens drawn through the real window, in English and in Chinese: the
// collection grid, the bug panel, the shiny upgrade, the terrarium and the bug book. Each is
// written as a PNG (to $BUGSUMMER_SHOTS/collection, else /tmp/bugsummer-shots/collection) and
// checked by its pixels: the species figures are drawn where the tiles stand, shiny figures carry
// their gold, and the labels leave ink. With no display the test is skipped.
#include <gtest/gtest.h>

#include <algorithm>

#ifdef BUGSUMMER_HAS_DESKTOP

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/bugs/BugsManager.h"
#include "game/collection/BugPanel.h"
#include "game/collection/CollectionManager.h"
#include "game/collection/CollectionUIManager.h"
#include "game/flow/SceneNames.h"
#include "game/hud/TableHUDManager.h"
#include "game/hud/TableScreen.h"
#include "game/persistence/MainSaveData.h"
#include "game/persistence/SaveManager.h"
#include "game/player/PlayerData.h"
#include "game/scenes/GalleryScene.h"
#include "game/shiny/ShinyUpgrade.h"
#include "game/terrarium/PokedexPanel.h"
#include "game/terrarium/TerrariumUIManager.h"
#include "game/uikit/SceneSetup.h"
#include "game/uikit/UIKit.h"
#include "tests/visual/Pixels.h"
#include "tests/visual/WindowFixture.h"

namespace {

using visual::Area;
using visual::Count;
using visual::Ink;
using visual::Pixel;

constexpr const char* kScene = "Visual - Collection table";

// The shiny halo's and glints' gold: bright, warm, clearly yellow.
bool Gold(Pixel p) { return p.r > 220 && p.g > 170 && p.b < 170 && p.r - p.b > 70; }
// The ladybird's red shell.
bool Red(Pixel p) { return p.r > 170 && p.g < 90 && p.b < 90; }

Area Centred(int x, int y, int width, int height) { return {x - width / 2, y - height / 2, width, height}; }
// A grid tile's place on the canvas (tile i of the page): the window's grid is centred 20 above.
Area TileArea(int i) { return Centred(960 - 630 + 420 * (i % 4), 540 + 20 + 256 - 256 * (i / 4), 400, 236); }

class CollectionVisual : public visual::WindowTest, public ::testing::WithParamInterface<visual::Language> {
protected:
    CollectionVisual()
        : WindowTest({.folder = "collection", .shotName = "{what}_{language}", .settleFrames = 3, .seed = 11}) {}
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        StartGame(GetParam());
        engine::SceneManager::RegisterScene(kScene, [](engine::Scene&) {
            SceneSetup::Basics();
            engine::GameObject* canvas = SceneSetup::ScreenCanvas();
            UIKit::Background(canvas->transform());
            engine::GameObject* table = UIKit::Stretched("Table", canvas->transform());
            TableHUDManager::Initialize();
            TableScreens::BuildAll(table->transform());
        });
        ASSERT_TRUE(ReachMainMenuAndHold());
        // The menu reads the save as it starts, a frame after its scene is active: the collection
        // is made after that, or the menu's read would replace it with copies from the file.
        ASSERT_TRUE(RunUntil([] { return SaveManager::IsSaveLoaded(); }, 60)) << "the main menu did not read the save";
        SaveManager::LoadMainSave(SaveManager::LoadManagers);
        MakeCollection();
        engine::SceneManager::LoadScene(kScene);
        for (int i = 0; i < 60 && Scene() != kScene; ++i) ASSERT_TRUE(loop->Run(1));
        ASSERT_TRUE(loop->Run(2));
    }

    // A shiny ladybird first on the screen, ladybirds to feed its upgrade, and a mix of others;
    // favourites of every terrarium place.
    void MakeCollection() {
        const auto own = [](const char* species, int level, bool shiny, int session, bool favourite) {
            auto bug = std::make_shared<BugData>();
            bug->Initialize(BugsManager::GetBugDataObjectByID(species), shiny);
            bug->SetLevel(level);
            bug->SetCaughtSession(session);
            bug->SetCaughtLocation("farm");
            bug->SetCaughtDay(5);
            bug->SetFavorite(favourite);
            CollectionManager::AddBug(bug);
            BugsManager::DiscoverBug(species);
            return bug;
        };
        const char* others[] = {"HoneyBee", "StagBeetle", "EmperorDragonfly", "PeacockButterfly", "FiddlerCrab", "OrchidMantis",
                                "HouseFly", "ThornBug", "GreatDivingBeetle", "AtlasMoth", "ChineseMantis", "PillBug", "RedSwampCrayfish"};
        int session = 1;
        for (const char* s : others) own(s, 1 + session % 5, false, session, true), ++session;
        own("SevenSpotLadybird", 1, false, session++, false);
        own("SevenSpotLadybird", 1, false, session++, false);
        _target = own("SevenSpotLadybird", 6, true, 100, true);
        CollectionManager::SelectBug(_target);
        PlayerSaveData player = PlayerData::PrepareSaveData();
        player.Candies = 500;
        player.Day = 9;
        player.BootsLevel = 2;
        PlayerData::LoadSave(player);
        SaveManager::SaveMain(false);
    }

    BugDataPtr _target;
};

TEST_P(CollectionVisual, CollectionPanelShinyTerrariumAndBook) {
    TableHUDManager::MoveToCollection();
    CollectionUIManager* screen = CollectionUIManager::Instance();
    ASSERT_NE(screen, nullptr);
    const engine::Bitmap grid = Shot("collection");
    ASSERT_EQ(grid.width, 1920);
    // The newest bug (the shiny ladybird) leads the last-caught order, then the two plain
    // ladybirds: the shiny tile shines gold where the plain ones show their red shell; every tile
    // of a full page has a figure and ink for its name.
    const int shinyGold = Count(grid, TileArea(0), Gold), plainGold = Count(grid, TileArea(1), Gold);
    EXPECT_GT(shinyGold, plainGold + 400) << "the shiny figure's halo and glints";
    EXPECT_GT(Count(grid, TileArea(1), Red), 300) << "a plain ladybird's shell";
    EXPECT_LT(Count(grid, TileArea(0), Red), 100) << "the shiny ladybird wears its shiny colours";
    for (int i = 0; i < 12; ++i) EXPECT_GT(Count(grid, TileArea(i), Ink), 200) << "tile " << i;
    EXPECT_GT(Count(grid, Centred(960 - 590, 540 + 440, 280, 72), Ink), 150) << "the title";
    // The crayfish, whose figure fills its square from tail to antennae, stays inside its tile:
    // nothing of it on the tile's left edge.
    const Area crayfish = TileArea(3);
    EXPECT_GT(Count(grid, crayfish, Red), 300) << "the crayfish is drawn";
    EXPECT_LT(Count(grid, {crayfish.x, crayfish.y, 14, crayfish.height}, Red), 5) << "its tail at the tile's edge";

    screen->OpenBugPanel(_target);
    const engine::Bitmap panel = Shot("bug_panel");
    EXPECT_GT(Count(panel, Centred(960 - 520, 540 + 220, 300, 300), Gold), 300) << "the panel's big shiny figure";
    EXPECT_GT(Count(panel, Centred(960 - 560, 540 + 40, 420, 60), Ink), 100) << "the name";
    EXPECT_GT(Count(panel, Centred(960 + 360, 540 + 200, 700, 200), Ink), 400) << "the stats";

    screen->_bugPanel->_shiny->OnButtonShinyUpgradeOpenClicked();
    ASSERT_TRUE(screen->_bugPanel->_shiny->IsOpen());
    ASSERT_FALSE(screen->_bugPanel->_shiny->Items().empty());
    const engine::Bitmap shiny = Shot("shiny_upgrade");
    EXPECT_GT(Count(shiny, Centred(960 + 360 - 262, 540 + 150 + 110, 250, 200), Red), 30) << "a ladybird material";
    EXPECT_GT(Count(shiny, Centred(960 + 360, 540 - 260, 760, 170), Ink), 200) << "the tip";
    // One Close on the shiny upgrade, beside its confirm button: the panel's own sits on the side
    // the upgrade replaces.
    EXPECT_FALSE(screen->_bugPanel->_buttonClose->gameObject().activeInHierarchy());
    // Both plain ladybirds give the one-star target 2 × 1/6 ... not enough: the upgrade stays shut.
    ShinyUpgradeController& controller = *screen->_bugPanel->_shiny;
    for (const auto& item : controller.Items()) {
        item->SetSelected(true);
        controller.OnItemSelected(*item, true);
    }
    EXPECT_LT(controller.TotalWeight(), 1.0);
    controller.ForceUpgradeShiny();
    const engine::Bitmap result = Shot("shiny_result");
    EXPECT_GT(Count(result, Centred(960 + 290, 540 + 70, 400, 236), Gold), 150) << "the upgraded bug shines";
    EXPECT_GT(Count(result, Centred(960, 540 - 150, 1100, 160), Ink), 400) << "the stats of both sides";
    controller._result->OnCloseClicked();
    screen->_bugPanel->Close();

    // The sale confirmation of another bug.
    BugDataPtr other;
    for (const BugDataPtr& bug : CollectionManager::Bugs())
        if (!CollectionManager::IsBugInFightTeam1(bug) && !CollectionManager::IsBugInFightTeam2(bug) && !bug->IsShiny()) other = bug;
    ASSERT_NE(other, nullptr);
    screen->OpenBugPanel(other);
    screen->_bugPanel->OnButtonSellClicked();
    const engine::Bitmap sell = Shot("sell_confirmation");
    EXPECT_GT(Count(sell, Centred(960 - 70, 540 + 214, 540, 60), Ink), 150) << "the question";
    EXPECT_GT(Count(sell, Centred(960, 540 + 95, 180, 110), [](visual::Pixel p) {
                  return std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 60;
              }), 400) << "the bug on sale";
    screen->_bugPanel->_sellConfirmation->OnCloseClicked();
    screen->_bugPanel->Close();

    TableHUDManager::MoveToTerrarium();
    const engine::Bitmap terrarium = Shot("terrarium");
    EXPECT_GT(Count(terrarium, Centred(960, 540 - 40, 1790, 900), Ink), 800) << "bugs and labels in the terrarium";
    TerrariumUIManager::Instance()->OnButtonInfoClicked();
    const engine::Bitmap info = Shot("terrarium_info");
    EXPECT_GT(Count(info, Centred(960, 540 + 60 + 40, 700, 180), Ink), 300) << "the counts of the three places";
    TerrariumUIManager::Instance()->OnButtonInfoCloseClicked();
    EXPECT_FALSE(TerrariumUIManager::Instance()->_emptyHint->activeSelf()) << "no hint while favourites live here";
    TableHUDManager::MoveToCollection();

    // Without favourites the tank is empty and says how bugs move in.
    std::vector<BugDataPtr> favourites;
    for (const BugDataPtr& bug : CollectionManager::Bugs())
        if (bug->IsFavorite()) favourites.push_back(bug);
    for (const BugDataPtr& bug : favourites) bug->SetFavorite(false);
    TableHUDManager::MoveToTerrarium();
    const engine::Bitmap empty = Shot("terrarium_empty");
    EXPECT_TRUE(TerrariumUIManager::Instance()->PlacedBugs().empty());
    EXPECT_GT(Count(empty, Centred(960, 540 - 40 + 60, 1000, 120), Ink), 400) << "the empty terrarium's hint";
    for (const BugDataPtr& bug : favourites) bug->SetFavorite(true);
    TableHUDManager::MoveToCollection();

    ASSERT_NE(PokedexPanel::Instance(), nullptr);
    PokedexPanel::Instance()->Refresh(EDestinationName::Farm);
    PokedexPanel::Instance()->Open();
    const engine::Bitmap book = Shot("book");
    EXPECT_GT(Count(book, Centred(960 - 640, 540 + 200, 330, 60), Ink), 150) << "the common section's title";
}

// The gallery's species page: every species in a cell, its normal figure on the left and its
// shiny one on the right; the two looks differ over a wide part of every cell.
class SpeciesGalleryVisual : public visual::WindowTest {
protected:
    SpeciesGalleryVisual() : WindowTest({.folder = "collection", .shotName = "{what}"}) {}
    void TearDown() override {
        SetGalleryPage(GalleryPage::Widgets);
        WindowTest::TearDown();
    }
};

TEST_F(SpeciesGalleryVisual, EverySpeciesShowsBothLooksAndTheShinyOneShines) {
    SetGalleryPage(GalleryPage::Species);
    engine::SceneManager::RegisterScene(std::string(SCENE_GALLERY), BuildGalleryScene);
    engine::SceneManager::LoadScene(std::string(SCENE_GALLERY));
    ASSERT_TRUE(loop->Run(4));
    const engine::Bitmap shot = Shot("species_gallery");
    const auto notPanel = [](Pixel p) { return !(p.r > 240 && p.g > 235 && p.b > 215); };
    for (int i = 0; i < 47; ++i) {
        const int x = 960 + static_cast<int>((static_cast<float>(i % 8) - 3.5f) * 234);
        const int y = 540 + static_cast<int>((2.5f - static_cast<float>(i / 8)) * 172);
        const Area normal = Centred(x - 56, y + 20, 96, 96), shiny = Centred(x + 56, y + 20, 96, 96);
        EXPECT_GT(Count(shot, normal, notPanel), 600) << "species " << i << " has a figure";
        // Side by side, the two looks differ over a wide area (halo, palette, glints).
        int differing = 0;
        for (int dy = 0; dy < normal.height; ++dy)
            for (int dx = 0; dx < normal.width; ++dx) {
                const Pixel a = visual::At(shot, normal.x + dx, normal.y + dy), b = visual::At(shot, shiny.x + dx, shiny.y + dy);
                differing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60 ? 1 : 0;
            }
        EXPECT_GT(differing, normal.width * normal.height / 4) << "species " << i << " looks the same when shiny";
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, CollectionVisual, ::testing::Values(visual::kEnglish, visual::kChinese),
                         visual::LanguageTestName);

}  // namespace

#endif
