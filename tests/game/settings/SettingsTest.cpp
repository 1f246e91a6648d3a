/*
 * Checks which settings travel with the main save, which last only as long as the process, and
 * which belong to the device. Save tests go through SaveManager: load, change the static
 * SettingsData, save, then load again, with Engine::Init in between standing for a restart. Device
 * preferences are read and written through engine::Prefs by key, apart from the save, so resetting
 * the save does not touch them.
 */
#include <gtest/gtest.h>

#include "../persistence/SaveTestEnv.h"
#include "engine/storage/Prefs.h"
#include "game/persistence/MainSaveData.h"
#include "game/settings/PreferencesController.h"
#include "game/settings/SettingsData.h"

namespace {

class SettingsTest : public savetest::SaveTestEnv {};

TEST_F(SettingsTest, OnlySpeedGimmicksAndBigHandSurviveARestart) {
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
    SettingsData::SetCaptureSpeedIndex(2);  // the fastest of the three speeds (a later index is repaired)
    SettingsData::SetIsNoCaptureGimmicks(true);
    SettingsData::SetIsBigHand(true);
    SettingsData::SetIsCapturePatterns(true);
    SettingsData::SetIsMetricSystem(true);
    SettingsSaveData saved = SettingsData::PrepareSaveData();
    // Four switches were turned on, yet only two fields come out true. The pattern and metric
    // switches are not carried over, which is why the restart below loses them.
    EXPECT_EQ(saved, (SettingsSaveData{2, true, false, true, false}));
    // The loads below would prove nothing if this write had failed, so the test stops here in that
    // case.
    ASSERT_TRUE(SaveManager::SaveMain(false));

    // Loading into a running process keeps the process-only switches ...
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
    EXPECT_TRUE(SettingsData::IsCapturePatterns());
    // ... a restart does not.
    engine::Engine::Init({});
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
    EXPECT_EQ(SettingsData::CaptureSpeedIndex(), 2);
    EXPECT_TRUE(SettingsData::IsNoCaptureGimmicks());
    EXPECT_TRUE(SettingsData::IsBigHand());
    EXPECT_FALSE(SettingsData::IsCapturePatterns());
    EXPECT_FALSE(SettingsData::IsMetricSystem());
}

TEST_F(SettingsTest, DevicePreferencesHaveTheirDefaultsAndKeys) {
    EXPECT_EQ(PreferencesController::MusicVolume(), 3);
    EXPECT_EQ(PreferencesController::SoundsVolume(), 3);
    EXPECT_FALSE(PreferencesController::HasSetResolution());
    EXPECT_EQ(PreferencesController::ResolutionIndex(), 0);

    PreferencesController::SetFullScreen(false);
    // The fallback -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::Prefs::GetInt("fullscreen", -1), 0);
    EXPECT_TRUE(PreferencesController::IsFullScreen());

    PreferencesController::SetMusicVolume(1);
    PreferencesController::SetHasSetResolution(true);
    // Written by key, past the controller, to show which key it reads.
    engine::Prefs::SetInt("languageSet", 7);
    EXPECT_EQ(engine::Prefs::GetInt("musicVolume"), 1);
    EXPECT_TRUE(PreferencesController::HasSetResolution());
    EXPECT_TRUE(PreferencesController::HasSetLanguage());  // any non-zero value

    // A reset of the save leaves them alone.
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
    SaveManager::ResetMainSave();
    // Still the 1 set above and not the default 3.
    EXPECT_EQ(PreferencesController::MusicVolume(), 1);
}

}  // namespace
