#pragma once
// Device options kept in the preference store, apart from the save: volumes, resolution, full
// screen, language. They survive a reset of the save.
#include <string_view>

class PreferencesController {
public:
    static constexpr std::string_view KEY_SOUNDS_VOLUME = "soundsVolume";
    static constexpr std::string_view KEY_MUSIC_VOLUME = "musicVolume";
    static constexpr std::string_view KEY_FULLSCREEN = "fullscreen";
    static constexpr std::string_view KEY_RESOLUTION = "resolution";
    static constexpr std::string_view KEY_RESOLUTION_SET = "resolutionSet";
    // The window size last picked in the resolution list, put back on the next start.
    static constexpr std::string_view KEY_WINDOW_WIDTH = "windowWidth";
    static constexpr std::string_view KEY_WINDOW_HEIGHT = "windowHeight";
    static constexpr std::string_view KEY_LANGUAGE = "language";
    static constexpr std::string_view KEY_LANGUAGE_SET = "languageSet";
    static constexpr int DEFAULT_VOLUME = 3;

    static int SoundsVolume();
    static int MusicVolume();
    // The window always opens full screen; the stored choice is kept for later use only.
    static bool IsFullScreen() { return true; }
    static bool HasSetResolution();
    static int ResolutionIndex();
    static int WindowWidth();   // 0 when no size was picked
    static int WindowHeight();
    static bool HasSetLanguage();
    static int LanguageIndex();

    static void SetSoundsVolume(int level);
    static void SetMusicVolume(int level);
    static void SetFullScreen(bool fullScreen);
    static void SetResolutionIndex(int index);
    static void SetHasSetResolution(bool set);
    static void SetWindowSize(int width, int height);
    static void SetLanguageIndex(int index);
    static void SetHasSetLanguage(bool set);

    static void ResetAllPreferences() {}
};
