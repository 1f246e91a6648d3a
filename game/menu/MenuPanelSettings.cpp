/*
 * Shows the stored preferences on the settings controls, and stores and applies what the player
 * changes. The Refresh methods bring stored or platform state into the controls without notifying,
 * so a refresh is not taken for a new choice. The On and Step methods store the value first and
 * then refresh where something else has to follow. The Restore methods work from the stored values
 * alone and touch no control, so they can run before the panel is opened.
 */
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
    // The handlers only set values; the save is asked for here, on closing, whether or not
    // anything changed.
    SaveRequest::MarkDirty(ESaveUrgency::Change);
}

std::vector<engine::Resolution> MenuPanelSettings::OfferedResolutions(const std::vector<engine::Resolution>& listed) {
    std::vector<engine::Resolution> offered;
    for (const engine::Resolution& r : listed) {
        // Only the last size kept is compared, so repeats are dropped when they stand side by
        // side, as when one size is listed with several refresh rates. The first of them stays.
        if (!offered.empty() && offered.back().width == r.width && offered.back().height == r.height) continue;
        if (static_cast<float>(r.height) * MIN_RESOLUTION_RATIO > static_cast<float>(r.width)) continue;
        offered.push_back(r);
    }
    // The result is never empty. If nothing passed, a list ending in a size 1366 wide gives 960 x
    // 540, while an empty list or one ending at 1920 or wider gives 1920 x 1080.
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
    // A step outside the table takes the nearest end: with five levels, step 7 reads the fifth and
    // step -1 the first.
    return levels[static_cast<std::size_t>(std::clamp(step, 0, static_cast<int>(levels.size()) - 1))];
}

// Sets both mixer volumes from the stored steps without touching the bars, so it needs no open
// panel.
void MenuPanelSettings::ApplyStoredVolumes(const std::vector<float>& levels) {
    engine::AudioMixer& mixer = engine::AudioMixer::Instance();
    mixer.SetFloat(MIXER_MUSIC_VOLUME, LevelOf(levels, PreferencesController::MusicVolume()));
    mixer.SetFloat(MIXER_SOUNDS_VOLUME, LevelOf(levels, PreferencesController::SoundsVolume()));
}

// This does more than fill the controls: it also sends both volumes to the mixer and refreshes the
// cursor. The main menu calls it once the save is loaded, so the loaded values take effect even if
// the panel is never opened.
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

namespace {
// Common 16:9 window sizes, smallest first: the picture fills them without bars.
constexpr engine::Resolution kWindowSizes[] = {{960, 540, 0},   {1024, 576, 0},  {1152, 648, 0},  {1280, 720, 0},
                                               {1366, 768, 0},  {1600, 900, 0},  {1920, 1080, 0}, {2560, 1440, 0},
                                               {3200, 1800, 0}, {3840, 2160, 0}};
// The refresh rate is left out on purpose: sizes read back from the preferences carry a rate of 0
// and would otherwise never match.
bool SameSize(const engine::Resolution& a, const engine::Resolution& b) { return a.width == b.width && a.height == b.height; }
bool Fits(const engine::Resolution& r, const engine::Resolution& room) { return r.width <= room.width && r.height <= room.height; }
}  // namespace

// Lists the table's sizes that fit the largest window, in rising order, and adds the window's own
// size if it is missing. A window of 1000 x 700 has an area of 700000, so it goes after 1024 x 576
// (589824) and before 1152 x 648 (746496).
std::vector<engine::Resolution> MenuPanelSettings::WindowSizes(engine::Resolution largest, engine::Resolution window) {
    std::vector<engine::Resolution> fitting;
    for (const engine::Resolution& r : kWindowSizes)
        if (Fits(r, largest)) fitting.push_back({r.width, r.height, largest.refreshRate});
    // An empty list is not passed on, because OfferedResolutions would answer with 1920 x 1080,
    // which can't fit where even 960 x 540 did not.
    std::vector<engine::Resolution> sizes = fitting.empty() ? std::vector<engine::Resolution>{} : OfferedResolutions(fitting);
    // The window's own size is always shown, in its place by area, whatever its shape.
    window.refreshRate = largest.refreshRate;
    if (window.width > 0 && window.height > 0 &&
        std::none_of(sizes.begin(), sizes.end(), [&](const engine::Resolution& r) { return SameSize(r, window); })) {
        const auto at = std::find_if(sizes.begin(), sizes.end(), [&](const engine::Resolution& r) {
            return static_cast<long>(r.width) * r.height > static_cast<long>(window.width) * window.height;
        });
        // When no entry has a larger area, the search ends at end() and the window's size goes
        // last.
        sizes.insert(at, window);
    }
    // RefreshResolutions counts on at least one entry, since it may select the one at size() - 1.
    if (sizes.empty()) sizes.push_back({kWindowSizes[0].width, kWindowSizes[0].height, largest.refreshRate});
    return sizes;
}

engine::Resolution MenuPanelSettings::FirstWindowSize(engine::Resolution largest) {
    // A tenth of the room is kept free on each axis. With room for 1920 x 1080 the limit is 1728 x
    // 972, so the first window is 1600 x 900.
    const engine::Resolution room{largest.width * 9 / 10, largest.height * 9 / 10, largest.refreshRate};
    engine::Resolution first{kWindowSizes[0].width, kWindowSizes[0].height, largest.refreshRate};
    // The table rises in size, so the last fit is the largest. If none fits, the smallest size
    // stays.
    for (const engine::Resolution& r : kWindowSizes)
        if (Fits(r, room)) first = {r.width, r.height, largest.refreshRate};
    return first;
}

void MenuPanelSettings::RefreshResolutions() {
    // The list is the window's: its own size selected, the sizes the screen has room for offered.
    engine::Platform& platform = engine::CurrentPlatform();
    const engine::Resolution window = platform.windowSize();
    _resolutions = WindowSizes(platform.largestWindow(), window);
    const auto shown = std::find_if(_resolutions.begin(), _resolutions.end(),
                                    [&](const engine::Resolution& r) { return SameSize(r, window); });
    // The window's size is missing from the list only when it is not positive; the last entry is
    // then selected.
    const int index = static_cast<int>(shown == _resolutions.end() ? _resolutions.size() - 1 : shown - _resolutions.begin());
    if (engine::Dropdown* dropdown = _resolutionDropdown.Get()) {
        dropdown->ClearOptions();
        std::vector<std::string> texts;
        for (const engine::Resolution& r : _resolutions) texts.push_back(ResolutionText(r));
        dropdown->AddOptions(texts);
        // Setting the value with a notification could call OnResolutionChanged, which itself ends
        // in this method.
        dropdown->SetValueWithoutNotify(index);
        dropdown->RefreshShownValue();
    }
}

void MenuPanelSettings::RefreshFullScreen() {
    const bool full = engine::CurrentPlatform().fullScreen();
    // Update compares the platform with this value, so each refresh must record the state it has
    // just shown.
    _fullScreenSeen = full ? 1 : 0;
    if (_fullScreenToggle) _fullScreenToggle->SetIsOnWithoutNotify(full);
}

void MenuPanelSettings::Update() {
    // Only a change of the platform's state moves the toggle: a browser takes a frame or two to
    // go full screen after the toggle asked, and the toggle keeps the player's tick meanwhile.
    const int full = engine::CurrentPlatform().fullScreen() ? 1 : 0;
    if (full != _fullScreenSeen) RefreshFullScreen();
}

void MenuPanelSettings::OnResolutionChanged(int index) {
    // The index refers to the list as last shown; one outside it changes nothing.
    if (index < 0 || index >= static_cast<int>(_resolutions.size())) return;
    const engine::Resolution r = _resolutions[static_cast<std::size_t>(index)];
    PreferencesController::SetResolutionIndex(index);
    PreferencesController::SetHasSetResolution(true);
    // The size is stored beside the index because the list depends on the screen and the window,
    // so the same index can mean another size later. The restore methods read the size.
    PreferencesController::SetWindowSize(r.width, r.height);
    // A size is a window's: picked in full screen, it brings the window out at that size.
    engine::Platform& platform = engine::CurrentPlatform();
    if (platform.fullScreen()) PreferencesController::SetFullScreen(false);
    platform.SetResolution(r.width, r.height, false);
    engine::Log::Info("Settings: window " + ResolutionText(r));
    RefreshFullScreen();
    RefreshResolutions();
}

void MenuPanelSettings::OnFullScreenToggled(bool isOn) {
    PreferencesController::SetFullScreen(isOn);
    engine::Platform& platform = engine::CurrentPlatform();
    engine::Resolution r = platform.windowSize();
    if (!isOn) {
        // Back to the size last picked, else to the size a window first opens at.
        const engine::Resolution largest = platform.largestWindow();
        const engine::Resolution picked{PreferencesController::WindowWidth(), PreferencesController::WindowHeight(), 0};
        // A picked size that no longer fits is passed over: 2560 x 1440 with room for only 1920 x
        // 1080 gives way to 1600 x 900.
        r = picked.width > 0 && picked.height > 0 && Fits(picked, largest) ? picked : FirstWindowSize(largest);
    }
    platform.SetResolution(r.width, r.height, isOn);
    RefreshResolutions();
}

// Returns true only if it asked the platform for a new size. The main menu calls it before
// RestoreStoredFullScreen.
bool MenuPanelSettings::RestoreStoredWindowSize() {
    engine::Platform& platform = engine::CurrentPlatform();
    const engine::Resolution picked{PreferencesController::WindowWidth(), PreferencesController::WindowHeight(), 0};
    if (platform.isWeb() || !PreferencesController::HasSetResolution() || picked.width <= 0 || picked.height <= 0) return false;
    // In full screen the window is left alone; if the stored choice is to leave full screen,
    // RestoreStoredFullScreen applies the picked size itself.
    if (platform.fullScreen() || SameSize(platform.windowSize(), picked) || !Fits(picked, platform.largestWindow())) return false;
    platform.SetResolution(picked.width, picked.height, false);
    engine::Log::Info("Settings: window " + ResolutionText(picked) + " as last chosen");
    return true;
}

bool MenuPanelSettings::RestoreStoredFullScreen() {
    // The default of -1 tells "never chosen" apart from a stored 0, which means full screen was
    // turned off.
    const int stored = DataCenter::GetInt(PreferencesController::KEY_FULLSCREEN, -1);
    if (stored != 0 && stored != 1) return false;
    engine::Platform& platform = engine::CurrentPlatform();
    if (platform.isWeb() || platform.fullScreen() == (stored == 1)) return false;
    engine::Resolution r = platform.windowSize();
    if (stored == 0) {
        const engine::Resolution picked{PreferencesController::WindowWidth(), PreferencesController::WindowHeight(), 0};
        r = picked.width > 0 && picked.height > 0 && Fits(picked, platform.largestWindow()) ? picked
                                                                                            : FirstWindowSize(platform.largestWindow());
    }
    platform.SetResolution(r.width, r.height, stored == 1);
    engine::Log::Info(std::string("Settings: full screen ") + (stored == 1 ? "on" : "off") + " as last chosen");
    return true;
}

void MenuPanelSettings::RefreshMusicVolume() {
    // The bars and the mixer get the same clamped step, so what is shown is what is heard. The
    // mixer is set even when there are no bars.
    const int step = std::clamp(PreferencesController::MusicVolume(), 0, LastVolumeStep());
    if (_musicBars) _musicBars->SetBars(step);
    engine::AudioMixer::Instance().SetFloat(MIXER_MUSIC_VOLUME, LevelOf(_volumeLevels, step));
}

void MenuPanelSettings::RefreshSoundsVolume() {
    const int step = std::clamp(PreferencesController::SoundsVolume(), 0, LastVolumeStep());
    if (_soundsBars) _soundsBars->SetBars(step);
    engine::AudioMixer::Instance().SetFloat(MIXER_SOUNDS_VOLUME, LevelOf(_volumeLevels, step));
}

// The table's length is read anew each time. With an empty table the upper limit is held at 0,
// since std::clamp must not get a limit below its lower one.
void MenuPanelSettings::RefreshCaptureSpeed() {
    _captureSpeedCount = static_cast<int>(CaptureParams::CatchBarSpeeds().size());
    // The catch uses the nearest speed the table has, so the bars show that one.
    if (_captureSpeedBars)
        _captureSpeedBars->SetBars(std::clamp(SettingsData::CaptureSpeedIndex(), 0, std::max(0, _captureSpeedCount - 1)));
}

void MenuPanelSettings::StepMusic(int delta) {
    // Clamping after the addition makes a press at either end harmless: step 0 with a delta of -1
    // stores 0 again.
    PreferencesController::SetMusicVolume(std::clamp(PreferencesController::MusicVolume() + delta, 0, LastVolumeStep()));
    RefreshMusicVolume();
}

void MenuPanelSettings::StepSounds(int delta) {
    PreferencesController::SetSoundsVolume(
        std::clamp(PreferencesController::SoundsVolume() + delta, 0, LastVolumeStep()));
    RefreshSoundsVolume();
}

void MenuPanelSettings::StepCaptureSpeed(int delta) {
    // The count is needed for the clamp below, before RefreshCaptureSpeed would read it.
    _captureSpeedCount = static_cast<int>(CaptureParams::CatchBarSpeeds().size());
    SettingsData::SetCaptureSpeedIndex(
        std::clamp(SettingsData::CaptureSpeedIndex() + delta, 0, std::max(0, _captureSpeedCount - 1)));
    RefreshCaptureSpeed();
}

void MenuPanelSettings::OnNoCaptureGimmicksToggled(bool isOn) { SettingsData::SetIsNoCaptureGimmicks(isOn); }
void MenuPanelSettings::OnCapturePatternsToggled(bool isOn) { SettingsData::SetIsCapturePatterns(isOn); }
void MenuPanelSettings::OnMetricSystemToggled(bool isOn) { SettingsData::SetIsMetricSystem(isOn); }

void MenuPanelSettings::OnBigHandToggled(bool isOn) {
    // Stored before the cursor refresh, which is given no value and so has to find the new setting
    // already in place.
    SettingsData::SetIsBigHand(isOn);
    CursorManager::RefreshCursor();
}

void MenuPanelSettings::OnLanguageChosen(SystemLanguage language) {
    // Choosing the current language again skips the change but is still stored as the player's own
    // choice. The refresh at the end ticks its toggle again if the click cleared it.
    if (LocalInit::language() != language) LocalInit::ChangeLanguage(language);
    PreferencesController::SetLanguageIndex(LocalInit::GetLanguageIndex(language));
    PreferencesController::SetHasSetLanguage(true);
    RefreshLanguage();
}

void MenuPanelSettings::RefreshLanguage() {
    // Both toggles follow one flag, so exactly one is ticked, and a language other than Chinese
    // shows as English.
    const bool chinese = LocalInit::IsChinese();
    if (_englishToggle) _englishToggle->SetIsOnWithoutNotify(!chinese);
    if (_chineseToggle) _chineseToggle->SetIsOnWithoutNotify(chinese);
}

void MenuPanelSettings::DumpState(nlohmann::json& out) const {
    MenuPanel::DumpState(out);
    // The volumes and the capture speed are written as stored, before clamping, so they can differ
    // from the bars.
    out["musicVolume"] = PreferencesController::MusicVolume();
    out["soundsVolume"] = PreferencesController::SoundsVolume();
    out["captureSpeedIndex"] = SettingsData::CaptureSpeedIndex();
    nlohmann::json list = nlohmann::json::array();
    for (const auto& r : _resolutions) list.push_back(ResolutionText(r));
    out["resolutions"] = list;
    out["chinese"] = LocalInit::IsChinese();
}
