#pragma once
// The device's key-value preference store (volumes, resolution, first-start flag). Each key
// holds an int, a float or a string; asking for a key under another type gives the default.
// The store is one JSON file, "prefs.json", in the data directory. It is read on first use and
// written, atomically, by Save(); whoever ends the process calls Save() so that changes made
// since the last one are kept. A damaged file is moved aside (never overwritten) and the store
// starts empty. All calls come from the main thread.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Prefs {
public:
    static constexpr std::string_view kFileName = "prefs.json";

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the store if it changed since it was read or last written. False (and an error
    // line) when the file could not be written; the changes stay in memory for the next try.
    static bool Save();

    // Test hook: forgets the in-memory store without writing it, and reads the next one from
    // `directory` (or from the data directory in use when not given).
    static void ResetForTests(std::optional<std::filesystem::path> directory = std::nullopt);
};

}  // namespace engine
