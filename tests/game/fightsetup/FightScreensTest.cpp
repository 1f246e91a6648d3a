// The fight screens headless with the shipped tables: what the fight shows (shiny bugs, modifier
// icons, the badge won, the boss fight, the worried face, text sizes and languages) and the season
// setup's rules as the player meets them (entry fee, free coins, matching by rank, the week's
// change at Monday 04:00 local time), and what entering the map does after the tournament.
#include <gtest/gtest.h>

#include <set>

#include "../persistence/SaveTestEnv.h"
#include "ShippedGame.h"
#include "game/persistence/MainSaveData.h"
#include "tests/ScreenTexts.h"
#include "engine/core/Animator.h"
#include "engine/core/Log.h"
#include "engine/platform/headless/ObjectFinder.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/DevAdHost.h"
#include "game/ads/SDK.h"
#include "game/fight/Bug.h"
#include "game/fight/Card.h"
#include "game/fight/FightAudio.h"
#include "game/fight/FightManager.h"
#include "game/fight/FightModifiersManager.h"
#include "game/fight/FightStartEndManager.h"
#include "game/fight/FightTeamsManager.h"
#include "game/fight/FightUIFace.h"
#include "game/fight/FightUIManager.h"
#include "game/fight/FightUIModifierIcon.h"
#include "game/fight/FightUIModifiers.h"
#include "game/fightsetup/FightSeasonSetupUIManager.h"
#include "game/collection/BugPanel.h"
#include "game/collection/CollectionManager.h"
#include "game/collection/CollectionUIManager.h"
#include "game/flow/GlobalData.h"
#include "game/hud/TableHUDManager.h"
#include "game/localization/LocalInit.h"
#include "game/player/PlayerData.h"
#include "game/season/DialogEntranceFee.h"
#include "game/season/DialogSeasonFightLose.h"
#include "game/season/DialogSeasonFightWin.h"
#include "game/season/SeasonInfoController.h"
#include "game/season/SeasonTournamentManager.h"
#include "game/tournament/TournamentManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/season/SeasonWidgets.h"
#include "game/uikit/UIKit.h"
#include "game/uikit/UIStyle.h"
#include "game/widgets/UIParams.h"

namespace {

using shipped::Frames;
using shipped::Seconds;

// The lookup's error text is dropped, so callers see only the pointer. Shown, Click and Text test
// it before use; a test that dereferences the result directly crashes instead of failing cleanly
// if the path is wrong.
engine::GameObject* Find(const std::string& path) {
    std::string error;
    return engine::ObjectFinder::FindUnique(path, error);
}
// An active object under an inactive parent counts as not shown. A path that finds nothing also
// reads as false, so an EXPECT_FALSE on this cannot tell hidden from absent.
bool Shown(const std::string& path) {
    engine::GameObject* go = Find(path);
    return go && go->activeInHierarchy();
}
// Goes through the event system, so the object must be active and take the click. The ASSERTs
// return only from this helper: the test is marked as failed but runs on. The frame at the end
// lets the click's effects show before the next check.
void Click(const std::string& path) {
    engine::GameObject* go = Find(path);
    ASSERT_TRUE(go && go->activeInHierarchy()) << path;
    ASSERT_TRUE(engine::EventSystem::current()->SimulateClick(*go)) << path;
    Frames(1);
}

using screentexts::CanvasFontSize;
using screentexts::LatinLetters;
// Bound under another name because Shown in this scope is already the check of one path, while
// this one gathers the texts on screen.
const auto ShownTexts = screentexts::Shown;

class ShippedTest : public savetest::SaveTestEnv {
protected:
    // Runs first in the tests, before saves are edited or scenes loaded; only the game clock is
    // set ahead of it. The SDK component is made by hand here. If the tables fail to load, the
    // ASSERT leaves before it is created.
    void Load(const char* language = "English") {
        ASSERT_TRUE(shipped::LoadGameData(language));
        engine::GameObject::Create("SDK")->AddComponent<SDK>();
    }
    // The resources are reset while the save environment still stands; the base class takes that
    // down last.
    void TearDown() override {
        engine::Resources::Reset();
        SaveTestEnv::TearDown();
    }
    // Edits a copy of the main save and puts it in force by making it the default and then
    // resetting to it; the edit alone would change nothing. Tests call this before StandardTeam
    // and ChangeMoney, so the reset does not come after their changes.
    static void SeasonState(int rank, int star, int streak, int freeMoneyCount = 0) {
        MainSaveData save = SaveManager::GetMainSaveData();
        auto& s = save.SeasonTournamentManagerSaveData;
        s.CurrentSeasonRank = rank;
        s.CurrentSeasonStar = star;
        s.CurrentWinStreak = streak;
        s.DailyFreeMoneyCount = freeMoneyCount;
        // Stamped with the game clock so that the free coin count belongs to today. A test that
        // moves the clock has to do so before calling this.
        s.LastFreeMoneyTimestamp = GameClock::NowFileTime();
        SaveManager::SetDefaultSave(save);
        SaveManager::ResetMainSave();
    }
    // Only the first bug can be shiny, and the order matters: the shiny test reads the front bug,
    // and the panel and deck tests compare against the team by index.
    static void StandardTeam(bool shinyFirst = false) {
        shipped::Team({shipped::Bug("EmperorDragonfly", 14, shinyFirst), shipped::Bug("StagBeetle", 14),
                       shipped::Bug("BuffTailedBumblebee", 14)});
    }
    // The first ladder opponent that `pick` accepts, as the fight's opponent.
    template <class Pick>
    static OpponentDataObjectPtr LadderOpponent(Pick pick) {
        // The search moves the tournament's own current index, which stays on the accepted
        // opponent afterwards. When none of the 64 tries fits, null comes back and the ASSERT in
        // Fight reports it.
        for (int i = 0; i < 64; ++i) {
            TournamentManager::SetCurrentOpponentIndex(i);
            const OpponentDataObject* o = TournamentManager::CurrentOpponent();
            // The result is a copy of its own, so moving the tournament's index later does not
            // change the opponent a test holds.
            if (o && pick(*o)) return std::make_shared<OpponentDataObject>(*o);
        }
        return nullptr;
    }
    // The opponent and the tutorial flag are set before the scene is loaded, because the fight
    // reads them as it starts. The two frames let its objects come up before a test looks at them.
    static void Fight(const OpponentDataObjectPtr& opponent) {
        ASSERT_NE(opponent, nullptr);
        GlobalData::SetOpponent(opponent);
        // A player past the first fight's tutorial (the end-to-end fight test taps through it).
        TutorialManager::SetIsTutoFightDone(true);
        engine::SceneManager::LoadScene(std::string(SceneNames::SCENE_FIGHT));
        Frames(2);
    }
    static void WaitForStart() {
        // Polls frame by frame instead of waiting a fixed time, since the intro's length is not
        // the test's concern. After 400 frames the loop gives up and the ASSERT below turns that
        // into a failure.
        for (int i = 0; i < 400 && !FightManager::IsFightOngoing(); ++i) Frames(1);
        ASSERT_TRUE(FightManager::IsFightOngoing());
    }
    static void Win() {
        WaitForStart();
        // One knockback of 3 is enough to push the opponents out and end the fight, where the 0.5
        // used in the modifier test leaves it running. It has to wait for the start, and the 60
        // frames after it bring up the end screen.
        FightTeamsManager::OpponentTeam()->Knockback(3);
        Frames(60);
    }
};

// ---- the fight ---------------------------------------------------------------------------------

TEST_F(ShippedTest, AShinyBugIsSeenInAFight) {
    Load();
    StandardTeam(true);
    Fight(LadderOpponent([](const OpponentDataObject& o) { return !o.FightTeam().empty(); }));
    const Bug* shiny = FightTeamsManager::PlayerTeam()->Bugs().front().Get();
    ASSERT_TRUE(shiny && shiny->Data()->IsShiny());
    // Having a renderer is not enough to be seen: one counts only if its object is active and it
    // holds a sprite.
    int drawn = 0;
    for (engine::SpriteRenderer* r : shiny->gameObject().GetComponentsInChildren<engine::SpriteRenderer>())
        drawn += r->gameObject().activeInHierarchy() && r->sprite ? 1 : 0;
    EXPECT_GT(drawn, 0) << "the shiny bug has a visible picture";
    // A lower bound: the point is that the shiny sound was played, not how often.
    EXPECT_GE(FightAudio::SoundCount(ESoundName::ShinyGling), 1);
}

TEST_F(ShippedTest, ThreeModifiersGiveThreeIconsSideBySideAndABlockedKnockbackFlashesItsIcon) {
    Load();
    StandardTeam();
    Fight(LadderOpponent([](const OpponentDataObject& o) { return o.FightTeam().size() == 3; }));
    WaitForStart();
    // NoKnockback comes first on purpose: the last check takes the front modifier as the one whose
    // icon must flash, so reordering this list would make it look at the wrong icon.
    const struct { EModifierEffect effect; const char* icon; } mods[] = {
        {EModifierEffect::NoKnockback, "EffectNoKnockback"}, {EModifierEffect::Fast, "EffectFast"},
        {EModifierEffect::Stats, "EffectKnockbackGood"}};
    for (const auto& m : mods) {
        FightModifierData data;
        data.Effect = m.effect;
        // Long enough that none of the three runs out during the few frames the test looks at
        // them.
        data.Duration = 30;
        data.iconName = m.icon;
        // The flag true puts the modifier on the player's side, the same side read back with
        // Modifiers(true) and knocked back further down.
        FightModifiersManager::AddModifier(data, true);
    }
    Frames(2);
    std::set<std::pair<int, int>> places;
    int shown = 0;
    for (const auto& modifier : FightModifiersManager::Modifiers(true)) {
        FightUIModifierIcon* icon = FightUIManager::IconOf(*modifier);
        ASSERT_NE(icon, nullptr);
        ASSERT_TRUE(icon->HasIcon());
        shown += icon->gameObject().activeInHierarchy() ? 1 : 0;
        const engine::Vec3 at = icon->transform().position();
        // Positions are cut to whole units, so icons at x 100.2 and 100.7 in one row count as one
        // place, and the set then holds fewer than three entries.
        places.insert({static_cast<int>(at.x), static_cast<int>(at.y)});
    }
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(places.size(), 3u) << "three icons at three places";
    // A knockback on a team that cannot be knocked back flashes that modifier's icon.
    FightTeamsManager::PlayerTeam()->Knockback(0.5f);
    Frames(1);
    FightUIModifierIcon* block = FightUIManager::IconOf(*FightModifiersManager::Modifiers(true).front());
    EXPECT_TRUE(block->_animator->IsInState("Show"));
}

TEST_F(ShippedTest, ABadgeWinShowsTheBadgesPictureAndText) {
    Load();
    StandardTeam();
    const OpponentDataObjectPtr opponent = LadderOpponent([](const OpponentDataObject& o) { return o.RewardBadge() > 0; });
    Fight(opponent);
    Win();
    // An ASSERT, because what follows reads objects of the badge variant of the end screen, which
    // mean nothing if another ending was triggered.
    ASSERT_EQ(FightStartEndManager::Instance()->LastTrigger(), "WinBadge");
    EXPECT_TRUE(Shown("EndWin/Badge"));
    auto* image = Find("EndWin/Badge/Image")->GetComponent<engine::Image>();
    EXPECT_EQ(image->sprite, UIParams::GetBadgeSprite(opponent->RewardBadge()));
    // The equality above would also hold if both sides were null, so this check is what proves
    // that a picture exists.
    ASSERT_NE(image->sprite, nullptr);
    const std::string text = Find("EndWin/Badge/Text")->GetComponent<engine::Text>()->text();
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text, UIParams::GetBadgeRewardText(opponent->RewardBadge()));
    // The four badges read the shop's badge tips, in the game's language.
    const char* keys[] = {"tips9", "tips8", "tips7", "tips6"};
    // The keys run against the levels: level 1 reads tips9 and level 4 reads tips6. The check for
    // an empty text rules out a match between two missing entries.
    for (int level = 1; level <= 4; ++level) {
        EXPECT_FALSE(UIParams::GetBadgeRewardText(level).empty()) << level;
        EXPECT_EQ(UIParams::GetBadgeRewardText(level), LocalInit::Get(keys[level - 1])) << level;
    }
    // The ladder's end screen shows the bare number; the season win dialog puts an "x" before it.
    EXPECT_EQ(Find("EndWin/Money/Amount")->GetComponent<engine::Text>()->text(), std::to_string(opponent->RewardMoney()));
}

TEST_F(ShippedTest, ABossFightShowsTheStormAndPlaysTheBossJingle) {
    Load();
    StandardTeam();
    Fight(LadderOpponent([](const OpponentDataObject& o) { return o.IsBoss(); }));
    Frames(3);
    EXPECT_TRUE(Shown("Arena/Field/BossBackground"));
    // In a boss fight the jingle takes the place of the countdown sound, so one must have played
    // exactly once and the other not at all.
    EXPECT_EQ(FightAudio::SoundCount(ESoundName::FightSpecial), 1);
    EXPECT_EQ(FightAudio::SoundCount(ESoundName::Countdown), 0);
}

TEST_F(ShippedTest, FacesWorryNearTheirEdgeAndBugsMoveWithThePush) {
    Load();
    StandardTeam();
    // Bosses are left out because the next line expects the storm background to be hidden.
    Fight(LadderOpponent([](const OpponentDataObject& o) { return !o.IsBoss() && !o.FightTeam().empty(); }));
    EXPECT_FALSE(Shown("Arena/Field/BossBackground"));
    WaitForStart();
    Frames(2);
    for (const auto& bug : FightTeamsManager::PlayerTeam()->Bugs()) {
        ASSERT_TRUE(bug->animator);
        // A bug may still be blending into Push on the frame looked at, so a running transition is
        // accepted too.
        EXPECT_TRUE(bug->animator->IsInState("Push") || bug->animator->IsInTransition());
    }
    // Negative positions lie towards the player's edge: with both teams at -0.7 the player's face
    // must worry while the opponent's stays calm.
    FightTeamsManager::PlayerTeam()->MoveToPosition(-0.7f);
    FightTeamsManager::OpponentTeam()->MoveToPosition(-0.7f);
    Frames(2);
    FightUIFace* face = FightUIManager::Instance()->_playerFace.Get();
    EXPECT_TRUE(face->IsBad());
    EXPECT_TRUE(face->_animator->IsInState("Worried"));
    EXPECT_TRUE(Shown("Canvas/PlayerFace/Worried"));
    EXPECT_FALSE(FightUIManager::Instance()->_opponentFace->IsBad());
    // A card played by a bug makes that bug attack.
    Bug& attacker = *FightTeamsManager::PlayerTeam()->Bugs()[1];
    attacker.PlayAnimation("Attack1");
    // Unlike the Push check above, the next one accepts no transition, so the animator gets six
    // frames to arrive in the attack state.
    Frames(6);
    EXPECT_TRUE(attacker.animator->IsInState("Attack1"));
}

// No text is drawn under 12 pixels on a 1280x720 window (18 units of the 1080 canvas): the
// fight's head-up display, the hand of cards and the end screen.
TEST_F(ShippedTest, NoFightTextFallsUnderTheSmallestSizeAt1280x720) {
    Load();
    StandardTeam();
    Fight(LadderOpponent([](const OpponentDataObject& o) { return o.FightTeam().size() == 3; }));
    WaitForStart();
    Seconds(1.5);
    const auto check = [](const char* when) {
        int n = 0;
        for (engine::Text* t : ShownTexts()) {
            ++n;
            // Converts canvas units to pixels of a 720 line window: 18 units give 12 and pass, 17
            // give about 11.3 and fail.
            EXPECT_GE(CanvasFontSize(*t) * 720.0f / 1080.0f, 12.0f) << when << ": " << t->gameObject().GetName() << " '"
                                                                     << t->text() << "'";
        }
        // Without a minimum count, a screen with no texts at all would pass the size check.
        EXPECT_GT(n, 15) << when;
    };
    check("fight");
    FightTeamsManager::OpponentTeam()->Knockback(3);
    Frames(60);
    check("win screen");
}

// In Chinese the fight shows no English word: every text is the language table's or the
// tables' Chinese column (numbers and signs aside).
TEST_F(ShippedTest, TheChineseFightShowsNoEnglishWord) {
    Load("ChineseSimplified");
    StandardTeam();
    Fight(LadderOpponent([](const OpponentDataObject& o) { return o.FightTeam().size() == 3; }));
    const auto check = [](const char* when) {
        for (engine::Text* t : ShownTexts()) {
            // The development stand-in of the advertisement host is no part of the game's screens.
            if (t->transform().parent() && t->transform().parent()->gameObject().GetName() == "DevAdOverlay") continue;
            EXPECT_EQ(LatinLetters(t->text()), 0) << when << ": " << t->gameObject().GetName() << " '" << t->text() << "'";
        }
    };
    Frames(3);
    // The texts are read at three stages: before the start, during the fight and after the win. A
    // text that appears and goes between two of them is not looked at.
    check("ready");
    WaitForStart();
    Seconds(1.5);
    check("fight");
    FightTeamsManager::OpponentTeam()->Knockback(3);
    Frames(60);
    check("win screen");
}

// ---- the season setup --------------------------------------------------------------------------

class SeasonSetupTest : public ShippedTest {
protected:
    // The mode has to be set before the move, because it decides which setup comes up: Season
    // gives FightSeasonSetup, Normal gives FightSetup. Tests prepare rank, team and coins before
    // calling this, so the screen is built from them.
    void Open() {
        engine::SceneManager::LoadScene(std::string(SceneNames::SCENE_MAP));
        Frames(2);
        TableHUDManager::SetFightMode(EFightMode::Season);
        TableHUDManager::MoveToFightSetup();
        Frames(2);
        ASSERT_TRUE(Shown("FightSeasonSetup"));
    }
    static std::string Text(const std::string& path) {
        engine::GameObject* go = Find(path);
        auto* t = go ? go->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
};

// The table's fight screens in Chinese: no English word, and no text under 12 pixels at 1280x720.
TEST_F(SeasonSetupTest, TheFightScreensOfTheTableAreChineseAndReadable) {
    Load("ChineseSimplified");
    StandardTeam();
    engine::SceneManager::LoadScene(std::string(SceneNames::SCENE_MAP));
    Frames(2);
    for (EFightMode mode : {EFightMode::None, EFightMode::Normal, EFightMode::Season}) {
        TableHUDManager::SetFightMode(mode);
        TableHUDManager::MoveToFightSetup();
        Frames(2);
        int n = 0;
        for (engine::Text* t : ShownTexts()) {
            ++n;
            EXPECT_GE(CanvasFontSize(*t) * 720.0f / 1080.0f, 12.0f) << t->gameObject().GetName() << " '" << t->text() << "'";
            EXPECT_EQ(LatinLetters(t->text()), 0) << t->gameObject().GetName() << " '" << t->text() << "'";
        }
        // Counted afresh for each mode, so one empty screen cannot hide behind the texts of the
        // others.
        EXPECT_GT(n, 4) << static_cast<int>(mode);
    }
}

TEST_F(SeasonSetupTest, TooFewCoinsForTheFeeOffersFreeCoinsAndTheFightWaitsForThePlayer) {
    Load();
    SeasonState(4, 0, 0);
    StandardTeam();
    // Taking away exactly what the player holds leaves zero whatever the save began with, so later
    // amounts can be compared directly.
    PlayerData::ChangeMoney(-PlayerData::Money(), true);
    Open();
    const int fee = FightSeasonSetupUIManager::CurrentEntranceFee();
    // The expected fee comes from the table's row for rank 4, the rank set above, so a change of
    // the table does not break the test.
    ASSERT_EQ(fee, SeasonTournamentManager::GetRankConfig(4)->EntranceFee);
    EXPECT_EQ(Text("FightSeasonSetup/SeasonBar/EntranceFee/Amount"), std::to_string(fee));
    Click("FightSeasonSetup/ButtonFight");
    EXPECT_TRUE(Shown("DialogEntranceFee"));
    EXPECT_EQ(PlayerData::Money(), 0) << "nothing paid";
    EXPECT_FALSE(FightSeasonSetupUIManager::IsMatching());
    // The first number is what is left of the day's offers: none used gives 10 of 10. The ">" that
    // closes the colour tag pins the start of the number, so 110 would not match.
    EXPECT_NE(Text("DialogEntranceFee/Panel/FreeMoneyCount").find(">10</color>/10"), std::string::npos);
    Click("DialogEntranceFee/Panel/ButtonConfirm");
    Seconds(4);  // the video
    EXPECT_EQ(PlayerData::Money(), SeasonTournamentManager::FREE_MONEY_AMOUNT);
    EXPECT_EQ(SeasonTournamentManager::DailyFreeMoneyCount(), 1);
    // The coins from the video only close the gap. The fee is still unpaid, and it takes a second
    // click on the fight button to pay it and start matching.
    EXPECT_FALSE(FightSeasonSetupUIManager::IsMatching()) << "the player starts the fight";
    Click("FightSeasonSetup/ButtonFight");
    // The fee is gone as soon as matching begins, not when the fight scene loads.
    EXPECT_EQ(PlayerData::Money(), SeasonTournamentManager::FREE_MONEY_AMOUNT - fee);
    EXPECT_TRUE(FightSeasonSetupUIManager::IsMatching());
}

// Without an advertisement host nothing in the season offers a video: a fee too high only says
// the coins are short, the win has one claim and the loss only giving up, each in the middle.
TEST_F(SeasonSetupTest, WithoutAnAdvertisementHostTheSeasonOffersNoVideo) {
    const struct Back { ~Back() { DevAdHost::SetEnabled(std::nullopt); } } back;  // the default again, whatever fails
    Load();
    SeasonState(4, 0, 0);
    StandardTeam();
    PlayerData::ChangeMoney(-PlayerData::Money(), true);
    // Drawn once, before the loop, so both rounds show their dialogs for the same opponent.
    OpponentDataObjectPtr opponent = SeasonTournamentManager::GetRandomSeasonOpponent();
    ASSERT_NE(opponent, nullptr);
    // Neither round pays a fee or claims a reward, so the second starts with the same rank and
    // zero coins as the first and differs only in the host.
    for (const bool host : {false, true}) {
        SCOPED_TRACE(host ? "with a host" : "without a host");
        // The component of a process started with or without the host.
        DevAdHost::SetEnabled(host);
        // The component from Load or from the previous round was made under another host setting.
        // It is destroyed at once, not at the end of a frame, so that it is gone before its
        // successor is added.
        if (SDK::single) engine::DestroyImmediate(&SDK::single->gameObject());
        engine::GameObject::Create("SDK")->AddComponent<SDK>();
        Open();
        engine::LogCapture log;
        Click("FightSeasonSetup/ButtonFight");
        EXPECT_EQ(Shown("DialogEntranceFee"), host);
        // Without the video's offer the shortfall is said, with the fee and the coins held,
        // until closed (not a tip that flies away).
        EXPECT_EQ(Shown("DialogFeeShort"), !host);
        if (!host) {
            EXPECT_NE(Text("DialogFeeShort/Panel/Info").find(std::to_string(PlayerData::Money())), std::string::npos);
            Click("DialogFeeShort/Panel/ButtonOk");
            EXPECT_FALSE(Shown("DialogFeeShort"));
        }
        EXPECT_FALSE(FightSeasonSetupUIManager::IsMatching());

        GlobalData::SetSeasonOpponent(opponent);
        GlobalData::SetSeasonFightOnGoing(true);
        engine::SceneManager::LoadScene(std::string(SceneNames::SCENE_FIGHT));
        Frames(2);
        // Both result dialogs are opened directly with fixed values, so no fight has to be won or
        // lost to see their buttons.
        Find("DialogSeasonWin")->GetComponent<DialogSeasonFightWin>()->Open(10, 10, 4, 0, 4, 1, 0, 3);
        // Reads the button's own flag instead of Shown, because the Result part appears only after
        // the stars have played; the promotion test waits nine seconds for it.
        EXPECT_EQ(Find("DialogSeasonWin/Panel/Result/ButtonClaimDouble")->activeSelf(), host);
        // With the double claim beside it the button stands 220 left of the middle; alone it moves
        // to 0. The give up button of the loss follows the same rule, 210 to the right.
        EXPECT_EQ(UIKit::Rect(*Find("DialogSeasonWin/Panel/Result/ButtonClaim")).anchoredPosition().x, host ? -220.0f : 0.0f);
        Find("DialogSeasonLose")->GetComponent<DialogSeasonFightLose>()->Open(10, 0);
        EXPECT_EQ(Shown("DialogSeasonLose/Panel/ButtonTryAgain"), host);
        // The info line offers the video, or without one says how the season goes on.
        EXPECT_TRUE(Shown("DialogSeasonLose/Panel/Info"));
        EXPECT_EQ(Find("DialogSeasonLose/Panel/Info")->GetComponent<engine::Text>()->text(),
                  LocalInit::Get(host ? "ui_season_lose_info" : "ui_season_lose_plain"));
        EXPECT_TRUE(Shown("DialogSeasonLose/Panel/ButtonGiveUp"));
        EXPECT_EQ(UIKit::Rect(*Find("DialogSeasonLose/Panel/ButtonGiveUp")).anchoredPosition().x, host ? 210.0f : 0.0f);
    }
}

TEST_F(SeasonSetupTest, AfterTenFreeCoinVideosTodayTheOfferDoesNothing) {
    Load();
    // Starts with the whole daily allowance used up, so the dialog must show 0 left.
    SeasonState(4, 0, 0, SeasonTournamentManager::MAX_DAILY_FREE_MONEY_COUNT);
    StandardTeam();
    PlayerData::ChangeMoney(-PlayerData::Money(), true);
    Open();
    Click("FightSeasonSetup/ButtonFight");
    EXPECT_NE(Text("DialogEntranceFee/Panel/FreeMoneyCount").find(">0</color>/10"), std::string::npos);
    Click("DialogEntranceFee/Panel/ButtonConfirm");
    // The same wait as in the test where the video pays, so a payment would have had time to
    // arrive before the coins are checked.
    Seconds(4);
    EXPECT_TRUE(Shown("DialogEntranceFee")) << "the confirm does nothing";
    EXPECT_EQ(PlayerData::Money(), 0);
}

TEST_F(SeasonSetupTest, MatchingShufflesCandidatesThenPicksAnOpponentOfTheRanksRange) {
    Load();
    SeasonState(6, 1, 0);
    StandardTeam();
    // Enough coins that the fight button leads into matching and not to the fee dialog.
    PlayerData::ChangeMoney(500, true);
    Open();
    const SeasonRankConfigPO* row = SeasonTournamentManager::GetRankConfig(6);
    ASSERT_NE(row, nullptr);
    const auto* manager = FightSeasonSetupUIManager::Instance();
    // An empty list would let the loop below pass without checking anyone.
    ASSERT_FALSE(manager->CandidateOpponents().empty());
    for (const auto& candidate : manager->CandidateOpponents()) {
        EXPECT_GE(candidate->SeasonRank(), row->MinRank);
        EXPECT_LE(candidate->SeasonRank(), row->MaxRank);
    }
    EXPECT_TRUE(Shown("FightSeasonSetup/FakeOpponent"));
    Click("FightSeasonSetup/ButtonFight");
    // One second in, matching is still running: the placeholder has given way to the candidates'
    // card and the text says to wait.
    Seconds(1);
    EXPECT_FALSE(Shown("FightSeasonSetup/FakeOpponent"));
    EXPECT_TRUE(Shown("FightSeasonSetup/OpponentCard"));
    EXPECT_EQ(Text("FightSeasonSetup/Countdown/Text"), LocalInit::Get("season_fight_matching_wait"));
    Seconds(3);
    // Four seconds after the click the waiting text has been replaced by one with a green part.
    EXPECT_NE(Text("FightSeasonSetup/Countdown/Text").find("<color=#00FF00>"), std::string::npos);
    for (int i = 0; i < 300 && engine::SceneManager::GetActiveScene().name() != SceneNames::SCENE_FIGHT; ++i) Frames(1);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), SceneNames::SCENE_FIGHT);
    // The candidates were checked on the setup; this checks the one actually handed to the fight,
    // which must lie in the same range.
    const auto& opponent = GlobalData::OpponentDataObject();
    ASSERT_TRUE(GlobalData::IsSeasonFightOnGoing());
    EXPECT_GE(opponent->SeasonRank(), row->MinRank);
    EXPECT_LE(opponent->SeasonRank(), row->MaxRank);
}

// The season turns on Monday at 04:00 local time (here UTC+8): a map opened at 03:59 notices
// nothing; one minute past four the running map pays the last season's reward, once.
TEST_F(SeasonSetupTest, TheWeekTurnsAtMondayFourOClockLocalAndPaysTheRewardOnce) {
    // Monday 2025-06-16 03:59:00 at UTC+8.
    _clock.emplace(1750017540, savetest::kUtcPlus8);
    Load();
    SeasonState(7, 2, 1);
    engine::SceneManager::LoadScene(std::string(SceneNames::SCENE_MAP));
    Frames(2);
    const int season = SeasonTournamentManager::LastLoginSeasonId();
    // Zero stands for no season recorded yet; the later check for season + 1 needs a real starting
    // value.
    ASSERT_NE(season, 0) << "the first look records the season";
    const int money = PlayerData::Money();
    // Moving the clock does nothing on screen by itself. The map has to run for some seconds so
    // that its own check gets a turn to compare the season.
    GameClock::Advance(30);  // 03:59:30
    Seconds(6);
    EXPECT_EQ(SeasonTournamentManager::CurrentSeasonRank(), 7);
    GameClock::Advance(60);  // 04:00:30
    Seconds(6);
    EXPECT_EQ(SeasonTournamentManager::LastLoginSeasonId(), season + 1);
    // The finished rank is kept as last season's, which is what the reward dialog names, while the
    // current one falls from 7 to 2 and the stars from 2 to 0.
    EXPECT_EQ(SeasonTournamentManager::LastSeasonRank(), 7);
    EXPECT_EQ(SeasonTournamentManager::CurrentSeasonRank(), 2);
    EXPECT_EQ(SeasonTournamentManager::CurrentSeasonStar(), 0);
    EXPECT_GT(PlayerData::Money(), money);
    EXPECT_TRUE(Shown("DialogSeasonReward"));
    EXPECT_EQ(Text("DialogSeasonReward/Panel/LastSeason/RankText"), LocalInit::Get("rank_7"));
    const int paid = PlayerData::Money();
    // Gives both ways of paying twice a chance: the running map goes on for twelve seconds, and
    // then a fresh map start looks at the season again.
    Seconds(12);
    engine::SceneManager::LoadScene(std::string(SceneNames::SCENE_MAP));
    Frames(3);
    EXPECT_EQ(PlayerData::Money(), paid) << "paid once";
    EXPECT_FALSE(Shown("DialogSeasonReward"));
}

TEST_F(SeasonSetupTest, TheRankWidgetShowsStarsOrACountAndTheStreakFromTwoWins) {
    Load();
    // The widget is built on a bare canvas without loading a scene, so Refresh is the one thing
    // that decides what it shows.
    engine::GameObject* canvas = SceneSetup::ScreenCanvas();
    SeasonInfoController* info = SeasonWidgets::Info("Info", canvas->transform(), {0, 0});
    // Rank 4, two stars, a streak of one and room for three stars: the objects at index 0 to 2 are
    // the rank's three places, so index 3 stays off. One win is too short for the streak zone.
    info->Refresh(4, 2, 1, 3, false);
    EXPECT_FALSE(info->_winStreakZone->activeSelf());
    EXPECT_TRUE(info->_stars[2]->gameObject().activeSelf());
    EXPECT_FALSE(info->_stars[3]->gameObject().activeSelf());
    EXPECT_FALSE(info->_starTextObject->activeSelf());
    info->Refresh(4, 2, 2, 3, false);
    EXPECT_TRUE(info->_winStreakZone->activeSelf());
    // The streak is shown out of five wins, the number at which the season win test sees it start
    // again from zero.
    EXPECT_EQ(info->_winStreakText->text(), LocalInit::Get("win_streak") + ":2/5");
    // The top rank has no star limit: one star and "X{n}"; an opponent there shows 0 to 99.
    const int unlimited = SeasonTournamentManager::GetRankConfig(25)->StarMax;
    info->Refresh(25, 140, 0, unlimited, false);
    EXPECT_EQ(info->_starText->text(), "x140");
    EXPECT_FALSE(info->_stars[1]->gameObject().activeSelf());
    // The last argument marks the widget as an opponent's, and the same 140 stars must then be
    // shown as 99 at most.
    info->Refresh(25, 140, 0, unlimited, true);
    EXPECT_LE(info->ShownStar(), 99);
}

// A win at 2 of 3 stars on a streak of 4 earns two stars: the dialog plays the old rank filling,
// the promotion and the new rank's first star, with the star and win sounds.
TEST_F(ShippedTest, ASeasonWinOnTheFifthWinInARowPlaysThePromotion) {
    Load();
    SeasonState(4, 1, 4);  // rank 4 holds two stars: one plus the streak's two runs over by one
    StandardTeam();
    OpponentDataObjectPtr opponent = SeasonTournamentManager::GetRandomSeasonOpponent();
    ASSERT_NE(opponent, nullptr);
    // A season fight is known by this opponent and the flag below. The Fight helper sets only the
    // ladder's opponent, so its remaining steps are repeated here.
    GlobalData::SetSeasonOpponent(opponent);
    GlobalData::SetSeasonFightOnGoing(true);
    TutorialManager::SetIsTutoFightDone(true);
    engine::SceneManager::LoadScene(std::string(SceneNames::SCENE_FIGHT));
    Frames(2);
    // The jingle comes a little after the scene: not yet after two frames, but played once after
    // four.
    EXPECT_EQ(FightAudio::SoundCount(ESoundName::FightSpecial), 0);
    Frames(2);
    EXPECT_EQ(FightAudio::SoundCount(ESoundName::FightSpecial), 1) << "the boss jingle of every season fight";
    Win();
    EXPECT_EQ(FightAudio::SoundCount(ESoundName::WinLoop), 1);
    EXPECT_TRUE(Shown("DialogSeasonWin"));
    EXPECT_EQ(Find("DialogSeasonWin/Panel/Result/Money/Amount")->GetComponent<engine::Text>()->text(),
              "x" + std::to_string(opponent->RewardMoney()));
    // Time for the stars, the promotion and the new rank's first star to play, after which the
    // reward part is shown.
    Seconds(9);
    const auto* info = Find("DialogSeasonWin/Panel/RankUp/SeasonInfo");
    ASSERT_TRUE(Shown("DialogSeasonWin/Panel/Result")) << "the reward shows after the stars";
    ASSERT_NE(info, nullptr);
    const auto* widget = info->GetComponent<SeasonInfoController>();
    // One star held plus two earned makes three; rank 4 takes two of them, which leaves rank 5
    // with one. The widget shows this outcome before the save has it.
    EXPECT_EQ(widget->ShownRank(), 5);
    EXPECT_EQ(widget->ShownStar(), 1);
    EXPECT_GE(FightAudio::SoundCount(ESoundName::StarUp), 2);
    EXPECT_EQ(SeasonTournamentManager::CurrentSeasonRank(), 4) << "nothing is applied before the claim";
    Click("DialogSeasonWin/Panel/Result/ButtonClaim");
    EXPECT_EQ(SeasonTournamentManager::CurrentSeasonRank(), 5);
    EXPECT_EQ(SeasonTournamentManager::CurrentSeasonStar(), 1);
    // The win raised the streak from 4 to 5, which completes it, so the claim sets it back to zero
    // instead of storing 5.
    EXPECT_EQ(SeasonTournamentManager::CurrentWinStreak(), 0);
}

// ---- the tournament setup ----------------------------------------------------------------------

TEST_F(ShippedTest, AfterTheTournamentTheSetupBrowsesTheRematchesAndShowsEachTeamsCards) {
    Load();
    MainSaveData save = SaveManager::GetMainSaveData();
    save.TournamentManagerSaveData.IsPostGame = true;
    SaveManager::SetDefaultSave(save);
    SaveManager::ResetMainSave();
    StandardTeam();
    engine::SceneManager::LoadScene(std::string(SceneNames::SCENE_MAP));
    Frames(2);
    TableHUDManager::SetFightMode(EFightMode::Normal);
    TableHUDManager::MoveToFightSetup();
    Frames(2);
    ASSERT_TRUE(Shown("FightSetup/PostGame"));
    // Both helpers look the text up again on each call, because the clicks between the checks
    // change it.
    const auto name = [] { return Find("FightSetup/OpponentCard/Name")->GetComponent<engine::Text>()->text(); };
    const auto number = [] { return Find("FightSetup/PostGame/Number")->GetComponent<engine::Text>()->text(); };
    // The number on screen is the index plus one: index 0 shows 1, and after one step index 1
    // shows 2.
    EXPECT_EQ(number(), "1");
    const std::string first = name();
    Click("FightSetup/PostGame/ButtonNextOpponent");
    EXPECT_EQ(TournamentManager::PostGameOpponentIndex(), 1);
    EXPECT_EQ(number(), "2");
    EXPECT_EQ(name(), TournamentManager::CurrentOpponent()->ProfileName());
    // Browsing must also move the opponent handed to the fight, or the player would meet someone
    // other than the one on the card.
    EXPECT_EQ(GlobalData::OpponentDataObject()->iOpponentDataId, TournamentManager::CurrentOpponent()->iOpponentDataId);
    // Starting from index 1, the first click goes to 0 and the second wraps to the end. The single
    // step forward further down wraps back to 0, where the first name must appear again.
    Click("FightSetup/PostGame/ButtonPreviousOpponent");
    Click("FightSetup/PostGame/ButtonPreviousOpponent");
    EXPECT_GT(TournamentManager::PostGameOpponentIndex(), 1) << "wraps to the last rematch";
    Click("FightSetup/PostGame/ButtonNextOpponent");
    EXPECT_EQ(name(), first);

    // The deck panel lists each bug's cards.
    Click("FightSetup/PlayerCard/ButtonCards");
    // The deck panel needs some frames to open, and as many to close again below.
    Frames(20);
    ASSERT_TRUE(Shown("FightSetup/DeckPanel/Content"));
    const BugDataPtr& bug = CollectionManager::FightTeam()[0];
    const auto* card = Find("FightSetup/DeckPanel/Content/Board/Row1/Card1")->GetComponent<Card>();
    ASSERT_TRUE(card && card->Data());
    // Row 1 belongs to the first bug of the team, so its first card must be the very data object
    // that heads that bug's list.
    EXPECT_EQ(card->Data()->DataObject, bug->Cards().front());
    Click("FightSetup/DeckPanel/Content/Board/ButtonClose");
    Frames(20);
    EXPECT_FALSE(Shown("FightSetup/DeckPanel/Content"));
}

// ---- the bug panel on the fight setup ------------------------------------------------------------

// Tapping a team bug opens the table's bug panel in its fight-setup mode: its arrows walk the
// active team, closing refreshes the setup, and the collection gets its panel back unchanged.
TEST_F(ShippedTest, ATeamBugOpensTheBugPanelWhoseArrowsWalkTheTeam) {
    Load();
    StandardTeam();
    engine::SceneManager::LoadScene(std::string(SceneNames::SCENE_MAP));
    Frames(2);
    TableHUDManager::SetFightMode(EFightMode::Normal);
    TableHUDManager::MoveToFightSetup();
    Frames(30);
    ASSERT_TRUE(Shown("FightSetup"));
    const auto team = CollectionManager::FightTeam();
    // The steps below index the team from 0 to 2, so a shorter team has to stop the test here.
    ASSERT_EQ(team.size(), 3u);

    Click("FightSetup/PlayerCard/Slot1/Bug");
    BugPanel* panel = CollectionUIManager::Instance()->_bugPanel.Get();
    ASSERT_TRUE(panel && panel->IsOpen());
    EXPECT_TRUE(Shown("FightSetup")) << "the setup stays; the panel lies over it";
    // Neither collection nor capture: that is how the panel's fight setup mode shows itself.
    EXPECT_FALSE(panel->IsCollection());
    EXPECT_FALSE(panel->IsCapture());
    EXPECT_EQ(panel->Bug(), team[0]);
    // The walk through the team does not wrap, unlike the rematch browser: the left arrow is
    // hidden on the first bug and the right one on the last.
    EXPECT_FALSE(panel->_buttonLeft->gameObject().activeSelf());
    panel->OnButtonRightClicked();
    EXPECT_EQ(panel->Bug(), team[1]);
    panel->OnButtonRightClicked();
    EXPECT_EQ(panel->Bug(), team[2]);
    EXPECT_FALSE(panel->_buttonRight->gameObject().activeSelf()) << "the team ends here";
    panel->OnButtonLeftClicked();
    EXPECT_EQ(panel->Bug(), team[1]);

    panel->OnButtonCloseClicked();
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_TRUE(panel->IsCollection()) << "the collection finds its own panel again";
    EXPECT_TRUE(Shown("FightSetup"));
}

// ---- the map after the tournament ----------------------------------------------------------------

// The map's scene-start tutorial is the one thing that marks the post-game as seen: a map start
// that shows an earlier dialogue leaves it for the next one.
TEST_F(ShippedTest, EnteringTheMapInThePostGameCountsThePostGameTutorialAsDone) {
    Load();
    MainSaveData save = SaveManager::GetMainSaveData();
    save.TournamentManagerSaveData.IsPostGame = true;
    // A champion has seen the map's earlier dialogues but the map dialogue.
    save.PlayerSaveData.Day = 31;
    save.PlayerSaveData.BadgeLevel = 8;
    TutorialManagerSaveData& seen = save.TutorialManagerSaveData;
    seen.IsTutoMapDone = false;
    // Every other dialogue that could come first is marked as seen, which leaves the map dialogue
    // as the only one due before the post-game.
    seen.IsTutoBadgeDone = seen.IsNewBugs6Done = seen.IsNewBugs15Done = seen.IsNewBugs25Done = true;
    seen.IsPostGameDone = false;
    SaveManager::SetDefaultSave(save);
    SaveManager::ResetMainSave();
    // Makes sure the edited save is in force; otherwise the checks after the map loads would say
    // nothing about the post-game.
    ASSERT_TRUE(TournamentManager::IsPostGame());
    ASSERT_FALSE(TutorialManager::IsPostGameDone());
    // The first entry shows the map dialogue, which comes first: a win now would still go to the outro.
    engine::SceneManager::LoadScene(std::string(SceneNames::SCENE_MAP));
    Frames(2);
    EXPECT_TRUE(TutorialManager::IsTutoMapDone());
    // One map start handles one dialogue: it marked the map dialogue, so the post-game mark must
    // still be missing.
    EXPECT_FALSE(TutorialManager::IsPostGameDone());
    // The next entry has no earlier dialogue due: the post-game counts as seen.
    engine::SceneManager::LoadScene(std::string(SceneNames::SCENE_MAP));
    Frames(2);
    EXPECT_TRUE(TutorialManager::IsPostGameDone());
}

}  // namespace
