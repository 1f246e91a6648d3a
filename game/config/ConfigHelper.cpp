/*
 * Turns the text of table cells into numbers, flags, strings and reward counts. The list parsers
 * split a cell at "|" and hand each item to TryParseInt or TryParseFloat, which accept it only as
 * a whole. Those two report failure by an empty optional and log nothing, so logging and the
 * choice of a replacement rest with the caller. No state is kept between calls.
 */
#include "game/config/ConfigHelper.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/core/Excerpt.h"
#include "engine/core/Log.h"
#include "game/config/TableText.h"

namespace {

constexpr std::string_view kListSeparator = "|";

// The cell for the error lines: a short, escaped excerpt.
std::string CellText(std::string_view item) { return engine::Excerpt(item); }

}  // namespace

namespace {

// A number cell split at its one optional sign: `number` is what from_chars reads (a "-" kept,
// a "+" dropped), `body` the part after the sign, which must hold no further sign.
struct SignedCell {
    std::string_view number;
    std::string_view body;
};

// "-5" gives number "-5" and body "5"; "+5" gives "5" for both, since from_chars does not accept a
// leading plus. Both views point into the caller's cell and are valid only as long as it is.
SignedCell SplitSign(std::string_view cell) {
    const std::string_view text = TableText::Trim(cell);
    if (text.empty() || (text.front() != '+' && text.front() != '-')) return {text, text};
    return {text.front() == '+' ? text.substr(1) : text, text.substr(1)};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits only, at least one.
bool IsWholeNumber(std::string_view digits) {
    // Rejects blank cells and a lone sign, whose body is empty.
    if (digits.empty()) return false;
    for (char c : digits)
        if (!IsDigit(c)) return false;
    return true;
}

// Digits with at most one "." and at least one digit: "12", "1.5", ".5", "2.".
bool IsDecimal(std::string_view text) {
    bool digit = false;
    bool point = false;
    for (char c : text) {
        if (IsDigit(c)) digit = true;
        else if (c == '.' && !point) point = true;
        else return false;
    }
    // A lone "." gets through the loop but has no digit, so it is refused here.
    return digit;
}

}  // namespace

std::optional<int> ConfigHelper::TryParseInt(std::string_view cell) {
    const auto [text, digits] = SplitSign(cell);
    // The body is checked, not the number: "+-5" leaves "-5" for both, which from_chars would
    // happily read as -5.
    if (!IsWholeNumber(digits)) return std::nullopt;
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits alone do not ensure a fit: "2147483648" passes the check above but is out of range
    // for 32 bits, so it yields nothing instead of a wrapped value.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> ConfigHelper::TryParseFloat(std::string_view cell) {
    const auto [text, body] = SplitSign(cell);
    // Finite decimals only: no exponent, no "nan" or "inf" in any spelling.
    if (!IsDecimal(body)) return std::nullopt;
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // A decimal too large for a float is refused here, although its spelling passed IsDecimal.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::vector<int> ConfigHelper::ParseInts(std::string_view val) {
    std::vector<int> values;
    // An empty cell is an empty list without an error line, unlike an empty item between
    // separators.
    if (val.empty()) return values;
    for (std::string_view item : TableText::Split(val, kListSeparator)) {
        if (auto n = TryParseInt(item)) {
            values.push_back(*n);
        } else {
            engine::Log::Error("ParseInts error: 无法将 " + CellText(item) + " 转换为整数");
            // The 0 holds the place so later items keep their index: "1|x|3" becomes 1, 0, 3. Card
            // rows rely on this, as their lists run in parallel, one item per effect.
            values.push_back(0);
        }
    }
    return values;
}

// Works as ParseInts does, with decimals: "0.5|x|2" becomes 0.5, 0, 2 and one error line.
std::vector<float> ConfigHelper::ParseFloats(std::string_view val) {
    std::vector<float> values;
    if (val.empty()) return values;
    for (std::string_view item : TableText::Split(val, kListSeparator)) {
        if (auto f = TryParseFloat(item)) {
            values.push_back(*f);
        } else {
            engine::Log::Error("ParseFloats error: 无法将 " + CellText(item) + " 转换为浮点数");
            values.push_back(0);
        }
    }
    return values;
}

std::vector<bool> ConfigHelper::ParseBools(std::string_view val) {
    std::vector<bool> values;
    if (val.empty()) return values;
    for (std::string_view item : TableText::Split(val, kListSeparator)) {
        if (auto n = TryParseInt(item)) {
            // Only 1 counts as true. Other integers such as 2 or -1 become false silently; just
            // items that are no integer are logged.
            values.push_back(*n == 1);
        } else {
            engine::Log::Error("ParseBools error: 无法将 " + CellText(item) + " 转换为布尔值");
            values.push_back(false);
        }
    }
    return values;
}

std::vector<std::string> ConfigHelper::ParseStrs(std::string_view val) {
    std::vector<std::string> values;
    if (val.empty()) return values;
    // Any text is a valid item, so nothing here can fail or be logged; items are only trimmed.
    for (std::string_view item : TableText::Split(val, kListSeparator)) values.emplace_back(TableText::Trim(item));
    return values;
}

ConfigHelper::RewardItems ConfigHelper::ParseRewardItemExpression(std::string_view expression) {
    RewardItems items;
    if (expression.empty()) return items;
    for (std::string_view item : TableText::Split(expression, kListSeparator)) {
        auto parts = TableText::Split(item, "=");
        // Both "105001" and "105001=3=4" fail this test. Skipping is enough here, as the result is
        // looked up by item and not by position.
        if (parts.size() != 2) {
            engine::Log::Error("奖励物品表达式解析错误: " + CellText(item) + "，正确格式应为'枚举值=数量'");
            continue;
        }
        auto number = TryParseInt(parts[0]);
        if (!number) {
            engine::Log::Error("奖励物品表达式枚举值解析错误: " + CellText(parts[0]));
            continue;
        }
        auto count = TryParseInt(parts[1]);
        if (!count) {
            engine::Log::Error("奖励物品表达式数量解析错误: " + CellText(parts[1]));
            continue;
        }
        // The number is not checked against the enumeration's members, and zero or negative counts
        // are stored as written.
        items[ParseEnum<RewardItemEnum>(*number)] = *count;
    }
    return items;
}

// An item that is absent, malformed or listed with 0 gives 0 alike. The expression is parsed anew
// on each call, so its errors are logged again each time.
int ConfigHelper::GetRewardItemExpressionCount(std::string_view expression, RewardItemEnum item) {
    RewardItems items = ParseRewardItemExpression(expression);
    const int* count = items.find(item);
    return count ? *count : 0;
}
