/*
 * Checks what the player sees and touches in a fight: the speed toggles, the counters, the pusher
 * icons, the debug text, the card effects, the faces and the deck panel. Tests reach objects by
 * their path in the scene or through the managers' instances, change the fight or click, run some
 * frames and read the widgets back. The frames matter, because animators and several widgets show
 * a change only once they have been updated. The deck panel tests load no fight and build a canvas
 * of their own, while the boss test loads its own fight.
 */
#include <gtest/gtest.h>

#include "FightFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/fight/Bug.h"
#include "game/fight/BugCardsDisplay.h"
#include "game/fight/CardEffects.h"
#include "game/fight/DeckPanel.h"
#include "game/fight/DeckPanelView.h"
#include "game/fight/FightDebugConsole.h"
#include "game/fight/FightFXManager.h"
#include "game/fight/FightFXTemplates.h"
#include "game/fight/FightUIFace.h"
#include "game/fight/FightUIManager.h"
#include "game/fight/FightUIPusherIcons.h"
#include "game/fight/KickFX.h"
#include "game/fight/PlayerCard.h"
#include "game/fight/SpeedButtonsController.h"
#include "game/fight/WindFX.h"
#include "game/player/TimeManager.h"
#include "game/widgets/UIParams.h"

using namespace fighttest;

namespace {

// Looks up an object by a path that starts at a scene root. For "Canvas/PlayerDeck/Amount" it
// finds the root "Canvas" and hands "PlayerDeck/Amount" to that root's transform. If the rest
// isn't found there, the search goes on with the next root, so two roots may share a name. Gives
// null when nothing matches.
engine::GameObject* Find(std::string_view path) {
    for (auto* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
        const std::string& rootName = root->GetName();
        if (path == rootName) return root;
        // The length is tested before the character is read, which keeps the index in range. The
        // slash keeps a root "Canvas" from matching a path that starts with "CanvasOther".
        if (path.substr(0, rootName.size()) == rootName && path.size() > rootName.size() && path[rootName.size()] == '/')
            if (auto* t = root->transform().Find(std::string(path.substr(rootName.size() + 1)))) return &t->gameObject();
    }
    return nullptr;
}

// A missing object or text gives a marker with the path in it, so a failed comparison names what
// was not there and doesn't crash on null.
std::string TextAt(std::string_view path) {
    engine::GameObject* go = Find(path);
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<missing " + std::string(path) + ">";
}

// Loads a fight whose teams differ in each stat, so a readout that mixed up the sides or the stats
// would show. The fight is loaded but not started; tests that need it running start it themselves.
class PresentationTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        MakeCard(1, ECardCategory::Buff, 50, {});  // never affordable
        SetTeams({MakeBug({10, 12, 20}, {1, 1, 1})}, {MakeBug({7, 9, 30}, {1, 1, 1})});
        LoadFight();
    }

    // False when the object is missing, when there is no event system or when the click is not
    // taken, so callers assert the result before they look at its effects.
    static bool Click(std::string_view path) {
        engine::GameObject* go = Find(path);
        return go && engine::EventSystem::current() && engine::EventSystem::current()->SimulateClick(*go);
    }
    // The path must name an object with a toggle, as the result is used without a check.
    static engine::Toggle& ToggleAt(std::string_view path) { return *Find(path)->GetComponent<engine::Toggle>(); }

    // Runs a card's animations and effects pictures as the end of its play does.
    void PlayFX(EAttackFX fx, float strength, bool byPlayer) {
        // Builds a throwaway card with a single effect and plays it for the first bug of the
        // chosen side. The strength is set by hand, so neither energy nor a hand of cards is
        // needed.
        auto record = std::make_shared<ICardData>();
        record->ID = std::to_string(_nextId);
        record->CardFXData = {CardFXData{fx, false}};
        // The id goes up here, after the record has used it, so the record and its data object
        // carry the same number.
        auto card = std::make_shared<CardDataObject>(_nextId++, record);
        const FightTeam& side = byPlayer ? Left() : Right();
        CardData data(card, side.Bugs().front().Get());
        data.EffectStrength = strength;
        CardEffects::ApplyAnimationsAndFX(data, byPlayer);
    }
    // Starts well above the card numbers used in the fixture, so the made cards don't share an id
    // with them.
    int _nextId = 500;
};

TEST_F(PresentationTest, SpeedTogglesChangeTheGameSpeedAndFreezeTheFight) {
    FightManager::StartFight();
    EXPECT_TRUE(ToggleAt("Canvas/SpeedButtons/ToggleNormal").isOn());
    ASSERT_TRUE(Click("Canvas/SpeedButtons/TogglePause"));
    EXPECT_EQ(TimeManager::GetCurrentSpeedName(), EGameSpeedName::Paused);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(ToggleAt("Canvas/SpeedButtons/ToggleNormal").isOn());  // the group keeps one on

    // Taken after the pause has begun, so anything that still moves or fills at time scale 0 shows
    // up as a difference.
    const float position = Left().FightPosition();
    const int energy = FightPlayerCardsManager::Energy();
    Seconds(3);
    EXPECT_FLOAT_EQ(Left().FightPosition(), position);
    EXPECT_EQ(FightPlayerCardsManager::Energy(), energy);

    ASSERT_TRUE(Click("Canvas/SpeedButtons/TogglePause"));  // the toggle that is on stays on
    EXPECT_EQ(TimeManager::GetCurrentSpeedName(), EGameSpeedName::Paused);
    ASSERT_TRUE(Click("Canvas/SpeedButtons/ToggleNormal"));
    EXPECT_EQ(TimeManager::GetCurrentSpeedName(), EGameSpeedName::Normal);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    Seconds(1);
    EXPECT_NE(Left().FightPosition(), position);
}

// The toggles change the speed when clicked, so showing the current speed on them must not look
// like a click. The listeners count the change events of both toggles, and the count has to be
// still 0 at the end, after the refreshes and the Initialize.
TEST_F(PresentationTest, RefreshingTheTogglesShowsTheSpeedWithoutChangingIt) {
    auto* speed = FightUIManager::Instance()->_speedButtons.Get();
    ASSERT_NE(speed, nullptr);
    int raised = 0;
    for (const char* path : {"Canvas/SpeedButtons/TogglePause", "Canvas/SpeedButtons/ToggleNormal"})
        ToggleAt(path).onValueChanged.AddListener([&raised](bool) { ++raised; });
    TimeManager::ChangeTimeSpeed(EGameSpeedName::Paused);
    speed->RefreshTogglesStatus();
    EXPECT_TRUE(ToggleAt("Canvas/SpeedButtons/TogglePause").isOn());
    EXPECT_FALSE(ToggleAt("Canvas/SpeedButtons/ToggleNormal").isOn());

    // A speed neither toggle stands for is left alone, and nothing is switched.
    TimeManager::ChangeTimeSpeed(EGameSpeedName::Fast);
    // Goes through the manager's set-up this time, which must leave the speed alone too. The pause
    // toggle stays on from the refresh before, although the game now runs fast.
    FightUIManager::Initialize();
    EXPECT_EQ(TimeManager::GetCurrentSpeedName(), EGameSpeedName::Fast);
    EXPECT_TRUE(ToggleAt("Canvas/SpeedButtons/TogglePause").isOn());

    TimeManager::ChangeTimeSpeed(EGameSpeedName::Normal);
    speed->RefreshTogglesStatus();
    EXPECT_TRUE(ToggleAt("Canvas/SpeedButtons/ToggleNormal").isOn());
    EXPECT_FALSE(ToggleAt("Canvas/SpeedButtons/TogglePause").isOn());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(raised, 0);
}

TEST_F(PresentationTest, HudShowsEnergyDeckCountsAndWhoPushes) {
    EXPECT_EQ(TextAt("Canvas/PlayerDeck/Amount"), "3");  // three cards in the pool, none drawn
    EXPECT_EQ(TextAt("Canvas/PlayerEnergy/Amount"), "0");
    FightManager::StartFight();
    // From here the texts are compared with the managers' own counts and not with fixed numbers,
    // as the start of the fight may already have drawn cards.
    EXPECT_EQ(TextAt("Canvas/PlayerDeck/Amount"), std::to_string(FightPlayerCardsManager::DeckCount()));
    EXPECT_EQ(TextAt("Canvas/OpponentDeck/Amount"), std::to_string(FightOpponentCardsManager::DeckCount()));
    FightPlayerCardsManager::AddEnergy(4);
    FightOpponentCardsManager::AddEnergy(2);
    EXPECT_EQ(TextAt("Canvas/PlayerEnergy/Amount"), std::to_string(FightPlayerCardsManager::Energy()));
    EXPECT_EQ(TextAt("Canvas/OpponentEnergy/Amount"), std::to_string(FightOpponentCardsManager::Energy()));
    // The texts are right at once, but the animator needs a frame to enter its state.
    Frames(1);
    EXPECT_TRUE(Find("Canvas/PlayerEnergy")->GetComponent<engine::Animator>()->IsInState("Use"));
    Seconds(0.5);
    auto* card = FightPlayerCardsManager::CardAt(ECardHandPosition::Left);
    ASSERT_NE(card, nullptr);
    // The card costs 50, so the tap is refused and the energy display plays "No" where gaining
    // energy played "Use".
    card->Tap();  // far too dear
    Frames(1);
    EXPECT_TRUE(Find("Canvas/PlayerEnergy")->GetComponent<engine::Animator>()->IsInState("No"));

    auto* icons = FightUIManager::Instance()->_pusherIcons.Get();
    // The opponent has the push at this point, so the right icon shows the time left, the left one
    // is empty and the player sees the hold picture.
    ASSERT_FALSE(FightManager::IsPusherLeft());
    EXPECT_FLOAT_EQ(icons->_leftIcon->fillAmount(), 0.0f);
    EXPECT_NEAR(icons->_rightIcon->fillAmount(), FightManager::PusherTimerRatio(), 1e-4);
    EXPECT_TRUE(icons->_holdImage->activeSelf());
    EXPECT_FALSE(icons->_pushImage->activeSelf());
    FightManager::GainPusher(true);
    Frames(1);
    EXPECT_TRUE(icons->_pushImage->activeSelf());
    EXPECT_FALSE(icons->_holdImage->activeSelf());
    EXPECT_FLOAT_EQ(icons->_rightIcon->fillAmount(), 0.0f);
    // GainPusher fills the timer and one frame takes a little off it again, so the icon is nearly
    // full but not exactly 1.
    EXPECT_GT(icons->_leftIcon->fillAmount(), 0.9f);
}

TEST_F(PresentationTest, DebugConsoleReadsBothTeamsCurrentStats) {
    // Format needs no scene, so the layout is checked first with six different numbers; a swapped
    // stat or team would show.
    EXPECT_EQ(FightDebugConsole::Format({1, 2, 3}, {40, 50, 60}),
              "TEAM 1\nSTR: 1\nDEF: 2\nNRG: 3\n\nTEAM 2\nSTR: 40\nDEF: 50\nNRG: 60\n");
    engine::GameObject* console = Find("Canvas/FightDebugConsole");
    ASSERT_NE(console, nullptr);
    EXPECT_FALSE(console->activeSelf());  // switched on only to try fights
    console->SetActive(true);
    Frames(1);
    EXPECT_EQ(TextAt("Canvas/FightDebugConsole"), FightDebugConsole::Format(Left().Stats(), Right().Stats()));
    EXPECT_NE(TextAt("Canvas/FightDebugConsole").find("NRG: 20"), std::string::npos);
    FightModifiersManager::AddModifier(Mod(EModifierEffect::Stats, {2, 0, 0}), false);
    Frames(1);
    // The modifier goes to the opponent: 7 raised by two levels is 7 * 1.5 = 10.5, cut to 10. The
    // player's strength is 10 as well, so the full text below also checks that the other stats
    // stayed put.
    EXPECT_EQ(Right().Stats().Strength, 10);
    EXPECT_EQ(TextAt("Canvas/FightDebugConsole"), "TEAM 1\nSTR: 10\nDEF: 12\nNRG: 20\n\nTEAM 2\nSTR: 10\nDEF: 9\nNRG: 30\n");
}

// The scale is the strength divided by 3, up to 2.5: a strength of 6 gives 2, while 30 would give
// 10 and is held at 2.5.
TEST_F(PresentationTest, AKickCardKicksFromThePlayingBugSizedByItsStrength) {
    struct Case {
        float strength, scale;
    };
    for (Case c : {Case{3, 1}, Case{1.5f, 0.5f}, Case{6, 2}, Case{30, 2.5f}}) {
        PlayFX(EAttackFX::Kick, c.strength, true);
        Bug& bug = *Left().Bugs().front();
        ASSERT_EQ(bug.kickHolder->childCount(), 1) << c.strength;
        auto* kick = bug.kickHolder->GetChild(0)->gameObject().GetComponent<KickFX>();
        ASSERT_NE(kick, nullptr);
        EXPECT_FLOAT_EQ(kick->_sprite->localScale.x, c.scale) << c.strength;
        EXPECT_FLOAT_EQ(kick->_sprite->localScale.y, c.scale) << c.strength;
        // Waiting out the lifetime empties the holder, so the next case again finds exactly one
        // kick and reads its own, not the one before.
        Seconds(FightFXTemplates::kLifetime + 0.1);  // the effect removes itself
        EXPECT_EQ(bug.kickHolder->childCount(), 0);
    }
    EXPECT_EQ(Right().Bugs().front()->kickHolder->childCount(), 0);
}

TEST_F(PresentationTest, AWindCardBlowsFromThePlayingSidesTeam) {
    // The gusts of both sides go into this one holder. No time passes between the two plays below,
    // so the opponent's gust is still child 0 when the player's arrives as child 1.
    engine::Transform* holder = FightFXManager::Instance()->_windHolder.Get();
    PlayFX(EAttackFX::Wind, 4.5f, false);
    ASSERT_EQ(holder->childCount(), 1);
    auto* wind = holder->GetChild(0)->gameObject().GetComponent<WindFX>();
    ASSERT_NE(wind, nullptr);
    EXPECT_FLOAT_EQ(wind->transform().localScale.x, -1.0f);  // the opponent's gust blows leftwards
    EXPECT_FLOAT_EQ(wind->transform().position().x, Right().transform().position().x);
    EXPECT_FLOAT_EQ(wind->transform().position().z, 0.0f);
    // Strength sizes the two sprites and not the root, whose x scale carries the direction. Here
    // 4.5 / 3 gives 1.5, and the 100 below is held at 2.5.
    for (engine::Transform* part : {wind->_spriteFront.Get(), wind->_spriteBack.Get()}) {
        EXPECT_FLOAT_EQ(part->localScale.x, 1.5f);
        EXPECT_FLOAT_EQ(part->localScale.y, 1.5f);
    }
    PlayFX(EAttackFX::Wind, 100, true);
    ASSERT_EQ(holder->childCount(), 2);
    auto* mine = holder->GetChild(1)->gameObject().GetComponent<WindFX>();
    EXPECT_FLOAT_EQ(mine->transform().localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(mine->transform().position().x, Left().transform().position().x);
    EXPECT_FLOAT_EQ(mine->_spriteFront->localScale.x, 2.5f);
    // Other pictures of a card raise no gust.
    PlayFX(EAttackFX::Buff, 4, true);
    Frames(1);
    // Still the two gusts from before: the buff has added none, and its picture hangs on the bug
    // that played the card.
    EXPECT_EQ(holder->childCount(), 2);
    EXPECT_EQ(Left().Bugs().front()->buffHolder->childCount(), 1);
}

TEST_F(PresentationTest, FacesTakeThePlayersPortraitsAndReactToTheFight) {
    FightUIFace& face = *FightUIManager::Instance()->_playerFace;
    // Without this check a missing portrait would pass the next comparison, as null equals null.
    ASSERT_NE(UIParams::PlayerDataObject().FaceNeutral, nullptr);
    EXPECT_EQ(face._neutralImage->sprite, UIParams::PlayerDataObject().FaceNeutral);
    EXPECT_EQ(face._hurtImage->sprite, UIParams::PlayerDataObject().FaceOuch);
    EXPECT_FALSE(face._attackImage->gameObject().activeSelf());
    FightUIManager::OnPlayerPlayedCard();
    Frames(2);
    EXPECT_TRUE(face._attackImage->gameObject().activeSelf());
    // The attack picture is a short reaction and has to go away by itself.
    Seconds(0.5);
    EXPECT_FALSE(face._attackImage->gameObject().activeSelf());
    // Close to the player's own edge, which the face answers with its bad look; the flag and the
    // animator's parameter have to agree.
    Left().MoveToPosition(-0.7f);
    Frames(1);
    EXPECT_TRUE(face.IsBad());
    EXPECT_TRUE(face._animator->GetBool("Bad"));
}

// Uses the plain fight fixture, because PresentationTest loads a normal fight in its SetUp and the
// boss choice has to be made before loading.
class BossFacesTest : public FightTest {};

TEST_F(BossFacesTest, ABossFightShowsTheBossPortrait) {
    MakeCard(1, ECardCategory::Buff, 50, {});
    SetTeams({MakeBug({10, 10, 10}, {1, 1, 1})}, {MakeBug({10, 10, 10}, {1, 1, 1})}, true);
    LoadFight();
    ASSERT_NE(UIParams::PlayerDataObjectBoss().FaceNeutral, nullptr);
    EXPECT_EQ(FightUIManager::Instance()->_playerFace->_neutralImage->sprite, UIParams::PlayerDataObjectBoss().FaceNeutral);
}

// Tests the deck panel without a fight. SetUp builds the canvas, the event system that the
// simulated click goes through, and the panel under that canvas.
class DeckPanelTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        _panel = DeckPanelView::Build(&canvas->transform());
        // Card costs equal the card numbers, so a cost text also tells which card a view shows.
        for (int id = 1; id <= 5; ++id) MakeCard(id, ECardCategory::Buff, id, {});
    }
    // Rows are counted from 0, and the panel has three of them.
    BugCardsDisplay& Row(int i) { return *_panel->_bugCardsDisplays[static_cast<std::size_t>(i)]; }
    // The card a view shows, by its number (0 for none).
    static int Shown(const Card& card) { return card.Data() && card.Data()->DataObject ? card.Data()->DataObject->CardDataId() : 0; }
    DeckPanel* _panel = nullptr;
};

TEST_F(DeckPanelTest, RowsShowEachBugsCardsAndHideTheRest) {
    ASSERT_EQ(_panel->_bugCardsDisplays.size(), 3u);
    _panel->Initialize();
    // Two bugs for three rows leave the last row hidden. The second bug has card 4 twice, which
    // lets the test check that equal cards still get separate instances.
    _panel->Refresh({MakeBug({1, 1, 1}, {1, 2, 3}), MakeBug({1, 1, 1}, {4, 5, 4})});
    EXPECT_TRUE(Row(0).gameObject().activeSelf());
    EXPECT_TRUE(Row(1).gameObject().activeSelf());
    EXPECT_FALSE(Row(2).gameObject().activeSelf());
    ASSERT_EQ(Row(0)._cards.size(), 3u);
    EXPECT_EQ(Shown(*Row(0)._cards[0]), 1);
    EXPECT_EQ(Shown(*Row(0)._cards[2]), 3);
    EXPECT_EQ(Row(0)._cards[2]->_titleText->text(), Row(0)._cards[2]->Data()->DataObject->Title());
    EXPECT_EQ(Shown(*Row(1)._cards[1]), 5);
    EXPECT_EQ(Row(1)._cards[2]->_costText->text(), "4");
    EXPECT_EQ(Row(1)._cards[0]->Data()->IntVariable, 0);  // fresh instances, no fight bug
    EXPECT_EQ(Row(1)._cards[0]->Data()->Bug, nullptr);
    EXPECT_NE(Row(1)._cards[0]->Data(), Row(1)._cards[2]->Data());
    EXPECT_EQ(Row(0)._bugHolder->childCount(), 1);

    // A smaller team hides the row it no longer needs; a refresh replaces the picture.
    const BugDataPtr third = MakeBug({1, 1, 1}, {5, 5, 5});
    _panel->Refresh({third});
    // Gives the replaced bug picture a frame to go before the holder's children are counted.
    Frames(1);
    EXPECT_FALSE(Row(1).gameObject().activeSelf());
    EXPECT_EQ(Row(0).Bug(), third);
    EXPECT_EQ(Shown(*Row(0)._cards[0]), 5);
    EXPECT_EQ(Row(0)._bugHolder->childCount(), 1);
}

// The third view has no card and must be hidden, not left with old content. The second refresh
// uses the same row, to show that a hidden view comes back once there is a card for it.
TEST_F(DeckPanelTest, ASpeciesWithTooFewCardsLeavesTheExtraViewsHidden) {
    // Has to exist before the refresh, so that the message about the card count is caught.
    engine::LogCapture log;
    _panel->Refresh({MakeBug({1, 1, 1}, {1, 2})});
    EXPECT_TRUE(Row(0)._cards[1]->gameObject().activeSelf());
    EXPECT_FALSE(Row(0)._cards[2]->gameObject().activeSelf());
    EXPECT_TRUE(log.Contains("2 cards for 3 card views"));
    _panel->Refresh({MakeBug({1, 1, 1}, {1, 2, 3})});
    EXPECT_TRUE(Row(0)._cards[2]->gameObject().activeSelf());
}

// The content is inactive while closed and active while open. The half seconds give the animator
// time to reach its "Opened" and "Closed" states.
TEST_F(DeckPanelTest, OpenAndTheCloseButtonDriveTheAnimation) {
    engine::GameObject* content = &_panel->transform().Find("Content")->gameObject();
    EXPECT_FALSE(content->activeSelf());
    _panel->Initialize();
    _panel->Open();
    Seconds(0.5);
    EXPECT_TRUE(content->activeSelf());
    EXPECT_TRUE(_panel->_animator->IsInState("Opened"));
    ASSERT_TRUE(engine::EventSystem::current()->SimulateClick(_panel->transform().Find("Content/Board/ButtonClose")->gameObject()));
    Seconds(0.5);
    EXPECT_TRUE(_panel->_animator->IsInState("Closed"));
    EXPECT_FALSE(content->activeSelf());
}

}  // namespace
