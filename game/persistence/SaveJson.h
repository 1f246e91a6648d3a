#pragma once
// Writes save records as JSON objects with their fields in declaration order, and reads them
// back. On reading, a missing field keeps its zero value and an unknown field is ignored; a
// field of the wrong kind (a text where a number belongs, a number out of range) fails the read
// and names the field, because such a file is damaged and must not be half-loaded.
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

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

using Json = nlohmann::ordered_json;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// ---- writing ------------------------------------------------------------------------------

template <class T>
void Write(Json& out, const T& value);

template <SaveRecord T>
Json ToJson(const T& record) {
    Json out = Json::object();
    std::apply([&](const auto&... field) { (Write(out[std::string(field.name)], record.*(field.member)), ...); },
               SaveLayout<T>::Fields());
    return out;
}

template <class T>
void Write(Json& out, const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        out = value;
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_integral_v<T>) {
        out = value;
    } else if constexpr (IsVector<T>::value) {
        out = Json::array();
        for (const auto& item : value) {
            Write(out.emplace_back(), item);
        }
    } else {
        out = ToJson(value);
    }
}

// ---- writing text directly -------------------------------------------------------------------
// The save is written straight to text, without building a JSON tree first: a collection of a
// thousand bugs is written in well under a millisecond. The text is what ToJson(...).dump()
// gives, except that bytes which are not UTF-8 (a name typed on a broken keyboard layout) become
// U+FFFD instead of failing the whole save.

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

// ---- reading ------------------------------------------------------------------------------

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

template <class J, class T>
bool ReadValue(const J& in, T& value, ReadFailure& failure);

template <class J, SaveRecord T>
bool ReadFields(const J& in, T& record, ReadFailure& failure) {
    if (!in.is_object()) {
        failure.what = "is not an object";
        return false;
    }
    bool ok = true;
    std::apply(
        [&](const auto&... field) {
            auto one = [&](const auto& f) {
                if (!ok) return;
                auto it = in.find(f.name);
                if (it == in.end()) return;
                if (!ReadValue(*it, record.*(f.member), failure)) {
                    failure.reversedPath.emplace_back(f.name);
                    ok = false;
                }
            };
            (one(field), ...);
        },
        SaveLayout<T>::Fields());
    return ok;
}

// Reads a record; on failure `error` names the bad field by its path ("PlayerSaveData.Money").
template <class J, SaveRecord T>
bool ReadRecord(const J& in, T& record, std::string& error, const std::string& path = {}) {
    ReadFailure failure;
    if (ReadFields(in, record, failure)) return true;
    error = failure.Text(path);
    return false;
}

// A whole number from the text into a field of type Int; false when it does not fit. Another
// writer may have put 3.0 for 3, so a float counts when it is whole; a fraction or an overflow
// is damage.
template <class Int>
bool IntegerFromUnsigned(std::uint64_t v, Int& value) {
    if (v > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return false;
    value = static_cast<Int>(v);
    return true;
}

template <class Int>
bool IntegerFromSigned(std::int64_t v, Int& value) {
    using Limits = std::numeric_limits<Int>;
    if (v < static_cast<std::int64_t>(Limits::min()) || v > static_cast<std::int64_t>(Limits::max())) return false;
    value = static_cast<Int>(v);
    return true;
}

template <class Int>
bool IntegerFromFloat(double v, Int& value) {
    using Limits = std::numeric_limits<Int>;
    if (!std::isfinite(v) || std::trunc(v) != v || v < static_cast<double>(Limits::min()) ||
        v > static_cast<double>(Limits::max())) {
        return false;
    }
    value = static_cast<Int>(v);
    return true;
}

inline constexpr const char* kNotAWholeNumber = "is not a whole number in range";

template <class J, class Int>
bool ReadInteger(const J& in, Int& value, ReadFailure& failure) {
    if (in.is_number_unsigned()) {
        if (IntegerFromUnsigned(in.template get<std::uint64_t>(), value)) return true;
    } else if (in.is_number_integer()) {
        if (IntegerFromSigned(in.template get<std::int64_t>(), value)) return true;
    } else if (in.is_number_float()) {
        if (IntegerFromFloat(in.template get<double>(), value)) return true;
    }
    failure.what = kNotAWholeNumber;
    return false;
}

template <class J, class T>
bool ReadValue(const J& in, T& value, ReadFailure& failure) {
    if (in.is_null()) {
        value = T{};  // an absent text or list
        return true;
    }
    if constexpr (std::is_same_v<T, bool>) {
        if (!in.is_boolean()) {
            failure.what = "is not true or false";
            return false;
        }
        value = in.template get<bool>();
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!in.is_string()) {
            failure.what = "is not a text";
            return false;
        }
        value = in.template get_ref<const std::string&>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!ReadInteger(in, raw, failure)) return false;
        value = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(in, value, failure);
    } else if constexpr (IsVector<T>::value) {
        if (!in.is_array()) {
            failure.what = "is not a list";
            return false;
        }
        T items(in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            if (!ReadValue(in[i], items[i], failure)) {
                failure.reversedPath.push_back("[" + std::to_string(i) + "]");
                return false;
            }
        }
        value = std::move(items);
        return true;
    } else {
        return ReadFields(in, value, failure);
    }
}

}  // namespace SaveJson
