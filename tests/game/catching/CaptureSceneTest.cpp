// The capture scene, headless: a visit's searches, a catch by pressing inside the zone (Space and
// the pointer act on the frame they arrive), a walk, a miss and the retry that waits for the
// video's reward, honey, the catch show, leaving early and the show of the visit's catches.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "CaptureFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/bugs/BugsManager.h"
#include "game/catching/CaptureParams.h"
#include "game/catching/CaptureScene.h"
#include "game/catching/CaptureSpot.h"
#include "game/catching/GachaManager.h"
#include "game/collection/CollectionManager.h"
#include "game/player/TimeManager.h"
#include "game/settings/SettingsData.h"
#include "game/tutorial/GuidUIManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/uikit/UIKit.h"
#include "game/uikit/UIStyle.h"
#include "game/widgets/TextFit.h"
#include "game/localization/LocalInit.h"
#include "game/localization/LocalLanguage.h"
#include "engine/ui/SmallScreen.h"
#include "game/audio/SoundsManager.h"
#include "game/catching/CaughtManager.h"
#include "game/player/PlayerData.h"
#include "game/widgets/RollingCounter.h"

#include <algorithm>
#include <string>

namespace {

using capturetest::CaptureTest;

// Shared fixture of the capture tests. A test first writes the save with SetPlayer, then picks the
// place with UseDestination, then calls LoadCapture: the scene takes its searches, session and
// first bug from what is set by then, so a change to the save after loading comes too late for
// them.
class CaptureSceneTest : public CaptureTest {
protected:
    // The base SetUp runs first, so the guide marks go onto the state it prepared. The two guide
    // tests further down call ResetMainSave to drop these marks again.
    void SetUp() override {
        CaptureTest::SetUp();
        // Guide steps 3 and 4 done: these tests play without the guide.
        PlayerData::AddCompleteGuideId(3);
        PlayerData::AddCompleteGuideId(4);
    }
    static BugDataObjectPtr Species(const char* id) { return BugsManager::GetBugDataObjectByID(id); }
    // A species of that rarity living at the destination.
    static BugDataObjectPtr SpeciesOf(EDestinationName destination, EBugRarity rarity) {
        // Takes the first match in the destination's own order and skips empty entries. The result
        // is null when no species of that rarity lives there, so callers check it before use.
        DestinationDataObject d(destination);
        for (const auto& s : d.BugDatas())
            if (s && s->Rarity() == rarity) return s;
        return nullptr;
    }
};

TEST_F(CaptureSceneTest, TheGlassGivesTheSearchesOfAVisit) {
    // The best glass (5) gives a sixth search, for the sixth bug it draws.
    for (const auto& [glass, searches] : {std::pair{0, 1}, {1, 2}, {4, 5}, {5, 6}, {6, 6}}) {
        // The init capture makes a plain copy of glass, because C++17 does not let a lambda
        // capture a structured binding by its name.
        SetPlayer([glass = glass](PlayerSaveData& p) { p.GlassLevel = glass; });
        UseDestination(EDestinationName::Farm);
        LoadCapture();
        EXPECT_EQ(CaptureManager::SearchsLeft(), searches) << "glass " << glass;
        EXPECT_EQ(Find("SearchUI/SearchsLeft")->GetComponent<engine::Text>()->text(), std::to_string(searches));
        // The draw holds one bug more than the glass level while the searches stop at six: glass 5
        // gives 6 bugs and 6 searches, glass 6 gives 7 bugs but still 6 searches.
        EXPECT_EQ(static_cast<int>(GachaManager::ShuffledResult().size()), glass + 1);
    }
}

TEST_F(CaptureSceneTest, AVisitStartsWithANewSessionAndTheFirstBugAtTheDestinationsLevels) {
    // The session starts at 4 so that the load can be seen to raise it by exactly one, to 5.
    SetPlayer([](PlayerSaveData& p) { p.GlassLevel = 1; p.CaptureSession = 4; });
    UseDestination(EDestinationName::Lake);
    LoadCapture();
    EXPECT_EQ(PlayerData::CaptureSession(), 5);
    ASSERT_NE(CaptureManager::CurrentBug(), nullptr);
    EXPECT_EQ(CaptureManager::CurrentBugIndex(), 0);
    const auto& lake = GlobalData::DestinationDataObject();
    // Both ends of the destination's level range are allowed.
    EXPECT_GE(CaptureManager::CurrentBug()->Level(), lake->LevelMin());
    EXPECT_LE(CaptureManager::CurrentBug()->Level(), lake->LevelMax());
    EXPECT_TRUE(Find("Spot1/Clickable")->activeInHierarchy());
    EXPECT_TRUE(Find("ButtonBack")->activeInHierarchy());
}

TEST_F(CaptureSceneTest, SearchingASpotRevealsTheBugAndStartsTheCatch) {
    UseDestination(EDestinationName::Farm);
    LoadCapture();
    // Read before the click, because the search is paid for at the click itself and not when the
    // bug appears.
    const int searches = CaptureManager::SearchsLeft();
    ASSERT_TRUE(Click("Spot2/Clickable"));
    EXPECT_EQ(CaptureManager::SearchsLeft(), searches - 1);
    EXPECT_FALSE(Find("SearchUI")->activeSelf());
    EXPECT_FALSE(Find("Spot2/Clickable")->activeSelf());
    // Long enough for the reveal to play out; the catch and its bar are checked only after it.
    Seconds(1.6);
    EXPECT_TRUE(CatchManager::Instance()->IsCatching());
    EXPECT_TRUE(Find("CatchView")->activeSelf());
    EXPECT_TRUE(Find("Backdrop/BlurVeil")->activeSelf());
    EXPECT_FALSE(CatchManager::Bar()->Zones().empty());
    // A second click on a searched spot does nothing.
    EXPECT_FALSE(Click("Spot2/Clickable"));
}

TEST_F(CaptureSceneTest, SpaceAndThePointerJudgeTheCursorOfTheFrameTheyArriveIn) {
    UseDestination(EDestinationName::Farm);
    LoadCapture();
    ASSERT_TRUE(SearchASpot());
    CatchBar* bar = CatchManager::Bar();
    // Put the cursor on the inner edge of a zone moving out of it: one more frame of motion would
    // leave the zone, so only a press judged before the motion catches or walks.
    const auto& zone = bar->Zones().front();
    // The far edge is the zone's centre plus half its size plus the extra reach. With a centre of
    // 0.5, a size of 0.2 and an extra of 0.01, the edge would be 0.61 and the cursor would start
    // at 0.609, moving up.
    const float edge = zone->CurrentPosition() + zone->CurrentSize() / 2 + CaptureParams::HitExtra();
    bar->SetCursor(edge - 0.001f, 1);
    // The key goes down before the frame and up after it, so that a single frame sees the press
    // and no held key is left for later.
    engine::Input::SetKey(engine::Key::Space, true);
    Frames(1);
    engine::Input::SetKey(engine::Key::Space, false);
    // The front zone may be a catch zone or a walk zone, so the test only rules out a miss.
    EXPECT_NE(CatchManager::Instance()->LastStatus(), ECatchStatus::Miss);
    EXPECT_FALSE(CatchManager::Instance()->IsCatching());
}

TEST_F(CaptureSceneTest, ThePointerPressesCatchWhenItGoesDown) {
    UseDestination(EDestinationName::Farm);
    LoadCapture();
    ASSERT_TRUE(SearchASpot());
    CatchBar* bar = CatchManager::Bar();
    const auto& zone = bar->Zones().front();
    // The middle of the zone leaves the most room on both sides. The outcome is read right after
    // the click, with no frame requested by the test in between.
    bar->SetCursor(zone->CurrentPosition(), 1);
    ASSERT_TRUE(Click("ButtonCatch"));
    EXPECT_FALSE(CatchManager::Instance()->IsCatching());
    EXPECT_NE(CatchManager::Instance()->LastStatus(), ECatchStatus::Miss);
}

TEST_F(CaptureSceneTest, ACatchJoinsTheCollectionWithItsPlaceDayAndVisitThenTheShowFillsTheGauge) {
    // Day 3 is the value the caught bug must carry as its CaughtDay below.
    SetPlayer([](PlayerSaveData& p) { p.Day = 3; });
    UseDestination(EDestinationName::Farm);
    LoadCapture();
    ASSERT_TRUE(SearchASpot());
    const BugDataPtr bug = CaptureManager::CurrentBug();
    // Must be read before the catch, since catching marks the species as discovered and the old
    // answer would be lost.
    const bool wasNew = !BugsManager::IsBugDiscovered(bug->DataObject()->BugSpeciesID());
    // Finishes any write still pending, so that the snapshot count taken next is a clean base and
    // the catch accounts for the one snapshot added to it.
    SaveManager::Flush();
    const int snapshots = SaveManager::SnapshotsTaken();
    CatchCurrent();
    ASSERT_EQ(CatchManager::Instance()->LastStatus(), ECatchStatus::Catch);
    // The catch is saved with the end of its frame (or the first after a write still under way):
    // one snapshot, the bug in it with its place.
    Frames(1);
    SaveManager::Flush();
    EXPECT_EQ(SaveManager::SnapshotsTaken(), snapshots + 1);
    // The saved list must be as long as the live collection before its last entry can be taken for
    // the bug just caught.
    ASSERT_EQ(SaveManager::CurrentSaveData().CollectionManagerSaveData.Bugs.size(), CollectionManager::Bugs().size());
    EXPECT_EQ(SaveManager::CurrentSaveData().CollectionManagerSaveData.Bugs.back().CaughtLocation,
              GlobalData::DestinationDataObject()->Name());
    EXPECT_TRUE(CollectionManager::HasBug(bug));
    EXPECT_TRUE(BugsManager::IsBugDiscovered(bug->DataObject()->BugSpeciesID()));
    EXPECT_EQ(bug->IsNewSpecies(), wasNew);
    EXPECT_EQ(bug->CaughtLocation(), GlobalData::DestinationDataObject()->Name());
    EXPECT_EQ(bug->CaughtDay(), 3);
    EXPECT_EQ(bug->CaughtSession(), PlayerData::CaptureSession());
    EXPECT_FALSE(Find("ButtonCatch")->activeSelf());
    Seconds(1.2);
    EXPECT_TRUE(Find("CatchShow")->activeSelf());
    EXPECT_EQ(Find("CatchShow/Panel/Name")->GetComponent<engine::Text>()->text(), bug->DataObject()->DefaultName());
    // After 1.2 seconds the gauge may still be filling or may already be full, depending on the
    // bug's size, so either state passes.
    EXPECT_TRUE(CatchManager::Instance()->IsSizeFilling() || CatchManager::Instance()->SizeCurrent() == CatchManager::Instance()->SizeTarget());
    // A tap jumps the gauge to the bug's size.
    engine::Input::SetMouseButton(0, true);
    // One frame with the button down and one with it up make a complete tap, and leave the button
    // released for the clicks that follow.
    Frames(1);
    engine::Input::SetMouseButton(0, false);
    Frames(1);
    EXPECT_FALSE(CatchManager::Instance()->IsSizeFilling());
    EXPECT_FLOAT_EQ(CatchManager::Instance()->SizeCurrent(), bug->SizeRatio());
    // Remembered before the show closes, because the search view returns only when the visit still
    // has a search to spend; with none left the last two checks are skipped.
    const int searches = CaptureManager::SearchsLeft();
    ASSERT_TRUE(Click("ButtonShowEnd"));
    Frames(2);
    // A save's first catch is followed by its tutorial dialogue; the search comes back after it.
    EXPECT_TRUE(TutorialManager::IsTutoCatchSuccessDone());
    EXPECT_TRUE(ClickThroughDialogue());
    Frames(1);
    EXPECT_EQ(CaptureManager::CaughtBugs().size(), 1u);
    if (searches > 0) {
        EXPECT_TRUE(Find("SearchUI")->activeSelf());
        // The first bug had index 0, so coming back to the search moves on to index 1.
        EXPECT_EQ(CaptureManager::CurrentBugIndex(), 1);
    }
}

TEST_F(CaptureSceneTest, TheRetryAfterAMissWaitsForTheVideosReward) {
    UseDestination(EDestinationName::Farm);
    LoadCapture();
    ASSERT_TRUE(SearchASpot());
    PressOutside();
    EXPECT_EQ(CatchManager::Instance()->LastStatus(), ECatchStatus::Miss);
    EXPECT_TRUE(CatchManager::Instance()->IsMissPromptShown());
    ASSERT_TRUE(Click("ButtonRetry"));
    // Waiting two seconds shows that time alone does not grant the retry.
    Seconds(2);
    // No reward yet: the prompt stays and the bar does not start again.
    EXPECT_TRUE(CatchManager::Instance()->IsMissPromptShown());
    EXPECT_FALSE(CatchManager::Instance()->IsCatching());
    ASSERT_TRUE(_sdk->HasPendingReward());
    // Delivers the reward by hand. The prompt must close within this call, and a short walk comes
    // before the bar runs again.
    _sdk->HandleRewardVideo("ok");
    EXPECT_FALSE(CatchManager::Instance()->IsMissPromptShown());
    EXPECT_TRUE(CatchManager::Instance()->IsWalking());
    Seconds(1.2);
    EXPECT_TRUE(CatchManager::Instance()->IsCatching());
    // The miss came on the first press, before any distance was gained, so the retry plays at
    // index 0.
    EXPECT_EQ(CatchManager::Instance()->DistanceIndex(), 0);
}

TEST_F(CaptureSceneTest, WithoutAnAdvertisementHostTheMissOffersOnlyGivingUp) {
    // The old SDK object is destroyed at once rather than at the end of a frame, so it does not
    // live alongside its replacement. The new one gets a factory that returns no host before its
    // first frame runs.
    engine::DestroyImmediate(&_sdk->gameObject());
    _sdk = engine::GameObject::Create("SDK")->AddComponent<SDK>();
    _sdk->openHost = [](SDK&) { return std::unique_ptr<IAdHost>(); };
    Frames(1);
    UseDestination(EDestinationName::Farm);
    LoadCapture();
    ASSERT_TRUE(SearchASpot());
    PressOutside();
    ASSERT_TRUE(CatchManager::Instance()->IsMissPromptShown());
    EXPECT_FALSE(Find("ButtonRetry")->activeSelf());
    EXPECT_FALSE(Find("CatchAlert/Panel/AdIcon")->activeSelf());
    // With Retry hidden, Give up is the only button and sits in the middle of the panel.
    EXPECT_EQ(UIKit::Rect(*Find("ButtonGiveUp")).anchoredPosition().x, 0.0f);
    // The box holds its title, text and button, each text whole in its label, in both
    // languages, as laid out and on a phone held sideways (texts at 34 units at least).
    const engine::Rect box = UIKit::Rect(*Find("CatchAlert/Panel")).GetWorldRect();
    const engine::Rect giveUp = UIKit::Rect(*Find("ButtonGiveUp")).GetWorldRect();
    // The space below the button must equal the style's padding to within one unit; more than that
    // would show as an empty strip at the foot of the panel.
    EXPECT_NEAR(giveUp.yMin() - box.yMin(), UIStyle::Padding, 1.0f) << "no empty room under Give up";
    for (const float font : {0.0f, 34.0f}) {
        // A font of 0 means the normal layout and 34 the phone one, so with the two languages the
        // loop checks four combinations. The button's rectangle is the one measured before the
        // loop.
        engine::SmallScreen::Set(font, font > 0 ? 116.0f : 0.0f);
        for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::ChineseSimplified}) {
            LocalInit::ChangeLanguage(language);
            Frames(1);
            SCOPED_TRACE(std::string(font > 0 ? "phone " : "desktop ") + (language == SystemLanguage::English ? "en" : "zh"));
            // Each overflowing label is reported as its own non-fatal failure, so one run lists
            // them all, with the layout and language from the trace.
            for (const std::string& fault : TextFit::OverflowingLabels(*Find("CatchAlert"))) ADD_FAILURE() << fault;
            for (const engine::Text* text : Find("CatchAlert/Panel")->GetComponentsInChildren<engine::Text>())
                EXPECT_GE(UIKit::Rect(text->gameObject()).GetWorldRect().yMin(), giveUp.yMin() - 0.5f) << text->text() << ": above the panel's foot";
        }
    }
    // The small-screen setting and the language are global, so they are put back for the tests
    // that follow. The loop above uses only non-fatal checks, so a failed label does not skip this
    // reset.
    engine::SmallScreen::Set(0, 0);
    LocalInit::ChangeLanguage(SystemLanguage::English);
    ASSERT_TRUE(Click("ButtonGiveUp"));
    EXPECT_FALSE(CatchManager::Instance()->IsMissPromptShown());
}

TEST_F(CaptureSceneTest, GivingUpLosesTheBugAndGoesBackToSearching) {
    // Glass 1 gives two searches, so one is left after the lost bug and there is a search to go
    // back to.
    SetPlayer([](PlayerSaveData& p) { p.GlassLevel = 1; });
    UseDestination(EDestinationName::Farm);
    LoadCapture();
    ASSERT_TRUE(SearchASpot());
    const BugDataPtr bug = CaptureManager::CurrentBug();
    PressOutside();
    ASSERT_TRUE(Click("ButtonGiveUp"));
    Seconds(1);
    // A save's first miss is followed by its tutorial dialogue; the search comes back after it.
    EXPECT_TRUE(TutorialManager::IsTutoCatchMissDone());
    EXPECT_TRUE(ClickThroughDialogue());
    Frames(1);
    EXPECT_FALSE(CollectionManager::HasBug(bug));
    EXPECT_TRUE(Find("SearchUI")->activeSelf());
    EXPECT_FALSE(Find("CatchView")->activeSelf());
    // The next bug shows again after the last one ran off.
    ASSERT_TRUE(SearchASpot());
    EXPECT_EQ(Find("DistanceRoot/Bug")->GetComponent<engine::Image>()->color.a, 1.0f);
    // A reward arriving now changes nothing.
    engine::Ref<SDK> sdk(_sdk);
    // Retry was never pressed here, so no video was asked for and no reward can be pending.
    EXPECT_FALSE(sdk->HasPendingReward());
}

TEST_F(CaptureSceneTest, HoneySlowsTheCursorForTheRestOfTheBugsCatch) {
    // Two jars, so that using one leaves 1 rather than an empty stock.
    SetPlayer([](PlayerSaveData& p) { p.Honey = 2; });
    UseDestination(EDestinationName::Farm);
    LoadCapture();
    ASSERT_TRUE(SearchASpot());
    CatchBar* bar = CatchManager::Bar();
    // Starts the cursor at 0 moving up and divides the distance of one frame by the frame's
    // length. If a step were 0.02 seconds and the cursor reached 0.01, the speed would be 0.5 per
    // second. One frame is too short for the cursor to turn round at the bar's end and spoil the
    // figure.
    const auto speedOverAFrame = [&] {
        bar->SetCursor(0, 1);
        Frames(1);
        return bar->CursorValue() / static_cast<float>(capturetest::kStep);
    };
    const float normal = speedOverAFrame();
    EXPECT_NEAR(normal, CaptureParams::CatchBarSpeed(), 1e-3);
    EXPECT_TRUE(Find("ButtonHoney")->activeSelf());
    ASSERT_TRUE(Click("ButtonHoney"));
    EXPECT_EQ(PlayerData::Honey(), 1);
    EXPECT_TRUE(CatchManager::IsHoneyActive());
    EXPECT_FALSE(Find("ButtonHoney")->activeSelf());
    // Compared with the speed measured before the honey, so the multiplier must have been applied
    // exactly once.
    EXPECT_NEAR(speedOverAFrame(), normal * CaptureParams::HoneySpeedMultiplier(), 1e-3);
}

TEST_F(CaptureSceneTest, LeavingBeforeAnyCatchShowsNothingThenTheMap) {
    UseDestination(EDestinationName::Farm);
    LoadCapture();
    ASSERT_TRUE(Click("ButtonBack"));
    // Searches left: asked first; Stay keeps the visit, Leave ends it.
    ASSERT_TRUE(Find("LeaveConfirm")->activeSelf());
    // Looks only for the number of searches left inside the question, so the wording around it can
    // change freely.
    EXPECT_NE(Find("LeaveConfirm/Panel/Question")->GetComponent<engine::Text>()->text().find(std::to_string(CaptureManager::SearchsLeft())),
              std::string::npos);
    ASSERT_TRUE(Click("ButtonStay"));
    Frames(2);
    EXPECT_FALSE(Find("LeaveConfirm")->activeSelf());
    EXPECT_TRUE(Find("SearchUI")->activeInHierarchy());
    // Stay closed the question and kept the visit, so leaving has to be asked for again.
    ASSERT_TRUE(Click("ButtonBack"));
    ASSERT_TRUE(Click("ButtonLeaveYes"));
    Frames(2);
    EXPECT_EQ(CaughtManager::Instance()->LastTrigger(), "Nothing");
    EXPECT_TRUE(Find("CaughtShow/Content/NothingText")->activeInHierarchy());
    ASSERT_TRUE(Click("ButtonDone"));
    EXPECT_TRUE(RunUntilScene(SceneNames::SCENE_MAP));
}

TEST_F(CaptureSceneTest, TheShowOrdersCatchesByRarityAndThePanelWalksThem) {
    SetPlayer([](PlayerSaveData& p) { p.Day = 31; });
    UseDestination(EDestinationName::Swamp);
    LoadCapture();
    const auto common = SpeciesOf(EDestinationName::Swamp, EBugRarity::Common);
    const auto uncommon = SpeciesOf(EDestinationName::Swamp, EBugRarity::Uncommon);
    const auto rare = SpeciesOf(EDestinationName::Swamp, EBugRarity::Rare);
    // A null species must stop the test here, before it is forced as the next bug.
    ASSERT_TRUE(common && uncommon && rare);
    std::vector<BugDataPtr> caught;
    // The catches come as common, rare, uncommon, rare, at positions 0 to 3. The show must turn
    // this into 1, 3, 2, 0: the rarest first, and the two rares in the order they were caught.
    for (const auto& species : {common, rare, uncommon, rare}) {
        CaptureManager::ForceNextBug(species, 7, false);
        caught.push_back(CaptureManager::CurrentBug());
        // Catches straight through the manager, so the bar and the catch show play no part in this
        // test.
        CaptureManager::CatchCurrentBug();
    }
    CaptureManager::GoToCaught();
    Frames(2);
    // This is a reference to the manager's own list, not a copy, so later reads see whatever the
    // panel's buttons do to it.
    const auto& ordered = CaughtManager::Instance()->RarityOrderedBugs();
    ASSERT_EQ(ordered.size(), 4u);
    EXPECT_EQ(ordered[0], caught[1]);
    EXPECT_EQ(ordered[1], caught[3]);
    EXPECT_EQ(ordered[2], caught[2]);
    EXPECT_EQ(ordered[3], caught[0]);
    // Four bugs are an even number, so the even layout is used up to its fourth place and the odd
    // one stays hidden.
    EXPECT_TRUE(Find("PlacesEven/Place4")->activeSelf());
    EXPECT_FALSE(Find("PlacesOdd/Place1")->activeSelf());
    // Each place draws its glow first and its bug last, over the glow.
    for (int i = 1; i <= 4; ++i) {
        engine::Transform& place = Find("PlacesEven/Place" + std::to_string(i))->transform();
        // Fatal on purpose: without a child, the next line would ask for index -1.
        ASSERT_GE(place.childCount(), 1);
        engine::Transform* last = place.GetChild(place.childCount() - 1);
        EXPECT_EQ(last->gameObject().GetName(), "Bug") << i;
        EXPECT_NE(last->gameObject().GetComponent<engine::Image>()->sprite, nullptr) << i;
        if (place.childCount() > 1) EXPECT_EQ(place.GetChild(0)->gameObject().GetName(), "Highlight") << i;
    }
    ASSERT_TRUE(Click("ButtonShow"));
    EXPECT_TRUE(Find("BugPanel")->activeSelf());
    // The panel opens on the first of four bugs, so three steps reach the last one, index 3, where
    // the right arrow disappears.
    ASSERT_TRUE(Click("ButtonRight"));
    ASSERT_TRUE(Click("ButtonRight"));
    ASSERT_TRUE(Click("ButtonRight"));
    EXPECT_FALSE(Find("BugPanel/Panel/ButtonRight")->activeSelf());
    // Keeping the last bug shows the new last one; selling removes it from the collection.
    ASSERT_TRUE(Click("ButtonKeep"));
    EXPECT_EQ(CaughtManager::Instance()->BugIndex(), 2);
    // Copies the pointer out of the list before the sale, so the bug can still be looked up in the
    // collection afterwards.
    const BugDataPtr shown = ordered[2];
    ASSERT_TRUE(Click("ButtonSell"));
    EXPECT_FALSE(CollectionManager::HasBug(shown));
    // One bug was kept and one sold, so two of the four are left. Keeping both empties the panel
    // and leads to the map.
    ASSERT_TRUE(Click("ButtonKeep"));
    ASSERT_TRUE(Click("ButtonKeep"));
    EXPECT_TRUE(RunUntilScene(SceneNames::SCENE_MAP));
}

// The caught show's own counters count up to a sale's candies with a coin's sound, end on the
// exact amount, and show a fall at once.
TEST_F(CaptureSceneTest, TheCaughtShowsCountersCountUpWithASound) {
    LoadCapture();
    CaptureManager::CatchCurrentBug();
    CaptureManager::GoToCaught();
    Frames(2);
    engine::Text* candies = CaughtManager::Instance()->_textCandies;
    ASSERT_NE(candies, nullptr);
    const int before = PlayerData::Candies();
    EXPECT_EQ(candies->text(), std::to_string(before)) << "the first amount at once";
    PlayerData::ChangeCandies(8);
    // Read before any further frame runs, because the list covers only the current frame.
    const auto& sounds = SoundsManager::SoundsPlayedThisFrame();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), ESoundName::CoinBuy), sounds.end()) << "a coin's sound";
    Frames(6);
    // Six frames stop the roll partway. From 10 candies to 18, the label must read between 11 and
    // 17, both ends left out.
    const int midway = std::stoi(candies->text());
    EXPECT_GT(midway, before);
    EXPECT_LT(midway, before + 8) << "rolling, not written at once";
    // A little longer than the full roll, so the label has settled on the exact amount.
    Seconds(RollingCounter::kRollTime + 0.2);
    EXPECT_EQ(candies->text(), std::to_string(before + 8));
    PlayerData::ChangeCandies(-3);
    // 8 up and 3 down leave 5 above the start: from 10 the label goes to 18 and then straight to
    // 15, checked without running a frame.
    EXPECT_EQ(candies->text(), std::to_string(before + 5)) << "a fall at once";
}

TEST_F(CaptureSceneTest, ANewGamesFirstBugIsNotForcedShiny) {
    // The default save marks the shiny countdown as fresh, so it is drawn at load.
    EXPECT_GE(BugsManager::NextShiny(), 40);
    // The countdown may be anything from 40 to 139, both included, which is far from due when the
    // first bug of a new game appears.
    EXPECT_LE(BugsManager::NextShiny(), 139);
    UseDestination(EDestinationName::Farm);
    LoadCapture();
    EXPECT_FALSE(CaptureManager::CurrentBug()->IsShiny());
}

TEST_F(CaptureSceneTest, ForcingTheNextBugLogsIt) {
    UseDestination(EDestinationName::Farm);
    LoadCapture();
    // Created before the bug is forced, so that the message falls within its lifetime.
    engine::LogCapture log;
    const auto species = SpeciesOf(EDestinationName::Farm, EBugRarity::Common);
    CaptureManager::ForceNextBug(species, 2, true);
    EXPECT_TRUE(CaptureManager::CurrentBug()->IsShiny());
    EXPECT_TRUE(log.Contains("已强制设置下一只虫子为: " + species->DefaultName() + " (等级:2, 闪光)"));
}

TEST_F(CaptureSceneTest, TheGuideHoldsTimeInACatchZoneAndAnyPressBringsItBack) {
    // The reset has to come before the scene loads, because it clears the guide marks that SetUp
    // added.
    SaveManager::ResetMainSave();  // a new player: the guide steps are not done
    UseDestination(EDestinationName::Farm);
    LoadCapture();
    ASSERT_TRUE(SearchASpot());
    CatchBar* bar = CatchManager::Bar();
    const CatchBarZone* zone = nullptr;
    // No break, so with several catch zones the last one is used. The check after the loop covers
    // a bar that has none.
    for (const auto& z : bar->Zones())
        if (z->IsCatch()) zone = z.Get();
    ASSERT_NE(zone, nullptr);
    // Just above the zone's centre and moving down towards it, so the next frame still finds the
    // cursor well inside the zone.
    bar->SetCursor(zone->CurrentPosition() + 0.01f, -1);
    Frames(1);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    const float held = bar->CursorValue();
    Frames(10);
    // Exact equality is right here: with a time scale of 0 the cursor gets no motion at all over
    // the ten frames.
    EXPECT_EQ(bar->CursorValue(), held);
    // The press must work while time stands still, judge the held cursor as a catch, and set time
    // running again.
    CatchManager::Instance()->OnCatchButtonClicked();
    EXPECT_EQ(CatchManager::Instance()->LastStatus(), ECatchStatus::Catch);
    EXPECT_GT(engine::Time::timeScale(), 0.0f);
}

TEST_F(CaptureSceneTest, TheGuidesHoleSearchesTheFirstSpotThenPressesCatch) {
    SaveManager::ResetMainSave();  // a new player: the guide steps are not done
    UseDestination(EDestinationName::Farm);
    LoadCapture();
    constexpr const char* hole = "GuideCanvas/Overlay/MaskClick";
    ASSERT_TRUE(GuidUIManager::IsShowGuide());
    EXPECT_EQ(GuidUIManager::CurrentGuideId(), 3);
    ASSERT_TRUE(Click(hole));
    // The click on the hole does two things at once: it completes guide step 3 and searches the
    // spot that lies under it.
    EXPECT_TRUE(PlayerData::CheckCompleteGuideId(3));
    EXPECT_TRUE(CaptureManager::Backdrop()->_captureSpots.front()->HasSearched());
    Seconds(1.6);
    ASSERT_TRUE(CatchManager::Instance()->IsCatching());
    // The cursor comes back into the catch zone: time holds and the hole presses catch.
    CatchBar* bar = CatchManager::Bar();
    // As in the test above, the cursor enters from just above the centre. With more than one catch
    // zone, the last one set wins.
    for (const auto& z : bar->Zones())
        if (z->IsCatch()) bar->SetCursor(z->CurrentPosition() + 0.01f, -1);
    Frames(1);
    ASSERT_EQ(GuidUIManager::CurrentGuideId(), 4);
    ASSERT_TRUE(GuidUIManager::IsShowGuide());
    // Fatal, because the click below only proves anything if time is really held when it arrives.
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    ASSERT_TRUE(Click(hole));
    EXPECT_FALSE(CatchManager::Instance()->IsCatching());
    EXPECT_EQ(CatchManager::Instance()->LastStatus(), ECatchStatus::Catch);
    EXPECT_TRUE(PlayerData::CheckCompleteGuideId(4));
    EXPECT_FALSE(GuidUIManager::IsShowGuide());
    EXPECT_GT(engine::Time::timeScale(), 0.0f);
}

}  // namespace

namespace {

using capturetest::CaptureTest;

// Fixture for the glass rules. Like the one above, it marks guide steps 3 and 4 as done, so the
// guide neither covers the spots nor stops time.
class CaptureGlassTest : public CaptureTest {
protected:
    void SetUp() override {
        CaptureTest::SetUp();
        PlayerData::AddCompleteGuideId(3);
        PlayerData::AddCompleteGuideId(4);
    }
};

TEST_F(CaptureGlassTest, WithTheBestGlassARareSpotShowsItsSpeciesAgainThreeTimesInTen) {
    SetPlayer([](PlayerSaveData& p) { p.GlassLevel = 5; p.Day = 31; });
    UseDestination(EDestinationName::Lake);
    LoadCapture();
    EXPECT_EQ(CaptureManager::SearchsLeft(), 6);
    DestinationDataObject lake(EDestinationName::Lake);
    BugDataObjectPtr rare;
    // Keeps the last rare species of the lake's list; any rare one would do, as the spot is told
    // about it explicitly.
    for (const auto& s : lake.BugDatas())
        if (s && s->Rarity() == EBugRarity::Rare) rare = s;
    ASSERT_NE(rare, nullptr);
    CaptureSpot* spot = CaptureManager::Backdrop()->_captureSpots.front();
    // The spot's first find was the rare species; each new search there may show it again.
    spot->SetFirstSeenBug(rare);
    int repeats = 0;
    const int trials = 4000;
    for (int i = 0; i < trials; ++i) {
        // Draws a fresh bug for every trial, so the one remembered next is the spot's normal find
        // before a repeat can replace it.
        CaptureManager::NextBug();
        const BugDataPtr before = CaptureManager::CurrentBug();
        // Calls the animation's event directly, so thousands of searches run without playing the
        // animation.
        spot->OnAnimatorShowFX();
        const BugDataPtr after = CaptureManager::CurrentBug();
        // Compares the bug objects, not their species. A repeat puts a new bug in place, so it is
        // counted even when the bug drawn first was of the rare species too.
        if (after != before) {
            ++repeats;
            EXPECT_EQ(after->DataObject(), rare);
            EXPECT_GE(after->Level(), lake.LevelMin());
            EXPECT_LE(after->Level(), lake.LevelMax());
        }
        EXPECT_FALSE(spot->HasSearched());  // searchable again
    }
    // Of 4000 trials about 1200 should repeat, and 1080 to 1320 pass. The standard deviation is
    // about 0.007, so the margin of 0.03 is some four deviations wide and chance failures are
    // rare.
    EXPECT_NEAR(repeats / static_cast<double>(trials), 0.3, 0.03);
    spot->ShowClickableSpot(true);
    // The star over the spot follows the rarity of its first find, so the rare star shows and the
    // common one does not.
    EXPECT_TRUE(Find("Spot1/StarRare")->activeSelf());
    EXPECT_FALSE(Find("Spot1/StarCommon")->activeSelf());
}

TEST_F(CaptureGlassTest, BelowTheBestGlassASearchedSpotStaysSearched) {
    // Glass 4 is one level below the best, the closest case in which the repeat rule must not
    // apply.
    SetPlayer([](PlayerSaveData& p) { p.GlassLevel = 4; });
    UseDestination(EDestinationName::Farm);
    LoadCapture();
    ASSERT_TRUE(Click("Spot1/Clickable"));
    Seconds(1.6);
    CaptureSpot* spot = CaptureManager::Backdrop()->_captureSpots.front();
    EXPECT_TRUE(spot->HasSearched());
    // Below the best glass the spot does not remember its find, so there is nothing it could show
    // again.
    EXPECT_EQ(spot->FirstSeenBug(), nullptr);
}

}  // namespace
