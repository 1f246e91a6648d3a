// The cloud service on its own: which requests it refuses, its storage backends (SQLite always,
// PostgreSQL when its binaries are there) and a load of many players at once.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "CloudTestSupport.h"
#include "PostgresFixture.h"
#include "engine/net/HttpClient.h"
#include "game/server/RequestSign.h"
#include "server/CloudLoad.h"
#include "server/CloudService.h"

using cloudtest::kSalt;

namespace {

// Milliseconds, like every timestamp in the requests: kNow - 301'000 is a request signed 301
// seconds before the service's clock.
constexpr std::int64_t kNow = 1'760'000'000'000;  // the fixed clock of the refusal cases

// Builds a correctly signed request. The sign is made from openid, timestamp and salt, so a case
// can drop or replace data afterwards and the sign still matches, while a changed openid no longer
// fits it.
std::string Body(const std::string& openid, std::int64_t ts, const std::string& data, const std::string& salt = kSalt) {
    nlohmann::ordered_json body;
    body["openid"] = openid;
    body["timestamp"] = ts;
    body["sign"] = cloudsign::Sign(openid, ts, salt);
    body["data"] = data;
    return body.dump();
}

// Throws if the answer is not JSON or has no numeric ret, and gtest reports that as a failure of
// the running test, so callers need no check of their own.
int RetOf(const std::string& answer) { return nlohmann::json::parse(answer)["ret"].get<int>(); }
std::string MsgOf(const std::string& answer) { return nlohmann::json::parse(answer)["msg"].get<std::string>(); }

// One refused request and the code it must get. body is a function so that the request is built
// while the test runs, and a case can build a good body and then spoil one thing in it.
struct RefusalCase {
    const char* name;
    const char* cmd;
    std::function<std::string()> body;
    int ret;
};

// gtest finds this by argument lookup and prints the case's name in failure messages instead of
// the raw bytes of the struct.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class CloudRefusal : public ::testing::TestWithParam<RefusalCase> {};

// Stores a save, sends the refused request, then reads the save back. The fixed clock makes the
// age of each timestamp exact, and the timestamps differ (kNow - 10 for the save, kNow - 5 for the
// read) so that only the Replayed case collides with an earlier request.
TEST_P(CloudRefusal, BadRequestGetsItsCodeAndChangesNothing) {
    cloudtest::TempDir dir;
    std::string error;
    cloud::ServiceSettings settings;
    settings.salt = kSalt;
    settings.clock = [] { return kNow; };
    cloud::CloudService service(settings, cloud::OpenSqliteStorage(dir.File("db"), 2, false, error));
    // An ASSERT, because without a stored save the final comparison would prove nothing.
    ASSERT_EQ(RetOf(service.Handle("TCset", Body("Thistlerun+p1", kNow - 10, "original"))), cloud::RET_OK);

    const RefusalCase& c = GetParam();
    EXPECT_EQ(RetOf(service.Handle(c.cmd, c.body())), c.ret);
    // Had the refused request been written, this would return its data, such as "x" or "replayed",
    // and not "original".
    std::string read = service.Handle("TCget", Body("Thistlerun+p1", kNow - 5, ""));
    EXPECT_EQ(RetOf(read), cloud::RET_OK);
    EXPECT_EQ(MsgOf(read), "original");
}

nlohmann::json Parsed(const std::string& text) { return nlohmann::json::parse(text); }

// Each case breaks one thing, so the expected code can only come from that check. The case's name
// becomes part of the test's name, so it must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, CloudRefusal,
    ::testing::Values(
        RefusalCase{"NotJson", "TCset", [] { return std::string("{\"openid\":"); }, cloud::RET_BAD_REQUEST},
        RefusalCase{"NotAnObject", "TCset", [] { return std::string("[1,2]"); }, cloud::RET_BAD_REQUEST},
        RefusalCase{"MissingSign", "TCset",
                    [] {
                        auto j = Parsed(Body("Thistlerun+p1", kNow, "x"));
                        j.erase("sign");
                        return j.dump();
                    },
                    cloud::RET_BAD_REQUEST},
        RefusalCase{"TimestampAsText", "TCset",
                    [] {
                        auto j = Parsed(Body("Thistlerun+p1", kNow, "x"));
                        // The same number the sign was made from, only as a JSON string: the type
                        // alone must be enough for the refusal.
                        j["timestamp"] = std::to_string(kNow);
                        return j.dump();
                    },
                    cloud::RET_BAD_REQUEST},
        RefusalCase{"DataNotText", "TCset",
                    [] {
                        auto j = Parsed(Body("Thistlerun+p1", kNow, "x"));
                        j["data"] = nlohmann::json::object();
                        return j.dump();
                    },
                    cloud::RET_BAD_REQUEST},
        RefusalCase{"EmptyOpenId", "TCset", [] { return Body("", kNow, "x"); }, cloud::RET_BAD_REQUEST},
        RefusalCase{"DataWithNul", "TCset", [] { return Body("Thistlerun+p1", kNow, std::string("a\0b", 3)); },
                    cloud::RET_BAD_REQUEST},
        RefusalCase{"WrongSalt", "TCset", [] { return Body("Thistlerun+p1", kNow, "x", "otherSalt1"); },
                    cloud::RET_BAD_SIGN},
        RefusalCase{"SignOfAnotherPlayer", "TCset",
                    [] {
                        auto j = Parsed(Body("Thistlerun+p2", kNow, "x"));
                        // The sign stays the one made for p2, so it is well formed but belongs to
                        // another openid.
                        j["openid"] = "Thistlerun+p1";
                        return j.dump();
                    },
                    cloud::RET_BAD_SIGN},
        RefusalCase{"UppercaseSign", "TCset",
                    [] {
                        auto j = Parsed(Body("Thistlerun+p1", kNow, "x"));
                        std::string s = j["sign"];
                        // The cast to unsigned char is needed because toupper is undefined for
                        // negative char values. The case fixes that signs are compared with regard
                        // to letter case.
                        for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
                        j["sign"] = s;
                        return j.dump();
                    },
                    cloud::RET_BAD_SIGN},
        RefusalCase{"TooOld", "TCset", [] { return Body("Thistlerun+p1", kNow - 301'000, "x"); }, cloud::RET_STALE},
        RefusalCase{"FromTheFuture", "TCset", [] { return Body("Thistlerun+p1", kNow + 301'000, "x"); },
                    cloud::RET_STALE},
        RefusalCase{"Replayed", "TCset", [] { return Body("Thistlerun+p1", kNow - 10, "replayed"); },
                    cloud::RET_REPLAY},
        RefusalCase{"UnknownCmd", "TCdrop", [] { return Body("Thistlerun+p1", kNow, "x"); },
                    cloud::RET_UNKNOWN_CMD},
        RefusalCase{"SetWithoutData", "TCset",
                    [] {
                        auto j = Parsed(Body("Thistlerun+p1", kNow, "x"));
                        // The sign still matches without data, so the refusal comes from TCset
                        // needing the field and not from the signature.
                        j.erase("data");
                        return j.dump();
                    },
                    cloud::RET_BAD_REQUEST}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// A request through the real HTTP stack; waits for its answer.
engine::net::HttpResult Post(const std::string& url, const std::string& body) {
    // Starts the transfer and polls it every millisecond. The loop has no limit of its own, so it
    // relies on the client finishing every transfer, failed ones included; the result is taken
    // only after Done.
    engine::net::HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.body = body;
    auto transfer = engine::net::DefaultHttpClient().Start(request);
    while (!transfer->Done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return transfer->TakeResult();
}

TEST(CloudHttp, OversizedBodyIsRefusedBeforeStorage) {
    cloudtest::TempDir dir;
    cloud::ServiceSettings settings;
    settings.maxBodyBytes = 4096;
    cloudtest::Cloud cloud(dir.File("db"), settings);
    // No fixed clock is set here, so requests are signed with real time. The + 1 and + 2 below
    // keep the timestamps rising even when the calls fall in one millisecond: T, T + 1, T + 2.
    auto ts = [] {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    };
    ASSERT_EQ(RetOf(Post(cloud.DataUrl() + "?cmd=TCset", Body("Thistlerun+big", ts(), "small")).body), 0);
    // The 8192 bytes of data alone are twice the 4096 limit, before the other JSON fields are
    // counted.
    engine::net::HttpResult big = Post(cloud.DataUrl() + "?cmd=TCset", Body("Thistlerun+big", ts() + 1, std::string(8192, 'b')));
    EXPECT_FALSE(big.ok);
    EXPECT_EQ(big.status, 413);
    // Shows both that the oversized upload left the first save in place and that the server goes
    // on answering after the 413.
    EXPECT_EQ(MsgOf(Post(cloud.DataUrl() + "?cmd=TCget", Body("Thistlerun+big", ts() + 2, "")).body), "small");
    // The configuration record is served as given; an unknown path is not found.
    cloud.service->SetConfigJson(R"({"modnum":3})");
    engine::net::HttpRequest get;
    get.url = cloud.Base() + "/config";
    auto config = engine::net::DefaultHttpClient().Start(get);
    // The same request object is pointed at another path and started again before the first
    // transfer is waited for, so both may be in flight together; the loop below waits for both.
    get.url = cloud.Base() + "/nothing";
    auto missing = engine::net::DefaultHttpClient().Start(get);
    while (!config->Done() || !missing->Done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(config->Result().body, R"({"modnum":3})");
    EXPECT_EQ(missing->Result().status, 404);
    engine::net::SetHttpClient(nullptr);
}

// ---- storage backends -----------------------------------------------------------------------

enum class Backend { Sqlite, Postgres };
void PrintTo(Backend b, std::ostream* os) { *os << (b == Backend::Sqlite ? "Sqlite" : "Postgres"); }

// Runs each test on both databases. gtest makes a new fixture per test, so SQLite starts with an
// empty directory each time, while the static PostgreSQL server is shared and keeps its rows
// between tests. Tests therefore need player names of their own.
class CloudStorageBackend : public ::testing::TestWithParam<Backend> {
protected:
    // Ends the shared server after the suite's last test instead of leaving it to static
    // destruction at process exit.
    static void TearDownTestSuite() { postgres.reset(); }

    std::unique_ptr<cloud::CloudStorage> Open() {
        std::string error;
        if (GetParam() == Backend::Sqlite) {
            auto s = cloud::OpenSqliteStorage(dir.File("db"), 8, false, error);
            EXPECT_TRUE(s) << error;
            return s;
        }
        // postgresWhy also records that a start was tried: once a failed start has filled it,
        // later tests skip at once with the same reason instead of trying again.
        if (!postgres && postgresWhy.empty()) postgres = cloudtest::PostgresServer::Start(postgresWhy);
        if (!postgres) return nullptr;
        auto s = cloud::OpenPostgresStorage(postgres->conninfo, 8, error);
        // Must be recorded here, since OPEN_OR_SKIP turns any null PostgreSQL storage into a skip;
        // this failure still marks the test as failed.
        EXPECT_TRUE(s) << error;
        return s;
    }

    cloudtest::TempDir dir;
    static inline std::unique_ptr<cloudtest::PostgresServer> postgres;
    static inline std::string postgresWhy;
};

// A macro and not a function, because GTEST_SKIP and ASSERT_TRUE return from the function they
// stand in, and the storage variable has to be declared in the test itself. Only PostgreSQL may be
// skipped; a missing SQLite storage fails the test.
#define OPEN_OR_SKIP(storage)                                       \
    auto storage = Open();                                          \
    if (!storage && GetParam() == Backend::Postgres) GTEST_SKIP() << postgresWhy; \
    ASSERT_TRUE(storage)

TEST_P(CloudStorageBackend, StoresReadsAndRefusesReplays) {
    OPEN_OR_SKIP(storage);
    // The process id and the suffix keep this test's rows apart from those of other tests and
    // processes on the same database.
    const std::string player = "Thistlerun+" + std::to_string(::getpid()) + "-a";
    // A player without a save is no error: the status is Ok and the data empty, so only the status
    // tells a failed read from a new player.
    EXPECT_EQ(storage->Read(player).status, cloud::StoreStatus::Ok);
    EXPECT_EQ(storage->Read(player).data, "");
    // Multi-byte text, an escaped quote, a backslash and a newline must all come back byte for
    // byte.
    const std::string save = "{\"name\":\"小虫\",\"q\":\"\\\"\"}\n";
    EXPECT_EQ(storage->Store(player, 2, save), cloud::StoreStatus::Ok);
    EXPECT_EQ(storage->Store(player, 2, "replayed"), cloud::StoreStatus::Replay);
    cloud::ReadResult read = storage->Read(player);
    EXPECT_EQ(read.status, cloud::StoreStatus::Ok);
    EXPECT_EQ(read.data, save);
    // Another player may use the same timestamp.
    EXPECT_EQ(storage->Store(player + "b", 2, "other"), cloud::StoreStatus::Ok);
    EXPECT_EQ(storage->Read(player).data, save);
    // Forgotten claims are gone (the service refuses such old timestamps before storage); the save
    // still only moves to a later timestamp than its own.
    storage->Forget(3);
    // With the claim on 2 forgotten this is no longer a Replay, but 2 is not later than the save's
    // own 2, so it is Superseded. Timestamp 3 then lands, and its repeat is a Replay because that
    // claim is new.
    EXPECT_EQ(storage->Store(player, 2, "again"), cloud::StoreStatus::Superseded);
    EXPECT_EQ(storage->Store(player, 3, "again"), cloud::StoreStatus::Ok);
    EXPECT_EQ(storage->Store(player, 3, "again"), cloud::StoreStatus::Replay);
    EXPECT_EQ(storage->Read(player).data, "again");
    EXPECT_TRUE(storage->Healthy());
    // Accounts: one secret each, an id made only once, an unknown id has none.
    bool failed = true;
    const std::string account = "acc" + std::to_string(::getpid());
    EXPECT_TRUE(storage->CreateAccount(account, "s3cret", 1));
    EXPECT_FALSE(storage->CreateAccount(account, "other", 2));
    EXPECT_EQ(storage->AccountSecret(account, failed), "s3cret");
    EXPECT_FALSE(failed);
    // Both an unknown id and a storage error could give no secret; failed tells them apart, and it
    // starts as true so that the calls have to clear it.
    EXPECT_EQ(storage->AccountSecret(account + "x", failed), std::nullopt);
    EXPECT_FALSE(failed);
}

TEST_P(CloudStorageBackend, LateOlderUploadKeepsTheNewerSave) {
    OPEN_OR_SKIP(storage);
    cloud::ServiceSettings settings;
    settings.salt = kSalt;
    settings.clock = [] { return kNow; };
    // The service takes over the storage, so the local pointer is empty from here on and
    // everything goes through Handle.
    cloud::CloudService service(settings, std::move(storage));
    const std::string player = "Thistlerun+" + std::to_string(::getpid()) + "-o";
    const std::int64_t t = kNow - 1000;

    // Compares the whole answer, because ret is also 0 when an older upload is set aside; only the
    // empty msg shows that this save was stored.
    ASSERT_EQ(service.Handle("TCset", Body(player, t, "NEWER")), R"({"ret":0,"msg":""})");
    // Signed at t - 5 s, arriving after: served, but the newer save stays and the answer says so.
    std::string late = service.Handle("TCset", Body(player, t - 5000, "OLDER"));
    EXPECT_EQ(RetOf(late), cloud::RET_OK);
    EXPECT_EQ(MsgOf(late), cloud::kNewerSaveKept);
    // The late upload used up its timestamp although its data was not kept, so sending it again is
    // a replay and not a second "newer save kept".
    EXPECT_EQ(RetOf(service.Handle("TCset", Body(player, t - 5000, "OLDER"))), cloud::RET_REPLAY);
    // The same timestamp as the stored save is a replay, whatever the data.
    EXPECT_EQ(RetOf(service.Handle("TCset", Body(player, t, "SAME"))), cloud::RET_REPLAY);
    EXPECT_EQ(MsgOf(service.Handle("TCget", Body(player, t + 1, ""))), "NEWER");
    // A later one still moves the save forward.
    EXPECT_EQ(service.Handle("TCset", Body(player, t + 2, "LATEST")), R"({"ret":0,"msg":""})");
    EXPECT_EQ(MsgOf(service.Handle("TCget", Body(player, t + 3, ""))), "LATEST");
}

TEST_P(CloudStorageBackend, ConcurrentWritersLoseNothing) {
    OPEN_OR_SKIP(storage);
    const std::string prefix = "Thistlerun+" + std::to_string(::getpid()) + "-c";
    constexpr int kThreads = 16, kWrites = 25;
    std::vector<std::thread> threads;
    // The threads only count problems here, and the checks run on the main thread after the joins.
    std::atomic<int> failures{0};
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop changes it while threads run; the rest is
        // captured by reference, which holds because all threads are joined before those variables
        // go.
        threads.emplace_back([&, t] {
            for (int w = 1; w <= kWrites; ++w) {
                // Every thread writes its own player and, in turn, one shared player.
                if (storage->Store(prefix + std::to_string(t), w, "t" + std::to_string(t) + "w" + std::to_string(w)) !=
                    cloud::StoreStatus::Ok)
                    ++failures;
                // The shared player's stores race: each one lands or finds a later save stored.
                const int ts = t * 1000 + w;
                cloud::StoreStatus shared = storage->Store(prefix + "shared", ts, std::to_string(ts));
                // Timestamps t * 1000 + w never repeat, as w stays at 25 or below, so a Replay
                // here would be an error just as Failed is.
                if (shared != cloud::StoreStatus::Ok && shared != cloud::StoreStatus::Superseded) ++failures;
            }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(failures.load(), 0);
    // The highest timestamp must win in whatever order the threads ran: 15 * 1000 + 25 = 15025.
    EXPECT_EQ(storage->Read(prefix + "shared").data, std::to_string((kThreads - 1) * 1000 + kWrites));
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(storage->Read(prefix + std::to_string(t)).data, "t" + std::to_string(t) + "w25");
}

TEST_P(CloudStorageBackend, ServiceUnderLoadOfTwoHundredPlayers) {
    OPEN_OR_SKIP(storage);
    cloudtest::Cloud cloud("", {}, std::move(storage));
    cloud::LoadReport report = cloud::RunLoad(cloud.DataUrl(), kSalt, 200, 20, 60);
    engine::net::SetHttpClient(nullptr);
    EXPECT_TRUE(report.finished) << report.firstProblem;
    // 200 players times 20 rounds times 2 requests makes 8000; a lower count would mean that part
    // of the load never ran.
    EXPECT_EQ(report.requests, 200 * 20 * 2);
    EXPECT_EQ(report.errors, 0) << report.firstProblem;
    EXPECT_EQ(report.mismatches, 0) << report.firstProblem;
    // The timings are only printed, not checked, so a slow machine does not fail the test.
    std::printf("load: %d requests in %.2f s, %.0f req/s, p50 %.1f ms, p99 %.1f ms\n", report.requests,
                report.seconds, report.RequestsPerSecond(), report.p50Ms, report.p99Ms);
}

INSTANTIATE_TEST_SUITE_P(Backends, CloudStorageBackend, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const ::testing::TestParamInfo<Backend>& info) {
                             return std::string(info.param == Backend::Sqlite ? "Sqlite" : "Postgres");
                         });

}  // namespace

namespace {

// After a database restart nothing fails; a database that hangs fails each request within its
// time-out instead of holding it, and is used again once it answers.
TEST(CloudPostgres, RestartLosesNoRequestAndAHangingDatabaseFailsInTime) {
    std::string why;
    auto server = cloudtest::PostgresServer::Start(why);
    if (!server) GTEST_SKIP() << why;
    std::string error;
    // Five seconds: a busy two-core machine under the sanitizers answers well within it, and a
    // frozen database still fails each request in bounded time.
    auto storage = cloud::OpenPostgresStorage(server->conninfo, 2, error, 5000);
    ASSERT_TRUE(storage) << error;
    ASSERT_EQ(storage->Store("Thistlerun+pg", 1, "before"), cloud::StoreStatus::Ok);
    ASSERT_EQ(storage->Read("Thistlerun+pg").data, "before");
    ASSERT_TRUE(server->Restart());
    // The restart cut the connections the storage had open, and the test does not retry, so the
    // storage itself must reconnect within this one call.
    EXPECT_EQ(storage->Read("Thistlerun+pg").data, "before");
    EXPECT_EQ(storage->Store("Thistlerun+pg", 2, "after"), cloud::StoreStatus::Ok);
    EXPECT_TRUE(storage->Healthy());

    // A stopped process keeps its sockets open but answers nothing. Unlike the restart, no closed
    // connection reports the trouble, so only the time-out given at opening can end these calls.
    server->Signal(SIGSTOP);
    EXPECT_EQ(storage->Read("Thistlerun+pg").status, cloud::StoreStatus::Failed);
    EXPECT_EQ(storage->Store("Thistlerun+pg", 3, "frozen"), cloud::StoreStatus::Failed);
    // These checks are EXPECTs, so even when one fails the test goes on to SIGCONT and does not
    // leave the server stopped.
    EXPECT_FALSE(storage->Healthy());
    server->Signal(SIGCONT);
    cloud::ReadResult read;
    // Up to ten reads are allowed, since the first ones after the freeze may still fail; the loop
    // stops at the first Ok.
    for (int i = 0; i < 10 && read.status != cloud::StoreStatus::Ok; ++i) read = storage->Read("Thistlerun+pg");
    EXPECT_EQ(read.status, cloud::StoreStatus::Ok);
    // Also shows that the store reported as Failed did not replace the save: "frozen" must not
    // appear here.
    EXPECT_EQ(read.data, "after");
}

}  // namespace
