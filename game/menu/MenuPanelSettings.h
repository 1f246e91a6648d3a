#pragma once
// The settings panel of the main menu and the pause menu: resolution, full screen, music and
// sounds volume steps (each step a level of its mixer group), catch speed, the four gameplay
// switches and the language. Device options go to the preference store at once; the gameplay
// options live in the save, written when the panel closes.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "game/localization/SystemLanguage.h"
#include "game/menu/MenuPanel.h"
#include "game/widgets/SettingBars.h"

class MenuPanelSettings : public MenuPanel {
public:
    static constexpr float MIN_RESOLUTION_RATIO = 1.59f;
    static constexpr const char* MIXER_MUSIC_VOLUME = "MusicVolume";
    static constexpr const char* MIXER_SOUNDS_VOLUME = "SoundsVolume";

    // Mixer level in decibels per volume step; step 3 (the default) is a comfortable level.
    std::vector<float> _volumeLevels = {-80.0f, -24.0f, -12.0f, -6.0f, -3.0f, 0.0f};
    // The number of catch-bar speeds the capture offers (CaptureParams::CatchBarSpeeds), read
    // whenever the capture speed is shown or stepped.
    int _captureSpeedCount = 0;

    engine::Ref<engine::Dropdown> _resolutionDropdown;
    engine::Ref<engine::Toggle> _fullScreenToggle;
    engine::Ref<SettingBars> _musicBars;
    engine::Ref<SettingBars> _soundsBars;
    engine::Ref<SettingBars> _captureSpeedBars;
    engine::Ref<engine::Toggle> _noCaptureGimmicksToggle;
    engine::Ref<engine::Toggle> _capturePatternsToggle;
    engine::Ref<engine::Toggle> _bigHandToggle;
    engine::Ref<engine::Toggle> _metricSystemToggle;
    engine::Ref<engine::Toggle> _englishToggle;
    engine::Ref<engine::Toggle> _chineseToggle;

    void Open() override;
    void Close() override;
    void RefreshSettings();

    void OnButtonMusicDownClicked() { StepMusic(-1); }
    void OnButtonMusicUpClicked() { StepMusic(1); }
    void OnButtonSoundsDownClicked() { StepSounds(-1); }
    void OnButtonSoundsUpClicked() { StepSounds(1); }
    void OnButtonCaptureSpeedDownClicked() { StepCaptureSpeed(-1); }
    void OnButtonCaptureSpeedUpClicked() { StepCaptureSpeed(1); }
    void OnResolutionChanged(int index);
    void OnFullScreenToggled(bool isOn);
    void OnNoCaptureGimmicksToggled(bool isOn);
    void OnCapturePatternsToggled(bool isOn);
    void OnBigHandToggled(bool isOn);
    void OnMetricSystemToggled(bool isOn);
    void OnLanguageChosen(SystemLanguage language);

    // The resolutions offered for what the platform lists, in its order: repeats of the last
    // accepted size and sizes narrower than 1.59:1 are left out; when nothing is left, 1920x1080,
    // or 960x540 when the platform's last size is narrower than 1920.
    static std::vector<engine::Resolution> OfferedResolutions(const std::vector<engine::Resolution>& listed);
    static std::string ResolutionText(const engine::Resolution& resolution);
    // The window sizes the list offers: the common 16:9 sizes from 960x540 that fit in
    // `largest` (by the rule above), smallest first, with the window's own size among them.
    static std::vector<engine::Resolution> WindowSizes(engine::Resolution largest, engine::Resolution window);
    // The size a window opens at on a screen with room for `largest`: the largest 16:9 size in
    // nine tenths of it (960x540 at least).
    static engine::Resolution FirstWindowSize(engine::Resolution largest);
    // Gives the window the size last picked in the list (not in the browser, not in full screen,
    // not when it no longer fits). True when it changed the window.
    static bool RestoreStoredWindowSize();
    // Sets both mixer groups from the stored volume steps (boot, and every refresh).
    static void ApplyStoredVolumes(const std::vector<float>& levels);
    // Puts the window back in or out of full screen as the player last chose with the toggle
    // (nothing when the player never chose). True when it changed the window.
    static bool RestoreStoredFullScreen();
    static float LevelOf(const std::vector<float>& levels, int step);

    const std::vector<engine::Resolution>& Resolutions() const { return _resolutions; }
    void DumpState(nlohmann::json& out) const override;

protected:
    // Full screen left or entered outside the toggle (Esc, F11, a browser's own button): the
    // toggle follows.
    void Update() override;

private:
    void RefreshResolutions();
    void RefreshFullScreen();
    void RefreshMusicVolume();
    void RefreshSoundsVolume();
    void RefreshCaptureSpeed();
    void RefreshLanguage();
    void StepMusic(int delta);
    void StepSounds(int delta);
    void StepCaptureSpeed(int delta);
    int LastVolumeStep() const { return static_cast<int>(_volumeLevels.size()) - 1; }

    std::vector<engine::Resolution> _resolutions;
    int _fullScreenSeen = -1;  // the platform's full screen when last looked at (-1: not yet)
};
