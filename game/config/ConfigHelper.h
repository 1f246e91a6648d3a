#pragma once
// Cell parsers shared by the table loaders. List cells hold items separated by "|"; empty items
// keep their place. A bad item is logged and replaced by 0 or false so the row still loads.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/OrderedMap.h"
#include "game/economy/RewardItemEnum.h"

class ConfigHelper {
public:
    static std::vector<int> ParseInts(std::string_view val);
    static std::vector<float> ParseFloats(std::string_view val);
    static std::vector<bool> ParseBools(std::string_view val);
    static std::vector<std::string> ParseStrs(std::string_view val);

    // Any number becomes a value of the enumeration, member or not (tables write 0 for "none").
    template <class E>
    static E ParseEnum(int number) {
        return static_cast<E>(number);
    }
    template <class E>
    static std::vector<E> ParseEnums(const std::vector<int>& numbers) {
        std::vector<E> values;
        values.reserve(numbers.size());
        for (int n : numbers) values.push_back(ParseEnum<E>(n));
        return values;
    }

    // "105001=300|105002=5": reward item → count, in order of first appearance; a later item of
    // the same kind replaces the count. Malformed items are logged and left out.
    using RewardItems = OrderedMap<RewardItemEnum, int>;
    static RewardItems ParseRewardItemExpression(std::string_view expression);
    static int GetRewardItemExpressionCount(std::string_view expression, RewardItemEnum item);

    // Scalar cells: decimal integers with an optional sign, decimals with "." as the point;
    // surrounding white space allowed. Nothing when the cell does not parse as a whole.
    static std::optional<int> TryParseInt(std::string_view cell);
    static std::optional<float> TryParseFloat(std::string_view cell);
};
