// The game's flow between scenes, booted headless on the shipped tables: the main menu's start,
// the curtain and the day curtain, the pause menu, the dialogue box, the settings panel, the
// tutorial's rules, tips and the guide.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>

#include "FlowFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/ui/Text.h"
#include "game/dialogue/DialogueManager.h"
#include "game/flow/PauseMenuManager.h"
#include "game/flow/SceneNames.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/MenuPanelCredits.h"
#include "game/menu/MenuPanelSettings.h"
#include "game/menu/SaveReset.h"
#include "game/collection/CollectionManager.h"
#include "game/demo/DemoBugImport.h"
#include "game/persistence/DataCenter.h"
#include "game/persistence/DemoSaveData.h"
#include "game/persistence/MainSaveData.h"
#include "game/persistence/SaveJson.h"
#include "game/player/PlayerData.h"
#include "game/player/TimeManager.h"
#include "game/settings/PreferencesController.h"
#include "game/settings/SettingsData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/tutorial/GuidUIManager.h"
#include "game/uikit/ButtonPress.h"
#include "game/uikit/UIKit.h"
#include "game/tournament/TournamentManager.h"
#include "game/tutorial/GuideData.h"
#include "game/tutorial/TipsManager.h"
#include "game/widgets/TextFit.h"
#include "game/widgets/TooltipManager.h"
#include "game/config/ConfigManager.h"
#include "game/tutorial/TutorialManager.h"

namespace flowtest {
namespace {

using namespace SceneNames;

// A file that cannot be opened reads as an empty string, so two missing files compare equal; a
// caller comparing files must also check that one of them is not empty.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class FlowTest : public FlowFixture {
protected:
    // Boots and walks on to the map (through the intro on a new save).
    void ToMap() {
        // A fatal assertion inside a helper leaves only that helper, not the test that called it.
        // After a failure here the test runs on, and its later failures may be mere consequences.
        Boot();
        // Set while the loading bar is still filling, so that the menu finds the intro done when
        // the bar is full and goes straight to the map.
        PlayerData::SetIntroDone();
        ASSERT_TRUE(RunUntilScene(SCENE_MAP));
        // The new scene is already active while the curtain is still at work, and a scene load
        // asked for in that time is refused. Waiting here lets the test start its own.
        ASSERT_TRUE(RunUntil([] { return !SceneTransitionManager::IsLoading(); }));
    }
    // On the map of a new save its opening dialogue comes first; the player clicks it away.
    void ToMapPastItsOpeningDialogue() {
        ToMap();
        ASSERT_TRUE(RunUntil([] { return DialogueManager::IsRunning(); }, 120));
        // Clicks once a frame while the box is showing. Showing ends as soon as the box begins to
        // close, running only when the closing is over, so the wait is on running and the clicks
        // stop earlier.
        ASSERT_TRUE(RunUntil([] {
            if (DialogueManager::IsShowingDialogue()) Click("DialogueBox/Box/ClickArea");
            return !DialogueManager::IsRunning();
        }));
    }
    static std::string TextOf(const std::string& path) {
        engine::GameObject* go = Find(path);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : std::string("<none>");
    }
};

TEST_F(FlowTest, AFirstStartWritesTheDefaultSaveFillsTheBarInTenTicksAndGoesToTheIntro) {
    // Made before Boot, as the lines checked below are logged during it and on the way to the
    // intro.
    engine::LogCapture log;
    Boot();
    EXPECT_TRUE(log.Contains("CopyDefaultSave Done"));
    EXPECT_EQ(engine::Prefs::GetInt("FirstTime"), 1);
    // The save is written on another thread; without the flush the file might not exist yet when
    // it is looked for.
    SaveManager::Flush();
    EXPECT_TRUE(std::filesystem::exists(dir / std::string(SaveManager::MAIN_SAVE_FILE)));
    ASSERT_TRUE(RunUntilScene(SCENE_INTRO));
    EXPECT_TRUE(log.Contains("MainMenu: loading bar full after 10 ticks"));
    EXPECT_EQ(log.Count("SceneTransitionManager is already loading"), 0);
    // The scene turns active before its start has run. One frame later the intro has marked itself
    // done, so a later start would not show it again.
    Frames(1);
    EXPECT_TRUE(PlayerData::IsIntroDone());
    // The intro's dialogue, clicked through, leads to the map.
    ASSERT_TRUE(RunUntil([] { return Find("IntroDialogueBox/Box/ClickArea") &&
                                      Find("IntroDialogueBox/Box/ClickArea")->activeInHierarchy(); }));
    // Click's result is ignored on purpose: the box may be opening or closing in some frames, and
    // the next frame tries again until the map is active.
    ASSERT_TRUE(RunUntil([&] {
        Click("IntroDialogueBox/Box/ClickArea");
        return Scene() == SCENE_MAP;
    }));
}

// Each panel stays open for two seconds of frames, and the menu must still be there afterwards.
// After the last panel closes the bar has 200 frames, a little over three seconds, to fill and
// reach the intro.
TEST_F(FlowTest, SettingsAndCreditsHoldTheBarAndComingBackStartsItAgain) {
    Boot();
    MainMenuManager::OpenPanelSettings();
    Seconds(2);
    EXPECT_EQ(Scene(), SCENE_MAIN_MENU);
    ASSERT_TRUE(Click("PanelSettings/Panel/ButtonSettingsBack"));
    MainMenuManager::OpenPanelCredits();
    Seconds(2);
    EXPECT_EQ(Scene(), SCENE_MAIN_MENU);
    ASSERT_TRUE(Click("PanelCredits/Panel/ButtonCreditsBack"));
    EXPECT_TRUE(RunUntilScene(SCENE_INTRO, 200));
}

// The player's own press or key on the main menu keeps it there, bar gone, until Continue; a
// first start left alone still carries on by itself (above).
TEST_F(FlowTest, APressOrKeyOnTheMainMenuKeepsItThereUntilContinue) {
    // Both passes share one data directory, and both expect the intro at the end. That works
    // because the wait below returns as soon as the intro is active, before a further frame lets
    // it mark itself done.
    for (const bool key : {true, false}) {
        SCOPED_TRACE(key ? "a key" : "a press");
        Boot();
        Frames(3);
        if (key) {
            PressKey(engine::Key::Space);
        } else {
            // The pointer is not placed on any control: a press anywhere counts as the player
            // being there. Press and release take separate frames, as in PressKey.
            engine::Input::BeginFrame();
            engine::Input::SetMouseButton(0, true);
            engine::Engine::RunFrame(kStep);
            engine::Input::BeginFrame();
            engine::Input::SetMouseButton(0, false);
            engine::Engine::RunFrame(kStep);
        }
        MainMenuManager* menu = MainMenuManager::Instance();
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->IsWaitingForContinue());
        // Find reaches inactive objects too, which is why a hidden slider can be asked for its own
        // state instead of coming back null.
        EXPECT_FALSE(Find("ProgressSlider")->activeSelf());
        // Three seconds, longer than the two the bar is held for in the panel test, so a bar still
        // running unseen would have left the menu by now.
        Seconds(3);
        EXPECT_EQ(Scene(), SCENE_MAIN_MENU);
        // Settings and back do not start the bar again.
        ASSERT_TRUE(Click("PanelMain/ButtonSettings"));
        ASSERT_TRUE(Click("PanelSettings/Panel/ButtonSettingsBack"));
        Seconds(2);
        EXPECT_EQ(Scene(), SCENE_MAIN_MENU);
        ASSERT_TRUE(Click("PanelMain/ButtonPlay"));
        ASSERT_TRUE(RunUntilScene(SCENE_INTRO));
    }
}

// A button gives under the finger while held and comes back when let go.
TEST_F(FlowTest, AButtonSitsSmallerWhileItIsHeldDown) {
    Boot();
    engine::GameObject* settings = Find("PanelMain/ButtonSettings");
    ASSERT_NE(settings, nullptr);
    const engine::Vec2 at = UIKit::Rect(*settings).GetWorldRect().center();
    // The pointer moves in a frame of its own, so that the button is already under it when the
    // press arrives.
    engine::Input::BeginFrame();
    engine::Input::SetMousePosition(at);
    engine::Engine::RunFrame(kStep);
    engine::Input::BeginFrame();
    engine::Input::SetMouseButton(0, true);
    engine::Engine::RunFrame(kStep);
    EXPECT_FLOAT_EQ(settings->transform().localScale.x, ButtonPress::kPressedScale);
    engine::Input::BeginFrame();
    engine::Input::SetMouseButton(0, false);
    engine::Engine::RunFrame(kStep);
    // One frame more after the release before the scale is read, to give the button time to come
    // back to its full size.
    Frames(1);
    EXPECT_FLOAT_EQ(settings->transform().localScale.x, 1.0f);
    EXPECT_TRUE(Find("PanelSettings")->activeSelf()) << "and the click went through";
}

// The pause menu's Main menu stays on the main menu (it used to bounce back to the map), and Quit
// ends the game on the desktop.
TEST_F(FlowTest, ThePauseMenusMainMenuWaitsForContinueAndItsQuitEndsTheGame) {
    ToMap();
    PressKey(engine::Key::Escape);
    ASSERT_TRUE(PauseMenuManager::IsOpened());
    ASSERT_TRUE(Click("PauseMenu/Panel/ButtonMainMenu"));
    // Both conditions matter: the menu becomes active while the curtain still covers it, and the
    // Continue press further down starts another load, which a curtain at work would refuse.
    ASSERT_TRUE(RunUntil([] { return Scene() == SCENE_MAIN_MENU && !SceneTransitionManager::IsLoading(); }));
    Seconds(3);
    EXPECT_EQ(Scene(), SCENE_MAIN_MENU);
    // Coming from the pause menu counts as a wish to stay, so the menu waits although nobody has
    // pressed anything on it yet.
    EXPECT_TRUE(MainMenuManager::Instance()->IsWaitingForContinue());
    ASSERT_TRUE(Click("PanelMain/ButtonPlay"));
    ASSERT_TRUE(RunUntil([] { return Scene() == SCENE_MAP && !SceneTransitionManager::IsLoading(); }));

    // The next main menu, opened otherwise, goes on by itself again.
    SceneTransitionManager::LoadScene(SCENE_MAIN_MENU, false);
    // Waits for the scene alone, not for the curtain. This menu goes on by itself, so the flag has
    // to be read before the bar fills and the menu is gone.
    ASSERT_TRUE(RunUntil([] { return Scene() == SCENE_MAIN_MENU; }));
    EXPECT_FALSE(MainMenuManager::Instance()->IsWaitingForContinue());
    ASSERT_TRUE(RunUntilScene(SCENE_MAP));

    ASSERT_TRUE(RunUntil([] { return !SceneTransitionManager::IsLoading(); }));
    PauseMenuManager::Open();
    // Checked before the click, so that the request seen afterwards can only have come from the
    // Quit button.
    ASSERT_FALSE(engine::Engine::QuitRequested());
    ASSERT_TRUE(Click("PauseMenu/Panel/ButtonQuit"));
    EXPECT_TRUE(engine::Engine::QuitRequested());
}

// The curtain opens on the day before the current one and changes to the current one while the
// screen is covered. Three calls take a new save from day 1 to day 4 and a fourth to day 5, so the
// text must go from "4" to "5". The scene loaded is the map itself, as after a win.
TEST_F(FlowTest, TheDayCurtainShowsTheOldThenTheNewDaySavesWithABackupAndGivesBackNormalSpeed) {
    ToMap();
    for (int i = 0; i < 3; ++i) PlayerData::NewDay();
    ASSERT_EQ(PlayerData::Day(), 4);
    PlayerData::NewDay();  // the win
    // Fast and then stopped is the hardest state to come back from: with a time scale of 0, waits
    // on game time would never end, and giving back the earlier speed would leave it at Fast
    // instead of Normal.
    TimeManager::ChangeTimeSpeed(EGameSpeedName::Fast);
    TimeManager::StopTime();
    engine::LogCapture log;
    SceneTransitionManager::LoadScene(SCENE_MAP, true);
    // A second load during the first is dropped with a log line, not queued. That LastScene is
    // still the map further down shows that it left no trace.
    SceneTransitionManager::LoadScene(SCENE_MAIN_MENU, false);
    EXPECT_TRUE(log.Contains("SceneTransitionManager is already loading"));
    SceneTransitionManager* curtain = SceneTransitionManager::Instance();
    ASSERT_NE(curtain, nullptr);
    // No frame has run since LoadScene, so the old day and the trigger must already be set by the
    // call itself; otherwise the curtain could appear for a frame with stale text.
    EXPECT_EQ(curtain->_dayText->text(), "4");
    EXPECT_EQ(curtain->LastTrigger(), "ArriveDay");
    EXPECT_FALSE(curtain->_loadingText->activeSelf()) << "the day curtain shows the day, no \"Loading...\" under it";
    EXPECT_EQ(SceneTransitionManager::LastScene(), SCENE_MAP);
    // The waits are real time: the stopped game does not hold the curtain.
    ASSERT_TRUE(RunUntil([&] { return curtain->_dayText->text() == "5"; }, 120));
    EXPECT_TRUE(SceneTransitionManager::IsLoading());
    ASSERT_TRUE(RunUntil([] { return !SceneTransitionManager::IsLoading(); }, 240));
    EXPECT_EQ(curtain->LastTrigger(), "QuitDay");
    EXPECT_EQ(Scene(), SCENE_MAP);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(TimeManager::GetCurrentSpeedName(), EGameSpeedName::Normal);
    SaveManager::Flush();  // the saves are written on the writer's thread
    const std::string main = Read(dir / std::string(SaveManager::MAIN_SAVE_FILE));
    // Guards the comparison below, which two missing files would also pass.
    EXPECT_FALSE(main.empty());
    EXPECT_EQ(Read(dir / std::string(SaveManager::BACKUP_SAVE_FILE)), main);
    EXPECT_TRUE(log.Contains("Day curtain: 4"));
    EXPECT_TRUE(log.Contains("Day curtain: 5"));
    // Loading is over before the curtain has finished drawing back; half a second covers the rest
    // of its animation.
    Seconds(0.5);
    EXPECT_FALSE(curtain->IsCurtainShown());
}

TEST_F(FlowTest, AnOrdinaryCurtainShowsABugAndWritesNoBackup) {
    ToMap();
    // Clears away any backup already there, so that a file found at the end could only have come
    // from this curtain. Removing a file that does not exist is no error.
    std::filesystem::remove(dir / std::string(SaveManager::BACKUP_SAVE_FILE));
    SceneTransitionManager::LoadScene(SCENE_MAIN_MENU, false);
    SceneTransitionManager* curtain = SceneTransitionManager::Instance();
    EXPECT_EQ(curtain->LastTrigger(), "Arrive");
    ASSERT_TRUE(curtain->_uIBugHolder);
    // Exactly one: the holder must have been emptied of whatever an earlier curtain put in it, or
    // bugs would pile up with each change of scene.
    ASSERT_EQ(curtain->_uIBugHolder->childCount(), 1);
    EXPECT_EQ(curtain->_uIBugHolder->GetChild(0)->gameObject().GetName(), "UIBug");
    ASSERT_TRUE(RunUntilScene(SCENE_MAIN_MENU));
    SaveManager::Flush();
    EXPECT_FALSE(std::filesystem::exists(dir / std::string(SaveManager::BACKUP_SAVE_FILE)));
}

TEST_F(FlowTest, EscapeTwiceOpensAndClosesThePauseMenuAndGivesBackTheEarlierSpeed) {
    ToMap();
    // Fast is a time scale of 2. Starting from it tells giving back the earlier speed (0, then 2)
    // apart from simply going back to normal, which would give 1.
    TimeManager::ChangeTimeSpeed(EGameSpeedName::Fast);
    PressKey(engine::Key::Escape);
    EXPECT_TRUE(PauseMenuManager::IsOpened());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    PressKey(engine::Key::Escape);
    EXPECT_FALSE(PauseMenuManager::IsOpened());
    EXPECT_EQ(engine::Time::timeScale(), 2.0f);
    // The buttons: Settings opens the panel over the menu, Continue closes both.
    PressKey(engine::Key::Escape);
    ASSERT_TRUE(Click("PauseMenu/Panel/ButtonSettings"));
    EXPECT_TRUE(Find("PanelSettings")->activeSelf());
    ASSERT_TRUE(Click("PauseMenu/Panel/ButtonContinue"));
    EXPECT_FALSE(PauseMenuManager::IsOpened());
    EXPECT_FALSE(Find("PanelSettings")->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 2.0f);
}

// Builds a line for the box. Without a Chinese text the English one serves for both languages, so
// a test that does not care about language can leave it out.
IDialogue Line(std::string text, std::string chinese = "") {
    IDialogue line;
    line.Face = "Face1";
    line.Name = "Mabel";
    line.NameCN = "梅布尔";
    line.Dialogue = std::move(text);
    // Must come after the line above: `text` has been moved from by then, so the copy is taken
    // from line.Dialogue.
    line.DialogueCN = chinese.empty() ? line.Dialogue : std::move(chinese);
    return line;
}

TEST_F(FlowTest, DialogueTypesAtItsSpeedAClickCompletesThenAdvancesAndTheEndRunsTheCallbackOnce) {
    ToMapPastItsOpeningDialogue();
    DialogueManager* box = DialogueManager::Instance();
    ASSERT_NE(box, nullptr);
    int done = 0;
    // Without lines the box never opens, yet the callback still has to run, or a caller waiting
    // for the end of the dialogue would hang.
    DialogueManager::StartDialogue(nullptr, [&] { ++done; });
    EXPECT_EQ(done, 1);  // nothing to show: at once

    const std::vector<IDialogue> lines = {Line("ab."), Line("<b>x</b>"), Line("Next")};
    engine::LogCapture log;
    DialogueManager::StartDialogue(&lines, [&] { ++done; }, false, true);
    EXPECT_TRUE(log.Contains("开始展示提示框"));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    const std::string content = "DialogueBox/Box/Panel/Content";
    EXPECT_EQ(TextOf(content), "");  // the box opens, then the first line starts
    // Counted in frames: this is 20, and the two steps after it are 6 each. "a" stands at frame
    // 20, "b" comes by 26 and the full stop between 27 and 32. Its one-second wait therefore ends
    // between 87 and 92: at frame 62 the line is still typing, at 98 it is done.
    Seconds(0.34);
    EXPECT_EQ(TextOf(content), "a");
    Seconds(0.1);
    EXPECT_EQ(TextOf(content), "ab");
    Seconds(0.1);
    EXPECT_EQ(TextOf(content), "ab.");
    EXPECT_FALSE(Find("DialogueBox/Box/Panel/Arrow")->activeSelf());
    Seconds(0.5);
    EXPECT_TRUE(box->CurrentState()._isTypingDialogue);  // the full stop waits a whole second
    Seconds(0.6);
    EXPECT_FALSE(box->CurrentState()._isTypingDialogue);
    EXPECT_TRUE(Find("DialogueBox/Box/Panel/Arrow")->activeSelf());
    EXPECT_EQ(TextOf("DialogueBox/Box/Panel/Name"), "Mabel");

    // Next line: the tag letters come at once, so "<b>x" shows in the first frame.
    ASSERT_TRUE(Click("DialogueBox/Box/ClickArea"));
    EXPECT_EQ(TextOf(content), "<b>");
    Frames(1);
    // A click during the pause menu does nothing.
    PauseMenuManager::Open();
    const std::string during = TextOf(content);
    // Calls the handler itself instead of going through the event system, so it is the box's own
    // check for the pause menu that is tested and not what happens to lie on top.
    box->OnMouseClick();
    EXPECT_EQ(TextOf(content), during);
    // Pausing gives back the speed it found, which here is the 0 set by the dialogue. Going back
    // to 1 would let the game run on behind the open box.
    PauseMenuManager::Close();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);  // the dialogue still holds the time
    box->OnMouseClick();  // completes the line
    EXPECT_EQ(TextOf(content), "<b>x</b>");
    // The click changes line and types its first letter in the same call, so "N" is there without
    // a frame having run.
    box->OnMouseClick();  // the last line
    EXPECT_EQ(TextOf(content), "N");
    // Two clicks for the last line: the first completes "Next", the second finds no further line
    // and closes the box.
    box->OnMouseClick();
    box->OnMouseClick();  // past the end: closing
    EXPECT_FALSE(DialogueManager::IsShowingDialogue());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // Time runs again as soon as the closing begins, but the callback waits until the box has
    // closed, so the count still holds only the call made for the empty dialogue.
    EXPECT_EQ(done, 1);  // after the closing
    Seconds(0.3);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(Find("DialogueBox/Box")->activeSelf());
}

// The second call neither replaces the first dialogue's lines nor opens another box, but its
// callback takes the place of the first one. A caller whose dialogue may be added to cannot count
// on its own callback.
TEST_F(FlowTest, ASecondDialogueWhileOneRunsAppendsItsLinesAndOnlyItsCallbackRuns) {
    ToMapPastItsOpeningDialogue();
    const std::vector<IDialogue> first = {Line("One")}, second = {Line("Two", "二")};
    int a = 0, b = 0;
    DialogueManager::StartDialogue(&first, [&] { ++a; });
    // Changed while the first line is pending: the box must pick name and text in the language of
    // the moment a line is shown, not of the moment it was queued.
    LocalInit::ChangeLanguage(SystemLanguage::ChineseSimplified);
    DialogueManager::StartDialogue(&second, [&] { ++b; });
    DialogueManager* box = DialogueManager::Instance();
    // No frames run between these clicks, so it is the clicks alone that carry the box through
    // "One" and on to the whole of the second line, with no typing time involved.
    box->OnMouseClick();
    box->OnMouseClick();
    box->OnMouseClick();
    EXPECT_EQ(box->CurrentState()._currentLine, "二");
    EXPECT_EQ(TextOf("DialogueBox/Box/Panel/Name"), "梅布尔");
    box->OnMouseClick();
    box->OnMouseClick();
    Seconds(0.3);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(FlowTest, VolumeStepsDriveTheMixerGroupsClampAtTheEndsAndSurviveARestart) {
    Boot();
    MainMenuManager::OpenPanelSettings();
    MenuPanelSettings* settings = MainMenuManager::Instance()->_panelSettings.Get();
    float db = 1;
    ASSERT_TRUE(engine::AudioMixer::Instance().GetFloat("MusicVolume", db));
    // Steps run from 0 to 5 and index the panel's table of decibel levels; a first start stands at
    // 3.
    EXPECT_EQ(PreferencesController::MusicVolume(), 3);  // the first start
    EXPECT_EQ(db, settings->_volumeLevels[3]);
    ASSERT_TRUE(Click("PanelSettings/Panel/Device/MusicVolume/ButtonUp"));
    EXPECT_EQ(PreferencesController::MusicVolume(), 4);
    engine::AudioMixer::Instance().GetFloat("MusicVolume", db);
    EXPECT_EQ(db, settings->_volumeLevels[4]);
    // More clicks than there are steps, so the last ones press against the end: from 3 down to 0,
    // where the group is at -80 dB. The nine clicks up for the music do the same from 4 to 5.
    for (int i = 0; i < 8; ++i) Click("PanelSettings/Panel/Device/SoundsVolume/ButtonDown");
    EXPECT_EQ(PreferencesController::SoundsVolume(), 0);
    engine::AudioMixer::Instance().GetFloat("SoundsVolume", db);
    EXPECT_EQ(db, -80.0f);
    for (int i = 0; i < 9; ++i) Click("PanelSettings/Panel/Device/MusicVolume/ButtonUp");
    EXPECT_EQ(PreferencesController::MusicVolume(), 5);
    // Copied now, because the panel it is read from goes with the engine's shutdown below.
    const float musicLevel = settings->_volumeLevels[5];

    // A new run: the mixer starts at full volume and the menu sets the stored steps again.
    engine::Engine::Shutdown();
    engine::Engine::Init();
    // The mixer is one instance for the whole process. Without the reset it would still hold the
    // first run's levels, and the checks below would pass even if the menu set nothing.
    engine::AudioMixer::Instance().Reset();
    SaveManager::ResetState();
    SceneCatalog::RegisterScenes();
    Boot();
    engine::AudioMixer::Instance().GetFloat("MusicVolume", db);
    EXPECT_EQ(db, musicLevel);
    engine::AudioMixer::Instance().GetFloat("SoundsVolume", db);
    EXPECT_EQ(db, -80.0f);
}

// Only the headless platform can tell which cursor it was given; on another platform this answers
// false.
bool LargeCursor() {
    auto* headless = dynamic_cast<engine::HeadlessPlatform*>(&engine::CurrentPlatform());
    return headless && headless->largeCursor();
}

TEST_F(FlowTest, CaptureSpeedAndTheSwitchesAreSettingsAndTheCapturePatternsDoNotOutliveTheRun) {
    Boot();
    MainMenuManager::OpenPanelSettings();
    // Clicked past the end on purpose: the index must stop at the last speed, one below the count,
    // as it is used to pick from that many.
    for (int i = 0; i < 9; ++i) Click("PanelSettings/Panel/Device/CaptureSpeedVolume/ButtonUp");
    EXPECT_EQ(SettingsData::CaptureSpeedIndex(), MainMenuManager::Instance()->_panelSettings->_captureSpeedCount - 1);
    Click("PanelSettings/Panel/Gameplay/CapturePatternsToggle");
    Click("PanelSettings/Panel/Gameplay/BigHandToggle");
    EXPECT_TRUE(SettingsData::IsCapturePatterns());
    EXPECT_TRUE(SettingsData::IsBigHand());
    EXPECT_TRUE(LargeCursor()) << "the big cursor shows at once";
    ASSERT_TRUE(Click("PanelSettings/Panel/ButtonSettingsBack"));  // closing writes the save
    // Kept in a local, since the reset of the save state below drops the value in memory.
    const int speed = SettingsData::CaptureSpeedIndex();
    engine::Engine::Shutdown();
    // The write may still be on its way on the writer's thread. It has to be finished before the
    // state is reset and the next Boot reads the file.
    SaveManager::Flush();  // the run's end, as the program's
    engine::Engine::Init();
    SaveManager::ResetState();
    SceneCatalog::RegisterScenes();
    Boot();
    EXPECT_EQ(SettingsData::CaptureSpeedIndex(), speed);
    EXPECT_TRUE(SettingsData::IsBigHand());
    EXPECT_TRUE(LargeCursor()) << "the next run starts with the big cursor";
    // The one switch of the two that is not carried over: it was on in the last run and must be
    // off in this one, while the big hand stays on.
    EXPECT_FALSE(SettingsData::IsCapturePatterns());
}

// Full screen left or entered outside the toggle (Esc, F11, a browser's own button) moves the
// open settings' toggle; a tick the platform has not yet acted on stays as the player left it.
TEST_F(FlowTest, TheFullScreenToggleFollowsTheWindowLeavingFullScreen) {
    Boot();
    engine::Platform& platform = engine::CurrentPlatform();
    platform.SetResolution(1280, 720, true);
    MainMenuManager::OpenPanelSettings();
    engine::Toggle& toggle = *MainMenuManager::Instance()->_panelSettings->_fullScreenToggle;
    // The open panel looks at the window once a frame, so each change to the platform needs a
    // frame before the toggle shows it.
    Frames(1);
    EXPECT_TRUE(toggle.isOn());
    platform.SetResolution(1280, 720, false);  // Esc
    Frames(1);
    EXPECT_FALSE(toggle.isOn());
    // -1 is the default passed in, so getting it back means that the key was never written.
    // Following the window must not store anything, or pressing Esc once would change how the next
    // run starts.
    EXPECT_EQ(engine::Prefs::GetInt("fullscreen", -1), -1) << "the player's choice is not rewritten";
    platform.SetResolution(1280, 720, true);  // F11
    Frames(1);
    EXPECT_TRUE(toggle.isOn());
    platform.SetResolution(1280, 720, false);
    Frames(1);
    // Sets the tick without its handler, leaving toggle and window in disagreement. The panel may
    // only react when the window's state changes; if it compared the two each frame, it would take
    // the tick back before a slow platform had switched.
    toggle.SetIsOnWithoutNotify(true);  // ticked; the window has not gone full screen yet
    Frames(3);
    EXPECT_TRUE(toggle.isOn());
}

TEST_F(FlowTest, TheLanguageChoiceAppliesAtOnceAndIsStoredForTheNextRun) {
    Boot();
    MainMenuManager::OpenPanelSettings();
    EXPECT_EQ(TextOf("Canvas/Title"), "Bug Summer");
    ASSERT_TRUE(Click("PanelSettings/Panel/Gameplay/ChineseToggle"));
    EXPECT_TRUE(LocalInit::IsChinese());
    EXPECT_EQ(TextOf("Canvas/Title"), "虫虫夏日");
    EXPECT_EQ(TextOf("PanelSettings/Panel/Title"), "设置");
    // rfind with start 0 can only match at the beginning, so this asks whether the text starts
    // with the Chinese word for version, whatever number follows.
    EXPECT_EQ(TextOf("Canvas/Version").rfind("版本 ", 0), 0u) << TextOf("Canvas/Version");
    EXPECT_EQ(engine::Prefs::GetString("LanguageName"), "ChineseSimplified");
    // Next run: the stored choice; a --lang option wins for that run only.
    engine::Engine::Shutdown();
    engine::Engine::Init();
    SaveManager::ResetState();
    SceneCatalog::RegisterScenes();
    Boot();
    EXPECT_TRUE(LocalInit::IsChinese());
    engine::Engine::Shutdown();
    engine::Engine::Init();
    SaveManager::ResetState();
    SceneCatalog::RegisterScenes();
    // Set after the state is reset and before Boot, which is when the language is chosen. The
    // stored preference must still say Chinese afterwards: an option for one run may not overwrite
    // the player's choice.
    LocalInit::OverrideLanguageForRun("English");
    Boot();
    EXPECT_FALSE(LocalInit::IsChinese());
    EXPECT_EQ(engine::Prefs::GetString("LanguageName"), "ChineseSimplified");
}

// `listed` is what the screen reports and `offered` what the settings should make of it. The name
// becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct ResolutionCase {
    const char* name;
    std::vector<engine::Resolution> listed;
    std::vector<engine::Resolution> offered;
};

class ResolutionListTest : public ::testing::TestWithParam<ResolutionCase> {};

TEST_P(ResolutionListTest, FollowsTheRule) {
    EXPECT_EQ(MenuPanelSettings::OfferedResolutions(GetParam().listed), GetParam().offered);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResolutionListTest,
    ::testing::Values(
        ResolutionCase{"RepeatAndNarrowLeftOut", {{1280, 720, 60}, {1280, 720, 30}, {1024, 768, 60}}, {{1280, 720, 60}}},
        ResolutionCase{"OnlyNarrowGives960", {{1024, 768, 60}}, {{960, 540, 0}}},
        ResolutionCase{"NothingListedGives1920", {}, {{1920, 1080, 0}}},
        ResolutionCase{"NarrowButWideLastGives1920", {{800, 600, 60}, {1920, 1440, 60}}, {{1920, 1080, 0}}},
        ResolutionCase{"SixteenTenIsWideEnough", {{1680, 1050, 60}, {1920, 1200, 60}, {1920, 1080, 60}},
                       {{1680, 1050, 60}, {1920, 1200, 60}, {1920, 1080, 60}}},
        ResolutionCase{"RepeatsOnlyAgainstTheLastAccepted", {{1280, 720, 60}, {1920, 1080, 60}, {1280, 720, 60}},
                       {{1280, 720, 60}, {1920, 1080, 60}, {1280, 720, 60}}}),
    [](const ::testing::TestParamInfo<ResolutionCase>& info) { return std::string(info.param.name); });

// `largest` is the biggest window the screen has room for and `window` the current one. Only
// widths and heights are compared, so refresh rates play no part in the expected lists.
struct WindowSizesCase {
    const char* name;
    engine::Resolution largest, window;
    std::vector<std::pair<int, int>> offered;
};

class WindowSizesTest : public ::testing::TestWithParam<WindowSizesCase> {};

TEST_P(WindowSizesTest, OfferWhatFitsWithTheWindowsOwnSize) {
    std::vector<std::pair<int, int>> sizes;
    for (const engine::Resolution& r : MenuPanelSettings::WindowSizes(GetParam().largest, GetParam().window))
        sizes.emplace_back(r.width, r.height);
    EXPECT_EQ(sizes, GetParam().offered);
}

// A standard size is offered if it fits both ways, and the window's own size joins the list if it
// is not there already. The dragged case shows where: 1000x800 covers 800,000 pixels, between
// 1152x648 with 746,496 and 1280x720 with 921,600, so it goes between them although it is narrower
// than the first. On the 800x600 screen no standard size fits and the window's own is all that is
// left.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowSizesTest,
    ::testing::Values(
        WindowSizesCase{"SmallScreen", {1280, 720, 60}, {1152, 648, 60}, {{960, 540}, {1024, 576}, {1152, 648}, {1280, 720}}},
        WindowSizesCase{"FramedScreen",
                        {1920, 1160, 60},
                        {1280, 720, 60},
                        {{960, 540}, {1024, 576}, {1152, 648}, {1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}}},
        WindowSizesCase{"ADraggedWindowInItsPlace",
                        {1366, 768, 60},
                        {1000, 800, 60},
                        {{960, 540}, {1024, 576}, {1152, 648}, {1000, 800}, {1280, 720}, {1366, 768}}},
        WindowSizesCase{"NothingFitsButTheWindow", {800, 600, 60}, {800, 600, 60}, {{800, 600}}},
        WindowSizesCase{"FullScreenOnAWideScreen", {2560, 1080, 60}, {2560, 1080, 60},
                        {{960, 540}, {1024, 576}, {1152, 648}, {1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}, {2560, 1080}}}),
    [](const ::testing::TestParamInfo<WindowSizesCase>& info) { return std::string(info.param.name); });

// Nine tenths of 1280x720 is exactly 1152x648, so a size that just fits counts. For 1920x1080 it
// is 1728x972, where 1600x900 is the largest that fits. For 800x600 nothing fits, and the smallest
// size is taken although it is wider than the screen. The refresh rate is passed through.
TEST(WindowSizesTest, AWindowFirstOpensAtTheLargestSizeInNineTenthsOfTheScreen) {
    EXPECT_EQ(MenuPanelSettings::FirstWindowSize({1280, 720, 60}), (engine::Resolution{1152, 648, 60}));
    EXPECT_EQ(MenuPanelSettings::FirstWindowSize({1920, 1080, 60}), (engine::Resolution{1600, 900, 60}));
    EXPECT_EQ(MenuPanelSettings::FirstWindowSize({800, 600, 60}), (engine::Resolution{960, 540, 60}));
}

TEST_F(FlowTest, TheResolutionListShowsTheWindowsSizeAndAPickResizesTheWindow) {
    Boot();
    engine::Platform& platform = engine::CurrentPlatform();
    platform.SetResolution(1280, 720, false);  // the headless screen has room for 1920x1080
    MainMenuManager::OpenPanelSettings();
    MenuPanelSettings* settings = MainMenuManager::Instance()->_panelSettings.Get();
    // With the window at a standard size nothing is added, so positions follow the fixed order: 0
    // is 960x540, 3 is 1280x720 and 6 is 1920x1080. The picks below rely on this.
    ASSERT_EQ(settings->Resolutions().size(), 7u);  // 960x540 to 1920x1080
    EXPECT_EQ(settings->_resolutionDropdown->value(), 3);
    EXPECT_EQ(TextOf("ResolutionDropdown/Label"), "1280 x 720");
    // The open list in the game's look: sand rows in the body font, the chosen one in sun.
    settings->_resolutionDropdown->Show();
    // The rows exist only while the list is open, so they are looked at between Show and Hide.
    ASSERT_TRUE(settings->_resolutionDropdown->IsExpanded());
    engine::Transform& list = settings->_resolutionDropdown->listObject()->transform();
    ASSERT_EQ(list.childCount(), 7);
    for (int i = 0; i < 7; ++i) {
        engine::Transform* row = list.GetChild(i)->Find("Row");
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->gameObject().GetComponent<engine::Image>()->color, i == 3 ? UIStyle::Sun : UIStyle::Sand);
        const auto* label = list.GetChild(i)->Find("Item Label")->gameObject().GetComponent<engine::Text>();
        EXPECT_EQ(label->fontSize, UIStyle::FontBody);
    }
    settings->_resolutionDropdown->Hide();
    // A pick resizes the window and is kept.
    settings->_resolutionDropdown->SetValue(0);
    EXPECT_EQ(platform.windowSize(), (engine::Resolution{960, 540, 60}));
    EXPECT_EQ(PreferencesController::ResolutionIndex(), 0);
    EXPECT_TRUE(PreferencesController::HasSetResolution());
    EXPECT_EQ(engine::Prefs::GetInt("windowWidth", 0), 960);
    EXPECT_EQ(engine::Prefs::GetInt("windowHeight", 0), 540);
    EXPECT_EQ(TextOf("ResolutionDropdown/Label"), "960 x 540");
    // Full screen keeps the list on the window; a pick in full screen brings a window of that size.
    settings->_fullScreenToggle->SetIsOn(true);
    EXPECT_TRUE(platform.fullScreen());
    // The pick has three effects that must agree: the window leaves full screen, the toggle
    // follows, and the preference is stored as 0. If one lagged behind, the next start would bring
    // full screen back over the chosen size.
    settings->_resolutionDropdown->SetValue(6);
    EXPECT_FALSE(platform.fullScreen());
    EXPECT_FALSE(settings->_fullScreenToggle->isOn());
    EXPECT_EQ(engine::Prefs::GetInt("fullscreen", -1), 0);
    EXPECT_EQ(platform.windowSize(), (engine::Resolution{1920, 1080, 60}));
    // Leaving full screen puts the picked size back.
    settings->_fullScreenToggle->SetIsOn(true);
    settings->_fullScreenToggle->SetIsOn(false);
    EXPECT_EQ(platform.windowSize(), (engine::Resolution{1920, 1080, 60}));
    // The next start gives the window the picked size again, once.
    platform.SetResolution(1152, 648, false);
    EXPECT_TRUE(MenuPanelSettings::RestoreStoredWindowSize());
    EXPECT_EQ(platform.windowSize(), (engine::Resolution{1920, 1080, 60}));
    EXPECT_FALSE(MenuPanelSettings::RestoreStoredWindowSize()) << "already as chosen";
    // Larger than the 1920x1080 the headless screen has room for. The stored size is then left
    // unused and the window stays as it is; the next line stores a fitting one again for the steps
    // below.
    PreferencesController::SetWindowSize(2560, 1440);
    EXPECT_FALSE(MenuPanelSettings::RestoreStoredWindowSize()) << "no longer fits the screen";
    PreferencesController::SetWindowSize(1920, 1080);
    settings->_fullScreenToggle->SetIsOn(true);
    EXPECT_EQ(engine::Prefs::GetInt("fullscreen", -1), 1);
    settings->_fullScreenToggle->SetIsOn(false);
    EXPECT_EQ(engine::Prefs::GetInt("fullscreen", -1), 0);
    EXPECT_TRUE(PreferencesController::IsFullScreen());
    // The next start puts the window back as the player left the toggle.
    platform.SetResolution(1280, 720, true);
    EXPECT_TRUE(MenuPanelSettings::RestoreStoredFullScreen());
    EXPECT_FALSE(platform.fullScreen());
    EXPECT_FALSE(MenuPanelSettings::RestoreStoredFullScreen()) << "already as chosen";
    settings->_fullScreenToggle->SetIsOn(true);
    platform.SetResolution(1280, 720, false);
    EXPECT_TRUE(MenuPanelSettings::RestoreStoredFullScreen());
    EXPECT_TRUE(platform.fullScreen());
}

// In the browser the canvas follows the page: no resolution row, the device rows move up into
// its place.
TEST_F(FlowTest, TheBrowsersSettingsHaveNoResolutionRow) {
    // The height of a row within its panel, or -9999 when it does not exist. That lies far from
    // any real row, so a missing one fails the comparisons below.
    const auto rowY = [](const char* name) {
        engine::GameObject* go = Find(std::string("Device/") + name);
        return go ? static_cast<engine::RectTransform&>(go->transform()).anchoredPosition().y : -9999.0f;
    };
    Boot();
    MainMenuManager::OpenPanelSettings();
    // Measured on the desktop first, since the browser's layout is defined by it: the full-screen
    // row takes the resolution row's height, and the rows below move up by the same distance.
    const float top = rowY("ResolutionLabel");
    const float fullScreen = rowY("FullScreenToggle"), music = rowY("MusicLabel");
    ASSERT_GT(top, fullScreen);
    engine::Engine::Shutdown();
    engine::Engine::Init();
    engine::HeadlessConfig config;
    config.systemLanguage = "English";
    config.web = true;
    // The platform decides at the time the panel is built whether there is a resolution row, so
    // the browser one must be in place before the scenes are loaded again.
    engine::SetPlatform(std::make_unique<engine::HeadlessPlatform>(config));
    SaveManager::ResetState();
    SceneCatalog::RegisterScenes();
    Boot();
    MainMenuManager::OpenPanelSettings();
    EXPECT_EQ(Find("Device/ResolutionDropdown"), nullptr);
    EXPECT_EQ(Find("Device/ResolutionLabel"), nullptr);
    EXPECT_FLOAT_EQ(rowY("FullScreenToggle"), top);
    // Greater is higher up, so the gap between the first two desktop rows is positive and is added
    // to the old height.
    EXPECT_FLOAT_EQ(rowY("MusicLabel"), music + (top - fullScreen));
    MenuPanelSettings* settings = MainMenuManager::Instance()->_panelSettings.Get();
    ASSERT_NE(settings, nullptr);
    // The panel's resolution dropdown is not there in the browser, so refreshing must cope with
    // its absence.
    settings->RefreshSettings();  // nothing to fill, nothing broken
    EXPECT_FALSE(MenuPanelSettings::RestoreStoredWindowSize());
}

TEST(CreditsLinkTest, OnlyWebAddressesOpen) {
    for (const char* ok : {"https://www.libsdl.org", "http://example.org/a?b=c", "HTTPS://EXAMPLE.ORG"})
        EXPECT_TRUE(MenuPanelCredits::IsWebAddress(ok)) << ok;
    for (const char* bad : {"", "https://", "http:///etc/passwd", "file:///etc/passwd", "javascript:alert(1)",
                            "ftp://example.org", "https://exa mple.org", "https://example.org\n--x", "example.org"})
        EXPECT_FALSE(MenuPanelCredits::IsWebAddress(bad)) << bad;
}

TEST_F(FlowTest, ADamagedSaveIsToldOnceAndTheBarWaitsForThePlayer) {
    // Marks the game as started before. On a first start Boot would copy the default save into
    // place, and the damaged file would never be read.
    engine::Prefs::SetInt("FirstTime", 1);
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before Boot opens it.
    std::ofstream(dir / std::string(SaveManager::MAIN_SAVE_FILE), std::ios::trunc) << "not a save";
    Boot();
    ASSERT_NE(Find("RecoveryNotice"), nullptr);
    EXPECT_TRUE(Find("RecoveryNotice")->activeSelf());
    EXPECT_EQ(TextOf("RecoveryNotice/Panel/Text"), LocalInit::Get("ui_save_restored_new"));
    Seconds(2);
    EXPECT_EQ(Scene(), SCENE_MAIN_MENU);
    ASSERT_TRUE(Click("RecoveryNotice/Panel/ButtonNoticeOk"));
    ASSERT_TRUE(RunUntilScene(SCENE_INTRO, 200));
    ASSERT_TRUE(RunUntil([] { return !SceneTransitionManager::IsLoading(); }));
    // Back to the same menu in the same run: the notice belongs to the one load that failed and
    // must not come up with each visit.
    SceneTransitionManager::LoadScene(SCENE_MAIN_MENU, false);
    ASSERT_TRUE(RunUntilScene(SCENE_MAIN_MENU));
    EXPECT_FALSE(Find("RecoveryNotice")->activeSelf());
}

TEST_F(FlowTest, TheDemoPanelOpensOverTheMenuTheBarWaitsAndTakingABugLetsItGoOn) {
    // Written before Boot, because the menu looks for the demo's save while it starts. Two bugs
    // are the fewest with which the arrows can be tested: on the first one there is nothing to the
    // left and one to the right.
    DemoSaveData demo;
    for (const char* species : {"EmperorDragonfly", "StagBeetle"}) {
        BugSaveData bug;
        bug.BugSpeciesID = species;
        bug.Level = 7;
        bug.IVs = {3, 3, 3};
        demo.CollectionManagerSaveData.Bugs.push_back(bug);
    }
    ASSERT_TRUE(DataCenter::SaveFileData(DemoBugImport::DEMO_SAVE_FILE, SaveJson::Dump(demo), false));
    Boot();
    Frames(20);
    ASSERT_TRUE(Find("DemoPanel/Content")->activeSelf());
    EXPECT_FALSE(Find("DemoPanel/Content/Panel/ButtonLeft")->activeSelf());
    EXPECT_TRUE(Find("DemoPanel/Content/Panel/ButtonRight")->activeSelf());
    Seconds(2);
    EXPECT_EQ(Scene(), SCENE_MAIN_MENU);
    // Counted just before the click, so the check does not depend on how many bugs a new save
    // holds. Only the bug on show is taken, not both.
    const std::size_t bugs = CollectionManager::Bugs().size();
    ASSERT_TRUE(Click("DemoPanel/Content/Panel/ButtonOk"));
    EXPECT_EQ(CollectionManager::Bugs().size(), bugs + 1);
    EXPECT_TRUE(RunUntilScene(SCENE_INTRO, 200));
}

TEST_F(FlowTest, TheResetDialogAsksTwiceThenStartsANewGameWithoutClosingIt) {
    Boot();
    // Changes the money away from the default and saves it; otherwise the comparison after the
    // reset would hold even if nothing had been reset.
    PlayerData::ChangeMoney(1234, true);
    SaveManager::SaveMain(false);
    MainMenuManager::OpenPanelSettings();
    ASSERT_TRUE(Click("PanelSettings/Panel/ButtonReset"));
    SaveReset* reset = Find("ResetDialog")->GetComponent<SaveReset>();
    EXPECT_FALSE(Find("ResetDialog/Panel/SecondConfirmation")->activeSelf());
    ASSERT_TRUE(Click("ResetDialog/Panel/ButtonYes"));
    // The first Yes only arms the dialog and brings up the second question. No closes it, and
    // opening it again must start unarmed, or a single Yes would then wipe the save.
    EXPECT_TRUE(reset->IsSure());
    EXPECT_TRUE(Find("ResetDialog/Panel/SecondConfirmation")->activeSelf());
    ASSERT_TRUE(Click("ResetDialog/Panel/ButtonNo"));
    EXPECT_FALSE(Find("ResetDialog")->activeSelf());
    EXPECT_FALSE(engine::Engine::QuitRequested());
    ASSERT_TRUE(Click("PanelSettings/Panel/ButtonReset"));
    EXPECT_FALSE(reset->IsSure());
    // Two presses in a row, the first arming and the second resetting. The save in memory is the
    // default at once, before the scene changes.
    Click("ResetDialog/Panel/ButtonYes");
    Click("ResetDialog/Panel/ButtonYes");
    EXPECT_FALSE(engine::Engine::QuitRequested());
    EXPECT_EQ(SaveManager::CurrentSaveData().PlayerSaveData.Money, SaveManager::DefaultSaveData().PlayerSaveData.Money);
    // The new game goes on as a first start: the main menu again, then the intro.
    ASSERT_TRUE(RunUntilScene(SCENE_INTRO));
    // Checked again in the player's data, which is filled from the save when the menu starts:
    // resetting the save alone would not show that the running game has taken it over.
    EXPECT_EQ(PlayerData::Money(), SaveManager::DefaultSaveData().PlayerSaveData.Money);
}

TEST_F(FlowTest, TheMapStartDialoguesComeOnceEachInTheirOrder) {
    ToMap();
    // Coming onto the map has already used up its opening dialogue, so the marks are cleared to go
    // through the order from the beginning.
    TutorialManager::ResetState();
    EXPECT_TRUE(TutorialManager::TrySceneStartTutorial());  // the map dialogue
    EXPECT_TRUE(TutorialManager::IsTutoMapDone());
    EXPECT_FALSE(TutorialManager::TrySceneStartTutorial());  // badge 0, day 1: nothing
    for (int i = 0; i < 24; ++i) PlayerData::NewDay();
    ASSERT_EQ(PlayerData::Day(), 25);
    // On day 25 all three announcements are due at once, but each call starts only the first that
    // is not done. A player who has missed several gets them one after the other in the order of
    // their days, and the fourth call finds nothing.
    EXPECT_TRUE(TutorialManager::TrySceneStartTutorial());
    EXPECT_TRUE(TutorialManager::IsNewBugs6Done());
    EXPECT_FALSE(TutorialManager::IsNewBugs15Done());
    EXPECT_TRUE(TutorialManager::TrySceneStartTutorial());
    EXPECT_TRUE(TutorialManager::IsNewBugs15Done());
    EXPECT_FALSE(TutorialManager::IsNewBugs25Done());
    EXPECT_TRUE(TutorialManager::TrySceneStartTutorial());
    EXPECT_TRUE(TutorialManager::IsNewBugs25Done());
    EXPECT_FALSE(TutorialManager::TrySceneStartTutorial());
    EXPECT_TRUE(DialogueManager::IsRunning());
}

// Each of these calls returns true only when it starts a dialogue and marks it done in the same
// step, so a second call straight afterwards is refused even though the first dialogue is still
// open.
TEST_F(FlowTest, TheCollectionAndOneTimeCatchDialoguesFollowTheirRules) {
    ToMap();
    TutorialManager::ResetState();
    EXPECT_TRUE(TutorialManager::TryCollectionTutorial());  // empty collection
    EXPECT_FALSE(TutorialManager::TryCollectionTutorial());
    const int honey = PlayerData::Honey();
    int started = 0;
    EXPECT_TRUE(TutorialManager::TryFirstRareTutorial([&] { ++started; }));
    // The two honey come with the start of the dialogue, not with its end: no frame has run and
    // nothing has been clicked yet.
    EXPECT_EQ(PlayerData::Honey(), honey + 2);
    EXPECT_FALSE(TutorialManager::TryFirstRareTutorial());
    EXPECT_TRUE(TutorialManager::TryShopTutorial());
    EXPECT_FALSE(TutorialManager::TryShopTutorial());
    EXPECT_TRUE(TutorialManager::TryFightSetupTutorial());
    EXPECT_FALSE(TutorialManager::TryFightSetupTutorial());  // the terrarium one waits for day 8
}

TEST_F(FlowTest, ThreeRefusalsShowThreeRisingTipsThatGoAfterTheirTime) {
    ToMap();
    TipsPanel* panel = TipsManager::Instance()->_tipsPanel.Get();
    // The same text three times, so tips must not be merged or replaced when their words are
    // equal.
    for (int i = 0; i < 3; ++i) TipsManager::ShowTips(LocalInit::Get("tips3"));
    EXPECT_EQ(panel->ShownCount(), 3);
    // Stops 0.3 seconds before the tips' time is up; the next 0.4 go 0.1 past it. The margins keep
    // the rounding to whole frames out of the result.
    Seconds(TipsPanel::LIFE_TIME - 0.3);
    EXPECT_EQ(panel->ShownCount(), 3) << "still there to be read";
    Seconds(0.4);
    EXPECT_EQ(panel->ShownCount(), 0);
}

TEST_F(FlowTest, TheGuideShowsOnlyUnfinishedStepsAndItsHolePerformsTheStep) {
    ToMap();
    int farm = 0;
    GuidUIManager::SetGuideAction(1, [&] { ++farm; });
    engine::GameObject* target = Find("Canvas/ButtonBack");
    GuidUIManager::ShowGuid(target, 1, false, false);
    EXPECT_TRUE(GuidUIManager::IsShowGuide());
    EXPECT_EQ(TextOf("GuideCanvas/Overlay/TipDownText"), LocalInit::Get("guide_1"));
    // The mask's hole stands in for the control: clicking it runs the action set for this guide,
    // marks the guide complete and takes it down. The button behind it is not itself clicked.
    ASSERT_TRUE(Click("GuideCanvas/Overlay/MaskClick"));
    EXPECT_EQ(farm, 1);
    EXPECT_FALSE(GuidUIManager::IsShowGuide());
    EXPECT_TRUE(PlayerData::CheckCompleteGuideId(1));
    GuidUIManager::ShowGuid(target, 1, false, false);
    EXPECT_FALSE(GuidUIManager::IsShowGuide());
    // The action holds a reference to the local `farm` and is kept by the manager beyond this
    // test, so it must be cleared before the local goes.
    GuidUIManager::SetGuideAction(1, {});
}

// Every guide's text, in both languages, wherever its control is on the 1920x1080 canvas and
// above or below it: wholly inside the canvas and off the hole over the control (the capture
// guide near the left edge was cut to "h here: ..." and its frame cut the magnifier).
TEST_F(FlowTest, EveryGuideTextLiesInsideTheCanvasAndOffItsControl) {
    ToMap();
    engine::Text* label = GuidUIManager::Instance()->_tipTopText.Get();
    ASSERT_NE(label, nullptr);
    // Positions here count from the middle of the canvas, so its edges lie at half its size: 960
    // to the left and right.
    const engine::Vec2 half = engine::Canvas::canvasSize() * 0.5f;
    ASSERT_EQ(half.x, 960);
    int placed = 0;
    for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::ChineseSimplified}) {
        LocalInit::ChangeLanguage(language);
        // The four steps of the guide, with their texts as the guide shows them.
        for (int id = 1; id <= 4; ++id) {
            const GuideData guide{id};
            label->SetText(guide.desc());
            ASSERT_NE(label->text(), "") << id;
            // Measured after the text is set, as the size depends on the words and so on the
            // language chosen in the outer loop.
            const engine::Vec2 text = GuidUIManager::TipSize(*label);
            ASSERT_GT(text.x, 0) << guide._id;
            for (const float x : {-900.0f, -620.0f, -250.0f, 0.0f, 470.0f, 760.0f, 900.0f})
                for (const float y : {-480.0f, -300.0f, 0.0f, 250.0f, 480.0f})
                    for (const engine::Vec2 hole : {engine::Vec2{260, 200}, engine::Vec2{440, 140}})
                        for (const bool top : {true, false}) {
                            // Asks for the position alone, without showing the guide, which lets
                            // hundreds of placements be tried without running a frame.
                            const engine::Vec2 at = GuidUIManager::TipPosition({x, y}, hole, text, top);
                            SCOPED_TRACE(testing::Message() << "guide " << guide._id << " at " << x << "," << y << (top ? " above" : " below"));
                            EXPECT_GE(at.x - text.x / 2, -half.x);
                            EXPECT_LE(at.x + text.x / 2, half.x);
                            EXPECT_GE(at.y - text.y / 2, -half.y);
                            EXPECT_LE(at.y + text.y / 2, half.y);
                            // Two boxes are clear of each other if on either axis their centres
                            // are at least half of both sizes apart. A text 600 wide and a hole
                            // 260 wide need (600 + 260) / 2 = 430.
                            const bool apart = std::abs(at.x - x) >= (text.x + hole.x) / 2 || std::abs(at.y - y) >= (text.y + hole.y) / 2;
                            EXPECT_TRUE(apart) << "the text covers its control";
                            ++placed;
                        }
        }
    }
    // The loops give 7 x 5 x 2 x 2 = 140 placements for each text. The count shows that they
    // really ran.
    EXPECT_GT(placed, 100);
    LocalInit::ChangeLanguage(SystemLanguage::English);
}

// Every text of the language table, in both languages, as a floating tip and as a tooltip (a tip
// may say any of them, and one text more than those the game shows today is one less to miss):
// a tip's bubble holds its whole text and stays inside the 1920x1080 canvas all through its rise;
// a tooltip's bubble holds its text, lies inside the canvas and off its control, wherever on the
// canvas the control is and however big.
TEST_F(FlowTest, EveryTipAndTooltipTextLiesInsideTheCanvasAndOffItsControl) {
    ToMap();
    const ConfigManager* tables = ConfigManager::single();
    ASSERT_NE(tables, nullptr);
    TipsPanel* tips = TipsManager::Instance() ? TipsManager::Instance()->_tipsPanel.Get() : nullptr;
    ASSERT_NE(tips, nullptr);
    TooltipManager* tooltip = TooltipManager::Instance();
    ASSERT_NE(tooltip, nullptr);
    ASSERT_TRUE(tooltip->_tooltipRect && tooltip->_tooltipText);
    // Placed under the tooltip's own parent, so that control and tooltip are measured in the same
    // space.
    engine::GameObject* control = engine::GameObject::Create<engine::RectTransform>("Control", tooltip->_tooltip->transform().parent());
    auto& controlRect = static_cast<engine::RectTransform&>(control->transform());
    const auto inside = [](const engine::Rect& r) { return r.xMin() >= 0 && r.yMin() >= 0 && r.xMax() <= 1920 && r.yMax() <= 1080; };
    // Touching edges count as apart; one axis without overlap is enough.
    const auto apart = [](const engine::Rect& a, const engine::Rect& b) {
        return a.xMax() <= b.xMin() || b.xMax() <= a.xMin() || a.yMax() <= b.yMin() || b.yMax() <= a.yMin();
    };
    int tipsPlaced = 0, tooltipsPlaced = 0;
    for (const auto& [key, row] : tables->Languages()) {
        for (const std::string* text : {&row->English, &row->Chinese}) {
            if (text->empty()) continue;
            SCOPED_TRACE(key + ": " + *text);
            // The tip as it is shown, at the start and at the top of its rise.
            tips->AddShowTips(*text);
            engine::Transform* shown = nullptr;
            // Keeps the last match, which is the tip just added, should an earlier one still be
            // among the children.
            for (engine::Transform* child : tips->transform().children())
                if (child->gameObject().activeSelf() && child->gameObject().GetName() == "Tip") shown = child;
            ASSERT_NE(shown, nullptr);
            auto& bubble = static_cast<engine::RectTransform&>(*shown);
            engine::Text* label = shown->gameObject().GetComponentInChildren<engine::Text>(true);
            ASSERT_NE(label, nullptr);
            const auto& labelRect = static_cast<const engine::RectTransform&>(label->transform());
            // Wraps the words at the label's width and compares heights: too many lines would be
            // drawn outside the label or cut off.
            EXPECT_LE(TextFit::WrappedSize(*label, *text, labelRect.sizeDelta().x).y, labelRect.sizeDelta().y) << "the tip's text";
            const engine::Rect start = bubble.GetWorldRect();
            EXPECT_TRUE(inside(start)) << "tip at its start";
            // The rise is worked out by moving the starting box up. It goes straight up, so if
            // both ends lie inside the canvas, everything between them does too.
            EXPECT_TRUE(inside({start.x, start.y + TipsPanel::RISE, start.width, start.height})) << "tip at the top of its rise";
            const engine::Rect words = labelRect.GetWorldRect();
            EXPECT_TRUE(words.yMin() >= start.yMin() && words.yMax() <= start.yMax()) << "the text inside its bubble";
            // Taken away before the next text, so that a table of hundreds does not fill the panel
            // with tips.
            engine::Destroy(&shown->gameObject());
            ++tipsPlaced;
            // The tooltip beside controls over the whole canvas: small icons to wide buttons.
            for (const float x : {20.0f, 300.0f, 960.0f, 1600.0f, 1900.0f})
                for (const float y : {20.0f, 200.0f, 540.0f, 900.0f, 1060.0f})
                    for (const engine::Vec2 size : {engine::Vec2{90, 90}, engine::Vec2{360, 96}, engine::Vec2{300, 200}}) {
                        // Size before position, then the tooltip: it is placed from the control's
                        // rectangle at the moment of the call, so a later change would not move
                        // it.
                        controlRect.SetSizeDelta(size);
                        controlRect.SetPosition({x, y, 0});
                        TooltipManager::ActivateTooltip(*text, controlRect);
                        const engine::Rect box = tooltip->_tooltipRect->GetWorldRect();
                        const engine::Rect target = controlRect.GetWorldRect();
                        SCOPED_TRACE(testing::Message() << "control at " << x << "," << y << " of " << size.x << "x" << size.y);
                        EXPECT_TRUE(inside(box)) << "tooltip " << box.x << "," << box.y << " " << box.width << "x" << box.height;
                        EXPECT_TRUE(apart(box, target)) << "the tooltip covers its control";
                        const auto& tipLabel = static_cast<const engine::RectTransform&>(tooltip->_tooltipText->transform());
                        // Half a unit of tolerance, since the box was sized from a measurement of
                        // the same text and rounding may differ slightly.
                        EXPECT_LE(TextFit::WrappedSize(*tooltip->_tooltipText, *text, tipLabel.sizeDelta().x).y,
                                  tipLabel.sizeDelta().y + 0.5f) << "the tooltip's text";
                        ++tooltipsPlaced;
                    }
            TooltipManager::DeactivateTooltip();
            if (::testing::Test::HasFailure()) return;  // one text's faults are enough to read
        }
    }
    Frames(1);
    // Guards against a table that failed to load. Each text has 5 x 5 x 3 = 75 tooltip placements,
    // so more than 500 texts make at least 37,500 of them.
    EXPECT_GT(tipsPlaced, 500);
    EXPECT_GT(tooltipsPlaced, 30000);
}

TEST_F(FlowTest, TheFirstGuideTipWaitsUntilTheMapsOpeningDialogueIsOver) {
    ToMap();
    // The guide counts as shown while the dialogue runs, but its text stays hidden. Both are
    // awaited together, so that the hidden state is checked while it matters.
    ASSERT_TRUE(RunUntil([] { return DialogueManager::IsRunning() && GuidUIManager::IsShowGuide(); }, 120));
    Frames(1);
    engine::GameObject* tip = Find("GuideCanvas/Overlay/TipDownText");
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->activeInHierarchy()) << "the dialogue's box would cover it";
    ASSERT_TRUE(RunUntil([] {
        if (DialogueManager::IsShowingDialogue()) Click("DialogueBox/Box/ClickArea");
        return !DialogueManager::IsRunning();
    }));
    Frames(1);
    EXPECT_TRUE(tip->activeInHierarchy());
    EXPECT_EQ(TextOf("GuideCanvas/Overlay/TipDownText"), LocalInit::Get("guide_1"));
}

TEST(SystemLanguageTest, LanguageComesFirstThenTheLocaleVariables) {
    // The variables as this process had them, put back at the end.
    std::map<std::string, std::optional<std::string>> saved;
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        saved[name] = value ? std::optional<std::string>(value) : std::nullopt;
    }
    // A null pointer means that the variable is not set at all, while "" means set but empty; the
    // second case is there to show that an empty LANGUAGE falls through to the next variable.
    struct Env {
        const char* language;
        const char* lcAll;
        const char* lang;
        const char* expected;
    };
    // Row by row: the first entry of LANGUAGE wins over LANG, then over LC_ALL as well; without it
    // LC_ALL comes before LANG. In the last row LC_ALL is "C", which turns even a filled LANGUAGE
    // off and gives English.
    const Env cases[] = {
        {"zh_CN:en", nullptr, "en_US.UTF-8", "ChineseSimplified"},
        {"", nullptr, "zh_TW.UTF-8", "ChineseTraditional"},
        {"ja", "de_DE", "en_US", "Japanese"},
        {nullptr, "de_DE", "zh_CN", "German"},
        {"zh_CN", "C", nullptr, "English"},  // a "C" locale turns the list off
    };
    for (const Env& e : cases) {
        auto set = [](const char* name, const char* value) {
            if (value) ::setenv(name, value, 1);
            else ::unsetenv(name);
        };
        set("LANGUAGE", e.language);
        set("LC_ALL", e.lcAll);
        set("LC_MESSAGES", nullptr);
        set("LANG", e.lang);
        EXPECT_EQ(engine::SystemLanguageFromEnvironment(), e.expected) << (e.language ? e.language : "-");
    }
    // Reached even after a failed case, because the loop above uses only checks that do not end
    // the test. A variable that was not set before is removed again, not left empty.
    for (const auto& [name, value] : saved) {
        if (value) ::setenv(name.c_str(), value->c_str(), 1);
        else ::unsetenv(name.c_str());
    }
}

}  // namespace
}  // namespace flowtest
