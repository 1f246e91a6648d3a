// The flow's screens drawn through the real window (Xvfb in the test command), in English and in
// Chinese: the main menu, the settings panel, the curtain, the intro's dialogue, the pause menu,
// the day curtain and the outro with its light bugs. Each screenshot is written to
// $BUGSUMMER_SHOTS/flow (else /tmp/bugsummer-shots/flow) and checked by its pixels: text where the
// text is laid out, the panels' cream, no empty screen. With no display the test is skipped.
#include <gtest/gtest.h>

#ifdef BUGSUMMER_HAS_DESKTOP

#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/headless/ObjectFinder.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/CaptureArt.h"
#include "game/dialogue/DialogueManager.h"
#include "game/dialogue/IntroOutroDialogueManager.h"
#include "game/flow/PauseMenuManager.h"
#include "game/flow/SceneNames.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/localization/LocalInit.h"
#include "game/map/MapManager.h"
#include "game/menu/IntroMenuManager.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/MenuPanelSettings.h"
#include "game/menu/OutroMenuManager.h"
#include "game/menu/SaveReset.h"
#include "game/tutorial/GuidUIManager.h"
#include "game/tutorial/TipsManager.h"
#include "game/persistence/SaveManager.h"
#include "game/persistence/SaveTroubleBanner.h"
#include "engine/storage/Storage.h"
#include "game/player/PlayerData.h"
#include "tests/visual/Pixels.h"
#include "tests/visual/WindowFixture.h"

namespace {

using visual::Area;
using visual::Count;
using visual::Ink;
using visual::Pixel;

bool Cream(Pixel p) { return visual::Near(p, 0xFF, 0xF8, 0xE7, 10); }
bool Light(Pixel p) { return p.r > 235 && p.g > 235 && p.b > 235; }
bool Glow(Pixel p) { return p.r > 200 && p.g > 180 && p.b < 170; }
bool LeafInk(Pixel p) { return p.g > p.r + 30 && p.g > p.b + 30 && p.g < 200; }
bool Meadow(Pixel p) { return visual::Near(p, 0xBF, 0xD9, 0xB4, 12); }
bool BarnRed(Pixel p) { return p.r > 140 && p.g < 80 && p.b < 80; }
bool MeadowDeep(Pixel p) { return visual::Near(p, 0x8D, 0xBF, 0x7E, 12); }
Area Centred(int x, int y, int width, int height) { return {960 + x - width / 2, 540 + y - height / 2, width, height}; }
constexpr Area kWhole{0, 0, 1920, 1080};

class FlowScreens : public visual::WindowTest, public ::testing::WithParamInterface<visual::Language> {
protected:
    FlowScreens() : WindowTest({.folder = "flow"}) {}
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        StartGame(GetParam());
    }
};

TEST_P(FlowScreens, EachScreenOfTheFlowIsDrawn) {
    ASSERT_TRUE(ReachMainMenuAndHold());
    ASSERT_TRUE(loop->Run(3));
    // Main menu: the title's ink, the main panel's cream with its four buttons' captions.
    engine::Bitmap menu = Shot("main-menu");
    ASSERT_EQ(menu.width, 1920);
    EXPECT_GT(Count(menu, Centred(0, 360, 900, 140), Ink), 1500) << "title";
    EXPECT_GT(Count(menu, Centred(0, -110, 600, 500), Cream), 20000) << "main panel";
    EXPECT_GT(Count(menu, Centred(0, -110 + 165, 420, 70), Light), 150) << "Continue caption";
    EXPECT_GT(Count(menu, Centred(0, -110 - 165, 420, 70), Light), 150) << "Quit caption";
    EXPECT_GT(Count(menu, kWhole, Meadow), 300000) << "meadow background";

    // Settings over the menu: its rows' labels and the panel.
    MainMenuManager::OpenPanelSettings();
    ASSERT_TRUE(loop->Run(3));
    engine::Bitmap settings = Shot("settings");
    EXPECT_GT(Count(settings, Centred(0, 400, 500, 80), Ink), 400) << "settings title";
    EXPECT_GT(Count(settings, Centred(-390 - 190, 480 - 190, 260, 90), Ink), 200) << "resolution label";
    EXPECT_GT(Count(settings, Centred(390, 480 - 190, 560, 80), Ink), 300) << "first switch";
    EXPECT_GT(Count(settings, Centred(0, 0, 1500, 900), Cream), 400000) << "settings panel";

    // Back: the bar goes on, the curtain comes with a bug on it.
    MainMenuManager::Instance()->OpenPanelMain();
    ASSERT_TRUE(RunUntil([] { return SceneTransitionManager::IsLoading(); }, 120));
    ASSERT_TRUE(loop->Run(25));
    engine::Bitmap curtain = Shot("curtain");
    EXPECT_GT(Count(curtain, kWhole, MeadowDeep), 600000) << "the curtain covers the screen";
    EXPECT_GT(Count(curtain, Centred(0, 40, 520, 520), Cream), 20000) << "the bug's panel";
    EXPECT_GT(Count(curtain, Centred(0, -330, 600, 70), Light), 300) << "loading text";
    {  // the bug is one of the curtain's figures, painted at the size it is shown
        std::string error;
        engine::GameObject* body = engine::ObjectFinder::FindUnique("UIBugHolder/UIBug/Body", error);
        ASSERT_NE(body, nullptr) << error;
        const engine::Image* image = body->GetComponent<engine::Image>();
        ASSERT_TRUE(image && image->sprite);
        EXPECT_EQ(image->sprite->rect.width, static_cast<float>(CaptureArt::kCurtainBugSize)) << image->sprite->name;
    }

    // The intro's first line, being typed.
    ASSERT_TRUE(RunUntil([] { return Scene() == SceneNames::SCENE_INTRO && IntroOutroDialogueManager::IsShowingDialogue() &&
                                      !SceneTransitionManager::Instance()->IsCurtainShown(); }));
    ASSERT_TRUE(loop->Run(50));
    engine::Bitmap intro = Shot("intro-dialogue");
    EXPECT_GT(Count(intro, Centred(0, -330, 1600, 320), Cream), 200000) << "dialogue box";
    EXPECT_GT(Count(intro, Centred(120, -330 + 120, 1100, 60), LeafInk), 100) << "speaker's name";
    EXPECT_GT(Count(intro, Centred(120, -330 - 30, 1100, 200), Ink), 400) << "the line";
    // No veil over the meadow: the sky above the title keeps its own light blue.
    EXPECT_GT(Count(intro, Centred(-600, 480, 200, 60), [](Pixel p) { return p.r > 190 && p.g > 215 && p.b > 180; }), 10000)
        << "the intro's sky without a veil";

    // The skip button, then the map's stand-in with the pause menu open.
    ASSERT_TRUE(RunUntil([] { return !SceneTransitionManager::IsLoading(); }));
    IntroMenuManager::Instance()->OnButtonSkipClicked();
    ASSERT_TRUE(RunUntil([] { return Scene() == SceneNames::SCENE_MAP && !SceneTransitionManager::IsLoading() &&
                                      !SceneTransitionManager::Instance()->IsCurtainShown(); }));
    PauseMenuManager::Open();
    ASSERT_TRUE(loop->Run(3));
    engine::Bitmap pause = Shot("pause-menu");
    EXPECT_GT(Count(pause, Centred(0, 260, 400, 80), Ink), 300) << "pause title";
    EXPECT_GT(Count(pause, Centred(0, 90, 420, 70), Light), 150) << "Continue caption";
    EXPECT_GT(Count(pause, Centred(0, -130, 420, 70), Light), 150) << "Main menu caption";
    PauseMenuManager::Close();

    // The day curtain on the way to the outro: the day's number in its panel.
    PlayerData::NewDay();
    SceneTransitionManager::LoadScene(SceneNames::SCENE_OUTRO, true);
    ASSERT_TRUE(loop->Run(40));
    engine::Bitmap day = Shot("day-curtain");
    EXPECT_GT(Count(day, Centred(0, 40, 520, 520), Cream), 150000) << "day panel";
    EXPECT_GT(Count(day, Centred(0, -30, 300, 240), Ink), 2000) << "day number";
    EXPECT_GT(Count(day, Centred(0, 210, 400, 80), Ink), 100) << "day title";
    EXPECT_LT(Count(day, Centred(0, -330, 600, 70), Light), 20) << "no loading text under the day";

    // The outro: both dialogues clicked through, then the credits with the light bugs rising.
    ASSERT_TRUE(RunUntil([] { return Scene() == SceneNames::SCENE_OUTRO && !SceneTransitionManager::IsLoading(); }));
    ASSERT_TRUE(RunUntil([] {
        if (auto* box = IntroOutroDialogueManager::Instance()) box->OnMouseClick();
        if (auto* box = DialogueManager::Instance()) box->OnMouseClick();
        return OutroMenuManager::Instance() && OutroMenuManager::Instance()->LastTrigger() == "Credits";
    }, 1200));
    ASSERT_TRUE(RunUntil([] { return OutroMenuManager::Instance()->LightbugsSpawned() >= 2; }, 600));
    ASSERT_TRUE(loop->Run(60));
    engine::Bitmap outro = Shot("outro");
    EXPECT_GT(Count(outro, Centred(0, 120, 1080, 340), Cream), 150000) << "credits panel";
    EXPECT_GT(Count(outro, Centred(0, 180, 1000, 100), Ink), 800) << "thanks";
    EXPECT_GT(Count(outro, kWhole, Glow), 300) << "light bugs";
    EXPECT_GT(Count(outro, Centred(780, 470, 280, 60), Light), 100) << "back button";
}

TEST_P(FlowScreens, TheMenusDialogsTheGuideAndTheTipsAreDrawn) {
    // A damaged save: the notice comes first, over the main menu.
    loop.reset();
    engine::Engine::Shutdown();
    engine::Engine::Init();
    engine::Prefs::ResetForTests(DataPath());
    engine::Prefs::SetInt("FirstTime", 1);
    {
        std::ofstream damaged(DataPath() / std::string(SaveManager::MAIN_SAVE_FILE), std::ios::trunc);
        damaged << "not a save";
    }
    StartGame(GetParam());
    NewLoop();
    ASSERT_TRUE(ReachMainMenuAndHold());
    ASSERT_TRUE(loop->Run(3));
    engine::Bitmap notice = Shot("recovery-notice");
    EXPECT_GT(Count(notice, Centred(0, 20, 980, 220), Ink), 1500) << "notice text";
    EXPECT_GT(Count(notice, Centred(0, -170, 260, 70), Light), 80) << "OK caption";
    MainMenuManager::Instance()->OnRecoveryNoticeClosed();

    // Saving stops working (a full disk): the banner above the screen says so.
    SaveTroubleBanner::Place();
    engine::Storage::FailWritesAt(engine::Storage::WriteStep::Write);
    PlayerData::ChangeMoney(1, true);
    SaveManager::Flush();
    engine::Storage::FailWritesAt(engine::Storage::WriteStep::None);
    ASSERT_TRUE(loop->Run(3));
    engine::Bitmap banner = Shot("save-trouble-banner");
    EXPECT_GT(Count(banner, Centred(-110, 470, 1200, 100), Ink), 800) << "banner text";
    engine::FindObjectOfType<SaveTroubleBanner>()->Close();

    // The reset dialog at its second question.
    MainMenuManager::OpenPanelSettings();
    ASSERT_TRUE(loop->Run(1));
    engine::GameObject* reset = nullptr;
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
        if (engine::Transform* t = root->transform().Find("ResetDialog")) reset = &t->gameObject();
    ASSERT_NE(reset, nullptr);
    reset->GetComponent<SaveReset>()->OnButtonResetOpenClicked();
    reset->GetComponent<SaveReset>()->OnButtonYesClicked();
    ASSERT_TRUE(loop->Run(3));
    engine::Bitmap sure = Shot("reset-dialog");
    EXPECT_GT(Count(sure, Centred(0, 60, 900, 140), Ink), 1500) << "question";
    EXPECT_GT(Count(sure, Centred(0, -50, 900, 80), [](Pixel p) { return p.r > 180 && p.g < 110 && p.b < 110; }), 300)
        << "the second question in red";
    reset->GetComponent<SaveReset>()->OnButtonNoClicked();
    MainMenuManager::Instance()->_panelSettings->Close();

    // The credits.
    MainMenuManager::OpenPanelCredits();
    ASSERT_TRUE(loop->Run(3));
    engine::Bitmap credits = Shot("credits");
    EXPECT_GT(Count(credits, Centred(0, 260, 1000, 70), Ink), 800) << "made by";
    EXPECT_GT(Count(credits, Centred(0, 170, 600, 70), Light), 500) << "first link";
    MainMenuManager::Instance()->OpenPanelMain();

    // On the map of a new save: its opening dialogue, the guide over the Farm and a tip rising.
    ASSERT_TRUE(RunUntil([] { return Scene() == SceneNames::SCENE_INTRO && !SceneTransitionManager::IsLoading(); }));
    IntroMenuManager::Instance()->OnButtonSkipClicked();
    ASSERT_TRUE(RunUntil([] { return Scene() == SceneNames::SCENE_MAP && !SceneTransitionManager::IsLoading() &&
                                      !SceneTransitionManager::Instance()->IsCurtainShown(); }));
    ASSERT_TRUE(GuidUIManager::IsShowGuide());
    EXPECT_EQ(GuidUIManager::CurrentGuideId(), MapManager::GUIDE_FARM);
    ASSERT_TRUE(RunUntil([] { return DialogueManager::IsShowingDialogue() && !DialogueManager::Instance()->CurrentState()._isTypingDialogue; }));
    TipsManager::ShowTips(LocalInit::Get("tips3"));
    ASSERT_TRUE(loop->Run(10));
    engine::Bitmap guide = Shot("guide-and-tips");
    EXPECT_GT(Count(guide, Centred(0, 120 + 10, 960, 96), Light), 300) << "tip text";
    EXPECT_GT(Count(guide, Centred(300, -300, 800, 100), Cream), 30000) << "the dialogue lies above the guide's veil";
    // Then the player reads the dialogue to its end; the guide waits over the Farm.
    ASSERT_TRUE(RunUntil([] {
        if (DialogueManager::IsShowingDialogue()) DialogueManager::Instance()->OnMouseClick();
        return !DialogueManager::IsRunning();
    }));
    ASSERT_TRUE(loop->Run(5));
    guide = Shot("guide");
    EXPECT_TRUE(GuidUIManager::IsShowGuide());
    EXPECT_GT(Count(guide, Centred(-330, -150, 700, 60), Light), 800) << "guide text below the hole";
    EXPECT_GT(Count(guide, Centred(-330, 160, 300, 250), BarnRed), 800) << "the Farm shows through the hole";
    EXPECT_LT(Count(guide, Centred(420, 160, 300, 200), Meadow), 100) << "the veil darkens the rest";
}

// The game's settings asking the test's real window (the window tests leave the game's own
// platform headless): everything goes to `window`.
class ToTheWindow : public engine::Platform {
public:
    explicit ToTheWindow(engine::Platform& window) : _window(window) {}
    bool PumpEvents() override { return _window.PumpEvents(); }
    double Now() override { return _window.Now(); }
    void EndFrame(int targetFrameRate) override { _window.EndFrame(targetFrameRate); }
    engine::Renderer& renderer() override { return _window.renderer(); }
    engine::AudioOutput& audio() override { return _window.audio(); }
    std::string SystemLanguageName() override { return _window.SystemLanguageName(); }
    void OpenURL(std::string_view url) override { _window.OpenURL(url); }
    std::vector<engine::Resolution> resolutions() override { return _window.resolutions(); }
    engine::Resolution currentResolution() override { return _window.currentResolution(); }
    void SetResolution(int width, int height, bool fullScreen) override { _window.SetResolution(width, height, fullScreen); }
    engine::Resolution windowSize() override { return _window.windowSize(); }
    engine::Resolution largestWindow() override { return _window.largestWindow(); }
    bool fullScreen() override { return _window.fullScreen(); }
    void SetCursorVisible(bool visible) override { _window.SetCursorVisible(visible); }
    bool headless() const override { return _window.headless(); }

private:
    engine::Platform& _window;
};

// The settings' resolution list is the window's: a 1280x720 window shows "1280 x 720", the list
// holds the sizes the screen has room for, and a pick gives the window that size and is kept.
TEST_P(FlowScreens, TheResolutionListIsTheWindowsSize) {
    ASSERT_TRUE(ReachMainMenuAndHold());
    engine::SetPlatform(std::make_unique<ToTheWindow>(*platform));
    struct Back {
        ~Back() { engine::SetPlatform(nullptr); }
    } back;
    platform->SetResolution(1280, 720, false);
    ASSERT_EQ(platform->windowSize().width, 1280);
    MainMenuManager::OpenPanelSettings();
    ASSERT_TRUE(loop->Run(3));
    MenuPanelSettings* settings = MainMenuManager::Instance()->_panelSettings.Get();
    ASSERT_NE(settings, nullptr);
    engine::Dropdown* list = settings->_resolutionDropdown.Get();
    ASSERT_NE(list, nullptr);
    const engine::Resolution room = platform->largestWindow();
    int shown = -1;
    for (std::size_t i = 0; i < settings->Resolutions().size(); ++i) {
        const engine::Resolution& r = settings->Resolutions()[i];
        EXPECT_TRUE(r.width <= room.width && r.height <= room.height) << r.width << "x" << r.height;
        if (r.width == 1280 && r.height == 720) shown = static_cast<int>(i);
    }
    ASSERT_GE(shown, 1);
    EXPECT_EQ(list->value(), shown);
    std::string error;
    engine::GameObject* label = engine::ObjectFinder::FindUnique("ResolutionDropdown/Label", error);
    ASSERT_NE(label, nullptr) << error;
    EXPECT_EQ(label->GetComponent<engine::Text>()->text(), "1280 x 720");
    list->Show();
    ASSERT_TRUE(loop->Run(3));
    engine::Bitmap open = Shot("settings-resolutions");
    EXPECT_GT(Count(open, Centred(-390 + 140 - 190 + 20, 290 - 80, 300, 60 * static_cast<int>(settings->Resolutions().size())),
                    [](Pixel p) { return visual::Near(p, 0xE6, 0xD5, 0xB8, 10) || (p.r > 230 && p.g > 180 && p.b < 140); }),
              3000)
        << "the open list's rows";
    // The smallest size: the window is 960x540 and draws the whole canvas in it.
    list->Hide();
    list->SetValue(0);
    ASSERT_TRUE(loop->Run(3));
    EXPECT_EQ(platform->windowSize().width, settings->Resolutions().front().width);
    EXPECT_EQ(platform->windowSize().height, settings->Resolutions().front().height);
    EXPECT_EQ(platform->renderer().drawableWidth(), settings->Resolutions().front().width);
    EXPECT_EQ(engine::Prefs::GetInt("windowWidth", 0), settings->Resolutions().front().width);
    EXPECT_EQ(label->GetComponent<engine::Text>()->text(), MenuPanelSettings::ResolutionText(settings->Resolutions().front()));
    Shot("settings-smallest-window");
    const std::filesystem::path small = ShotsFolder() / (std::string("settings-960x540-window-") + GetParam().name + ".png");
    EXPECT_TRUE(platform->SaveWindowScreenshot(small.string()));
    // The next start puts the picked size back.
    platform->SetResolution(1280, 720, false);
    EXPECT_TRUE(MenuPanelSettings::RestoreStoredWindowSize());
    EXPECT_EQ(platform->windowSize().width, settings->Resolutions().front().width);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, FlowScreens, ::testing::Values(visual::kEnglish, visual::kChinese),
                         visual::LanguageTestName);

}  // namespace

#endif  // BUGSUMMER_HAS_DESKTOP
