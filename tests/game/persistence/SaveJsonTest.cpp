/*
 * Checks how save records become JSON text and how such text is read back. Dump writes a record
 * compactly in a fixed field order; ReadSaveText fills a record and answers Read, Damaged with the
 * path of the bad field, or NotJson. The tests pin the written form first, then send records
 * through both directions, then run a table of hand-written texts through the reader, and end with
 * nesting depth, required sections and the smaller demo record. Records are mostly compared
 * through their dumped text, so one comparison covers all written fields.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/persistence/DemoSaveData.h"
#include "game/persistence/MainSaveData.h"
#include "game/persistence/SaveJson.h"

namespace {

using SaveJson::ReadTextResult;
using Ordered = nlohmann::ordered_json;

// Returns the names in the order they stand in the text. That works only because Ordered keeps
// insertion order; nlohmann's plain json sorts its keys, and every order check below would then
// compare sorted names.
std::vector<std::string> Keys(const Ordered& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

// Forwards to ReadSaveText with default options, under which absent sections are accepted; a test
// that wants them required passes its own options.
template <class T>
ReadTextResult Read(std::string_view text, T& record, std::string& error, SaveJson::ReadOptions options = {}) {
    return SaveJson::ReadSaveText(text, record, error, options);
}

TEST(SaveJsonTest, RecordsAreWrittenInDeclarationOrderWithTheirNames) {
    MainSaveData save;
    // One bug is added so that Bugs[0] exists below and its field names can be listed.
    save.CollectionManagerSaveData.Bugs.emplace_back();
    Ordered json = Ordered::parse(SaveJson::Dump(save));
    EXPECT_EQ(Keys(json), (std::vector<std::string>{"Version", "FormatVersion", "SettingsSaveData", "PlayerSaveData",
                                                    "BugsManagerSaveData", "CollectionManagerSaveData",
                                                    "TournamentManagerSaveData", "SeasonTournamentManagerSaveData",
                                                    "TutorialManagerSaveData", "platformRewardSaveData"}));
    EXPECT_EQ(Keys(json["SettingsSaveData"]), (std::vector<std::string>{"CaptureSpeedIndex", "IsNoCaptureGimmicks",
                                                                         "IsCapturePatterns", "IsBigHand",
                                                                         "IsMetricSystem"}));
    auto player = Keys(json["PlayerSaveData"]);
    // Stops the test on a wrong count, because the fixed positions 21 and 29 below would otherwise
    // point at other fields or past the end.
    ASSERT_EQ(player.size(), 31u);
    EXPECT_EQ(player.front(), "Money");
    EXPECT_EQ(player[21], "SummerPiggyBankTime");
    EXPECT_EQ(player[29], "AdTicketTimestamps");
    EXPECT_EQ(player.back(), "Tickets");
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
    // None of the default values holds a blank, so a blank found here could only come from
    // formatting between the tokens.
    EXPECT_EQ(text.find(' '), std::string::npos);  // compact
}

TEST(SaveJsonTest, RoundTripKeepsEveryKindOfValue) {
    MainSaveData save;
    save.Version = "Release1";
    save.PlayerSaveData.Money = -5;
    save.PlayerSaveData.DailySouvenirsDayDatas = {{EDailySouvenirs::Honey, 3, 2}};
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. A reader that
    // went through a double would give back 9007199254740992.
    save.PlayerSaveData.AdTicketTimestamps = {0, 1749520800, -1, 9007199254740993LL};
    save.SeasonTournamentManagerSaveData.LastFreeMoneyTimestamp = 133939944000000000;  // a file time
    BugSaveData bug;
    bug.BugSpeciesID = "SevenSpotLadybird";
    // Gathers what JSON must escape (quote, backslash, tab, newline, a control character) with
    // three-byte and four-byte UTF-8, which has to come back unchanged.
    bug.DisplayName = "点点 \"Dotty\" \\ tab\t line\n \x01 end \xF0\x9F\x90\x9E";
    // The smallest int is written as a difference because 2147483648 alone does not fit an int.
    // Both ends of the range must survive the trip.
    bug.IVs = {-2147483647 - 1, -1, 2147483647};
    bug.IsShiny = true;
    // Two equal bugs, so a reader that merged duplicates would leave Bugs[1] absent below.
    save.CollectionManagerSaveData.Bugs = {bug, bug};
    save.platformRewardSaveData.SidebarClaimedDate = "2025/6/10";

    std::string text = SaveJson::Dump(save);
    EXPECT_EQ(Ordered::parse(text).dump(), text);  // what a JSON library writes, byte for byte
    MainSaveData back;
    std::string error;
    ASSERT_EQ(Read(text, back, error), ReadTextResult::Read) << error;
    // Dumping the record again compares all fields at once: a value lost in reading would come
    // back as its default and change the text.
    EXPECT_EQ(SaveJson::Dump(back), text);
    EXPECT_EQ(back.CollectionManagerSaveData.Bugs[1], bug);
    EXPECT_EQ(back.PlayerSaveData.DailySouvenirsDayDatas[0]._ID, EDailySouvenirs::Honey);
}

TEST(SaveJsonTest, BrokenUtf8InANameBecomesReplacementCharacters) {
    BugSaveData broken;
    // 0xC3 opens a two-byte sequence, but "(" cannot continue it; 0xFF never occurs in UTF-8.
    broken.DisplayName = "ab\xC3(\xFF\xE4\xB8\xAD";  // a cut sequence, a stray byte, then "中"
    BugSaveData back;
    std::string error;
    // The replacing happens in Dump: the reader itself answers NotJson to a raw 0xFF, as the
    // verdict table shows, so the text must already be valid when it gets here.
    ASSERT_EQ(Read(SaveJson::Dump(broken), back, error), ReadTextResult::Read) << error;
    // EF BF BD is U+FFFD. Each broken piece turns into one of them, while the "(" after the cut
    // sequence and the whole character at the end are kept.
    EXPECT_EQ(back.DisplayName, "ab\xEF\xBF\xBD(\xEF\xBF\xBD\xE4\xB8\xAD");
}

// What the reader makes of a text: the verdict, the error's field path, and the record read.
struct Verdict {
    // Plain text pointers, so a case can hold bytes that are no valid UTF-8 and still be printed
    // when it fails.
    const char* text;
    ReadTextResult result;
    const char* field = "";   // start of the error for Damaged
    const char* check = "";   // a fragment the record read must contain (as written back)
};

TEST(SaveJsonTest, ReaderVerdicts) {
    // Syntax is judged before content: a text with Money "lots" that also breaks off is NotJson,
    // not Damaged. Among repeated keys only the last value is judged, so "lots" followed by 2
    // reads as 2, while 2 followed by "lots" is Damaged. Numbers in quotes are accepted if the
    // whole text is a whole number in int range: "3.0" gives 3, but "1.5", " 12", "12abc" and
    // "4294967296" are refused. A bool takes 0, 1 or the words for true and false, but not 2 or
    // "yes".
    const Verdict cases[] = {
        // good files: missing fields keep zero, unknown ones and nulls are skipped
        {R"({})", ReadTextResult::Read},
        {R"( { "Version" : "Release1" , "PlayerSaveData" : { "Money" : 42, "Fame": 9 } } )", ReadTextResult::Read, "",
         R"("Money":42,"Candies":0)"},
        {R"({"PlayerSaveData":{"SummerPiggyBankTime":3.0,"AdTicketTimestamps":[0,9007199254740993,-1]}})",
         ReadTextResult::Read, "", R"("SummerPiggyBankTime":3)"},
        {R"({"PlayerSaveData":{"DailySouvenirsDayDatas":[{"_ID":2,"_Reward_Value":5},null,{}]}})", ReadTextResult::Read,
         "", R"({"_ID":0,"_Reward_Value":0,"_Reward_Type":0}])"},
        {R"({"Fame":{"a":[1,{"b":[]}],"c":null},"Version":"v","Extra":[[{"x":true}]]})", ReadTextResult::Read, "",
         R"("Version":"v")"},
        {R"({"CollectionManagerSaveData":{"Bugs":[{"DisplayName":"\u70b9\ud83d\udc1e","IVs":null,"Level":1e1}]}})",
         ReadTextResult::Read, "", "\"DisplayName\":\"点\xF0\x9F\x90\x9E\""},
        {R"({"CollectionManagerSaveData":{"Bugs":null},"BugsManagerSaveData":{"BugsDiscovered":["Bee",null]}})",
         ReadTextResult::Read, "", R"("BugsDiscovered":["Bee",""])"},
        // near types are read as what they mean
        {R"({"PlayerSaveData":{"IsIntroDone":1,"IsOutroDone":0.0,"HasDoneFirstCatch":"true","Money":"12","Day":"3.0"}})",
         ReadTextResult::Read, "", R"("Money":12,)"},
        {R"({"PlayerSaveData":{"IsIntroDone":1,"HasDoneFirstCatch":"true","Day":"3.0"}})", ReadTextResult::Read, "",
         R"("Day":3,"CaptureSession":0,"IsIntroDone":true,"IsOutroDone":false,"HasDoneFirstCatch":true)"},
        {R"({"PlayerSaveData":{"Candies":"-7","Honey":"4294967295.0","Wins":12.0}})", ReadTextResult::Damaged,
         "PlayerSaveData.Honey"},
        {R"({"PlayerSaveData":{"Candies":"-7","Wins":12.0}})", ReadTextResult::Read, "", R"("Candies":-7,)"},
        {R"({"CollectionManagerSaveData":{"Bugs":[{"BugSpeciesID":1001,"IsShiny":"False"}]}})", ReadTextResult::Read,
         "", R"("BugSpeciesID":"1001")"},
        // a key given twice: the last one counts, a record is replaced and not merged
        {R"({"PlayerSaveData":{"Money":1,"Money":2}})", ReadTextResult::Read, "", R"("Money":2)"},
        {R"({"PlayerSaveData":{"Money":"lots","Money":2}})", ReadTextResult::Read, "", R"("Money":2)"},
        {R"({"PlayerSaveData":{"Money":5},"PlayerSaveData":{"Candies":3}})", ReadTextResult::Read, "",
         R"("Money":0,"Candies":3)"},
        {R"({"CollectionManagerSaveData":{"Bugs":[{},{}],"Bugs":[{"Level":3}]}})", ReadTextResult::Read, "",
         R"("Bugs":[{"BugSpeciesID":"","IsInFightTeam1":false,"IsInFightTeam2":false,"Level":3,)"},
        // damaged records name the field
        {R"({"PlayerSaveData":{"Money":2,"Money":"lots"}})", ReadTextResult::Damaged, "PlayerSaveData.Money"},
        {R"({"PlayerSaveData":{"Money":4294967296}})", ReadTextResult::Damaged, "PlayerSaveData.Money"},
        {R"({"PlayerSaveData":{"Money":-2147483649}})", ReadTextResult::Damaged, "PlayerSaveData.Money"},
        {R"({"PlayerSaveData":{"Honey":1.5}})", ReadTextResult::Damaged, "PlayerSaveData.Honey"},
        {R"({"PlayerSaveData":{"Money":true}})", ReadTextResult::Damaged, "PlayerSaveData.Money"},
        {R"({"TutorialManagerSaveData":{"IsTutoMapDone":2}})", ReadTextResult::Damaged,
         "TutorialManagerSaveData.IsTutoMapDone"},
        {R"({"TutorialManagerSaveData":{"IsTutoMapDone":"yes"}})", ReadTextResult::Damaged,
         "TutorialManagerSaveData.IsTutoMapDone"},
        {R"({"PlayerSaveData":{"Money":"12abc"}})", ReadTextResult::Damaged, "PlayerSaveData.Money"},
        {R"({"PlayerSaveData":{"Money":"1.5"}})", ReadTextResult::Damaged, "PlayerSaveData.Money"},
        {R"({"PlayerSaveData":{"Money":" 12"}})", ReadTextResult::Damaged, "PlayerSaveData.Money"},
        {R"({"PlayerSaveData":{"Money":"4294967296"}})", ReadTextResult::Damaged, "PlayerSaveData.Money"},
        {R"({"CollectionManagerSaveData":{"Bugs":[{"BugSpeciesID":true}]}})", ReadTextResult::Damaged,
         "CollectionManagerSaveData.Bugs[0].BugSpeciesID"},
        {R"({"CollectionManagerSaveData":{"Bugs":[{},{"IVs":{"Energy":[]}}]}})", ReadTextResult::Damaged,
         "CollectionManagerSaveData.Bugs[1].IVs.Energy"},
        {R"({"BugsManagerSaveData":{"BugsDiscovered":"Bee"}})", ReadTextResult::Damaged,
         "BugsManagerSaveData.BugsDiscovered"},
        {R"({"BugsManagerSaveData":{"BugsDiscovered":[{}]}})", ReadTextResult::Damaged,
         "BugsManagerSaveData.BugsDiscovered[0]"},
        {R"({"SettingsSaveData":7})", ReadTextResult::Damaged, "SettingsSaveData"},
        {R"({"Version":{}})", ReadTextResult::Damaged, "Version"},
        {R"([1,2])", ReadTextResult::Damaged, "the record"},
        {R"(null)", ReadTextResult::Damaged, "the record"},
        // not JSON at all
        {"", ReadTextResult::NotJson},
        {R"({"Version":"a",})", ReadTextResult::NotJson},
        {R"({"Version":"a"} x)", ReadTextResult::NotJson},
        {R"({"PlayerSaveData":{"Money":"lots"}, )", ReadTextResult::NotJson},
        {"{\"Version\":\"\xff\"}", ReadTextResult::NotJson},
        {R"({"PlayerSaveData":{"Money":01}})", ReadTextResult::NotJson},
        {R"({"PlayerSaveData":{"Money":1e400}})", ReadTextResult::NotJson},
    };
    for (const Verdict& c : cases) {
        // A fresh record and error for each case, so nothing read from one text can satisfy the
        // checks of the next.
        MainSaveData record;
        std::string error;
        EXPECT_EQ(Read(c.text, record, error), c.result) << c.text;
        if (c.result == ReadTextResult::Damaged) {
            // rfind with position 0 is a prefix test: the message must begin with the field path
            // and may go on with any explanation.
            EXPECT_EQ(error.rfind(c.field, 0), 0u) << c.text << " -> " << error;
        }
        if (c.result != ReadTextResult::Read) {
            // A refused text must leave the record as a new one, even when good fields came before
            // the bad one. In the case with Bugs[1].IVs.Energy, the first bug must not stay
            // behind.
            EXPECT_EQ(SaveJson::Dump(record), SaveJson::Dump(MainSaveData{})) << c.text;
        }
        // Searching the written form lets one fragment show neighbours too: "Money":42,"Candies":0
        // proves both the value read and the zero of the missing field.
        EXPECT_NE(SaveJson::Dump(record).find(c.check), std::string::npos) << c.text << " -> " << SaveJson::Dump(record);
    }
}

TEST(SaveJsonTest, DeepNestingIsRefusedWithoutExhaustingTheStack) {
    MainSaveData record;
    std::string error;
    // The depth sits under a key the record does not know, so the limit has to hold while a value
    // is merely skipped. The text is well formed, and the answer is still NotJson.
    const std::string deep = "{\"Fame\":" + std::string(200000, '[') + std::string(200000, ']') + "}";
    EXPECT_EQ(Read(deep, record, error), ReadTextResult::NotJson);
    // Brackets that are never closed: the reader must give up on the way down and not count on
    // reaching an end.
    EXPECT_EQ(Read(std::string(200000, '['), record, error), ReadTextResult::NotJson);
    // A hundred levels must still be read, which keeps the limit from being set so low that it
    // refuses moderately nested unknown fields.
    const std::string nested = "{\"Fame\":" + std::string(100, '[') + std::string(100, ']') + "}";
    EXPECT_EQ(Read(nested, record, error), ReadTextResult::Read) << error;
}

TEST(SaveJsonTest, AMainSaveMustHoldEverySection) {
    MainSaveData full;
    const std::string text = SaveJson::Dump(full);
    MainSaveData record;
    std::string error;
    EXPECT_EQ(Read(text, record, error, {.requireSections = true}), ReadTextResult::Read) << error;
    for (const char* section : {"PlayerSaveData", "CollectionManagerSaveData", "TutorialManagerSaveData"}) {
        // Parsed anew in each round so that exactly one section is absent and the message can name
        // only that one.
        Ordered json = Ordered::parse(text);
        json.erase(section);
        EXPECT_EQ(Read(json.dump(), record, error, {.requireSections = true}), ReadTextResult::Damaged) << section;
        EXPECT_EQ(error, std::string(section) + " is missing");
        // A section that is present but null counts as missing too. The assignment puts the erased
        // key back at the end of the object, so its place also differs from the written order.
        json[section] = nullptr;
        EXPECT_EQ(Read(json.dump(), record, error, {.requireSections = true}), ReadTextResult::Damaged) << section;
        // Without the rule (the demo's save) the section is simply empty.
        EXPECT_EQ(Read(json.dump(), record, error), ReadTextResult::Read) << section;
    }
}

TEST(SaveJsonTest, DemoSaveReadsOnlyItsCollection) {
    DemoSaveData demo;
    std::string error;
    // The same reader fills another record type; nothing but the record passed in tells it which
    // fields to expect.
    ASSERT_EQ(Read(R"({"Version":"Demo","CollectionManagerSaveData":{"Bugs":[{"BugSpeciesID":"HoneyBee","Level":4}]}})",
                   demo, error),
              ReadTextResult::Read)
        << error;
    // Stops the test on an empty list, since the next line indexes the first bug.
    ASSERT_EQ(demo.CollectionManagerSaveData.Bugs.size(), 1u);
    EXPECT_EQ(demo.CollectionManagerSaveData.Bugs[0].Level, 4);
}

}  // namespace
