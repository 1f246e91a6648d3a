/*
 * Runs the game's start from the loading scene to the main menu, with the real scene builders and
 * a minimal set of tables. The fixture registers both scenes and prepares the tables; a test
 * installs them, loads a scene and steps frames until a condition holds. ServerAsk's login and
 * config flags together open the way to the main menu, so the tests watch them, the log and the
 * number of main menu loads. Other tests enter by the wrong scene or break a table, and the last
 * one, outside the fixture, checks which opponent GlobalData returns.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../config/TableFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/boot/GameConfig.h"
#include "game/boot/StartLoading.h"
#include "game/boot/StartNormal.h"
#include "game/config/ConfigManager.h"
#include "game/flow/GlobalData.h"
#include "game/tournament/OpponentDataObject.h"
#include "game/localization/LocalInit.h"
#include "game/scenes/LoadingScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/server/ServerAsk.h"
#include "../persistence/SaveTestEnv.h"

using engine::GameObject;
using engine::LogCapture;
using engine::SceneManager;

namespace {

constexpr double kStep = 1.0 / 60;

// A fresh process (engine, data directory, preferences) from the save tests' fixture.
class BootTest : public savetest::SaveTestEnv {
protected:
    void SetUp() override {
        SaveTestEnv::SetUp();
        engine::HeadlessConfig platform;
        // Fixes the language whatever machine runs the tests; the first test expects LocalInit not
        // to choose Chinese.
        platform.systemLanguage = "English";
        engine::SetPlatform(std::make_unique<engine::HeadlessPlatform>(platform));
        // Registered first because the tests open it as scene 0.
        SceneManager::RegisterScene("Loading", BuildLoadingScene);
        SceneManager::RegisterScene("Menu - Main", BuildMainMenuScene);
        loadedId = SceneManager::sceneLoaded().Add([this](engine::Scene& scene) {
            if (scene.name() == "Menu - Main") {
                ++mainMenuLoads;
                if (mainMenuFrame < 0) mainMenuFrame = engine::Time::frameCount();
            }
        });
        // Only prepared here: a test may still change a table before it calls Install.
        tables = fixture::Tables::Minimal();
    }
    void TearDown() override {
        // The handler holds a pointer to this fixture, so it has to go before the fixture does.
        SceneManager::sceneLoaded().Remove(loadedId);
        engine::Engine::Shutdown();
        SaveTestEnv::TearDown();
        engine::Resources::Reset();
        engine::SetPlatform(nullptr);
    }
    // Frames until `done` holds (at most `limit`); the number of frames run.
    template <class Pred>
    int RunUntil(Pred done, int limit = 600) {
        // The condition is checked before each frame, so 0 comes back if it already holds.
        // Reaching the limit is no failure in itself, and callers must check the outcome. With a
        // condition that is never true this is a plain wait: a limit of 120 runs two seconds.
        int frames = 0;
        while (!done() && frames < limit) {
            engine::Engine::RunFrame(kStep);
            ++frames;
        }
        return frames;
    }
    bool OnMainMenu() const { return SceneManager::GetActiveScene().name() == "Menu - Main"; }

    fixture::Tables tables;
    int loadedId = 0;
    int mainMenuLoads = 0;
    std::int64_t mainMenuFrame = -1;
};

// Gives the first line holding the fragment, or the line count if there is none. In a test that
// one message precedes another, a missing first message therefore fails, but a missing second one
// passes and needs a check of its own.
std::size_t IndexOf(const LogCapture& log, std::string_view fragment) {
    const auto& lines = log.Lines();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].text.find(fragment) != std::string::npos) return i;
    return lines.size();
}

}  // namespace

TEST_F(BootTest, LoadingSceneReadsTheTablesOverAboutFifteenFramesThenOpensTheMainMenu) {
    tables.Install();
    LogCapture log;
    SceneManager::LoadScene(0);
    engine::Engine::RunFrame(kStep);  // the loading scene is built at the end of this frame
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "Loading");
    const std::int64_t firstFrame = engine::Time::frameCount();

    std::int64_t configDoneFrame = -1;
    int frames = RunUntil([&] {
        // Looked for after every frame, and only the first sighting is kept, so the frame number
        // is that of the message and not of the later scene change.
        if (configDoneFrame < 0 && log.Contains("配置表初始化完成！")) configDoneFrame = engine::Time::frameCount();
        return OnMainMenu();
    });
    ASSERT_TRUE(OnMainMenu()) << "after " << frames << " frames";
    EXPECT_LT(IndexOf(log, "本地加载完成"), IndexOf(log, "配置表初始化完成！"));
    EXPECT_EQ(log.Count("配置表初始化完成！"), 1);
    // If the message never came, configDoneFrame is still -1 and the difference is negative, which
    // the lower bound rejects.
    const std::int64_t loadingFrames = configDoneFrame - firstFrame;
    EXPECT_GE(loadingFrames, 12);
    EXPECT_LE(loadingFrames, 22);
    RecordProperty("loadingFrames", static_cast<int>(loadingFrames));

    ServerAsk& server = ServerAsk::Single();
    EXPECT_TRUE(server.isLoginSuccess);
    EXPECT_TRUE(server.isInitConfigSuccess);
    EXPECT_FALSE(server.progressTween.IsActive());  // the bar's animation was cut off
    EXPECT_FALSE(server.progressSlider);
    EXPECT_TRUE(GameConfig::inited);
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);

    // The start object lives on, with its start component and the tables.
    ConfigManager* config = ConfigManager::single();
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->loaded());
    EXPECT_TRUE(config->GetBug("ant"));
    auto* start = engine::FindObjectOfType<StartNormal>();
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->inited);
    // The tables and the start component share one object, so both outlive the loading scene
    // together.
    EXPECT_EQ(&start->gameObject(), &config->gameObject());
    EXPECT_NE(LocalInit::Instance(), nullptr);
    EXPECT_FALSE(LocalInit::IsChinese());

    // Two more seconds on the main menu would bring out a second request for it.
    RunUntil([] { return false; }, 120);
    EXPECT_EQ(mainMenuLoads, 1);  // requested once
}

// The bar needs three seconds, the tables about fifteen frames, or 0.25 s. Out-quad is then at 1 -
// (1 - 0.083)^2, about 0.16, so the last value seen lies well between 0 and 1.
TEST_F(BootTest, ProgressBarIsCutOffWhenTheTablesFinishFirst) {
    tables.Install();
    SceneManager::LoadScene(0);
    engine::Engine::RunFrame(kStep);
    auto* loading = engine::FindObjectOfType<StartLoading>();
    ASSERT_NE(loading, nullptr);
    engine::Ref<engine::Slider> slider = loading->progressSlider;
    float lastValue = 0;
    RunUntil([&] {
        // The slider goes away with the loading scene, so the reference is checked each time and
        // the last value is kept outside it.
        if (slider) lastValue = slider->value();
        return ServerAsk::Single().isInitConfigSuccess;
    });
    EXPECT_GT(lastValue, 0.0f);
    EXPECT_LT(lastValue, 1.0f);
}

TEST_F(BootTest, ProgressFillsOverThreeSecondsAndStaysFull) {
    GameObject* go = GameObject::Create<engine::RectTransform>("Bar");
    auto* slider = go->AddComponent<engine::Slider>();
    ServerAsk& server = ServerAsk::Single();
    server.progressSlider = slider;
    server.ShowProgress();
    // Half the time gives 1 - (1 - 0.5)^2 = 0.75.
    RunUntil([] { return false; }, 90);  // 1.5 s of 3: out-quad is at 0.75
    EXPECT_NEAR(slider->value(), 0.75f, 0.02f);
    // Brings the total to 240 frames, or 4 s: a second past the end, to show that the bar stays
    // full.
    RunUntil([] { return false; }, 150);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    // Neither flag set: the hand-over does nothing.
    server.GoToMainSence();
    // Login alone is not enough; the hand-over also waits for isInitConfigSuccess, which stays
    // false here.
    server.isLoginSuccess = true;
    server.GoToMainSence();
    // A requested scene is built at the end of a frame, so a wrong hand-over would be counted only
    // after some frames.
    RunUntil([] { return false; }, 10);
    EXPECT_EQ(mainMenuLoads, 0);
}

TEST_F(BootTest, EnteringAnotherSceneFirstGoesBackToTheLoadingScene) {
    tables.Install();
    SceneManager::LoadScene("Menu - Main");
    engine::Engine::RunFrame(kStep);
    EXPECT_TRUE(OnMainMenu());
    EXPECT_FALSE(GameConfig::inited);
    // Both conditions are needed: the main menu is already open, so asking for it alone would
    // return at once, before the boot has run.
    int frames = RunUntil([&] { return GameConfig::inited && OnMainMenu(); });
    EXPECT_TRUE(OnMainMenu()) << frames;
    EXPECT_EQ(mainMenuLoads, 2);  // the first visit, then the real one after the boot
    EXPECT_TRUE(ConfigManager::single() && ConfigManager::single()->loaded());
}

TEST_F(BootTest, MalformedTableStopsLoadingAndShowsTheError) {
    std::vector<std::string> species = fixture::BugTableHeader();
    species.push_back("301#-#x#-#x#-#x#-#two");
    tables.Set("虫子配置", fixture::Table(species));
    tables.Install();
    LogCapture log;
    SceneManager::LoadScene(0);
    // Five seconds, far more than the fifteen or so frames a good load takes, so a late move to
    // the main menu would be seen.
    RunUntil([] { return false; }, 300);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Loading");
    EXPECT_EQ(mainMenuLoads, 0);
    EXPECT_FALSE(ServerAsk::Single().isInitConfigSuccess);
    EXPECT_FALSE(log.Contains("配置表初始化完成！"));
    // Exactly one report in 300 frames: loading stops at the bad row and does not try the table
    // again every frame.
    EXPECT_EQ(log.Count("配置表错误: 虫子配置 第4行"), 1);
    // The cast gives null both for an empty reference and for another kind of component, so the
    // check below covers the two.
    auto* error = dynamic_cast<engine::Text*>(
        engine::FindObjectOfType<StartLoading>()->errorText.Get());
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(error->gameObject().activeInHierarchy());
    EXPECT_NE(error->text().find("虫子配置 第4行"), std::string::npos);
}

// Both opponents are stored side by side and the flag only selects which is returned, so setting
// one does not replace the other.
TEST(GlobalDataTest, OpponentFollowsTheSeasonFlag) {
    engine::Engine::Init();
    auto tournament = std::make_shared<OpponentDataObject>();
    auto season = std::make_shared<OpponentDataObject>();
    GlobalData::SetOpponent(tournament);
    GlobalData::SetSeasonOpponent(season);
    EXPECT_EQ(GlobalData::OpponentDataObject(), tournament);
    GlobalData::SetSeasonFightOnGoing(true);
    EXPECT_EQ(GlobalData::OpponentDataObject(), season);
    engine::Engine::Init();  // a fresh engine starts empty
    EXPECT_FALSE(GlobalData::OpponentDataObject());
    EXPECT_FALSE(GlobalData::IsSeasonFightOnGoing());
}
