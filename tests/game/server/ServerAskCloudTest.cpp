// ServerAsk's cloud side without a network: server choice, signing, refusals, switched off.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/crypto/Crypto.h"
#include "game/server/HttpManager.h"
#include "game/server/ServerAsk.h"

namespace {

// The signing test computes the expected signature with this same salt, so the value is free as
// long as both uses share it.
constexpr const char* kSalt = "unitSalt42";

// The tests change the one shared ServerAsk and do not undo it, not even SERVER_OPEN, so they rely
// on Engine::Init to give a fresh state before and after each one. The salt goes in after Init,
// because requests are refused without it.
class ServerAskCloud : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Init();
        ask().SetSalt(kSalt);
    }
    void TearDown() override { engine::Engine::Init(); }
    static ServerAsk& ask() { return ServerAsk::Single(); }
};

struct ChoiceCase {
    const char* name;
    const char* openId;
    unsigned modnum;
    const char* expected;  // ApiUrl after SetServerAPI
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ChoiceCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class ServerChoice : public ServerAskCloud, public ::testing::WithParamInterface<ChoiceCase> {};

// The last character's code is reduced by modnum and looked up in the groups in order. For
// "player007", '7' is 55: with modnum 10 it becomes 5 and group 2 matches, with modnum 0 it stays
// 55 and group 3 matches.
TEST_P(ServerChoice, LastCharacterModuloPicksTheFirstMatchingGroup) {
    const ChoiceCase& c = GetParam();
    ServerAsk::RspConfigData config;
    config.modnum = c.modnum;
    // Group 4 repeats both 5 and 55, so a search that took the last match instead of the first
    // would return later.test and fail.
    config.groupsInfo = {{1, {3, 4}, {"http://none.test/"}},
                         {2, {5}, {"http://five.test/"}},
                         {3, {55}, {"http://fiftyfive.test/"}},
                         {4, {5, 55}, {"http://later.test/"}}};
    ask().configData = config;
    ask().SetOpenId(c.openId);
    // The choice is made from the configuration and the id held at this moment, so both have to be
    // set before the call.
    ask().SetServerAPI();
    EXPECT_EQ(ask().ApiUrl(), c.expected);
}

// The lambda turns each case name into part of the test name, so names must be unique and hold
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ServerChoice,
    ::testing::Values(ChoiceCase{"Digit7Modnum10", "player007", 10, "http://five.test/"},
                      ChoiceCase{"Digit7Modnum0", "player007", 0, "http://fiftyfive.test/"},
                      ChoiceCase{"NoGroupAllowsIt", "player00x", 0, ""},      // 'x' is 120
                      ChoiceCase{"ModnumWrapsLetters", "abc", 94, "http://five.test/"}),  // 'c' 99 % 94
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST_F(ServerAskCloud, WithoutConfigurationOrIdNothingIsChosen) {
    ask().SetOpenId("player007");
    ask().SetServerAPI();  // no configuration yet
    EXPECT_EQ(ask().ApiUrl(), "");

    ServerAsk::RspConfigData config;
    config.groupsInfo = {{1, {48}, {"ftp://files.test/"}}};
    ask().configData = config;
    engine::LogCapture log;
    ask().SetOpenId("");  // no id: no character to go by
    ask().SetServerAPI();
    EXPECT_EQ(ask().ApiUrl(), "");
    // The address is empty in all three situations of this test, so the log text is what tells the
    // causes apart.
    EXPECT_TRUE(log.Contains("SetServerAPI: no player id"));
    ask().SetOpenId("0");  // '0' is 48: its group names no http(s) address
    ask().SetServerAPI();
    EXPECT_EQ(ask().ApiUrl(), "");
    EXPECT_TRUE(log.Contains("not http(s): ftp://files.test/"));
}

TEST_F(ServerAskCloud, SignedBodyFollowsTheWireRecordAndChangesEveryRequest) {
    ask().SetOpenId("u1");
    nlohmann::json first = nlohmann::json::parse(ask().ReqJson("payload"));
    nlohmann::json second = nlohmann::json::parse(ask().ReqJson("payload"));
    std::string text = ask().ReqJson("x");
    // rfind with position 0 can only match at the start, which makes this a prefix check. It works
    // on the raw text because a parsed nlohmann::json object sorts its keys and loses the order
    // sent.
    EXPECT_EQ(text.rfind("{\"openid\":\"Thistlerun+u1\",\"timestamp\":", 0), 0u) << text;
    EXPECT_LT(text.find("\"sign\""), text.find("\"data\""));

    const std::string openid = "Thistlerun+u1";
    const std::int64_t ts = first["timestamp"].get<std::int64_t>();
    // The signature is a hash within a hash: MD5(openid + timestamp + MD5(openid + salt)). Both
    // levels use the prefixed id "Thistlerun+u1" and not the bare "u1".
    const std::string inner = engine::crypto::Md5Hex(openid + kSalt);
    EXPECT_EQ(first["sign"], engine::crypto::Md5Hex(openid + std::to_string(ts) + inner));
    EXPECT_EQ(first["data"], "payload");
    // Two requests in the same millisecond still get different timestamps and signatures.
    EXPECT_GT(second["timestamp"].get<std::int64_t>(), ts);
    // The timestamp is part of the signed text, so a new timestamp is enough to change the
    // signature although the payload is the same.
    EXPECT_NE(second["sign"], first["sign"]);
}

TEST_F(ServerAskCloud, Md5OfEmptyTextIsEmpty) {
    // Empty text gives an empty string here and not the MD5 digest of zero bytes, which
    // FileMD5Calculator does return for an empty file.
    EXPECT_EQ(ServerAsk::MD5(""), "");
    EXPECT_EQ(ServerAsk::MD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    std::int64_t now = ServerAsk::GetNowTimeMilliseconds();
    // A clock counting in seconds would give a value a thousand times smaller and fail here.
    EXPECT_GT(now, 1700000000000LL);  // milliseconds, not seconds
}

// Switched off counts as success: the configuration and update callbacks run and GetData delivers
// empty text, so callers can carry on. No frame is run before the checks, so the callbacks must
// come before each call returns.
TEST_F(ServerAskCloud, SwitchedOffAnswersAtOnceWithoutRequests) {
    ask().SERVER_OPEN = false;
    engine::LogCapture log;
    int configOk = 0, updated = 0;
    std::string got = "unset";
    // FAIL() contains a plain return, so it only compiles in a function returning void, as this
    // lambda does.
    ask().GetConfigUrl([&] { ++configOk; }, [](const std::string&) { FAIL(); });
    ask().GetData([&](const std::string& text) { got = text; });
    ask().UpdateData("{}", [&] { ++updated; });
    EXPECT_EQ(configOk, 1);
    EXPECT_EQ(got, "");
    EXPECT_EQ(updated, 1);
    EXPECT_TRUE(log.Contains("<color=#00FFFF>服务器未开启</color>"));
    EXPECT_TRUE(log.Contains("<color=#00FFFF>云存储没有打开</color>"));
    EXPECT_TRUE(log.Contains("云存储没有打开"));
    EXPECT_TRUE(HttpManager::httpList.empty());
}

TEST_F(ServerAskCloud, NoConfigurationAddressCountsAsSwitchedOff) {
    ask().SetConfigUrls({});
    engine::LogCapture log;
    int ok = 0;
    // The failure callback is null, so this path has to finish without needing it.
    ask().GetConfigUrl([&] { ++ok; }, nullptr);
    EXPECT_EQ(ok, 1);
    EXPECT_TRUE(log.Contains("服务器未开启"));
}

// Unlike the switched-off case, a refused update does not run its callback, so a caller cannot
// take it for a finished save.
TEST_F(ServerAskCloud, UpdateRefusesEmptyJsonAndMissingServer) {
    engine::LogCapture log;
    int called = 0;
    ask().UpdateData("", [&] { ++called; });
    ask().UpdateData("{\"a\":1}", [&] { ++called; });  // no ApiUrl chosen yet
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(log.Contains("UpdateData json 为空"));
    EXPECT_TRUE(log.Contains("UpdateData apiurl 未配置"));
    EXPECT_TRUE(HttpManager::httpList.empty());
}

TEST_F(ServerAskCloud, WithoutSaltNothingIsSent) {
    ask().SetSalt("");
    ServerAsk::RspConfigData config;
    // The id "7" ends in character 55, so this group matches and supplies an http address. That
    // leaves the missing salt as the reason for the refusals below.
    config.groupsInfo = {{1, {55}, {"http://127.0.0.1:9/data"}}};
    ask().configData = config;
    ask().SetOpenId("7");
    ask().SetServerAPI();
    engine::LogCapture log;
    ask().UpdateData("{}", [] { FAIL(); });
    ask().GetData([](const std::string&) { FAIL(); });
    EXPECT_TRUE(HttpManager::httpList.empty());
    EXPECT_TRUE(log.Contains("no request salt set"));
}

TEST_F(ServerAskCloud, OnlyHttpConfigurationAddressesAreKept) {
    engine::LogCapture log;
    ask().SetConfigUrls({"https://cfg.test/a", "file:///etc/passwd", "HTTP://cfg.test/b", "javascript:x", "http://"});
    EXPECT_EQ(ask().cfgUrls, (std::vector<std::string>{"https://cfg.test/a", "HTTP://cfg.test/b"}));
    EXPECT_EQ(log.Count("not http(s)"), 3);
}

TEST_F(ServerAskCloud, ConfigurationOfWrongShapeIsNone) {
    // Every field may be absent, and the unknown "extra" in the next text is ignored. Only a field
    // that is present with the wrong type makes the parse fail.
    EXPECT_TRUE(ServerAsk::ParseConfig("{}").has_value());
    auto full = ServerAsk::ParseConfig(
        R"({"modnum":10,"groupsInfo":[{"GroupID":2,"allow_nums":[1,5],"groud_url":["http://a/"]}],"OAuth":["http://o/"],"ranking":[],"extra":1})");
    // ASSERT ends the test here, since the lines below dereference the optional.
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(full->modnum, 10u);
    EXPECT_EQ(full->groupsInfo.at(0).allow_nums, (std::vector<unsigned>{1, 5}));
    // One bad value rejects the whole configuration, however deep it sits. Negative numbers are
    // refused rather than wrapped into large unsigned ones.
    for (const char* bad : {"", "garbage", "[]", R"({"modnum":-1})", R"({"modnum":"10"})",
                            R"({"groupsInfo":{}})", R"({"groupsInfo":[{"allow_nums":[-5]}]})",
                            R"({"OAuth":[1]})", R"({"groupsInfo":[{"groud_url":"http://a/"}]})"})
        EXPECT_FALSE(ServerAsk::ParseConfig(bad).has_value()) << bad;
}

}  // namespace
