#include "game/menu/MenuPanelSettings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/catching/CaptureParams.h"
#include "game/localization/LocalInit.h"
#include "game/persistence/DataCenter.h"
#include "game/persistence/SaveManager.h"
#include "game/settings/PreferencesController.h"
#include "game/settings/SettingsData.h"
#include "game/uikit/UIKit.h"
#include "game/widgets/CursorManager.h"

void MenuPanelSettings::Open() {
    MenuPanel::Open();
    RefreshSettings();
}

void MenuPanelSettings::Close() {
    MenuPanel::Close();
    SaveRequest::MarkDirty(ESaveUrgency::Change);
}

std::vector<engine::Resolution> MenuPanelSettings::OfferedResolutions(const std::vector<engine::Resolution>& listed) {
    std::vector<engine::Resolution> offered;
    for (const engine::Resolution& r : listed) {
        if (!offered.empty() && offered.back().width == r.width && offered.back().height == r.height) continue;
        if (static_cast<float>(r.height) * MIN_RESOLUTION_RATIO > static_cast<float>(r.width)) continue;
        offered.push_back(r);
    }
    if (offered.empty()) {
        if (!listed.empty() && listed.back().width < 1920) offered.push_back({960, 540, 0});
        else offered.push_back({1920, 1080, 0});
    }
    return offered;
}

std::string MenuPanelSettings::ResolutionText(const engine::Resolution& r) {
    return UIKit::FormatText("{0} x {1}", {std::to_string(r.width), std::to_string(r.height)});
}

float MenuPanelSettings::LevelOf(const std::vector<float>& levels, int step) {
    if (levels.empty()) return 0.0f;
    return levels[static_cast<std::size_t>(std::clamp(step, 0, static_cast<int>(levels.size()) - 1))];
}

void MenuPanelSettings::ApplyStoredVolumes(const std::vector<float>& levels) {
    engine::AudioMixer& mixer = engine::AudioMixer::Instance();
    mixer.SetFloat(MIXER_MUSIC_VOLUME, LevelOf(levels, PreferencesController::MusicVolume()));
    mixer.SetFloat(MIXER_SOUNDS_VOLUME, LevelOf(levels, PreferencesController::SoundsVolume()));
}

void MenuPanelSettings::RefreshSettings() {
    RefreshResolutions();
    RefreshFullScreen();
    RefreshMusicVolume();
    RefreshSoundsVolume();
    RefreshCaptureSpeed();
    if (_noCaptureGimmicksToggle) _noCaptureGimmicksToggle->SetIsOnWithoutNotify(SettingsData::IsNoCaptureGimmicks());
    if (_capturePatternsToggle) _capturePatternsToggle->SetIsOnWithoutNotify(SettingsData::IsCapturePatterns());
    if (_bigHandToggle) _bigHandToggle->SetIsOnWithoutNotify(SettingsData::IsBigHand());
    CursorManager::RefreshCursor();
    if (_metricSystemToggle) _metricSystemToggle->SetIsOnWithoutNotify(SettingsData::IsMetricSystem());
    RefreshLanguage();
}

void MenuPanelSettings::RefreshResolutions() {
    _resolutions = OfferedResolutions(engine::CurrentPlatform().resolutions());
    const int count = static_cast<int>(_resolutions.size());
    // The first time, the largest offered size becomes the choice. It is applied only when the
    // player picks a size: a desktop window keeps the size and mode the player gave it.
    if (!PreferencesController::HasSetResolution()) PreferencesController::SetResolutionIndex(count - 1);
    int index = PreferencesController::ResolutionIndex();
    if (index >= count || index < 0) index = count - 1;
    if (engine::Dropdown* dropdown = _resolutionDropdown.Get()) {
        dropdown->ClearOptions();
        std::vector<std::string> texts;
        for (const engine::Resolution& r : _resolutions) texts.push_back(ResolutionText(r));
        dropdown->AddOptions(texts);
        dropdown->SetValueWithoutNotify(index);
        dropdown->RefreshShownValue();
    }
}

void MenuPanelSettings::RefreshFullScreen() {
    if (_fullScreenToggle) _fullScreenToggle->SetIsOnWithoutNotify(engine::CurrentPlatform().fullScreen());
}

void MenuPanelSettings::OnResolutionChanged(int index) {
    if (index < 0 || index >= static_cast<int>(_resolutions.size())) return;
    PreferencesController::SetResolutionIndex(index);
    PreferencesController::SetHasSetResolution(true);
    const engine::Resolution& r = _resolutions[static_cast<std::size_t>(index)];
    engine::CurrentPlatform().SetResolution(r.width, r.height, engine::CurrentPlatform().fullScreen());
}

void MenuPanelSettings::OnFullScreenToggled(bool isOn) {
    PreferencesController::SetFullScreen(isOn);
    engine::Platform& platform = engine::CurrentPlatform();
    const int count = static_cast<int>(_resolutions.size());
    int index = std::clamp(PreferencesController::ResolutionIndex(), 0, std::max(0, count - 1));
    const engine::Resolution r = count > 0 ? _resolutions[static_cast<std::size_t>(index)] : platform.currentResolution();
    platform.SetResolution(r.width, r.height, isOn);
}

bool MenuPanelSettings::RestoreStoredFullScreen() {
    const int stored = DataCenter::GetInt(PreferencesController::KEY_FULLSCREEN, -1);
    if (stored != 0 && stored != 1) return false;
    engine::Platform& platform = engine::CurrentPlatform();
    if (platform.isWeb() || platform.fullScreen() == (stored == 1)) return false;
    const engine::Resolution r = platform.currentResolution();
    platform.SetResolution(r.width, r.height, stored == 1);
    engine::Log::Info(std::string("Settings: full screen ") + (stored == 1 ? "on" : "off") + " as last chosen");
    return true;
}

void MenuPanelSettings::RefreshMusicVolume() {
    const int step = std::clamp(PreferencesController::MusicVolume(), 0, LastVolumeStep());
    if (_musicBars) _musicBars->SetBars(step);
    engine::AudioMixer::Instance().SetFloat(MIXER_MUSIC_VOLUME, LevelOf(_volumeLevels, step));
}

void MenuPanelSettings::RefreshSoundsVolume() {
    const int step = std::clamp(PreferencesController::SoundsVolume(), 0, LastVolumeStep());
    if (_soundsBars) _soundsBars->SetBars(step);
    engine::AudioMixer::Instance().SetFloat(MIXER_SOUNDS_VOLUME, LevelOf(_volumeLevels, step));
}

void MenuPanelSettings::RefreshCaptureSpeed() {
    _captureSpeedCount = static_cast<int>(CaptureParams::CatchBarSpeeds().size());
    // The catch uses the nearest speed the table has, so the bars show that one.
    if (_captureSpeedBars)
        _captureSpeedBars->SetBars(std::clamp(SettingsData::CaptureSpeedIndex(), 0, std::max(0, _captureSpeedCount - 1)));
}

void MenuPanelSettings::StepMusic(int delta) {
    PreferencesController::SetMusicVolume(std::clamp(PreferencesController::MusicVolume() + delta, 0, LastVolumeStep()));
    RefreshMusicVolume();
}

void MenuPanelSettings::StepSounds(int delta) {
    PreferencesController::SetSoundsVolume(
        std::clamp(PreferencesController::SoundsVolume() + delta, 0, LastVolumeStep()));
    RefreshSoundsVolume();
}

void MenuPanelSettings::StepCaptureSpeed(int delta) {
    _captureSpeedCount = static_cast<int>(CaptureParams::CatchBarSpeeds().size());
    SettingsData::SetCaptureSpeedIndex(
        std::clamp(SettingsData::CaptureSpeedIndex() + delta, 0, std::max(0, _captureSpeedCount - 1)));
    RefreshCaptureSpeed();
}

void MenuPanelSettings::OnNoCaptureGimmicksToggled(bool isOn) { SettingsData::SetIsNoCaptureGimmicks(isOn); }
void MenuPanelSettings::OnCapturePatternsToggled(bool isOn) { SettingsData::SetIsCapturePatterns(isOn); }
void MenuPanelSettings::OnMetricSystemToggled(bool isOn) { SettingsData::SetIsMetricSystem(isOn); }

void MenuPanelSettings::OnBigHandToggled(bool isOn) {
    SettingsData::SetIsBigHand(isOn);
    CursorManager::RefreshCursor();
}

void MenuPanelSettings::OnLanguageChosen(SystemLanguage language) {
    if (LocalInit::language() != language) LocalInit::ChangeLanguage(language);
    PreferencesController::SetLanguageIndex(LocalInit::GetLanguageIndex(language));
    PreferencesController::SetHasSetLanguage(true);
    RefreshLanguage();
}

void MenuPanelSettings::RefreshLanguage() {
    const bool chinese = LocalInit::IsChinese();
    if (_englishToggle) _englishToggle->SetIsOnWithoutNotify(!chinese);
    if (_chineseToggle) _chineseToggle->SetIsOnWithoutNotify(chinese);
}

void MenuPanelSettings::DumpState(nlohmann::json& out) const {
    MenuPanel::DumpState(out);
    out["musicVolume"] = PreferencesController::MusicVolume();
    out["soundsVolume"] = PreferencesController::SoundsVolume();
    out["captureSpeedIndex"] = SettingsData::CaptureSpeedIndex();
    nlohmann::json list = nlohmann::json::array();
    for (const auto& r : _resolutions) list.push_back(ResolutionText(r));
    out["resolutions"] = list;
    out["chinese"] = LocalInit::IsChinese();
}
