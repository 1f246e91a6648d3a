/*
 * Stores the device options as integers in DataCenter and reads them back from there on each call,
 * with no copy kept here. Flags are written as 0 or 1, and any non-zero value reads as true.
 * Levels and indices pass through unchecked in both directions, so keeping them in range is the
 * caller's job.
 */
#include "game/settings/PreferencesController.h"

#include "game/persistence/DataCenter.h"

int PreferencesController::SoundsVolume() { return DataCenter::GetInt(KEY_SOUNDS_VOLUME, DEFAULT_VOLUME); }
int PreferencesController::MusicVolume() { return DataCenter::GetInt(KEY_MUSIC_VOLUME, DEFAULT_VOLUME); }
// ResolutionIndex gives 0 both for a missing key and for a stored 0; this separate flag tells the
// two apart. SetResolutionIndex does not raise it, so a caller must also call SetHasSetResolution.
// The language pair works the same way.
bool PreferencesController::HasSetResolution() { return DataCenter::GetInt(KEY_RESOLUTION_SET, 0) != 0; }
int PreferencesController::ResolutionIndex() { return DataCenter::GetInt(KEY_RESOLUTION, 0); }
int PreferencesController::WindowWidth() { return DataCenter::GetInt(KEY_WINDOW_WIDTH, 0); }
int PreferencesController::WindowHeight() { return DataCenter::GetInt(KEY_WINDOW_HEIGHT, 0); }
bool PreferencesController::HasSetLanguage() { return DataCenter::GetInt(KEY_LANGUAGE_SET, 0) != 0; }
int PreferencesController::LanguageIndex() { return DataCenter::GetInt(KEY_LANGUAGE, 0); }

void PreferencesController::SetSoundsVolume(int level) { DataCenter::SetInt(KEY_SOUNDS_VOLUME, level); }
void PreferencesController::SetMusicVolume(int level) { DataCenter::SetInt(KEY_MUSIC_VOLUME, level); }
void PreferencesController::SetFullScreen(bool fullScreen) { DataCenter::SetInt(KEY_FULLSCREEN, fullScreen ? 1 : 0); }
void PreferencesController::SetResolutionIndex(int index) { DataCenter::SetInt(KEY_RESOLUTION, index); }
void PreferencesController::SetHasSetResolution(bool set) { DataCenter::SetInt(KEY_RESOLUTION_SET, set ? 1 : 0); }
void PreferencesController::SetWindowSize(int width, int height) {
    DataCenter::SetInt(KEY_WINDOW_WIDTH, width);
    DataCenter::SetInt(KEY_WINDOW_HEIGHT, height);
}
void PreferencesController::SetLanguageIndex(int index) { DataCenter::SetInt(KEY_LANGUAGE, index); }
void PreferencesController::SetHasSetLanguage(bool set) { DataCenter::SetInt(KEY_LANGUAGE_SET, set ? 1 : 0); }
