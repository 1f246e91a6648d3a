// The cloud save as the player sees it, through the real window in English and in Chinese, with
// the service running on loopback: the settings row, the cloud panel off and on with a link code,
// and the choice between two saves. Pictures go to $BUGSUMMER_SHOTS/cloud.
#include <gtest/gtest.h>

#if defined(BUGSUMMER_HAS_DESKTOP) && defined(BUGSUMMER_HAS_CLOUD)

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "game/menu/MainMenuManager.h"
#include "game/persistence/DefaultSave.h"
#include "game/persistence/SaveJson.h"
#include "game/player/PlayerData.h"
#include "game/server/CloudSave.h"
#include "game/server/RequestSign.h"
#include "game/server/ServerAsk.h"
#include "game/settings/CloudSaveView.h"
#include "tests/server/CloudTestSupport.h"
#include "tests/visual/Pixels.h"
#include "tests/visual/WindowFixture.h"

namespace {

using visual::Area;
using visual::Count;
using visual::Ink;

// Turns a box given by its centre, measured from the middle of a 1920x1080 picture, into an Area
// given by its corner: Centred(0, 250, 1000, 90) is {460, 745, 1000, 90}.
Area Centred(int x, int y, int width, int height) { return {960 + x - width / 2, 540 + y - height / 2, width, height}; }

class CloudSaveVisual : public visual::WindowTest, public ::testing::WithParamInterface<visual::Language> {
protected:
    CloudSaveVisual() : WindowTest({.folder = "cloud"}) {}
};

TEST_P(CloudSaveVisual, TheSettingTheLinkCodeAndTheChoiceAreDrawn) {
    cloudtest::TempDir dir;
    cloud::ServiceSettings settings;
    settings.recordSigning = false;
    // The service must be up before its address is used below, since its port is known only then.
    // Declared after dir, it is destroyed first, while its database directory still exists.
    cloudtest::Cloud service(dir.File("cloud.db"), settings);
    ::setenv("BUGSUMMER_CFG_URLS", (service.Base() + "/config").c_str(), 1);
    StartGame(GetParam());
    ASSERT_TRUE(ReachMainMenuAndHold());
    ServerAsk::Single().SetConfigUrls({service.Base() + "/config"});
    // The last check of the test looks this dialog up and uses it without a null test.
    CloudConflictDialog::Place();
    ASSERT_TRUE(CloudSave::Available());

    MainMenuManager::OpenPanelSettings();
    ASSERT_TRUE(loop->Run(3));
    engine::Bitmap settingsShot = Shot("settings-row");
    // The caption is light, so near-white pixels are counted here instead of Ink.
    EXPECT_GT(Count(settingsShot, Centred(0, -480 + 32 + 40, 260, 60),
                    [](visual::Pixel p) { return p.r > 235 && p.g > 235 && p.b > 235; }),
              150)
        << "the Cloud save row's caption";

    CloudSavePanel* panel = engine::FindObjectOfType<CloudSavePanel>();
    ASSERT_NE(panel, nullptr);
    panel->Open();
    engine::Bitmap off = Shot("panel-off", 3);
    EXPECT_GT(Count(off, Centred(0, 250, 1000, 90), Ink), 600) << "state";
    EXPECT_GT(Count(off, Centred(-320, -120, 420, 70), Ink), 400) << "code field label";

    panel->_toggle->SetIsOn(true);
    // Waiting for the state alone would not show that a save was sent, so one counted upload is
    // required as well.
    ASSERT_TRUE(RunUntil([] { return CloudSave::CurrentState() == CloudSave::State::On && CloudSave::Uploads() >= 1; }));
    panel->OnShowCodeClicked();
    // The code field fills some frames after the click, so the picture waits for its text.
    ASSERT_TRUE(RunUntil([panel] { return !panel->_code->text().empty(); }));
    engine::Bitmap code = Shot("panel-code", 3);
    EXPECT_GT(Count(code, Centred(230, 60, 520, 90), Ink), 1500) << "the code";
    EXPECT_GT(Count(code, Centred(0, -20, 1000, 60), Ink), 500) << "its minutes";
    panel->Close();

    // Another device stores day 4 with 555 coins; this one changes too; the next check asks.
    MainSaveData other = DefaultSave::SaveData();
    other.PlayerSaveData.Day = 4;
    other.PlayerSaveData.Money = 555;
    const std::string body = nlohmann::json({{"data", SaveJson::Dump(other)}}).dump();
    ServerAsk& ask = ServerAsk::Single();
    const std::int64_t ts = ServerAsk::GetNowTimeMilliseconds();
    // Plays the other device by calling the service object directly, with this game's own account
    // and secret. The signature covers the method, action, account, time and body, so the same ts
    // and body must be both signed and passed.
    const std::string stored = service.service->HandleAccount(
        "TCset", ask.Account(), std::to_string(ts),
        cloudsign::AccountSign(ask.Secret(), "POST", "TCset", ask.Account(), ts, body), body);
    ASSERT_EQ(nlohmann::json::parse(stored)["ret"], 0) << stored;
    // The coins change while cloud saving is off, after the other save was stored; turning it on
    // again then meets two saves that differ, which gives the conflict.
    CloudSave::TurnOff();
    PlayerData::ChangeMoney(30, true);
    CloudSave::TurnOn();
    ASSERT_TRUE(RunUntil([] { return CloudSave::CurrentState() == CloudSave::State::Conflict; }));
    engine::Bitmap choice = Shot("conflict", 3);
    EXPECT_GT(Count(choice, Centred(0, 210, 1100, 150), Ink), 1500) << "question";
    // The two columns mirror each other around the middle: x runs from 430 to 890 here and from
    // 1030 to 1490 for the cloud's.
    EXPECT_GT(Count(choice, Centred(-300, -10, 460, 240), Ink), 800) << "this device's column";
    EXPECT_GT(Count(choice, Centred(300, -10, 460, 240), Ink), 800) << "the cloud's column";
    EXPECT_EQ(CloudSave::CloudSummary().coins, 555);
    // True takes the cloud's save, so the money becomes its 555 and the 30 coins added here are
    // dropped.
    CloudSave::Choose(true);
    ASSERT_TRUE(loop->Run(2));
    EXPECT_EQ(PlayerData::Money(), 555);
    EXPECT_FALSE(engine::FindObjectOfType<CloudConflictDialog>()->IsShown());
    ::unsetenv("BUGSUMMER_CFG_URLS");
}

// Each language is a test of its own, with its own service and database.
INSTANTIATE_TEST_SUITE_P(BothLanguages, CloudSaveVisual, ::testing::Values(visual::kEnglish, visual::kChinese),
                         visual::LanguageTestName);

}  // namespace

#endif
