/*
 * Keeps typed preferences in memory, backed by one JSON file. The first access to a key loads the
 * file; setters and deletions change only the entries in memory and mark them dirty, and Save() is
 * what writes them out. A value's type counts when it is read, so asking for a key as another type
 * gives the caller's default. If loading meets a file it can neither use nor move aside, saving
 * stays blocked until the state is reset.
 */
#include "engine/storage/Prefs.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/core/Log.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Storage.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using Value = std::variant<int, float, std::string>;
using Entries = std::map<std::string, Value, std::less<>>;

// File layout: one object per value type, so a key's type survives the trip through JSON
// ("1.0" and "1" are both numbers there). Floats that JSON cannot spell are kept as text.
constexpr const char* kInts = "ints";
constexpr const char* kFloats = "floats";
constexpr const char* kStrings = "strings";

struct PrefsState {
    Entries entries;
    // Tells "not read yet" from "read and found empty", so a missing file is not looked for again
    // at each access.
    bool loaded = false;
    // Set by a change to the entries, cleared by a load or a successful save.
    bool dirty = false;
    // Set when a damaged file could not be moved aside, or the file could not be read at all:
    // writing would destroy it.
    bool saveBlocked = false;
    std::string blockedBy;  // what is in the way, for the log
    // Replaces DataDir::Path() at the next load when set.
    std::optional<fs::path> directoryOverride;
    // Fixed at load time. Save() writes here even if DataDir has been pointed elsewhere since, so
    // the entries go back where they came from.
    fs::path loadedFrom;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

json FloatToJson(float value) {
    // The JSON library writes a non-finite number as null, which FloatFromJson() refuses; Parse()
    // would then reject the whole file.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

std::optional<float> FloatFromJson(const json& value) {
    // Whole numbers are accepted too, so 1 in the floats section reads as 1.0.
    if (value.is_number()) return value.get<float>();
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (text == "Infinity") return std::numeric_limits<float>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    return std::nullopt;
}

std::optional<int> IntFromJson(const json& value) {
    // The parser stores non-negative whole numbers as unsigned and negative ones as signed.
    // Unsigned is tested first because is_number_integer() is true for both, and a huge unsigned
    // value could turn negative as int64. So 2147483648 gives nothing, while -2147483648 is
    // accepted.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
            return static_cast<int>(number);
        }
    }
    return std::nullopt;
}

// Nothing when the text is not a store written by Save().
std::optional<Entries> Parse(const std::string& text) {
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // fails the next test as well.
    const json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!root.is_object()) return std::nullopt;
    Entries entries;
    for (const auto& [section, items] : root.items()) {
        if (section != kInts && section != kFloats && section != kStrings) continue;  // from a later version
        if (!items.is_object()) return std::nullopt;
        // Sections are visited in name order, so a key listed under both "ints" and "strings" ends
        // up with its string.
        for (const auto& [key, value] : items.items()) {
            if (section == kInts) {
                const auto number = IntFromJson(value);
                // One bad value rejects the whole text instead of dropping a key, so that Load()
                // can set the file aside complete.
                if (!number) return std::nullopt;
                entries[key] = *number;
            } else if (section == kFloats) {
                const auto number = FloatFromJson(value);
                if (!number) return std::nullopt;
                entries[key] = *number;
            } else {
                if (!value.is_string()) return std::nullopt;
                entries[key] = value.get<std::string>();
            }
        }
    }
    return entries;
}

std::string Serialise(const Entries& entries) {
    // Each inner pair starts with a string, so the library builds an object here, not an array.
    // Empty sections are written too.
    json root = {{kInts, json::object()}, {kFloats, json::object()}, {kStrings, json::object()}};
    for (const auto& [key, value] : entries) {
        if (const int* i = std::get_if<int>(&value)) {
            root[kInts][key] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            root[kFloats][key] = FloatToJson(*f);
        } else {
            root[kStrings][key] = std::get<std::string>(value);
        }
    }
    // A key or text that is not valid UTF-8 cannot be spelled in JSON; its bad bytes become
    // U+FFFD rather than losing the whole store.
    return root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

void Load(PrefsState& state) {
    // Set before the early returns below, so a failed load also counts as done and is not retried
    // at each access.
    state.loaded = true;
    state.dirty = false;
    state.saveBlocked = false;
    state.entries.clear();
    state.loadedFrom = state.directoryOverride ? *state.directoryOverride : DataDir::Path();

    const Storage storage(state.loadedFrom);
    const std::string name(Prefs::kFileName);
    // No file is the normal first run: the entries stay empty and saving is allowed.
    if (!storage.Exists(name)) return;
    const auto text = storage.ReadAll(name);
    if (!text) {
        // Present but unreadable (permissions, a lock, an I/O error): the file may be fine, so it
        // stays where it is and this session must not write over it.
        state.saveBlocked = true;
        state.blockedBy = "the unreadable preference file";
        Log::Error("The preference file " + (state.loadedFrom / name).string() +
                   " could not be read; started with default preferences and they will not be saved this session");
        return;
    }
    std::optional<Entries> entries = Parse(*text);
    if (entries) {
        state.entries = std::move(*entries);
        return;
    }
    // Once the damaged file has been moved, its name is free and the next Save() can write a new
    // store there.
    if (const auto aside = storage.MoveAside(name)) {
        Log::Warning("The preference file " + (state.loadedFrom / name).string() + " is damaged; kept it as " +
                     *aside + " and started with default preferences");
    } else {
        state.saveBlocked = true;
        state.blockedBy = "the damaged preference file";
        Log::Error("The preference file " + (state.loadedFrom / name).string() +
                   " is damaged and could not be moved aside; preferences will not be saved this session");
    }
}

PrefsState& Loaded() {
    PrefsState& state = State();
    if (!state.loaded) Load(state);
    return state;
}

// Null means either that the key is absent or that it holds another type. The pointer leads into
// the shared entries and lasts only until that entry is changed or removed, so the getters copy
// the value at once.
template <class T>
const T* Find(std::string_view key) {
    const Entries& entries = Loaded().entries;
    const auto it = entries.find(key);
    return it == entries.end() ? nullptr : std::get_if<T>(&it->second);
}

void Set(std::string_view key, Value value) {
    PrefsState& state = Loaded();
    const auto it = state.entries.find(key);
    if (it != state.entries.end()) {
        // Variants of different types compare unequal, so replacing int 1 by float 1.0 counts as a
        // change. NaN never equals itself, so setting it again marks the store dirty each time.
        if (it->second == value) return;
        it->second = std::move(value);
    } else {
        state.entries.emplace(std::string(key), std::move(value));
    }
    state.dirty = true;
}

}  // namespace

void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Set(key, value); }
// The copy frees the caller from keeping the viewed text alive.
void Prefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

int Prefs::GetInt(std::string_view key, int defaultValue) {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

// Looks at the key alone, so it can be true while GetInt() still returns its default because the
// value is a string.
bool Prefs::HasKey(std::string_view key) {
    const Entries& entries = Loaded().entries;
    return entries.find(key) != entries.end();
}

void Prefs::DeleteKey(std::string_view key) {
    PrefsState& state = Loaded();
    const auto it = state.entries.find(key);
    // Deleting an absent key leaves dirty alone, which spares a needless write.
    if (it == state.entries.end()) return;
    state.entries.erase(it);
    state.dirty = true;
}

void Prefs::DeleteAll() {
    PrefsState& state = Loaded();
    if (state.entries.empty()) return;
    state.entries.clear();
    state.dirty = true;
}

bool Prefs::Save() {
    // Uses State(), not Loaded(): saving before any access has nothing to write and should not
    // read the file.
    PrefsState& state = State();
    if (!state.loaded || !state.dirty) return true;
    if (state.saveBlocked) {
        Log::Error("Preferences not saved: " + state.blockedBy + " in " + state.loadedFrom.string() +
                   " is still in the way");
        // dirty stays set, so a later Save() reports the problem again instead of claiming
        // success.
        return false;
    }
    // A failed write also leaves dirty set, so calling Save() again retries it.
    if (!Storage(state.loadedFrom).WriteAll(kFileName, Serialise(state.entries))) return false;
    state.dirty = false;
    return true;
}

void Prefs::ResetForTests(std::optional<std::filesystem::path> directory) {
    PrefsState& state = State();
    // Discards unsaved changes and any block on saving without touching the disk; the next access
    // loads afresh from the given directory, or from DataDir::Path() when there is none.
    state = PrefsState{};
    state.directoryOverride = std::move(directory);
}

}  // namespace engine
