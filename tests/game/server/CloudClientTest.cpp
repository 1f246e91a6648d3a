// The game's client against the real cloud service and against servers that misbehave, all on
// loopback: configuration fetch, server choice, store and read back, and the faults.
#include <gtest/gtest.h>

#include <mutex>
#include <nlohmann/json.hpp>

#include "../../server/CloudTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Prefs.h"
#include "game/server/HttpManager.h"
#include "game/server/ServerAsk.h"

using cloudtest::PumpUntil;
using cloudtest::RawServer;

namespace {

// The tests reach the client through this one object, so a salt, account, configuration or timeout
// set in a test stays in force for its later calls until it is set again.
ServerAsk& ask() { return ServerAsk::Single(); }

// A save text with everything that could be bent on the way: quotes, escapes, lines, Chinese.
std::string Save(int n) {
    std::string save = R"({"Version":"Release1","PlayerSaveData":{"Money":)" + std::to_string(n) +
                       R"(},"name":"小虫 \"Ladybird\" \\ path\r\nline2\ttab"})";
    // The padding depends on n: Save(3) gets 3000 characters, Save(4) 4000, and a multiple of 7
    // none. It follows the closing brace, so the whole text is not valid JSON; a save that comes
    // back unchanged was carried as plain text, not parsed and written anew.
    save += std::string(static_cast<std::size_t>(n % 7) * 1000, 'x');
    return save;
}

// Gives each test its own real service on a database in a temporary folder, with the client's salt
// and configuration address pointing at it. SetUp chooses no data server yet: a test calls Connect
// for that, or fills configData itself to aim the client at another server.
class CloudClient : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Init();
        engine::Prefs::ResetForTests(dir.path);  // an account made is kept here, not in the player's data
        cloud = std::make_unique<cloudtest::Cloud>(dir.File("cloud.db"));
        ask().SetSalt(cloudtest::kSalt);
        ask().SetConfigUrls({cloud->Base() + "/config"});
    }
    // The order matters: running requests are cancelled first, then the client and its connections
    // go, then the service they were talking to. The preferences are reset last, so that they no
    // longer point into this test's folder.
    void TearDown() override {
        engine::Engine::Init();  // cancels what is still running
        // Closes the client's kept-alive connections, so the service stops at once.
        engine::net::SetHttpClient(nullptr);
        cloud.reset();
        engine::Prefs::ResetForTests();
    }

    // Fetches the configuration and chooses the server for `openId`.
    void Connect(const std::string& openId) {
        // The callback writes to this local, so Connect has to wait for it before returning.
        // PumpUntil keeps frames running meanwhile, which the client needs in order to start
        // requests and deliver their answers.
        bool ok = false;
        ask().GetConfigUrl([&] { ok = true; }, [](const std::string& e) { FAIL() << e; });
        ASSERT_TRUE(PumpUntil([&] { return ok; }));
        ask().SetOpenId(openId);
        // The choice needs both the fetched configuration and the open id, so it comes after them.
        // The ids used with Connect end in a digit, and the groups list character codes: "player7"
        // ends in '7', which is 55.
        ask().SetServerAPI();
        ASSERT_EQ(ask().ApiUrl(), cloud->DataUrl());
    }
    // True once the service has confirmed the save. The callback is not run for a refused or
    // failed store, so such a store shows up here as a wait that runs out and a false result.
    bool Store(const std::string& save) {
        bool done = false;
        ask().UpdateData(save, [&] { done = true; });
        return PumpUntil([&] { return done; });
    }
    // An empty optional means that no answer came, while an empty string is an answer without a
    // save. Comparing the result with "" therefore also proves that the service replied.
    std::optional<std::string> Fetch() {
        std::optional<std::string> got;
        ask().GetData([&](const std::string& text) { got = text; });
        PumpUntil([&] { return got.has_value(); });
        return got;
    }

    cloudtest::TempDir dir;
    std::unique_ptr<cloudtest::Cloud> cloud;
};

TEST_F(CloudClient, StoresAndReadsBackByteForByte) {
    engine::LogCapture log;
    Connect("player7");
    EXPECT_EQ(ask().OAuthUrl(), "http://127.0.0.1:1/oauth");
    EXPECT_EQ(Fetch(), "");  // nothing stored yet
    const std::string save = Save(3);
    ASSERT_TRUE(Store(save));
    EXPECT_EQ(Fetch(), save);
    ASSERT_TRUE(Store(Save(4)));
    EXPECT_EQ(Fetch(), Save(4));
    EXPECT_TRUE(log.Contains("==========Id为player7"));
    EXPECT_TRUE(log.Contains("UpdateData [POST] [size:"));
    EXPECT_TRUE(log.Contains("完成{\"ret\":0"));
    // Going line by line lets a failure print the very line that contains the salt.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(cloudtest::kSalt), std::string::npos) << line.text;
}

TEST_F(CloudClient, PlayersDoNotSeeEachOthersSaves) {
    Connect("alice1");
    ASSERT_TRUE(Store("alice's save"));
    // Only the identity changes; the server chosen in Connect stays, so both players use the same
    // database and are kept apart by their ids alone.
    ask().SetOpenId("bob1");
    EXPECT_EQ(Fetch(), "");
    ASSERT_TRUE(Store("bob's save"));
    ask().SetOpenId("alice1");
    EXPECT_EQ(Fetch(), "alice's save");
}

TEST_F(CloudClient, ConfigurationWithoutOAuthLeavesTheLoginAddress) {
    Connect("player7");
    RawServer bare(RawServer::Answer(R"({"modnum":0,"groupsInfo":[]})"));
    ask().SetConfigUrls({bare.Url("/config")});
    bool ok = false;
    ask().GetConfigUrl([&] { ok = true; }, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return ok; }));
    EXPECT_EQ(ask().OAuthUrl(), "http://127.0.0.1:1/oauth");
    EXPECT_EQ(ask().ApiUrl(), "");  // a new fetch clears the chosen server
    // The new configuration has no groups, so choosing again finds no server and the address stays
    // empty.
    ask().SetServerAPI();
    EXPECT_EQ(ask().ApiUrl(), "");
}

TEST_F(CloudClient, WrongSaltIsRefusedAndStoresNothing) {
    Connect("player7");
    ASSERT_TRUE(Store("good"));
    ask().SetSalt("wrongSalt!");
    engine::LogCapture log;
    bool called = false;
    ask().UpdateData("evil", [&] { called = true; });
    // A refusal does not run the callback, so the log is the only sign that the answer has
    // arrived. The capture starts after the first store; otherwise that store's own completion
    // line would end the wait at once.
    ASSERT_TRUE(PumpUntil([&] { return log.Contains("完成"); }));
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.Contains("UpdateData: ret 2"));
    ask().SetSalt(cloudtest::kSalt);
    EXPECT_EQ(Fetch(), "good");
}

TEST_F(CloudClient, ReplayedRequestIsRefused) {
    Connect("player7");
    ASSERT_TRUE(Store("first"));
    // Posts a body directly through the HTTP client and returns the "ret" of the answer.
    // UpdateData offers no way to send the very same signed request twice; here one body from
    // ReqJson can be repeated or altered.
    auto post = [&](const std::string& body) {
        engine::net::HttpRequest request;
        request.method = "POST";
        request.url = cloud->DataUrl() + "?cmd=TCset";
        request.body = body;
        auto transfer = engine::net::DefaultHttpClient().Start(request);
        PumpUntil([&] { return transfer->Done(); });
        return nlohmann::json::parse(transfer->Result().body)["ret"].get<int>();
    };
    const std::string body = ask().ReqJson("second");
    EXPECT_EQ(post(body), 0);
    EXPECT_EQ(post(body), 4);
    // The signature does not cover the data: the same request with other data is a replay too.
    nlohmann::json forged = nlohmann::json::parse(body);
    forged["data"] = "forged";
    EXPECT_EQ(post(forged.dump()), 4);
    EXPECT_EQ(Fetch(), "second");
}

// One way for a data server to fail. The server is held as a factory, so it starts when its test
// runs and not when the suite is registered. The name also becomes part of the test's name, so it
// has to be unique and made of letters, digits or underscores.
struct FaultCase {
    const char* name;
    std::function<std::unique_ptr<RawServer>()> server;  // nothing: a port nobody listens on
    const char* updateLog;                               // what UpdateData reports
};

// GoogleTest finds this by its name and prints the case with it instead of dumping the bytes of
// the struct.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class CloudFault : public CloudClient, public ::testing::WithParamInterface<FaultCase> {};

// Stores a save on the real service, then replaces the configuration so that the client talks to
// the faulty server. A read and a write are both sent there; neither may report success, and
// frames must go on running. Finally the client is pointed back at the real service, where the
// first save must be unchanged.
TEST_P(CloudFault, ClientReportsAndTheGameGoesOn) {
    Connect("player7");
    ASSERT_TRUE(Store("kept"));
    std::unique_ptr<RawServer> server = GetParam().server ? GetParam().server() : nullptr;
    std::string address = server ? server->Url("/data") : "http://127.0.0.1:" + std::to_string(cloudtest::DeadPort()) + "/data";
    ServerAsk::RspConfigData config;
    config.groupsInfo = {{1, {55}, {address}}};
    ask().configData = config;
    ask().SetServerAPI();
    // Keeps the case whose server never answers short: its requests end by this timeout.
    ask().timeoutSeconds = 1;

    engine::LogCapture log;
    bool got = false, stored = false;
    ask().GetData([&](const std::string&) { got = true; });
    ask().UpdateData("lost?", [&] { stored = true; });
    const std::int64_t frameBefore = engine::Time::frameCount();
    ASSERT_TRUE(PumpUntil([&] { return log.Contains(GetParam().updateLog); })) << GetParam().updateLog;
    // The awaited line can appear while the other request is still running. Both have to be over
    // before the flags are judged, or a late success would go unseen.
    PumpUntil([&] { return HttpManager::InFlight() == 0; });
    EXPECT_FALSE(got);
    EXPECT_FALSE(stored);
    EXPECT_GT(engine::Time::frameCount(), frameBefore + 2);  // frames kept running meanwhile

    // The service lost nothing: back on it, the earlier save is there.
    ask().timeoutSeconds = 15;
    ask().configData = ServerAsk::ParseConfig(cloudtest::ConfigFor(cloud->port));
    ask().SetServerAPI();
    EXPECT_EQ(Fetch(), "kept");
}

std::unique_ptr<RawServer> Answering(const std::string& body) {
    return std::make_unique<RawServer>(RawServer::Answer(body));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CloudFault,
    ::testing::Values(
        FaultCase{"DeadPort", nullptr, "失败"},
        FaultCase{"NeverAnswers", [] { return std::make_unique<RawServer>(nullptr); }, "失败"},
        FaultCase{"ClosesMidResponse",
                  [] {
                      return std::make_unique<RawServer>([](int fd) {
                          RawServer::ReadRequest(fd);
                          // Announces 500 bytes but sends only 16 and closes. The part received
                          // even begins with "ret":0, yet an incomplete body has to count as a
                          // failed transfer, not as a store.
                          RawServer::Send(fd, "HTTP/1.1 200 OK\r\nContent-Length: 500\r\n\r\n{\"ret\":0,\"msg\":\"");
                          ::close(fd);
                      });
                  },
                  "失败"},
        FaultCase{"AnswersGarbage", [] { return Answering("<html>502 bad gateway</html>"); },
                  "UpdateData: the answer is not a data record"},
        FaultCase{"AnswersWrongRet", [] { return Answering(R"({"ret":9,"msg":"stored"})"); }, "UpdateData: ret 9"},
        FaultCase{"AnswersHttpError",
                  [] {
                      return std::make_unique<RawServer>([](int fd) {
                          RawServer::ReadRequest(fd);
                          RawServer::Send(fd, "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                          ::close(fd);
                      });
                  },
                  "失败HTTP 500"},
        // A redirect is not followed: the signed body never reaches the other server, whose
        // "ret 0" would otherwise count as a store.
        FaultCase{"RedirectsElsewhere",
                  [] {
                      // Static, because the handler below uses its address after this factory has
                      // returned. A 307 asks for the same method and body at the new address, so a
                      // client that followed it would hand over the whole signed request.
                      static RawServer elsewhere(RawServer::Answer(R"({"ret":0,"msg":""})"));
                      return std::make_unique<RawServer>([](int fd) {
                          RawServer::ReadRequest(fd);
                          RawServer::Send(fd, "HTTP/1.1 307 Temporary Redirect\r\nLocation: " + elsewhere.Url("/data") +
                                                  "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                          ::close(fd);
                      });
                  },
                  "失败HTTP 307"},
        FaultCase{"AnswersTooMuch",
                  [] {
                      return std::make_unique<RawServer>([](int fd) {
                          RawServer::ReadRequest(fd);
                          // 9 << 20 is 9437184 bytes of filler. The length header is right and the
                          // JSON is valid with "ret":0, so the size alone is the reason for the
                          // refusal.
                          std::string body = R"({"ret":0,"msg":")" + std::string(9u << 20, 'm') + "\"}";
                          RawServer::Send(fd, "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                                                  "\r\nConnection: close\r\n\r\n" + body);
                          ::close(fd);
                      });
                  },
                  "失败response too large"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// A long answer is logged as a short excerpt, never whole.
TEST_F(CloudClient, LogQuotesOnlyAnExcerptOfTheAnswer) {
    Connect("player7");
    RawServer server(RawServer::Answer(R"({"ret":0,"msg":")" + std::string(100000, 'z') + "\"}"));
    ServerAsk::RspConfigData config;
    config.groupsInfo = {{1, {55}, {server.Url("/data")}}};
    ask().configData = config;
    ask().SetServerAPI();
    engine::LogCapture log;
    ASSERT_TRUE(Store("short"));
    // The answer holds 100000 times 'z'. Looking for a run of 1000 leaves room for a short excerpt
    // without fixing its exact length.
    EXPECT_TRUE(log.Contains("完成"));
    EXPECT_FALSE(log.Contains(std::string(1000, 'z')));
}

// With an account, the game signs with the account's own secret: no shared salt is needed, the
// save reads back, and another account's secret reaches only its own save.
TEST_F(CloudClient, AccountStoresAndReadsBackWithItsOwnSecret) {
    Connect("player7");
    ask().SetSalt("");
    std::string account, secret;
    ask().CreateAccount([&](const std::string& a, const std::string& s) { account = a, secret = s; },
                        [](const std::string& e) { FAIL() << e; });
    ASSERT_TRUE(PumpUntil([&] { return !account.empty(); }));
    EXPECT_TRUE(ask().HasAccount());
    const std::string save = Save(5);
    ASSERT_TRUE(Store(save));
    EXPECT_EQ(Fetch(), save);

    std::string other, otherSecret;
    // Creating an account also makes the client use it at once, in place of the first one, so the
    // Fetch below already asks for the new account's save.
    ask().CreateAccount([&](const std::string& a, const std::string& s) { other = a, otherSecret = s; }, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return !other.empty(); }));
    EXPECT_EQ(Fetch(), "");  // the new account's own, empty save
    // The other secret with the first account's id: refused, the first save untouched.
    engine::LogCapture log;
    ask().SetAccount(account, otherSecret);
    bool stored = false;
    ask().UpdateData("overwrite", [&] { stored = true; });
    ASSERT_TRUE(PumpUntil([&] { return log.Contains("UpdateData: ret 2"); }, 5));
    EXPECT_FALSE(stored);
    ask().SetAccount(account, secret);
    EXPECT_EQ(Fetch(), save);
    EXPECT_FALSE(log.Contains(secret));
    EXPECT_FALSE(log.Contains(otherSecret));
}

// The account made is kept in the preferences: a later run signs with it again.
TEST_F(CloudClient, AccountIsKeptInThePreferencesForTheNextRun) {
    Connect("player7");
    std::string account, secret;
    ask().CreateAccount([&](const std::string& a, const std::string& s) { account = a, secret = s; }, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return !account.empty(); }));
    ASSERT_TRUE(Store("kept save"));
    EXPECT_EQ(engine::Prefs::GetString(ServerAsk::PREF_CLOUD_ACCOUNT), account);

    engine::Prefs::ResetForTests(dir.path);  // read back from the file, as a new run does
    ask().SetAccount("", "");
    EXPECT_FALSE(ask().HasAccount());
    // The client holds no account at this point, so the id and the secret both have to come from
    // the file. The Fetch below tests the secret as well, since a request signed with a wrong one
    // is refused.
    ASSERT_TRUE(ask().LoadAccount());
    EXPECT_EQ(ask().Account(), account);
    EXPECT_EQ(Fetch(), "kept save");
    ask().ForgetAccount();
    EXPECT_FALSE(ask().HasAccount());
    // Forgetting has to clear the stored account too, not just the one in memory; otherwise this
    // load would bring it back.
    EXPECT_FALSE(ask().LoadAccount());
}

TEST_F(CloudClient, ConfigurationFaultsReachTheFailCallback) {
    struct Case {
        std::unique_ptr<RawServer> server;
        std::string expected;
    };
    // Filled with push_back because a Case owns a unique_ptr and cannot be copied out of an
    // initializer list.
    std::vector<Case> cases;
    cases.push_back({Answering("not json at all"), "服务器配置解析错误(1)"});
    cases.push_back({nullptr, ""});  // dead port: curl's error text
    for (auto& c : cases) {
        std::string url = c.server ? c.server->Url("/config")
                                   : "http://127.0.0.1:" + std::to_string(cloudtest::DeadPort()) + "/config";
        ask().SetConfigUrls({url});
        std::optional<std::string> failed;
        ask().GetConfigUrl([] { FAIL(); }, [&](const std::string& e) { failed = e; });
        ASSERT_TRUE(PumpUntil([&] { return failed.has_value(); }));
        // An empty expectation stands for a text that comes from the library: it is only required
        // to say something.
        if (!c.expected.empty()) EXPECT_EQ(*failed, c.expected);
        else EXPECT_FALSE(failed->empty());
        EXPECT_FALSE(ask().configData.has_value());
    }
}

TEST_F(CloudClient, RequestsArePostedAsJsonWithTheirHeaders) {
    // The request is recorded on the server's thread and read by the test, hence the mutex. The
    // handler holds its own shared pointers, so both objects live as long as it does.
    auto seen = std::make_shared<std::string>();
    auto lock = std::make_shared<std::mutex>();
    RawServer capture([seen, lock](int fd) {
        std::string got;
        char buf[4096];
        // Headers and the whole body (its length is in Content-Length).
        for (int i = 0; i < 100; ++i) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) {
                // A quiet 20 ms after the end of the headers is taken as the end of the request.
                // Before the headers are complete a quiet spell only uses up one of the 100
                // rounds, about 2 seconds in all, so the loop cannot hang.
                if (got.find("\r\n\r\n") != std::string::npos) break;
                continue;
            }
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            got.append(buf, static_cast<std::size_t>(n));
        }
        {
            // Recorded before the answer is sent, so the text is in place by the time the client
            // reports "back".
            std::lock_guard<std::mutex> guard(*lock);
            *seen = got;
        }
        RawServer::Send(fd, "HTTP/1.1 200 OK\r\nContent-Length: 22\r\nConnection: close\r\n\r\n{\"ret\":0,\"msg\":\"back\"}");
        ::close(fd);
    });
    ServerAsk::RspConfigData config;
    config.groupsInfo = {{1, {55}, {capture.Url("/data")}}};  // "7" is 55
    ask().configData = config;
    ask().SetOpenId("p7");
    ask().SetServerAPI();
    std::optional<std::string> got;
    ask().GetData([&](const std::string& text) { got = text; });
    ASSERT_TRUE(PumpUntil([&] { return got.has_value(); }));
    EXPECT_EQ(*got, "back");
    std::lock_guard<std::mutex> guard(*lock);
    // rfind with position 0 matches only at the very start, so this checks how the request begins.
    EXPECT_EQ(seen->rfind("POST /data?cmd=TCget HTTP/1.1\r\n", 0), 0u) << *seen;
    EXPECT_NE(seen->find("Content-Type: application/json\r\n"), std::string::npos) << *seen;
    EXPECT_NE(seen->find("\r\n\r\n{\"openid\":\"Thistlerun+p7\",\"timestamp\":"), std::string::npos) << *seen;
    EXPECT_NE(seen->find("\"data\":\"\"}"), std::string::npos) << *seen;
}

TEST_F(CloudClient, QueueStartsOnePerFrameAndReportsInCompletionOrder) {
    RawServer silent(nullptr);
    std::vector<std::string> order;
    int slowCalls = 0;
    HttpManager::HttpBase slow;
    slow.url = silent.Url("/slow");
    slow.timeout = 1;
    // Both callbacks count, so a final count of 1 proves that the request reported exactly once,
    // by success or by error.
    slow.onComplete = [&](const std::string&) { ++slowCalls; };
    slow.onError = [&](const std::string&) { ++slowCalls; order.push_back("slow"); };
    HttpManager::Request(slow);
    for (int i = 0; i < 3; ++i) {
        HttpManager::HttpBase fast;
        fast.url = cloud->Base() + "/config";
        // i is captured by value because the callback runs after the loop has moved on; order is
        // shared by all the requests.
        fast.onComplete = [&order, i](const std::string& body) {
            EXPECT_NE(body.find("groupsInfo"), std::string::npos);
            order.push_back("fast" + std::to_string(i));
        };
        HttpManager::Request(fast);
    }
    HttpManager::HttpBase bad;
    bad.url = "file:///etc/hostname";
    bad.onError = [&](const std::string& e) { order.push_back("bad:" + e); };
    HttpManager::Request(bad);

    // One slow request, three fast ones and the bad address; nothing has started, since Request
    // only queues. The bad one also waits its turn and reports through onError.
    EXPECT_EQ(HttpManager::httpList.size(), 5u);
    engine::Engine::RunFrame(1.0 / 60);
    EXPECT_EQ(HttpManager::httpList.size(), 4u);  // one started per frame
    ASSERT_TRUE(PumpUntil([&] { return order.size() == 5; }));
    EXPECT_EQ(order.back(), "slow");  // started first, finished last
    EXPECT_EQ(slowCalls, 1);
    EXPECT_NE(std::find(order.begin(), order.end(), "bad:unsupported address (only http and https)"), order.end());
    // Runs long past the last report, so that a callback fired a second time would show up in the
    // counts.
    for (int i = 0; i < 30; ++i) engine::Engine::RunFrame(1.0 / 60);
    EXPECT_EQ(order.size(), 5u);  // nothing reported twice
    EXPECT_EQ(slowCalls, 1);
    ASSERT_NE(HttpManager::httpObj.Get(), nullptr);
    EXPECT_EQ(HttpManager::httpObj->GetName(), "HttpManager");
}

}  // namespace

namespace {

// The answer is read on the client's own thread: the frame gets it already prepared.
TEST(HttpPrepare, RunsOffTheMainThreadBeforeTheTransferIsDone) {
    RawServer server(RawServer::Answer(R"({"ret":0,"msg":"big save"})"));
    engine::net::HttpRequest request;
    request.url = server.Url("/data");
    const auto main = std::this_thread::get_id();
    // Starts as the main thread's id, so the check below fails if prepare ran on this thread and
    // also if it did not run at all.
    std::thread::id ranOn = main;
    // prepare may rewrite the result in place, and the finished transfer then carries the changed
    // body. ranOn is read without a lock, which relies on Done() turning true only after prepare
    // has returned.
    request.prepare = [&](engine::net::HttpResult& result) {
        ranOn = std::this_thread::get_id();
        result.body = "prepared:" + result.body;
    };
    auto transfer = engine::net::DefaultHttpClient().Start(request);
    while (!transfer->Done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_NE(ranOn, main);
    EXPECT_EQ(transfer->Result().body, R"(prepared:{"ret":0,"msg":"big save"})");
    // There is no fixture here to clean up, so the test drops the client itself.
    engine::net::SetHttpClient(nullptr);
}

}  // namespace
