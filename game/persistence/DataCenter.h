#pragma once
// The storage gateway of the save: whole-text files in the persistent data directory (on web
// builds, entries of the preference store under the same name) and the key-value preferences.
// It also holds the save's cipher key, a setting: the BUGSUMMER_SAVE_KEY environment value when
// set, else the value the build was configured with. The key is never logged.
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Storage.h"

class DataCenter {
public:
    // "" when the file does not exist; else its text, decrypted when isEncrypt ("" when that fails).
    static std::string LoadFileData(std::string_view fileName, bool isEncrypt);
    // Encrypts when isEncrypt, then replaces the file atomically. False (old file untouched, an
    // error line) when the write failed.
    static bool SaveFileData(std::string_view fileName, std::string_view data, bool isEncrypt);
    static bool IsFileExist(std::string_view fileName);
    static void CopyFile(std::string_view src, std::string_view dest);  // does nothing
    static void DeleteFile(std::string_view fileName);                   // files only

    // The stored text as it is (no decryption); nothing when missing or unreadable.
    static std::optional<std::string> ReadRaw(std::string_view fileName);
    // The same, telling why a file was not read (missing, may not be read, not a regular file,
    // too large); never blocks, never reads more than the cap.
    static engine::Storage::ReadResult ReadRawChecked(std::string_view fileName);
    // Keeps a damaged file out of the way under a new name, which is returned; nothing is
    // overwritten or deleted.
    static std::optional<std::string> MoveAside(std::string_view fileName);
    // Where a file lives, for log lines (web: the preference key).
    static std::string FullPath(std::string_view fileName);

    static void SetInt(std::string_view name, int value);
    static int GetInt(std::string_view name, int deft = 0);
    static void SetString(std::string_view name, std::string_view value);
    static std::string GetString(std::string_view name, std::string_view deft = {});
    static void SetFloat(std::string_view name, float value);
    static float GetFloat(std::string_view name, float deft = 0.0f);
    static void SetBool(std::string_view name, bool value);  // stored as 1 or 0
    static bool GetBool(std::string_view name);              // true only for 1
    static bool HasKey(std::string_view name);
    static void DeleteKey(std::string_view name);
    static bool Save();  // flushes the preference store

    // The save's 11-character key (see above).
    static std::string EncryptKey();

    // True when "files" are entries of the preference store (web builds).
    static bool IsWebStore() { return IsWeb(); }

private:
    static bool IsWeb();
};
