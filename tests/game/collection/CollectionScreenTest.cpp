// The collection screen, the bug panel, the shiny upgrade, the terrarium and the bug book on the
// map table, driven through their buttons as the player would, on the shipped tables.
#include "CollectionScreenFixture.h"

#include <algorithm>
#include <set>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/ads/DevAdHost.h"
#include "game/achievements/AchievementsManager.h"
#include "game/art/GameArt.h"
#include "game/bugs/BugsParams.h"
#include "game/collection/BugPanel.h"
#include "game/collection/CollectionUIManager.h"
#include "game/collection/CollectionWidgets.h"
#include "game/persistence/MainSaveData.h"
#include "game/settings/SettingsData.h"
#include "game/shiny/ShinyUpgrade.h"
#include "game/terrarium/PokedexPanel.h"
#include "game/terrarium/TerrariumClickable.h"
#include "game/terrarium/TerrariumUIManager.h"
#include "game/widgets/RewardFX.h"
#include "game/widgets/UIBug.h"

using namespace collectiontest;

namespace {

// Plays the map table's collection like a player and checks each step twice, on the widgets and in
// the static managers behind them. A test first fills those managers with Own, SetCandies and
// SetPlayer, then calls OpenCollection, which saves and builds the scene the widgets live in.
// State changed behind an open screen's back is usually followed by a Refresh before the widgets
// are read. Many tests end with SavedGame, which reloads the managers from the file, so bug
// pointers taken earlier should not be compared with the collection after it.
class CollectionScreen : public CollectionScreenTest {
protected:
    // Usable only once OpenCollection has built the table scene, because the instance is
    // dereferenced without a check; Panel below depends on it in the same way.
    CollectionUIManager& Screen() { return *CollectionUIManager::Instance(); }
    BugPanel& Panel() { return *Screen()._bugPanel; }
    // The index is a place on the page being shown, not in the collection: with 13 bugs the last
    // one is Tile(0) of the second page. Find also returns hidden tiles, which is what lets tests
    // assert that a tile is off.
    static BugCollectionDisplay& Tile(int i) { return *Find("Tile" + std::to_string(i))->GetComponent<BugCollectionDisplay>(); }
    // ChangeCandies takes a difference, so the wanted amount is turned into one: from 30 candies,
    // asking for 10 passes -20.
    static void SetCandies(int amount) { PlayerData::ChangeCandies(amount - PlayerData::Candies()); }
    // Goes through the whole player record and replaces two of its values, so that candies, book
    // level and the rest are loaded back as they were.
    static void SetPlayer(int day, int boots) {
        PlayerSaveData player = PlayerData::PrepareSaveData();
        player.Day = day;
        player.BootsLevel = boots;
        PlayerData::LoadSave(player);
    }
    // The save written last, read back as a new process would.
    static MainSaveData SavedGame() {
        // The flush has to come before the reset and the load, or the file read back could lack
        // the change under test.
        SaveManager::Flush();  // the change's frame ends and its save is written
        SaveManager::ResetState();
        SaveManager::LoadMainSave(SaveManager::LoadManagers);
        return SaveManager::CurrentSaveData();
    }
    // A member, so it exists before SetUp runs and lasts for the whole test. Refusals are checked
    // through it because a refused action leaves the game state as it was, and the message is what
    // tells which rule refused.
    engine::LogCapture log;
};

TEST_F(CollectionScreen, PagesShowTwelveTilesAndTheArrowsOnlyWhereThereIsMore) {
    // Exactly one full page, the boundary case: 12 bugs must give one page and 13 must give two.
    // The sessions 1 to 12 give every bug its own place in the last-caught order.
    for (int i = 0; i < 12; ++i) Own("HoneyBee", 1, false, i + 1);
    OpenCollection();
    ASSERT_NE(CollectionUIManager::Instance(), nullptr);
    EXPECT_TRUE(Screen().IsOpen());
    EXPECT_EQ(Screen().PageCount(), 1);
    EXPECT_FALSE(Find("ButtonPageRight")->activeSelf()) << "12 bugs fill one page";
    EXPECT_FALSE(Find("EmptyNote")->activeSelf());
    CollectionUIManager::Instance()->Close();

    Own("StagBeetle", 3, false, 40);
    // No Refresh is called on purpose: leaving for the map and coming back must by itself make the
    // screen count the new bug.
    TableHUDManager::MoveToMap();
    TableHUDManager::MoveToCollection();
    EXPECT_TRUE(Find("ButtonPageRight")->activeSelf()) << "the 13th needs a second page";
    Click("ButtonPageRight");
    EXPECT_EQ(Screen().PageIndex(), 1);
    EXPECT_TRUE(Tile(0).gameObject().activeSelf());
    EXPECT_FALSE(Tile(1).gameObject().activeSelf());
    EXPECT_TRUE(Find("ButtonPageLeft")->activeSelf());
    Click("Collection/Window/ButtonBack");
    EXPECT_EQ(TableHUDManager::CurrentScreen(), ETableHUDScreen::Map);
    EXPECT_FALSE(Screen().IsOpen());
}

TEST_F(CollectionScreen, BackGoesBackToTheFightSetupWhenTheCollectionWasOpenedFromThere) {
    Own("HoneyBee", 1, false, 1);
    OpenCollection();
    // Leaves the collection by its button first, so that the next visit really starts from the
    // fight setup. The test makes three visits in a row to show that the way back belongs to the
    // visit and is not kept from an earlier one.
    Click("Collection/Window/ButtonBack");
    TableHUDManager::MoveToFightSetup();
    Frames(1);
    ASSERT_EQ(TableHUDManager::CurrentScreen(), ETableHUDScreen::FightSetup);
    TableHUDManager::MoveToCollection();
    Frames(1);
    ASSERT_EQ(TableHUDManager::CurrentScreen(), ETableHUDScreen::Collection);
    Click("Collection/Window/ButtonBack");
    Frames(1);
    EXPECT_EQ(TableHUDManager::CurrentScreen(), ETableHUDScreen::FightSetup);
    // Opened from the map, Back is the map's again.
    TableHUDManager::MoveToMap();
    TableHUDManager::MoveToCollection();
    Frames(1);
    Click("Collection/Window/ButtonBack");
    EXPECT_EQ(TableHUDManager::CurrentScreen(), ETableHUDScreen::Map);
}

// A personality is saved in the language the bug was caught in; the panel reads it in today's.
TEST_F(CollectionScreen, APersonalityReadsInTheLanguageOfNow) {
    const std::string english = LocalInit::Get("Calm");
    ASSERT_EQ(english, "Calm");
    LocalInit::ChangeLanguage(SystemLanguage::ChineseSimplified);
    EXPECT_EQ(CollectionText::PersonalityText(english), "淡定");
    LocalInit::ChangeLanguage(SystemLanguage::English);
    // The reverse direction matters as much: the saved word may be the Chinese text, so a lookup
    // that only knows the English words as keys would leave it untranslated here.
    EXPECT_EQ(CollectionText::PersonalityText("淡定"), "Calm");
    EXPECT_EQ(CollectionText::PersonalityText("Grumpy"), "Grumpy") << "a word the game does not know stays";
}

TEST_F(CollectionScreen, AnEmptyCollectionSaysSoAndShowsNoTile) {
    OpenCollection();
    EXPECT_TRUE(Find("EmptyNote")->activeSelf());
    for (int i = 0; i < CollectionUIManager::kPageSize; ++i) EXPECT_FALSE(Tile(i).gameObject().activeSelf());
    EXPECT_FALSE(Find("ButtonPageRight")->activeSelf());
}

TEST_F(CollectionScreen, EverySortOrderIsReachedAndNamesTheTilesInformation) {
    const BugDataPtr small = Own("HoneyBee", 2, false, 1);
    const BugDataPtr big = Own("AtlasMoth", 1, false, 2);
    OpenCollection();
    std::set<ECollectionSort> seen;
    // The order is noted before each click, so the starting order counts too. Eleven rounds that
    // collect eleven different values mean no order came twice, and the eleventh click has to land
    // on the first order again.
    for (int i = 0; i < 11; ++i) {
        seen.insert(CollectionUIManager::CurrentSort());
        const ECollectionSort sort = CollectionUIManager::CurrentSort();
        engine::Color colour;
        // The expected text comes from the same InfoLine function with the order in force, so this
        // checks that the tile follows the chosen order, not the wording itself. The colour is
        // only received, not compared.
        EXPECT_EQ(Tile(0)._info->text(), CollectionText::InfoLine(*Tile(0).Bug(), sort, &colour)) << EnumToString(sort);
        Click("SortNext");
    }
    EXPECT_EQ(seen.size(), 11u);
    EXPECT_EQ(CollectionUIManager::CurrentSort(), ECollectionSort::LastCaught) << "the list wraps around";
    // By size the atlas moth leads, and its size reads in the player's units.
    while (CollectionUIManager::CurrentSort() != ECollectionSort::Size) Click("SortNext");
    EXPECT_EQ(Tile(0).Bug(), big);
    SettingsData::SetIsMetricSystem(true);
    Screen().Refresh();
    EXPECT_NE(Tile(0)._info->text().find(" cm"), std::string::npos) << Tile(0)._info->text();
    SettingsData::SetIsMetricSystem(false);
    Screen().Refresh();
    EXPECT_NE(Tile(0)._info->text().find(" in"), std::string::npos) << Tile(0)._info->text();
    // One step back from Size must be Rarity, which fixes the neighbours in the list as well as
    // the direction of the button.
    Click("SortPrev");
    EXPECT_EQ(CollectionUIManager::CurrentSort(), ECollectionSort::Rarity);
    EXPECT_TRUE(log.Contains("Collection sorted by Rarity"));
    (void)small;
}

TEST_F(CollectionScreen, TeamModeSelectsUpToThreeAndCancelRestoresTheOldTeamInOrder) {
    std::vector<BugDataPtr> bugs;
    for (int i = 0; i < 5; ++i) bugs.push_back(Own("HoneyBee", 1, false, 10 - i));  // tile i shows bugs[i]
    // Selected against the order of the tiles, bugs[4] before bugs[3]. A cancel that rebuilt the
    // team in collection order would give the right two bugs in the wrong places, and the checks
    // by index would catch it.
    CollectionManager::SelectBug(bugs[4]);
    CollectionManager::SelectBug(bugs[3]);
    OpenCollection();
    Click("ButtonQuickTeam");
    EXPECT_TRUE(CollectionUIManager::IsQuickActionTeam());
    Click("Tile0");
    EXPECT_EQ(CollectionManager::FightTeam().size(), 3u);
    EXPECT_EQ(Tile(0).LastAnimation(), "Bounce");
    Click("Tile1");  // a fourth: refused
    EXPECT_EQ(CollectionManager::FightTeam().size(), 3u);
    EXPECT_EQ(Tile(1).LastAnimation(), "No");
    EXPECT_TRUE(log.Contains("Tip: " + LocalInit::Get("ui_team_full")));
    // Tile3 is bugs[3], a member of the old team, so the team is now bugs[4] and bugs[0]. That is
    // two bugs, as many as before team mode, so after the cancel only the checks of each place
    // prove that the old team is back.
    Click("Tile3");  // unselect one
    EXPECT_EQ(CollectionManager::FightTeam().size(), 2u);
    Click("ButtonTeamStop");
    ASSERT_EQ(CollectionManager::FightTeam().size(), 2u);
    EXPECT_EQ(CollectionManager::FightTeam()[0], bugs[4]);
    EXPECT_EQ(CollectionManager::FightTeam()[1], bugs[3]);
    EXPECT_FALSE(CollectionUIManager::IsQuickActionTeam());
}

TEST_F(CollectionScreen, ReadyFromTheFightSetupGoesBackThere) {
    Own("HoneyBee");
    Own("StagBeetle");
    // Has to be set before the collection opens, since the screen decides on opening whether to
    // start in team mode. The setter is static, so it works before any screen exists.
    CollectionUIManager::SetComingFromFightSetup();
    OpenCollection();
    EXPECT_TRUE(CollectionUIManager::IsQuickActionTeam()) << "coming to fill the team starts team mode";
    Click("Tile0");
    Click("ButtonTeamReady");
    EXPECT_EQ(TableHUDManager::CurrentScreen(), ETableHUDScreen::FightSetup);
    EXPECT_EQ(CollectionManager::FightTeam().size(), 1u);
}

TEST_F(CollectionScreen, BulkSaleRefusesProtectedBugsAndSellsTheMarkedOnesAfterTheConfirmation) {
    // The falling sessions 9 to 5 fix the tiles under the last-caught order: shiny on Tile0,
    // favourite on Tile1, team bug on Tile2, then the two that may be sold on Tile3 and Tile4.
    const BugDataPtr shiny = Own("HoneyBee", 1, true, 9);
    const BugDataPtr favourite = Own("HoneyBee", 1, false, 8);
    favourite->SetFavorite(true);
    const BugDataPtr team = Own("HoneyBee", 1, false, 7);
    CollectionManager::SelectBug(team);
    const BugDataPtr plain = Own("StagBeetle", 4, false, 6);
    const BugDataPtr last = Own("HoneyBee", 1, false, 5);
    SetCandies(0);
    OpenCollection();
    Click("ButtonQuickSell");
    EXPECT_FALSE(Find("ButtonSellAll")->GetComponent<engine::Button>()->interactable) << "nothing marked yet";
    for (int i = 0; i < 3; ++i) {  // shiny, favourite and team bug: refused
        Click("Tile" + std::to_string(i));
        EXPECT_EQ(Tile(i).LastAnimation(), "NoSell") << i;
    }
    EXPECT_TRUE(CollectionManager::BugsToSell().empty());
    Click("Tile3");
    EXPECT_TRUE(CollectionManager::IsBugToSell(plain));
    Click("Tile4");  // marking it would sell every bug left for sale... but three stay: allowed
    EXPECT_TRUE(CollectionManager::IsBugToSell(last));
    EXPECT_TRUE(Find("ButtonSellAll")->GetComponent<engine::Button>()->interactable);
    // Read while the bugs are still marked, because the sale uses the marks up. Candies were set
    // to 0 before, so the balance after the sale must equal this sum; the check above zero keeps a
    // free sale from passing.
    const int expected = CollectionManager::GetBugsToSellCandies();
    ASSERT_GT(expected, 0);
    Click("ButtonSellAll");
    EXPECT_TRUE(Find("SellConfirmation")->activeSelf());
    EXPECT_EQ(PlayerData::Candies(), 0) << "nothing happens before yes";
    Click("ButtonSellAllYes");
    EXPECT_EQ(PlayerData::Candies(), expected);
    EXPECT_FALSE(CollectionManager::HasBug(plain));
    EXPECT_FALSE(CollectionManager::HasBug(last));
    EXPECT_FALSE(CollectionUIManager::IsQuickActionSell());
    EXPECT_EQ(SavedGame().CollectionManagerSaveData.Bugs.size(), 3u);
}

TEST_F(CollectionScreen, LevelUpPaysCandiesAndIsRefusedWithoutThemOrAtTheCap) {
    const BugDataPtr bug = Own("HoneyBee", 1);
    OpenCollection();
    Click("Tile0");
    ASSERT_TRUE(Panel().IsOpen());
    const int cost = bug->LevelUpCost();
    ASSERT_GT(cost, 0);
    const ::FightStats before = bug->FightStats();
    // One candy short is the closest refusal there is. The panel is refreshed because the balance
    // was changed without going through it.
    SetCandies(cost - 1);
    Panel().Refresh();
    Click("LevelUpGroup/ButtonLevelUp");
    EXPECT_EQ(bug->Level(), 1) << "not enough candies";
    EXPECT_EQ(Find("LevelUpGroup")->transform().Find("RewardBurst"), nullptr) << "no burst for a refusal";
    EXPECT_EQ(PlayerData::Candies(), cost - 1);
    EXPECT_TRUE(log.Contains("Level up refused: not enough candies"));
    // The video button depends on the default advertisement host setting, which is why a test that
    // overrides the setting has to put it back.
    EXPECT_TRUE(Find("ButtonLevelUpAd")->activeSelf());

    // Ten more than the price, so a balance of exactly 10 afterwards shows that the cost was taken
    // once and in full.
    SetCandies(cost + 10);
    Panel().Refresh();
    Click("LevelUpGroup/ButtonLevelUp");
    EXPECT_EQ(bug->Level(), 2);
    EXPECT_EQ(PlayerData::Candies(), 10);
    // The level-up's moment: a burst behind the new level, gone once it has faded.
    EXPECT_NE(Find("LevelUpGroup")->transform().Find("RewardBurst"), nullptr);
    // Turns the burst's time into frames of 1/60 second. The cast cuts off a part frame, and the
    // three extra frames carry the count past the end of the fade.
    Frames(static_cast<int>(RewardFX::kBurstTime / kStep) + 3);
    EXPECT_EQ(Find("LevelUpGroup")->transform().Find("RewardBurst"), nullptr);
    // Compares the sum of the three stats, so the test holds whichever of them the new level
    // raises.
    EXPECT_GT(bug->FightStats().Strength + bug->FightStats().Defense + bug->FightStats().Energy,
              before.Strength + before.Defense + before.Energy);
    const MainSaveData saved = SavedGame();
    ASSERT_EQ(saved.CollectionManagerSaveData.Bugs.size(), 1u);
    EXPECT_EQ(saved.CollectionManagerSaveData.Bugs[0].Level, 2);
    EXPECT_EQ(saved.PlayerSaveData.Candies, 10);
}

// The video level-up and the doubled sale need an advertisement host; without one the paid
// level-up and the plain sale stay, each in the middle of its row.
TEST_F(CollectionScreen, VideoLevelUpAndDoubledSaleShowOnlyWithAnAdvertisementHost) {
    const BugDataPtr bug = Own("HoneyBee", 1, false, 2);
    Own("StagBeetle", 3, false, 1);  // not the last bug: it may be sold
    SetCandies(0);
    OpenCollection();
    Screen().OpenBugPanel(bug);
    const struct Back { ~Back() { DevAdHost::SetEnabled(std::nullopt); } } back;  // the default again, whatever fails
    // Both states run on the same open panel, so the buttons must follow a host that appears while
    // the game runs. The confirmation is closed at the end of each round to let the next one open
    // it anew.
    for (const bool host : {false, true}) {
        SCOPED_TRACE(host ? "with a host" : "without a host");
        DevAdHost::SetEnabled(host);
        Panel().Refresh();
        EXPECT_EQ(Find("ButtonLevelUpAd")->activeSelf(), host);
        EXPECT_TRUE(Find("LevelUpGroup/ButtonLevelUp")->activeSelf());
        Click("ButtonSell");
        EXPECT_EQ(Find("ButtonSellDouble")->activeSelf(), host);
        EXPECT_EQ(Find("SellOneConfirmation/Panel/DoublePrice")->activeSelf(), host);
        EXPECT_TRUE(Find("ButtonSellYes")->activeSelf());
        // Alone, the plain sale button sits in the middle at 0; with the doubled sale beside it,
        // it moves 170 to the left to make room.
        EXPECT_EQ(UIKit::Rect(*Find("ButtonSellYes")).anchoredPosition().x, host ? -170.0f : 0.0f);
        Click("ButtonSellClose");
    }
}

TEST_F(CollectionScreen, AtTheBadgeCapTheMaximumLevelShowsAndLevelUpIsRefused) {
    const BugDataPtr bug = Own("HoneyBee", BugsParams::LevelMax());
    SetCandies(100000);
    OpenCollection();
    Screen().OpenBugPanel(bug);
    EXPECT_FALSE(Find("LevelUpGroup")->activeSelf());
    EXPECT_TRUE(Find("MaxLevelGroup")->activeSelf());
    // Called directly because the button's group is hidden at the cap and Click fails on hidden
    // objects. The handler must refuse by itself, with plenty of candies at hand so that the cap
    // is the only possible reason.
    Panel().OnLevelUpButtonClicked();
    EXPECT_EQ(bug->Level(), BugsParams::LevelMax());
    EXPECT_EQ(PlayerData::Candies(), 100000);
    EXPECT_TRUE(log.Contains("Level up refused: the level cap"));
}

// One typed name and what must come of it. The label becomes part of the test's name, so it has to
// be unique and made of letters, digits or underscores. The shown text is read only for names that
// are taken; a refused name always expects the earlier one.
struct NameCase {
    const char* label;
    std::string typed;
    bool taken;
    std::string shown;  // empty: the species name
};

class RenameTest : public CollectionScreen, public ::testing::WithParamInterface<NameCase> {};

TEST_P(RenameTest, BadNamesAreRefusedAndGoodOnesSaved) {
    const NameCase& c = GetParam();
    const BugDataPtr bug = Own("SevenSpotLadybird");
    // A name unlike the species name, so the results can be told apart: a refusal leaves Dotty,
    // while an empty name that is taken goes back to the species name.
    bug->SetDisplayName("Dotty");
    OpenCollection();
    Screen().OpenBugPanel(bug);
    Click("ButtonRename");
    EXPECT_TRUE(BugNameDisplay::IsTextBeingEdited());
    // Hands the text straight to the end-of-edit handler instead of typing it, which lets the
    // cases include bytes no keyboard would send. The return value says whether the name was
    // taken.
    EXPECT_EQ(Panel()._name->OnEndEdit(c.typed), c.taken);
    EXPECT_FALSE(BugNameDisplay::IsTextBeingEdited());
    const std::string expected = c.taken ? (c.shown.empty() ? bug->DataObject()->DefaultName() : c.shown) : "Dotty";
    EXPECT_EQ(bug->DisplayName(), expected);
    EXPECT_EQ(Panel()._name->_field->text(), expected);
    // The expected name is worked out before this point because SavedGame loads the managers anew.
    // The refused branch has no file to look at and checks the log instead.
    if (c.taken) EXPECT_EQ(SavedGame().CollectionManagerSaveData.Bugs.at(0).DisplayName, expected);
    else EXPECT_TRUE(log.Contains("Rename refused"));
}

// The cases sit on both sides of each rule. 28 letters pass and 29 do not; spaces at the ends are
// cut, so a name of spaces alone counts as empty and gives the species name. The last three are
// malformed UTF-8: a lead byte with nothing after it, a character written in more bytes than it
// needs, and a surrogate, which UTF-8 does not allow.
INSTANTIATE_TEST_SUITE_P(
    Names, RenameTest,
    ::testing::Values(NameCase{"Plain", "Sir Spots", true, "Sir Spots"}, NameCase{"Chinese", "小红点", true, "小红点"},
                      NameCase{"TrimmedSpaces", "  Sunny  ", true, "Sunny"}, NameCase{"Empty", "", true, ""},
                      NameCase{"OnlySpaces", "   ", true, ""}, NameCase{"TooLong", std::string(29, 'a'), false, ""},
                      NameCase{"LongestAllowed", std::string(28, 'b'), true, std::string(28, 'b')},
                      NameCase{"ControlCharacter", std::string("Bad\x07Name"), false, ""},
                      NameCase{"NewLine", "Two\nLines", false, ""}, NameCase{"BrokenUtf8", std::string("Bad\xC3"), false, ""},
                      NameCase{"Overlong", std::string("\xC0\xAF"), false, ""}, NameCase{"Surrogate", std::string("\xED\xA0\x80"), false, ""}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.label); });

TEST_F(CollectionScreen, PanelSaleKeepsTeamBugsAndTheLastBugAndSellsOthersAfterTheConfirmation) {
    const BugDataPtr team = Own("HoneyBee", 1, false, 3);
    CollectionManager::SelectBug(team);
    const BugDataPtr other = Own("StagBeetle", 3, false, 2);
    SetCandies(0);
    OpenCollection();
    Screen().OpenBugPanel(team);
    Click("ButtonSell");
    EXPECT_FALSE(Find("SellOneConfirmation")->activeSelf());
    EXPECT_TRUE(log.Contains("Sale refused: ui_sell_refused_team"));
    EXPECT_TRUE(CollectionManager::HasBug(team));

    // Swaps the bug while the panel stays open, so the refusal given for the team bug must not
    // stick to the next one.
    Panel().ChangeBug(other);
    Click("ButtonSell");
    ASSERT_TRUE(Find("SellOneConfirmation")->activeSelf());
    // Taken before the sale, while the bug is still owned. Candies start at 0, so the balance
    // afterwards must be exactly this price.
    const int price = other->SellPrice();
    Click("ButtonSellClose");
    EXPECT_TRUE(CollectionManager::HasBug(other)) << "closing sells nothing";
    Click("ButtonSell");
    Click("ButtonSellYes");
    EXPECT_FALSE(CollectionManager::HasBug(other));
    EXPECT_EQ(PlayerData::Candies(), price);
    EXPECT_FALSE(Panel().IsOpen());

    // With the team reason gone, the bug is refused only for being the last one left, and the
    // message with ui_sell_refused_last tells the two refusals apart.
    CollectionManager::UnselectBug(team);
    Screen().OpenBugPanel(team);
    Click("ButtonSell");
    EXPECT_TRUE(log.Contains("Sale refused: ui_sell_refused_last"));
    EXPECT_TRUE(CollectionManager::HasBug(team));
    EXPECT_EQ(SavedGame().CollectionManagerSaveData.Bugs.size(), 1u);
}

TEST_F(CollectionScreen, PanelArrowsAndKeysWalkTheScreenOrder) {
    // Sessions 3, 2 and 1 put a, b and c on the first three tiles. The walk does not wrap around:
    // the left arrow is hidden at a and the right arrow at c.
    const BugDataPtr a = Own("HoneyBee", 1, false, 3), b = Own("StagBeetle", 1, false, 2), c = Own("PillBug", 1, false, 1);
    OpenCollection();
    Click("Tile0");
    EXPECT_EQ(Panel().Bug(), a);
    EXPECT_FALSE(Find("BugPanel/ButtonLeft")->activeSelf());
    Click("BugPanel/ButtonRight");
    EXPECT_EQ(Panel().Bug(), b);
    Click("BugPanel/ButtonRight");
    EXPECT_EQ(Panel().Bug(), c);
    EXPECT_FALSE(Find("BugPanel/ButtonRight")->activeSelf());
    Click("ButtonFavorite");
    EXPECT_TRUE(c->IsFavorite());
    Click("BugPanel/Panel/NormalSide/ButtonClose");
    EXPECT_FALSE(Panel().IsOpen());
    EXPECT_TRUE(Tile(2)._favorite->gameObject().activeSelf());
}

TEST_F(CollectionScreen, ArrowKeysAndADBrowseExceptWhileTheNameIsTyped) {
    const BugDataPtr a = Own("HoneyBee", 1, false, 3), b = Own("StagBeetle", 1, false, 2);
    OpenCollection();
    // One full key press: down for one frame, then up for another. Without the released frame the
    // key would still count as held, and a second press of the same key, as D gets below, would
    // not be a new one.
    const auto press = [](engine::Key key) {
        engine::Input::BeginFrame();
        engine::Input::SetKey(key, true);
        engine::Engine::RunFrame(kStep);
        engine::Input::BeginFrame();
        engine::Input::SetKey(key, false);
        engine::Engine::RunFrame(kStep);
    };
    Screen().OpenBugPanel(a);
    press(engine::Key::D);
    EXPECT_EQ(Panel().Bug(), b);
    press(engine::Key::Left);
    EXPECT_EQ(Panel().Bug(), a);
    Click("ButtonRename");
    press(engine::Key::D);
    // The panel shows the first bug, so D had somewhere to go: had browsing been on, it would have
    // moved to b as it did above.
    EXPECT_EQ(Panel().Bug(), a) << "typing a name does not browse";
}

TEST_F(CollectionScreen, InCaptureModeThePanelKeepsAndAsksTheShowForNeighbours) {
    const BugDataPtr caught = Own("HoneyBee");
    caught->SetIsNewSpecies(true);
    OpenCollection();
    BugPanel* show = BugPanel::Build(Find("Canvas")->transform(), true, false);
    bool right = true;
    // In this mode the neighbours come from these two callbacks, not from the collection's order.
    // Saying no on the left and yes on the right makes each arrow follow its own answer. The
    // callbacks hold references to locals, so the panel must not be used once the test body ends.
    show->hasLeftBug = [] { return false; };
    show->hasRightBug = [&] { return right; };
    BugDataPtr asked;
    show->onRight.Add([&](const BugDataPtr& bug) { asked = bug; });
    int closed = 0;
    show->onClosed.Add([&] { ++closed; });
    show->Refresh(caught);
    show->Open();
    Frames(1);
    EXPECT_TRUE(show->_buttonKeep->gameObject().activeSelf());
    EXPECT_FALSE(show->_buttonSelect->gameObject().activeSelf());
    EXPECT_FALSE(show->_buttonClose->gameObject().activeSelf());
    EXPECT_TRUE(show->_newTag->gameObject().activeSelf()) << "a new species in the catch show";
    EXPECT_FALSE(show->_buttonLeft->gameObject().activeSelf());
    ASSERT_TRUE(show->_buttonRight->gameObject().activeSelf());
    show->OnButtonRightClicked();
    // The panel passes on the bug it is showing and leaves it to the listener to choose the next
    // one.
    EXPECT_EQ(asked, caught);
    show->OnButtonKeepClicked();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(show->IsOpen());
}

TEST_F(CollectionScreen, ClosingTheCollectionClearsTheNewMarks) {
    const BugDataPtr bug = Own("HoneyBee");
    // Sets the mark through the bug's own save record: every other value is written out and loaded
    // back unchanged, and only IsNew differs.
    bug->LoadSave([&] {
        BugSaveData s = bug->PrepareSaveData();
        s.IsNew = true;
        return s;
    }());
    ASSERT_TRUE(bug->IsNew());
    OpenCollection();
    EXPECT_TRUE(Tile(0)._newTag->gameObject().activeSelf());
    TableHUDManager::MoveToMap();
    // Looks before SavedGame on purpose. The first check covers the bug in memory, the second the
    // file, so a mark cleared in only one of the two fails.
    EXPECT_FALSE(CollectionManager::Bugs()[0]->IsNew());
    EXPECT_FALSE(SavedGame().CollectionManagerSaveData.Bugs.at(0).IsNew) << "and a restart does not bring them back";
}

TEST(StatDisplayBars, GrowWithTheSquareRootAndFillAtTheirMaximum) {
    // A plain test without the game's boot, so it starts and shuts down the engine itself and
    // needs a root with a RectTransform to hold the widgets.
    engine::Engine::Init({});
    engine::GameObject* root = engine::GameObject::Create<engine::RectTransform>("Root");
    StatDisplay* single = StatDisplay::Create("Single", root->transform(), {0, 0}, "ui_strength", 500);
    StatDisplay* team = StatDisplay::Create("Team", root->transform(), {0, 0}, "ui_strength", 500, true);
    const float full = single->_maxBarSize;
    const int max = BugsParams::StatsMax();
    // The square root of 1/4 is 1/2, so a quarter of the maximum fills half the bar. The tolerance
    // leaves room for the whole-number division.
    single->Refresh(max / 4);
    EXPECT_NEAR(single->BarLength(), full / 2, 0.5f);
    EXPECT_EQ(single->_value->text(), std::to_string(max / 4));
    // A team bar is measured against three bugs, so three times the single maximum fills it
    // exactly.
    team->Refresh(max * 3);
    EXPECT_NEAR(team->BarLength(), full, 0.01f);
    // The square root of 9 would make the bar three times its track, so the length has to be cut
    // at full. The negative value below must end at 0 in the same way, since it has no real root.
    single->Refresh(max * 9);
    EXPECT_NEAR(single->BarLength(), full, 0.01f) << "a bar never runs past its track";
    single->Refresh(-5);
    EXPECT_EQ(single->BarLength(), 0.0f);
    engine::Engine::Shutdown();
}

// ---- shiny upgrade ---------------------------------------------------------------------------------

TEST(ShinyWeights, FollowTheFactorAndTheStarDifference) {
    struct Case {
        int f, s, k;
        double weight;
    };
    // The weights are 1 / (f × (f + 1)^(s - k)), with s the target's stars and k the material's.
    // For f = 2, s = 2, k = 0 that is 1 / (2 × 9) = 1/18. A factor of 0 gives 0.5 in the last
    // case, the same as a factor of 2.
    for (const Case& c : {Case{2, 1, 1, 0.5}, Case{2, 1, 0, 1.0 / 6}, Case{2, 2, 0, 1.0 / 18}, Case{1, 0, 0, 1}, Case{1, 2, 1, 0.5},
                          Case{1, 2, 0, 0.25}, Case{0, 0, 0, 0.5}})
        EXPECT_NEAR(ShinyUpgradeController::Weight(c.f, c.s, c.k), c.weight, 1e-9) << c.f << " " << c.s << " " << c.k;
    ShinyUpgradeFactorSO factors;
    EXPECT_EQ(factors.GetFactorByRarity(EBugRarity::Common), 2);
    EXPECT_EQ(factors.GetFactorByRarity(EBugRarity::Legendary), 1);
    // A value outside the known rarities falls back to 2, the factor of a common bug.
    EXPECT_EQ(factors.GetFactorByRarity(static_cast<EBugRarity>(9)), 2);
}

TEST_F(CollectionScreen, ShinyTipAsksForWhatIsMissingAndColoursTheProgress) {
    // Splits a tip at its line breaks so that lines can be checked by place. The text after the
    // last break is added too, so a tip with two breaks gives three lines.
    const auto lines = [](const std::string& text) {
        std::vector<std::string> out;
        std::size_t at = 0;
        for (std::size_t nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1) out.push_back(text.substr(at, nl - at));
        out.push_back(text.substr(at));
        return out;
    };
    const std::string normal = LocalInit::Get("shiny_upgrade_normal"), star = LocalInit::Get("shiny_upgrade_star"),
                      count = LocalInit::Get("shiny_upgrade_count");
    // Weights in units of 1 ÷ (f × (f + 1)^S): a normal target needs 2 units, a one-star one 6.
    EXPECT_EQ(ShinyUpgradeController::UnitsNeeded(2, 0), 2);
    // 2 × 3² = 18 units for a two-star target with f = 2, and there a one-star material brings 3¹
    // = 3 of them. With f = 1 the same target needs 1 × 2² = 4.
    EXPECT_EQ(ShinyUpgradeController::UnitsNeeded(2, 2), 18);
    EXPECT_EQ(ShinyUpgradeController::WeightUnits(2, 2, 1), 3);
    EXPECT_EQ(ShinyUpgradeController::UnitsNeeded(1, 2), 4);
    const auto line = [](const std::string& what, const std::string& value) {
        return UIKit::FormatText(LocalInit::Get("ui_label_value"), {what, value});
    };
    auto tip = lines(ShinyUpgradeController::TipText(0, 2, 0, false));
    ASSERT_EQ(tip.size(), 3u);
    EXPECT_NE(tip[0].find("#FF0000"), std::string::npos);
    EXPECT_EQ(tip[2], line(normal, "<color=#00B52F>2" + count + "</color>"));
    // A one-star target with one normal bug selected: 16 %, one 1-star and two normal bugs.
    tip = lines(ShinyUpgradeController::TipText(1, 2, 1, false));
    ASSERT_EQ(tip.size(), 4u);
    // One unit of six is 16.7 %, cut down to 16 and not rounded up. The five units still missing
    // are named from the largest material down: one 1-star bug for 3 and two normal bugs for 1
    // each.
    EXPECT_NE(tip[0].find(">16%<"), std::string::npos) << tip[0];
    EXPECT_EQ(tip[2], line("1" + star, "<color=#00B52F>1" + count + "</color>"));
    EXPECT_EQ(tip[3], line(normal, "<color=#00B52F>2" + count + "</color>"));
    EXPECT_EQ(line("a", "b"), "a: b") << "no full-width colon in English";
    EXPECT_NE(ShinyUpgradeController::TipText(1, 2, 0, false).find("#FFA500"), std::string::npos) << "50 % exactly";
    EXPECT_NE(ShinyUpgradeController::TipText(5, 2, 1, false).find(">83%<"), std::string::npos);
    tip = lines(ShinyUpgradeController::TipText(2, 2, 0, false));
    // Two lines instead of three or more: with both units selected nothing is missing, so the list
    // of required bugs gives way to the message that the material is enough.
    ASSERT_EQ(tip.size(), 2u);
    EXPECT_NE(tip[0].find("#00B52F"), std::string::npos);
    EXPECT_EQ(tip[1], LocalInit::Get("shiny_upgrade_material_enough"));
    // One unit short always names the bug that is missing: never the bare required-conditions line.
    tip = lines(ShinyUpgradeController::TipText(17, 2, 2, false));
    ASSERT_EQ(tip.size(), 3u);
    // 17 of 18 units is 94.4 %, shown as 94. Cutting down keeps an unfinished selection from ever
    // reading 100 %.
    EXPECT_NE(tip[0].find(">94%<"), std::string::npos) << tip[0];
    EXPECT_EQ(tip[2], line(normal, "<color=#00B52F>1" + count + "</color>"));
    tip = lines(ShinyUpgradeController::TipText(0, 2, 1, true));
    ASSERT_EQ(tip.size(), 3u);
    // With the last argument true the percentage line is replaced by the no-material message, and
    // what is needed still follows: 6 units, which two 1-star bugs cover in a single line.
    EXPECT_EQ(tip[0], LocalInit::Get("shiny_upgrade_no_material"));
}

class ShinyUpgradeScreen : public CollectionScreen {
protected:
    // Owns the target, the given number of materials of its species and one honey bee, so the
    // collection holds two bugs more than the materials. The honey bee must not show up among the
    // tiles. Boots level 2 is set first because the upgrade button stays off below it.
    void SetUpUpgrade(int materials, int materialLevel = 1) {
        SetPlayer(9, 2);
        _target = Own("SevenSpotLadybird", 3, false, 50);
        for (int i = 0; i < materials; ++i) _materials.push_back(Own("SevenSpotLadybird", materialLevel, false, 10 + i));
        Own("HoneyBee", 1, false, 1);
        OpenCollection();
        Screen().OpenBugPanel(_target);
        Click("ButtonShinyUpgrade");
        ASSERT_TRUE(Shiny().IsOpen());
    }
    ShinyUpgradeController& Shiny() { return *Panel()._shiny; }
    BugDataPtr _target;
    std::vector<BugDataPtr> _materials;
};

TEST_F(ShinyUpgradeScreen, TwoNormalBugsMakeACommonBugShineAndLeaveTheCollectionOnlyOnConfirmation) {
    SetUpUpgrade(3);
    ASSERT_EQ(Shiny().Items().size(), 3u) << "only its own species";
    EXPECT_FALSE(Find("ButtonShinyConfirm")->GetComponent<engine::Button>()->interactable);
    // The button is off, so the handler is called directly to show that it checks the material
    // itself and does not rely on the button.
    Shiny().OnButtonShinyUpgradeConfirmClicked();  // a confirm that arrives anyway (a key, a script)
    EXPECT_TRUE(log.Contains("Shiny upgrade refused: not enough material"));
    EXPECT_FALSE(_target->IsShiny());
    Click("Material0");
    // A normal common bug has f = 2, so each normal material is worth 1/2: one reaches 0.5, two
    // reach the full 1.0, and the third click has to be turned down.
    EXPECT_NEAR(Shiny().TotalWeight(), 0.5, 1e-9);
    Click("Material1");
    EXPECT_NEAR(Shiny().TotalWeight(), 1.0, 1e-9);
    Click("Material2");
    EXPECT_EQ(Shiny().SelectedCount(), 2u) << "no material beyond what is needed";
    EXPECT_FALSE(Shiny().Items()[2]->IsSelected());
    // Taken from the tile and not from _materials, whose order need not match the tiles. It also
    // has to be read now, before the upgrade closes the list.
    const BugDataPtr unused = Shiny().Items()[2]->Bug();
    EXPECT_EQ(CollectionManager::Bugs().size(), 5u) << "nothing is used up before the confirmation";
    const ::FightStats ivsBefore = _target->IVs();
    Click("ButtonShinyConfirm");
    EXPECT_TRUE(_target->IsShiny());
    EXPECT_EQ(_target->GetShinyStarCount(), 1);
    const int ivMax = BugsParams::GetIVMaxByRarity(_target->Rarity());
    // Counts how many of the three stats have reached the rarity's maximum; each comparison adds 1
    // or 0. The upgrade lifts one more, and a bug that already had all three stays at 3.
    const auto atMax = [ivMax](const ::FightStats& s) { return (s.Strength >= ivMax) + (s.Defense >= ivMax) + (s.Energy >= ivMax); };
    EXPECT_EQ(atMax(_target->IVs()), std::min(3, atMax(ivsBefore) + 1)) << "one more stat at its maximum";
    EXPECT_EQ(CollectionManager::Bugs().size(), 3u);
    EXPECT_TRUE(CollectionManager::HasBug(unused));
    EXPECT_TRUE(Find("ShinyResult")->activeSelf());
    // The success's sparkle behind the new look, gone once it has faded.
    EXPECT_NE(Find("After")->transform().Find("RewardBurst"), nullptr);
    Frames(static_cast<int>(RewardFX::kBurstTime / kStep) + 3);
    EXPECT_EQ(Find("After")->transform().Find("RewardBurst"), nullptr);
    EXPECT_FALSE(Shiny().IsOpen());
    EXPECT_TRUE(Panel()._picture->ShowsShiny()) << "the panel shows the new look";
    const MainSaveData saved = SavedGame();
    EXPECT_EQ(saved.CollectionManagerSaveData.Bugs.size(), 3u);
}

// Every selection whose weights add up to exactly 100 % turns the confirm button on, whatever order
// the tiles are clicked in (summed as fractions, six sixths came out a hair short of one).
TEST_F(CollectionScreen, EverySelectionWorthExactlyOneUpgradeInAnyOrder) {
    struct Case {
        const char* species;  // one species per case, so the cases' materials never mix
        int targetStars;
        std::vector<int> materialStars;
    };
    const std::vector<Case> cases = {
        {"HoneyBee", 0, {0, 0}},                       // common (f = 2): two normal bugs
        {"CabbageWhite", 1, {0, 0, 0, 0, 0, 0}},       // six normal for a one-star target
        {"PillBug", 1, {1, 0, 0, 0}},                  // one one-star and three normal
        {"SevenSpotLadybird", 2, {2, 1, 1, 1}},        // one two-star and three one-star
        {"HouseFly", 2, {1, 1, 1, 1, 1, 1}},           // six one-star
        {"StagBeetle", 2, {2, 1, 1, 0, 0, 0}},         // rare (f = 2): 9 + 2 × 3 + 3 × 1 of 18 units
        {"HerculesBeetle", 2, {1, 0, 0}},              // epic (f = 1): 1/2 + 1/4 + 1/4
        {"GoliathBeetle", 1, {0, 0}},                  // legendary (f = 1): two halves
    };
    SetPlayer(9, 2);
    // Stars are given by upgrading step by step, so a two-star bug has gone through the same call
    // twice. Each material gets a session of its own from the caller.
    const auto ownWithStars = [this](const char* species, int stars, int session) {
        BugDataPtr bug = Own(species, 1, false, session);
        for (int i = 0; i < stars; ++i) bug->UpgradeShiny();
        return bug;
    };
    std::vector<BugDataPtr> targets;
    int session = 1;
    for (const Case& c : cases) {
        targets.push_back(ownWithStars(c.species, c.targetStars, 100));
        for (int stars : c.materialStars) ownWithStars(c.species, stars, session++);
    }
    OpenCollection();
    const auto press = [this](engine::GameObject& go) {
        ASSERT_TRUE(go.activeInHierarchy()) << "a hidden tile";
        ASSERT_TRUE(engine::EventSystem::current()->SimulateClick(go));
        Frames(1);
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.species);
        Screen().OpenBugPanel(targets[i]);
        ShinyUpgradeController& shiny = *Panel()._shiny;
        // Sorted first because next_permutation goes through all orders only from the smallest
        // one. Equal star counts are not told apart, so the six materials of the stag beetle, 0 0
        // 0 1 1 2, give 60 orders and not 720.
        std::vector<int> order = c.materialStars;
        std::sort(order.begin(), order.end());
        int orders = 0;
        do {
            ++orders;
            // Puts the panel back to its normal side, so that opening the upgrade again starts
            // with nothing selected for this order.
            shiny.RefreshRightPanelState(false);
            Click("ButtonShinyUpgrade");
            ASSERT_TRUE(shiny.IsOpen());
            ASSERT_EQ(shiny.Items().size(), c.materialStars.size());
            for (std::size_t n = 0; n < order.size(); ++n) {
                EXPECT_FALSE(shiny._confirm->interactable) << "before material " << n;
                const auto tile = std::find_if(shiny.Items().begin(), shiny.Items().end(), [&](const auto& item) {
                    // Picks any tile still free with the wanted number of stars; which one makes
                    // no difference, since materials with equal stars weigh the same.
                    return !item->IsSelected() && item->Bug()->GetShinyStarCount() == order[n];
                });
                ASSERT_NE(tile, shiny.Items().end());
                press((*tile)->gameObject());
            }
            EXPECT_TRUE(shiny._confirm->interactable) << "order " << orders;
            // Compared exactly, without a tolerance: the selection is counted in whole units, so a
            // full one must come to 1.0 and not to a hair less.
            EXPECT_EQ(shiny.TotalWeight(), 1.0);
            EXPECT_NE(shiny._tip->text().find(">100%<"), std::string::npos) << shiny._tip->text();
            EXPECT_NE(shiny._tip->text().find(LocalInit::Get("shiny_upgrade_material_enough")), std::string::npos);
            EXPECT_EQ(shiny._tip->text().find(LocalInit::Get("shiny_upgrade_required_conditions")), std::string::npos);
        } while (std::next_permutation(order.begin(), order.end()));
        // Outside the loop, because the confirmation uses the materials up. The selection of the
        // last order is still in place and is the one spent.
        Click("ButtonShinyConfirm");
        EXPECT_EQ(targets[i]->GetShinyStarCount(), c.targetStars + 1);
        EXPECT_TRUE(CollectionManager::GetShinyableBugsList(targets[i]).empty()) << "every material was used";
        if (Find("ShinyResult")->activeSelf()) Click("ButtonResultClose");
    }
}

TEST_F(ShinyUpgradeScreen, LevelledMaterialsAskFirstAndCancellingKeepsEverything) {
    SetUpUpgrade(2, 2);
    Click("Material0");
    Click("Material1");
    Click("ButtonShinyConfirm");
    EXPECT_TRUE(Find("ShinyHighLevelTip")->activeSelf());
    Click("ButtonWarningClose");
    EXPECT_FALSE(_target->IsShiny());
    EXPECT_EQ(CollectionManager::Bugs().size(), 4u);
    // Pressed again without choosing the tiles anew, so closing the warning must have kept the
    // selection as well as the bugs.
    Click("ButtonShinyConfirm");
    Click("ButtonWarningConfirm");
    EXPECT_TRUE(_target->IsShiny());
    EXPECT_EQ(CollectionManager::Bugs().size(), 2u);
}

TEST_F(ShinyUpgradeScreen, WithoutMaterialTheTipSaysWhatIsNeeded) {
    SetUpUpgrade(0);
    EXPECT_TRUE(Shiny().Items().empty());
    EXPECT_NE(Shiny()._tip->text().find(LocalInit::Get("shiny_upgrade_no_material")), std::string::npos);
    // Click asks only that the button is visible, not that it is on, so this tries to confirm with
    // nothing selected.
    Click("ButtonShinyConfirm");
    EXPECT_FALSE(_target->IsShiny());
}

TEST_F(ShinyUpgradeScreen, TheBugItselfIsNeverItsOwnMaterial) {
    SetUpUpgrade(2);
    // A tile made to point at the target (a stale list) is refused and stays unselected.
    BugCollectionDisplay4ShinyItem& item = *Shiny().Items()[0];
    // Points the tile at the target and marks it as selected before the controller hears of it, so
    // the refusal has to undo the mark as well as leave the weight at 0.
    item.Refresh(_target);
    item.SetSelected(true);
    Shiny().OnItemSelected(item, true);
    EXPECT_FALSE(item.IsSelected());
    EXPECT_EQ(Shiny().TotalWeight(), 0.0);
    EXPECT_TRUE(log.Contains("Shiny upgrade refused: a bug cannot be its own material"));
}

TEST_F(CollectionScreen, ShinyUpgradeNeedsTheBootsAndRoomForAStar) {
    SetPlayer(9, 1);
    const BugDataPtr bug = Own("HoneyBee", 1, false, 2);
    // A second honey bee provides material, which leaves the boots as the reason the button is
    // off. Later the boots are raised and the stars filled, so the limit of three becomes the
    // reason.
    Own("HoneyBee", 1, false, 1);
    OpenCollection();
    Screen().OpenBugPanel(bug);
    EXPECT_FALSE(Find("ButtonShinyUpgrade")->GetComponent<engine::Button>()->interactable);
    SetPlayer(9, 2);
    for (int i = 0; i < 3; ++i) bug->UpgradeShiny();
    ASSERT_EQ(bug->GetShinyStarCount(), 3);
    Panel().Refresh();
    EXPECT_FALSE(Find("ButtonShinyUpgrade")->GetComponent<engine::Button>()->interactable) << "three stars at most";
    // Opening is asked for directly, past the disabled button, and must be refused all the same.
    Panel()._shiny->OnButtonShinyUpgradeOpenClicked();
    EXPECT_FALSE(Panel()._shiny->IsOpen());
}

// ---- terrarium and book ----------------------------------------------------------------------------

TEST_F(CollectionScreen, TheTerrariumOpensFromDayEightAndPlacesFavouritesByTheirPlace) {
    SetPlayer(7, 0);
    const char* ground[] = {"SevenSpotLadybird", "PillBug", "BuffaloTreehopper", "OrchidMantis", "ThornBug"};
    for (const char* s : ground) Own(s)->SetFavorite(true);
    Own("HoneyBee")->SetFavorite(true);       // air
    Own("FiddlerCrab")->SetFavorite(true);    // water
    Own("StagBeetle");                         // not a favourite: stays out
    OpenCollection();
    EXPECT_FALSE(Find("ButtonTerrarium")->activeSelf()) << "day 7";
    SetPlayer(8, 0);
    // The button's visibility is worked out when the screen refreshes, so the new day shows only
    // after this call.
    Screen().Refresh();
    EXPECT_TRUE(Find("ButtonTerrarium")->activeSelf());
    EXPECT_TRUE(Find("ButtonTerrarium/New")->activeSelf()) << "new on day 8";
    Click("ButtonTerrarium");
    TerrariumUIManager* terrarium = TerrariumUIManager::Instance();
    ASSERT_NE(terrarium, nullptr);
    EXPECT_TRUE(terrarium->IsOpen());
    EXPECT_EQ(terrarium->GroundCount(), 5);
    EXPECT_EQ(terrarium->AirCount(), 1);
    EXPECT_EQ(terrarium->WaterCount(), 1);
    for (const auto& spot : terrarium->_spotsFight) EXPECT_EQ(spot->Bug(), nullptr) << "five ground bugs: nobody spars";
    EXPECT_EQ(terrarium->_groundLabel->text(), "5 / 8");
    // Petting a bug shows a heart and counts for the achievements.
    const int pets = AchievementsManager::StatPets();
    UIBug* petted = terrarium->_spotsAir[0]->Bug();
    ASSERT_NE(petted, nullptr);
    // The full path of this one bug is used because Click needs a path that matches a single
    // object, and other bugs have a Body too.
    Click(petted->gameObject().Path() + "/Body");
    EXPECT_EQ(AchievementsManager::StatPets(), pets + 1);
    EXPECT_NE(petted->transform().Find("Heart"), nullptr);
    Click("ButtonShuffle");
    // Shuffling may change who stands where, but not how many ground bugs there are.
    EXPECT_EQ(terrarium->GroundCount(), 5);
    Click("ButtonTerrariumBack");
    EXPECT_EQ(TableHUDManager::CurrentScreen(), ETableHUDScreen::Collection);
    EXPECT_FALSE(terrarium->IsOpen());
}

TEST_F(CollectionScreen, SevenGroundFavouritesSendAFighterAndOneMoreToSpar) {
    SetPlayer(9, 0);
    const char* ground[] = {"SevenSpotLadybird", "PillBug", "BuffaloTreehopper", "OrchidMantis", "ThornBug", "RoughWoodlouse"};
    for (const char* s : ground) Own(s)->SetFavorite(true);
    const BugDataPtr fighter = Own("StagBeetle");  // a terrarium fighter
    fighter->SetFavorite(true);
    OpenCollection();
    TableHUDManager::MoveToTerrarium();
    TerrariumUIManager* terrarium = TerrariumUIManager::Instance();
    ASSERT_EQ(terrarium->GroundCount(), 7);
    ASSERT_NE(terrarium->_spotsFight[0]->Bug(), nullptr);
    ASSERT_NE(terrarium->_spotsFight[1]->Bug(), nullptr);
    // The first Bug is the picture standing in the spot, the second the collection's bug it shows.
    // The fighter must take the first spot; which bug joins it in the second is left open.
    EXPECT_EQ(terrarium->_spotsFight[0]->Bug()->Bug(), fighter);
    int onGround = 0;
    for (const auto& spot : terrarium->_spotsGround) onGround += spot->Bug() ? 1 : 0;
    // Seven ground bugs less the two that spar leave five. GroundCount still says 7, so it
    // includes the ones in the fight spots.
    EXPECT_EQ(onGround, 5);
}

TEST_F(CollectionScreen, TheBookTitlesTheFarmsRaritiesWithTheirChancesAndHidesUncaughtSpecies) {
    SetPlayer(30, 0);
    Own("HoneyBee");
    OpenCollection();
    // Done after SetPlayer and the opening, through a record that keeps the day at 30. Only then
    // is the book opened, so its chances are those of book level 1.
    PlayerSaveData player = PlayerData::PrepareSaveData();
    player.BookLevel = 1;
    PlayerData::LoadSave(player);
    Click("Collection/Window/ButtonBook");
    PokedexPanel* book = PokedexPanel::Instance();
    ASSERT_NE(book, nullptr);
    Click("TabFarm");
    EXPECT_TRUE(book->IsOpened());
    EXPECT_EQ(book->_sectionTitles[0]->text(), LocalInit::Get("common") + " 80.00%");
    EXPECT_EQ(book->_sectionTitles[1]->text(), LocalInit::Get("uncommon") + " 20.00%");
    // The farm has no chance of rare, epic or legendary bugs, so those three sections are switched
    // off instead of showing 0 %.
    for (int r = 2; r < 5; ++r) EXPECT_FALSE(book->_sections[static_cast<std::size_t>(r)]->activeSelf()) << r;
    int discovered = 0, hidden = 0;
    for (const auto& entry : book->Entries()) {
        if (entry->IsDiscovered()) {
            ++discovered;
            EXPECT_EQ(entry->_name->text(), entry->Species()->DefaultName());
        } else {
            ++hidden;
            EXPECT_EQ(entry->_name->text(), "???");
            EXPECT_TRUE(entry->_mask->gameObject().activeSelf());
        }
    }
    // Own also marks its species as discovered, so the honey bee is the one known entry, and every
    // other species listed must hide its name behind the mask.
    EXPECT_EQ(discovered, 1);
    EXPECT_GT(hidden, 3);
    Click("ButtonBookClose");
    EXPECT_FALSE(book->IsOpened());
}

TEST(BookChancesTable, GrowsTheRarerSharesWithTheBookLevel) {
    struct Case {
        EDestinationName destination;
        int level;
        float common, uncommon, rare, epic, legendary;
    };
    // The expected values are percentages rounded to two places, so a row can miss 100 slightly:
    // the swamp at level 2 adds up to 100.01. The chances themselves are fractions, hence the
    // factor of 100 and the tolerance of 0.01 below.
    for (const Case& c : {Case{EDestinationName::Swamp, 1, 40, 36, 20, 3, 1}, Case{EDestinationName::Swamp, 2, 39.45f, 36.22f, 20.22f, 3.08f, 1.04f},
                          Case{EDestinationName::Farm, 5, 78.70f, 21.30f, 0, 0, 0}, Case{EDestinationName::Forest, 5, 47.79f, 34.14f, 15.83f, 2.24f, 0}}) {
        const RarityChances r = BookChances::ForDestination(c.destination, c.level);
        EXPECT_NEAR(BookChances::Common(r) * 100, c.common, 0.01f);
        EXPECT_NEAR(r.Uncommon * 100, c.uncommon, 0.01f);
        EXPECT_NEAR(r.Rare * 100, c.rare, 0.01f);
        EXPECT_NEAR(r.Epic * 100, c.epic, 0.01f);
        EXPECT_NEAR(r.Legendary * 100, c.legendary, 0.01f);
    }
}

TEST_F(CollectionScreen, UIBugShowsTheShinyLookWithOrWithoutABug) {
    OpenCollection();
    engine::GameObject* canvas = Find("Canvas");
    UIBug* plain = UIBug::Create("Plain", canvas->transform(), {0, 0}, 100, BugsManager::GetBugDataObjectByID("HoneyBee").get());
    // Without a bug the picture has to come from the species given to Create, and it must be the
    // normal look.
    plain->Initialize(nullptr, false, true, false);
    EXPECT_FALSE(plain->ShowsShiny());
    EXPECT_NE(plain->normalBody->sprite, nullptr) << "a species without a bug (the curtain) shows its figure";
    const BugDataPtr shiny = Own("HoneyBee", 1, true);
    UIBug* picture = UIBug::Create("Shiny", canvas->transform(), {0, 0}, 100, shiny);
    picture->Initialize(shiny, true, false, true);
    EXPECT_TRUE(picture->ShowsShiny());
    EXPECT_FALSE(picture->normalBody->gameObject().activeSelf());
    EXPECT_FALSE(picture->shadow->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(picture->transform().localScale.x, 1.5f);
    // Compares the sprite itself with the one GameArt gives for the shiny honey bee, so a normal
    // picture shown on the shiny body would fail.
    EXPECT_EQ(picture->shinyBody->sprite, GameArt::Get().SpeciesPicture("HoneyBee", true));
}

}  // namespace
