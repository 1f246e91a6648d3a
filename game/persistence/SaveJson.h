#pragma once
// The one writer and the one reader of save records (the main save, its backups, the demo's
// save). Records name their fields in SaveLayout (SaveField.h); both directions walk that list.
//
// Writing goes straight to compact JSON text, fields in declaration order.
//
// Reading parses the text with simdjson (in the browser, the same surface over nlohmann::json,
// game/persistence/WebJsonDom.h) and routes each member to the field it names. The record starts
// as declared (every save field is declared zero, false or empty), so a missing field keeps that
// value, not the default save's (a save without "Money" reads 0, where a new game starts with
// 150); an unknown field is ignored, null gives the zero value, and when a key comes twice the
// last one counts (a record given twice is replaced, not merged). Near types are read as what
// they mean: 1 and 0 for true and false, a number in quotes, 12.0 for 12, a whole number where a
// text belongs. A field of the wrong kind (a list where a number belongs, a number out of range,
// a fraction for a whole number) fails the read and names the field by its path, because such a
// file is damaged and must not be half-loaded.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#ifdef __EMSCRIPTEN__
// The browser build has no compiled simdjson: the same reading over nlohmann::json.
#include "game/persistence/WebJsonDom.h"
namespace simdjson = webjson;
#else
#include <simdjson.h>
#endif

#include "game/bugs/FightStats.h"
#include "game/config/DailySouvenirsData.h"
#include "game/persistence/SaveField.h"

template <>
struct SaveLayout<FightStats> {
    static constexpr auto Fields() {
        return std::tuple{Field("Strength", &FightStats::Strength), Field("Defense", &FightStats::Defense),
                          Field("Energy", &FightStats::Energy)};
    }
};

template <>
struct SaveLayout<DailySouvenirsData> {
    static constexpr auto Fields() {
        using D = DailySouvenirsData;
        return std::tuple{Field("_ID", &D::_ID), Field("_Reward_Value", &D::_Reward_Value),
                          Field("_Reward_Type", &D::_Reward_Type)};
    }
};

namespace SaveJson {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// ---- writing ----------------------------------------------------------------------------------
// Bytes of a text that are not UTF-8 (a name typed on a broken keyboard layout) become U+FFFD
// instead of failing the whole save.

void AppendEscaped(std::string& out, std::string_view text);

template <class T>
void AppendValue(std::string& out, const T& value);

template <SaveRecord T>
void AppendRecord(std::string& out, const T& record) {
    out.push_back('{');
    bool first = true;
    std::apply(
        [&](const auto&... field) {
            auto one = [&](const auto& f) {
                if (!first) out.push_back(',');
                first = false;
                out.push_back('"');
                out.append(f.name);
                out.append("\":");
                AppendValue(out, record.*(f.member));
            };
            (one(field), ...);
        },
        SaveLayout<T>::Fields());
    out.push_back('}');
}

template <class T>
void AppendValue(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out.append(value ? "true" : "false");
    } else if constexpr (std::is_same_v<T, std::string>) {
        AppendEscaped(out, value);
    } else if constexpr (std::is_enum_v<T>) {
        AppendValue(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        char digits[24];
        auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        out.append(digits, end);
    } else if constexpr (IsVector<T>::value) {
        out.push_back('[');
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0) out.push_back(',');
            AppendValue(out, value[i]);
        }
        out.push_back(']');
    } else {
        AppendRecord(out, value);
    }
}

// Compact JSON text of a record, UTF-8, fields in declaration order.
template <SaveRecord T>
std::string Dump(const T& record) {
    std::string out;
    out.reserve(4096);
    AppendRecord(out, record);
    return out;
}

// ---- reading ----------------------------------------------------------------------------------

using JsonValue = simdjson::dom::element;

// Where a read failed: the path is collected on the way back up, so a good file builds no path
// texts at all.
struct ReadFailure {
    std::vector<std::string> reversedPath;  // innermost first
    std::string what;
    std::string Text(const std::string& root) const {
        std::string path = root;
        for (auto it = reversedPath.rbegin(); it != reversedPath.rend(); ++it) {
            if (!path.empty() && (*it)[0] != '[') path += '.';
            path += *it;
        }
        return (path.empty() ? std::string("the record") : path) + " " + what;
    }
};

template <class T>
bool ReadValue(const JsonValue& in, T& value, ReadFailure& failure);

// The fields of one record type as a table: name, reader, and whether the field is a nested
// record (a section of the save that must be there).
template <SaveRecord T>
struct FieldTable {
    using Reader = bool (*)(const JsonValue&, T&, ReadFailure&);
    struct Entry {
        std::string_view name;
        Reader read;
        bool isRecord;
    };
    static constexpr auto kFields = SaveLayout<T>::Fields();
    static constexpr std::size_t kCount = std::tuple_size_v<decltype(kFields)>;
    static_assert(kCount <= 64, "the reader keeps the fields it has seen in 64 bits");

    template <std::size_t I>
    static bool ReadOne(const JsonValue& in, T& record, ReadFailure& failure) {
        return ReadValue(in, record.*(std::get<I>(kFields).member), failure);
    }
    template <std::size_t I>
    static constexpr bool IsRecordField() {
        using Member = std::remove_cvref_t<decltype(std::declval<T&>().*(std::get<I>(kFields).member))>;
        return std::is_class_v<Member> && !IsVector<Member>::value && !std::is_same_v<Member, std::string>;
    }
    static const std::array<Entry, kCount>& Entries() {
        static const std::array<Entry, kCount> entries = []<std::size_t... I>(std::index_sequence<I...>) {
            return std::array<Entry, kCount>{Entry{std::get<I>(kFields).name, &ReadOne<I>, IsRecordField<I>()}...};
        }(std::make_index_sequence<kCount>{});
        return entries;
    }
};

// Reads an object into `record`; `seen` gets a bit per field that was present and not null.
template <SaveRecord T>
bool ReadFields(const JsonValue& in, T& record, ReadFailure& failure, std::uint64_t* seen = nullptr) {
    simdjson::dom::object object;
    if (in.get_object().get(object) != simdjson::SUCCESS) {
        failure.what = "is not an object";
        return false;
    }
    using Table = FieldTable<T>;
    const auto& entries = Table::Entries();
    // First the last value of every field (a key given twice: the last one counts), then the
    // fields are read. The writer puts the fields in table order, so the next field to look at
    // is nearly always the one after the last match.
    std::array<JsonValue, Table::kCount> values{};
    std::uint64_t present = 0;
    std::size_t hint = 0;
    for (const simdjson::dom::key_value_pair member : object) {
        std::size_t index = Table::kCount;
        if (hint < Table::kCount && entries[hint].name == member.key) {
            index = hint;
        } else {
            for (std::size_t i = 0; i < Table::kCount; ++i)
                if (entries[i].name == member.key) {
                    index = i;
                    break;
                }
        }
        if (index == Table::kCount) continue;  // a field this record does not have
        hint = index + 1;
        values[index] = member.value;
        present |= std::uint64_t{1} << index;
    }
    for (std::size_t i = 0; i < Table::kCount; ++i) {
        if (!(present & (std::uint64_t{1} << i))) continue;
        if (!entries[i].read(values[i], record, failure)) {
            failure.reversedPath.emplace_back(entries[i].name);
            return false;
        }
        if (seen && !values[i].is_null()) *seen |= std::uint64_t{1} << i;
    }
    return true;
}

// The number a text spells, for a field that holds a number: "12", "-5", "12.0" (an editor or
// another writer may quote numbers). Nothing for any other text.
struct TextNumber {
    enum class Kind { None, Integer, Unsigned, Float } kind = Kind::None;
    std::int64_t i = 0;
    std::uint64_t u = 0;
    double d = 0;
};
inline TextNumber ParseTextNumber(std::string_view text) {
    TextNumber n;
    if (text.empty() || text.size() > 64) return n;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (auto [p, ec] = std::from_chars(begin, end, n.i); ec == std::errc() && p == end) {
        n.kind = TextNumber::Kind::Integer;
        return n;
    }
    if (auto [p, ec] = std::from_chars(begin, end, n.u); ec == std::errc() && p == end) {
        n.kind = TextNumber::Kind::Unsigned;
        return n;
    }
    if (auto [p, ec] = std::from_chars(begin, end, n.d, std::chars_format::fixed); ec == std::errc() && p == end) {
        n.kind = TextNumber::Kind::Float;
        return n;
    }
    return n;
}

template <class Int>
bool FitInteger(std::int64_t v, Int& value) {
    using Limits = std::numeric_limits<Int>;
    if (v >= static_cast<std::int64_t>(Limits::min()) &&
        (v < 0 || static_cast<std::uint64_t>(v) <= static_cast<std::uint64_t>(Limits::max()))) {
        value = static_cast<Int>(v);
        return true;
    }
    return false;
}
template <class Int>
bool FitInteger(std::uint64_t v, Int& value) {
    if (v <= static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) {
        value = static_cast<Int>(v);
        return true;
    }
    return false;
}
template <class Int>
bool FitInteger(double v, Int& value) {
    using Limits = std::numeric_limits<Int>;
    // Limits::max() as a double may round up (2^63 for int64): the bound is exclusive there.
    if (std::isfinite(v) && std::trunc(v) == v && v >= static_cast<double>(Limits::min()) &&
        v < static_cast<double>(Limits::max()) + 1.0) {
        value = static_cast<Int>(v);
        return true;
    }
    return false;
}

// A whole number from the text into a field of type Int; false when it does not fit. Near types
// are read as what they mean: another writer may have put 3.0 for 3, or "3"; a fraction, an
// overflow or any other text is damage.
template <class Int>
bool ReadInteger(const JsonValue& in, Int& value, ReadFailure& failure) {
    switch (in.type()) {
        case simdjson::dom::element_type::STRING: {
            std::string_view text;
            if (in.get_string().get(text) != simdjson::SUCCESS) break;
            const TextNumber n = ParseTextNumber(text);
            if ((n.kind == TextNumber::Kind::Integer && FitInteger(n.i, value)) ||
                (n.kind == TextNumber::Kind::Unsigned && FitInteger(n.u, value)) ||
                (n.kind == TextNumber::Kind::Float && FitInteger(n.d, value)))
                return true;
            break;
        }
        case simdjson::dom::element_type::INT64:
            if (FitInteger(in.get_int64().value_unsafe(), value)) return true;
            break;
        case simdjson::dom::element_type::UINT64:
            if (FitInteger(in.get_uint64().value_unsafe(), value)) return true;
            break;
        case simdjson::dom::element_type::DOUBLE:
            if (FitInteger(in.get_double().value_unsafe(), value)) return true;
            break;
        default:
            break;
    }
    failure.what = "is not a whole number in range";
    return false;
}

template <class T>
bool ReadValue(const JsonValue& in, T& value, ReadFailure& failure) {
    if (in.is_null()) {
        value = T{};  // an absent text or list
        return true;
    }
    if constexpr (std::is_same_v<T, bool>) {
        if (in.get_bool().get(value) == simdjson::SUCCESS) return true;
        // 1 and 0 (also 1.0, "1", "true") are read as true and false; any other value is damage.
        std::string_view text;
        if (in.get_string().get(text) == simdjson::SUCCESS) {
            if (text == "true" || text == "True") return value = true, true;
            if (text == "false" || text == "False") return value = false, true;
        }
        int number = -1;
        ReadFailure ignored;
        if (ReadInteger(in, number, ignored) && (number == 0 || number == 1)) {
            value = number == 1;
            return true;
        }
        failure.what = "is not true or false";
        return false;
    } else if constexpr (std::is_same_v<T, std::string>) {
        std::string_view text;
        if (in.get_string().get(text) == simdjson::SUCCESS) {
            value.assign(text);
            return true;
        }
        // A whole number where a text belongs (a species id written as 1001) is that text.
        std::int64_t number = 0;
        ReadFailure ignored;
        if (in.type() != simdjson::dom::element_type::BOOL && ReadInteger(in, number, ignored)) {
            value = std::to_string(number);
            return true;
        }
        failure.what = "is not a text";
        return false;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!ReadInteger(in, raw, failure)) return false;
        value = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(in, value, failure);
    } else if constexpr (IsVector<T>::value) {
        simdjson::dom::array array;
        if (in.get_array().get(array) != simdjson::SUCCESS) {
            failure.what = "is not a list";
            return false;
        }
        T items(array.size());
        std::size_t i = 0;
        for (const JsonValue item : array) {
            if (!ReadValue(item, items[i], failure)) {
                failure.reversedPath.push_back("[" + std::to_string(i) + "]");
                return false;
            }
            ++i;
        }
        value = std::move(items);
        return true;
    } else {
        value = T{};
        return ReadFields(in, value, failure);
    }
}

enum class ReadTextResult { Read, NotJson, Damaged };

struct ReadOptions {
    // Every field of the root that is itself a record (the sections of the main save) must be
    // there: a save without its player data or collection is damaged, not a new game.
    bool requireSections = false;
};

// The parser of this thread, kept so that its buffers are reused from one read to the next.
inline simdjson::dom::parser& ThreadParser() {
    thread_local simdjson::dom::parser parser;
    return parser;
}

// Reads a whole text into `record`. NotJson when the text is not JSON (UTF-8, one value, nothing
// after it, nested at most 1,024 deep); Damaged when a field is of the wrong kind or a required
// section is missing, with `error` naming it. `record` holds the file only when Read; else it is
// left as a fresh record.
template <SaveRecord T>
ReadTextResult ReadSaveText(std::string_view text, T& record, std::string& error, ReadOptions options = {}) {
    record = T{};
    JsonValue document;
    if (const auto code = ThreadParser().parse(text.data(), text.size()).get(document); code != simdjson::SUCCESS) {
        error = std::string("not JSON: ") + simdjson::error_message(code);
        return ReadTextResult::NotJson;
    }
    ReadFailure failure;
    std::uint64_t seen = 0;
    if (!ReadFields(document, record, failure, &seen)) {
        error = failure.Text({});
        record = T{};
        return ReadTextResult::Damaged;
    }
    if (options.requireSections) {
        const auto& entries = FieldTable<T>::Entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].isRecord && !(seen & (std::uint64_t{1} << i))) {
                error = std::string(entries[i].name) + " is missing";
                record = T{};
                return ReadTextResult::Damaged;
            }
        }
    }
    return ReadTextResult::Read;
}

}  // namespace SaveJson
