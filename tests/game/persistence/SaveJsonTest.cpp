/*
 * Checks how save records become JSON and come back: names and order, number ranges, missing or
 * wrong fields, and broken text. Records go out as a tree through ToJson or as text through Dump,
 * and ReadRecord fills a record from a parsed tree. When it fails it returns false and an error
 * that starts with the path of the field. Round trips compare the text before and after, so a
 * filled field that gets lost shows up without a check of its own.
 */
#include <gtest/gtest.h>

#include "game/persistence/DemoSaveData.h"
#include "game/persistence/MainSaveData.h"
#include "game/persistence/SaveJson.h"

namespace {

// Lists the names in the order the object holds them. This can show declaration order only because
// SaveJson::Json keeps it; a plain nlohmann::json sorts its keys by name.
std::vector<std::string> Keys(const SaveJson::Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

TEST(SaveJsonTest, RecordsAreWrittenInDeclarationOrderWithTheirNames) {
    MainSaveData save;
    // One default bug is needed so that Bugs[0] below has fields to list.
    save.CollectionManagerSaveData.Bugs.emplace_back();
    SaveJson::Json json = SaveJson::ToJson(save);
    EXPECT_EQ(Keys(json), (std::vector<std::string>{"Version", "SettingsSaveData", "PlayerSaveData",
                                                    "BugsManagerSaveData", "CollectionManagerSaveData",
                                                    "TournamentManagerSaveData", "SeasonTournamentManagerSaveData",
                                                    "TutorialManagerSaveData", "platformRewardSaveData"}));
    EXPECT_EQ(Keys(json["SettingsSaveData"]), (std::vector<std::string>{"CaptureSpeedIndex", "IsNoCaptureGimmicks",
                                                                         "IsCapturePatterns", "IsBigHand",
                                                                         "IsMetricSystem"}));
    auto player = Keys(json["PlayerSaveData"]);
    // Stops the test on a wrong count, because player[21] below would otherwise read past the end
    // of a shorter list. A field added to the record changes this number.
    ASSERT_EQ(player.size(), 30u);
    EXPECT_EQ(player.front(), "Money");
    EXPECT_EQ(player[21], "SummerPiggyBankTime");
    EXPECT_EQ(player.back(), "AdTicketTimestamps");
    EXPECT_EQ(Keys(json["CollectionManagerSaveData"]["Bugs"][0]),
              (std::vector<std::string>{"BugSpeciesID", "IsInFightTeam1", "IsInFightTeam2", "Level", "IVs",
                                        "DisplayName", "IsShiny", "ShinyLevel", "CaughtLocation", "CaughtDay",
                                        "CaughtSession", "IsFavorite", "IsNew", "Personality"}));
    EXPECT_EQ(Keys(json["CollectionManagerSaveData"]["Bugs"][0]["IVs"]),
              (std::vector<std::string>{"Strength", "Defense", "Energy"}));
    EXPECT_EQ(Keys(json["TutorialManagerSaveData"]).size(), 16u);
    EXPECT_EQ(Keys(json["SeasonTournamentManagerSaveData"]).back(), "LastFreeMoneyTimestamp");
}

TEST(SaveJsonTest, EmptyTextsAndListsAreWrittenAsEmptyStringsAndArrays) {
    std::string text = SaveJson::Dump(PlayerSaveData{});
    EXPECT_NE(text.find("\"DailySouvenirsDayTime\":\"\""), std::string::npos);
    EXPECT_NE(text.find("\"CompleteGuideIds\":[]"), std::string::npos);
    EXPECT_NE(text.find("\"AdTicketTimestamps\":[]"), std::string::npos);
    // A default record has no text with a space in it, so a space could only come from the layout.
    EXPECT_EQ(text.find(' '), std::string::npos);  // compact
}

TEST(SaveJsonTest, RoundTripKeepsEveryKindOfValue) {
    MainSaveData save;
    save.Version = "Release1";
    save.PlayerSaveData.Money = -5;
    save.PlayerSaveData.DailySouvenirsDayDatas = {{EDailySouvenirs::Honey, 3, 2}};
    // The last value is above 2147483647 and needs more than a signed 32-bit number. The repeated
    // zero checks that equal entries are neither merged nor dropped.
    save.PlayerSaveData.AdTicketTimestamps = {0, 1749520800, 0, 4102444800};
    save.SeasonTournamentManagerSaveData.LastFreeMoneyTimestamp = 133939944000000000;  // a file time
    BugSaveData bug;
    bug.BugSpeciesID = "SevenSpotLadybird";
    bug.DisplayName = "点点 \"Dotty\"";
    bug.IVs = {3, -1, 7};
    bug.IsShiny = true;
    // Two equal bugs must stay two; the second is the one compared below.
    save.CollectionManagerSaveData.Bugs = {bug, bug};
    save.platformRewardSaveData.SidebarClaimedDate = "2025/6/10";

    std::string text = SaveJson::Dump(save);
    MainSaveData back;
    std::string error;
    ASSERT_TRUE(SaveJson::ReadRecord(nlohmann::json::parse(text), back, error)) << error;
    EXPECT_EQ(SaveJson::Dump(back), text);
    EXPECT_EQ(back.CollectionManagerSaveData.Bugs[1], bug);
    EXPECT_EQ(back.PlayerSaveData.DailySouvenirsDayDatas[0]._ID, EDailySouvenirs::Honey);
}

TEST(SaveJsonTest, MissingFieldsKeepZeroAndUnknownFieldsAreIgnored) {
    // Fame is unknown inside a known record and Extra is unknown at the top, and both are skipped.
    // A null list reads as an empty one and is no error.
    auto json = nlohmann::json::parse(
        R"({"PlayerSaveData":{"Money":42,"Fame":9},"Extra":{"x":1},"CollectionManagerSaveData":{"Bugs":null}})");
    MainSaveData save;
    std::string error;
    ASSERT_TRUE(SaveJson::ReadRecord(json, save, error)) << error;
    EXPECT_EQ(save.PlayerSaveData.Money, 42);
    EXPECT_EQ(save.PlayerSaveData.Candies, 0);
    EXPECT_TRUE(save.Version.empty());
    EXPECT_TRUE(save.CollectionManagerSaveData.Bugs.empty());
}

TEST(SaveJsonTest, AFieldOfTheWrongKindFailsAndIsNamed) {
    struct Case {
        const char* json;
        const char* field;
    };
    // 4294967296 is 2^32 and would wrap to 0 if it were simply cut to 32 bits, so it has to be
    // refused. A flag takes no 1 in place of true. In the Bugs case the first element is fine and
    // the second is at fault, which gives index 1 counted from zero. A top level that is no object
    // has no path, so the error speaks of "the record".
    const Case cases[] = {
        {R"({"PlayerSaveData":{"Money":"lots"}})", "PlayerSaveData.Money"},
        {R"({"PlayerSaveData":{"Money":4294967296}})", "PlayerSaveData.Money"},
        {R"({"PlayerSaveData":{"Honey":1.5}})", "PlayerSaveData.Honey"},
        {R"({"TutorialManagerSaveData":{"IsTutoMapDone":1}})", "TutorialManagerSaveData.IsTutoMapDone"},
        {R"({"CollectionManagerSaveData":{"Bugs":[{},{"IVs":{"Energy":[]}}]}})",
         "CollectionManagerSaveData.Bugs[1].IVs.Energy"},
        {R"({"BugsManagerSaveData":{"BugsDiscovered":"Bee"}})", "BugsManagerSaveData.BugsDiscovered"},
        {R"({"SettingsSaveData":7})", "SettingsSaveData"},
        {R"([1,2])", "the record"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a message from the case before can't satisfy the check.
        MainSaveData save;
        std::string error;
        EXPECT_FALSE(SaveJson::ReadRecord(nlohmann::json::parse(c.json), save, error)) << c.json;
        // rfind with position 0 matches only at the very start, so this tests the beginning of the
        // error and leaves the wording after the path free.
        EXPECT_EQ(error.rfind(c.field, 0), 0u) << c.json << " -> " << error;
    }
}

TEST(SaveJsonTest, DemoSaveReadsOnlyItsCollection) {
    // The text has a Version beside the collection, as a full save does, and that must not make
    // the read fail.
    auto json = nlohmann::json::parse(
        R"({"Version":"Demo","CollectionManagerSaveData":{"Bugs":[{"BugSpeciesID":"HoneyBee","Level":4}]}})");
    DemoSaveData demo;
    std::string error;
    ASSERT_TRUE(SaveJson::ReadRecord(json, demo, error)) << error;
    ASSERT_EQ(demo.CollectionManagerSaveData.Bugs.size(), 1u);
    EXPECT_EQ(demo.CollectionManagerSaveData.Bugs[0].Level, 4);
}

}  // namespace

namespace {

TEST(SaveJsonTest, DirectTextMatchesTheJsonLibraryAndSurvivesBrokenUtf8) {
    MainSaveData save;
    BugSaveData bug;
    // Quotes, the backslash, tab, line break and a control character each need an escape in JSON.
    // The space after \x01 matters to the compiler too: without it the e of "end" would be taken
    // as another hex digit.
    bug.DisplayName = "点点 \"Dotty\" \\ tab\t line\n \x01 end";
    // The smallest and largest 32-bit values. The first is written as a difference because
    // 2147483648 by itself does not fit an int.
    bug.IVs = {-2147483647 - 1, 0, 2147483647};
    save.CollectionManagerSaveData.Bugs = {bug};
    save.PlayerSaveData.AdTicketTimestamps = {-1, 9007199254740993LL};
    // Dump has to match the library's own output byte for byte. Only valid UTF-8 can be compared
    // this way, since dump() throws by default on a broken sequence.
    EXPECT_EQ(SaveJson::Dump(save), SaveJson::ToJson(save).dump());

    BugSaveData broken;
    broken.DisplayName = "ab\xC3(\xFF\xE4\xB8\xAD";  // a cut sequence, a stray byte, then "中"
    std::string text = SaveJson::Dump(broken);
    BugSaveData back;
    std::string error;
    ASSERT_TRUE(SaveJson::ReadRecord(nlohmann::json::parse(text), back, error)) << error;
    // EF BF BD is U+FFFD, the replacement character. \xC3 opens a two-byte sequence, but "(" can't
    // continue it, so only the \xC3 is replaced and the bracket stays. \xFF is replaced by itself,
    // and the three bytes of "中" pass unchanged.
    EXPECT_EQ(back.DisplayName, "ab\xEF\xBF\xBD(\xEF\xBF\xBD\xE4\xB8\xAD");
}

}  // namespace
