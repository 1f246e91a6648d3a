/*
 * Holds the direct save reader to a reference route that parses a JSON tree first and reads the
 * record from that. Both routes turn a text into the same kind of verdict, and the table test
 * compares result, error and record one by one, so a new case needs only its text. A second test
 * sends a large save through writing and direct reading and compares both ends.
 */
#include <gtest/gtest.h>

#include "game/persistence/MainSaveData.h"
#include "game/persistence/SaveJson.h"
#include "game/persistence/SaveJsonReader.h"

namespace {

using SaveJson::ReadTextResult;

// What the save loader made of a text before it read the text straight into the records:
// parse a tree, then read the record from it.
struct Verdict {
    ReadTextResult result;
    std::string error;
    std::string record;  // the record read, as text
};

Verdict ThroughTheTree(const std::string& text) {
    MainSaveData record;
    std::string error;
    // The false turns exceptions off, so a faulty text comes back as a discarded value.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    // The error stays empty for text that is not JSON. A direct reader that has already met "lots"
    // in Money must therefore drop that complaint when the syntax breaks later.
    if (json.is_discarded()) return {ReadTextResult::NotJson, "", SaveJson::Dump(MainSaveData{})};
    if (!SaveJson::ReadRecord(json, record, error)) {
        // A failed read is expected to leave a default record. With Money given as 2 and then as
        // "lots", the 2 must not remain in it.
        return {ReadTextResult::Damaged, error, SaveJson::Dump(MainSaveData{})};
    }
    return {ReadTextResult::Read, "", SaveJson::Dump(record)};
}

Verdict Straight(const std::string& text) {
    MainSaveData record;
    std::string error;
    ReadTextResult result = SaveJson::ReadSaveText(text, record, error);
    // The record is dumped whatever the result was, which is how fields left over from a failed
    // read show up.
    return {result, error, SaveJson::Dump(record)};
}

TEST(SaveJsonReaderTest, ReadsEveryTextAsTheParsedTreeDoes) {
    // Some cases sit on an edge. 9007199254740993 is 2^53 + 1 and would change if it passed
    // through a double; 3.0 and 1e1 are whole numbers in another spelling, while 1.5 is not.
    // 4294967296 is 2^32, too big for 32 bits. A bad Money followed by a good one is fine, so the
    // reader can't give up at the first wrong value. JSON forbids the leading zero in 01, and the
    // byte \xff is never valid UTF-8.
    const char* cases[] = {
        // good files
        R"({})",
        R"( { "Version" : "Release1" , "PlayerSaveData" : { "Money" : 42 } } )",
        R"({"PlayerSaveData":{"Money":-7,"SummerPiggyBankTime":3.0,"AdTicketTimestamps":[0,9007199254740993,-1]}})",
        R"({"PlayerSaveData":{"DailySouvenirsDayDatas":[{"_ID":2,"_Reward_Value":5},null,{}]}})",
        R"({"Fame":{"a":[1,{"b":[]}],"c":null},"Version":"v","Extra":[[{"x":true}]],"More":"s"})",
        R"({"CollectionManagerSaveData":{"Bugs":[{"DisplayName":"\u70b9\u70b9 \"Dot\"\n\ud83d\udc1e","IVs":null,"Level":1e1}]}})",
        R"({"CollectionManagerSaveData":{"Bugs":null},"BugsManagerSaveData":{"BugsDiscovered":["Bee",null]}})",
        R"({"SettingsSaveData":null,"Version":null})",
        // a key that comes twice: the last one counts, a record is replaced and not merged
        R"({"PlayerSaveData":{"Money":1,"Money":2}})",
        R"({"PlayerSaveData":{"Money":"lots","Money":2}})",
        R"({"PlayerSaveData":{"Money":2,"Money":"lots"}})",
        R"({"PlayerSaveData":{"Money":5},"PlayerSaveData":{"Candies":3}})",
        R"({"CollectionManagerSaveData":{"Bugs":[{},{}],"Bugs":[{"Level":3}]}})",
        // damaged records
        R"({"PlayerSaveData":{"Money":4294967296}})",
        R"({"PlayerSaveData":{"Honey":1.5}})",
        R"({"PlayerSaveData":{"Money":true}})",
        R"({"TutorialManagerSaveData":{"IsTutoMapDone":1}})",
        R"({"CollectionManagerSaveData":{"Bugs":[{},{"IVs":{"Energy":[]}}]}})",
        R"({"BugsManagerSaveData":{"BugsDiscovered":"Bee"}})",
        R"({"BugsManagerSaveData":{"BugsDiscovered":[{}]}})",
        R"({"SettingsSaveData":7})",
        R"({"Version":{}})",
        R"({"Version":["a"]})",
        R"([1,2])",
        R"(null)",
        R"("text")",
        // not JSON at all; a bad field before the fault does not change that
        "",
        R"({"Version":"a",})",
        R"({"Version":"a"} x)",
        R"({"PlayerSaveData":{"Money":"lots"}, )",
        "{\"Version\":\"\xff\"}",
        R"({"PlayerSaveData":{"Money":01}})",
    };
    for (const char* text : cases) {
        Verdict expected = ThroughTheTree(text);
        Verdict actual = Straight(text);
        EXPECT_EQ(actual.result, expected.result) << text;
        EXPECT_EQ(actual.error, expected.error) << text;
        EXPECT_EQ(actual.record, expected.record) << text;
    }
}

TEST(SaveJsonReaderTest, ABigCollectionRoundTrips) {
    MainSaveData save;
    save.Version = "Release1";
    save.PlayerSaveData.CompleteGuideIds = {1, 2, 3};
    save.SeasonTournamentManagerSaveData.LastFreeMoneyTimestamp = 133939944000000000;
    for (int i = 0; i < 300; ++i) {
        BugSaveData bug;
        bug.BugSpeciesID = i % 2 ? "SevenSpotLadybird" : "BuffTailedBumblebee";
        bug.DisplayName = "点点 " + std::to_string(i);
        // The values repeat at different intervals, so swapped or shifted bugs don't match: bug
        // 299 gets 5, -4 and 299. The middle value also brings in negative numbers.
        bug.IVs = {i % 7, -(i % 5), i};
        bug.IsShiny = i % 3 == 0;
        save.CollectionManagerSaveData.Bugs.push_back(bug);
    }
    const std::string text = SaveJson::Dump(save);
    MainSaveData back;
    std::string error;
    ASSERT_EQ(SaveJson::ReadSaveText(text, back, error), ReadTextResult::Read) << error;
    EXPECT_EQ(back.CollectionManagerSaveData, save.CollectionManagerSaveData);
    // Comparing the whole text also covers what lies outside the collection, such as the guide ids
    // and the timestamp.
    EXPECT_EQ(SaveJson::Dump(back), text);
}

}  // namespace
