/*
 * Pins down the text rules that config cells follow: how a table is cut into lines and fields, and
 * how lists, single values, enum numbers, reward expressions and table names are read. List
 * parsers and reward expressions log a bad item and carry on, while the scalar parsers give back
 * an empty optional. Tests that check messages create their LogCapture before the calls it has to
 * record.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/crypto/Crypto.h"
#include "game/config/ConfigHelper.h"
#include "game/config/ConfigTables.h"
#include "game/config/TableText.h"

using engine::LogCapture;

TEST(TableText, SplitsOnCrLfOnlyAndKeepsEmptyPieces) {
    auto lines = TableText::SplitLines("a\r\nb\nc\r\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "a");
    EXPECT_EQ(lines[1], "b\nc");  // a bare LF does not end a line
    EXPECT_EQ(lines[2], "");      // trailing CR LF: a last, empty line

    // The separator is the three characters #-#, so 7#-##-# holds two of them back to back and
    // gives three fields. Keeping empty fields is what keeps later columns at their index.
    auto fields = TableText::SplitFields("7#-##-#");
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0], "7");
    EXPECT_EQ(fields[1], "");
    EXPECT_EQ(fields[2], "");
}

TEST(ConfigHelper, ListParsersKeepItemsAndReplaceBadOnes) {
    LogCapture log;
    // A bad item becomes 0 instead of being dropped, so 3 stays at index 2 and still lines up with
    // parallel lists.
    EXPECT_EQ(ConfigHelper::ParseInts("1|x|3"), (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(log.Count("ParseInts error: 无法将 x 转换为整数"), 1);
    EXPECT_TRUE(ConfigHelper::ParseInts("").empty());
    EXPECT_EQ(ConfigHelper::ParseInts(" -4 |+5"), (std::vector<int>{-4, 5}));
    EXPECT_EQ(ConfigHelper::ParseInts("1||2"), (std::vector<int>{1, 0, 2}));  // empty item holds its place

    EXPECT_EQ(ConfigHelper::ParseFloats("0.5|2|y"), (std::vector<float>{0.5f, 2.0f, 0.0f}));
    EXPECT_TRUE(log.Contains("ParseFloats error: 无法将 y 转换为浮点数"));
    EXPECT_EQ(ConfigHelper::ParseBools("1|0|2|z"), (std::vector<bool>{true, false, false, false}));
    EXPECT_TRUE(log.Contains("ParseBools error: 无法将 z 转换为布尔值"));

    // Items are trimmed, and a blank one stays as an empty string. Wholly empty text gives an
    // empty list, not a list with one empty string.
    EXPECT_EQ(ConfigHelper::ParseStrs(" a | b|   |c "), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_TRUE(ConfigHelper::ParseStrs("").empty());
}

TEST(ConfigHelper, ScalarCellsAllowSpaceAndSignOnly) {
    EXPECT_EQ(ConfigHelper::TryParseInt(" 12 "), 12);
    EXPECT_EQ(ConfigHelper::TryParseInt("-3"), -3);
    EXPECT_EQ(ConfigHelper::TryParseInt("+3"), 3);
    // Covers a space between sign and digit, doubled signs, and 99999999999, which does not fit a
    // 32-bit int.
    for (std::string_view bad : {"", " ", "1.5", "12a", "++1", "+-1", "-+1", "--1", "- 1", "-", "99999999999"})
        EXPECT_FALSE(ConfigHelper::TryParseInt(bad).has_value()) << bad;
    EXPECT_FLOAT_EQ(*ConfigHelper::TryParseFloat(" 0.25"), 0.25f);
    EXPECT_FLOAT_EQ(*ConfigHelper::TryParseFloat("-.5"), -0.5f);
    EXPECT_FLOAT_EQ(*ConfigHelper::TryParseFloat("+3"), 3.0f);
    // Finite decimals only: one sign, no exponent, no NaN or infinity in any spelling.
    for (std::string_view bad : {"0,25", "+-1", "--0.5", "nan", "NaN", "-nan", "inf", "Infinity", "1e3", "1e40",
                                 ".", "-", "1.2.3", "0x10", "1e"})
        EXPECT_FALSE(ConfigHelper::TryParseFloat(bad).has_value()) << bad;
    EXPECT_FALSE(ConfigHelper::TryParseFloat(std::string(400, '9')).has_value());  // beyond a float
}

TEST(ConfigHelper, EnumNumbersNeedNotNameAMember) {
    EXPECT_EQ(static_cast<int>(ConfigHelper::ParseEnum<RewardItemEnum>(0)), 0);
    auto values = ConfigHelper::ParseEnums<RewardItemEnum>({105001, 105007});
    EXPECT_EQ(values, (std::vector<RewardItemEnum>{RewardItemEnum::Money, RewardItemEnum::Honey}));
    EXPECT_TRUE(ConfigHelper::ParseEnums<RewardItemEnum>({}).empty());
}

TEST(ConfigHelper, RewardExpressions) {
    LogCapture log;
    // A repeated key overwrites: the result is one entry of 20, not the sum 30.
    auto same = ConfigHelper::ParseRewardItemExpression("105001=10|105001=20");
    ASSERT_EQ(same.size(), 1u);
    EXPECT_EQ(*same.find(RewardItemEnum::Money), 20);

    EXPECT_TRUE(ConfigHelper::ParseRewardItemExpression("105001").empty());
    EXPECT_TRUE(log.Contains("奖励物品表达式解析错误: 105001，正确格式应为'枚举值=数量'"));

    // Two of the four items fail, one on its key and one on its quantity. The failed 105002=x does
    // not block the later 105002=5, which therefore takes the first place.
    auto mixed = ConfigHelper::ParseRewardItemExpression("abc=1|105002=x|105002=5|105001=300");
    EXPECT_TRUE(log.Contains("奖励物品表达式枚举值解析错误: abc"));
    EXPECT_TRUE(log.Contains("奖励物品表达式数量解析错误: x"));
    ASSERT_EQ(mixed.size(), 2u);
    EXPECT_EQ(mixed.entries()[0].first, RewardItemEnum::Candy);  // order of first appearance
    EXPECT_EQ(mixed.entries()[1].second, 300);

    EXPECT_TRUE(ConfigHelper::ParseRewardItemExpression("").empty());
    EXPECT_EQ(ConfigHelper::GetRewardItemExpressionCount("105001=300|105002=5", RewardItemEnum::Candy), 5);
    // An item that the expression does not mention counts as 0.
    EXPECT_EQ(ConfigHelper::GetRewardItemExpressionCount("105001=300", RewardItemEnum::Honey), 0);
}

TEST(ConfigTables, TableDigestIgnoresFolderAndExtension) {
    const std::string bare = ConfigTables::GetConfigHashFileName("语言表");
    EXPECT_EQ(bare, engine::crypto::Md5Hex("语言表"));
    EXPECT_EQ(bare.size(), 32u);
    // The folder and the extension are cut off before hashing, so all three spellings lead to the
    // same digest.
    EXPECT_EQ(ConfigTables::GetConfigHashFileName("多语言/语言表"), bare);
    EXPECT_EQ(ConfigTables::GetConfigHashFileName("a/多语言/语言表.txt"), bare);
    EXPECT_NE(ConfigTables::GetConfigHashFileName("对话表"), bare);
}
