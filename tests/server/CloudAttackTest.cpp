// The cloud service under attack on loopback: oversized bodies in every framing, header floods,
// slow clients, too many connections and floods of refused requests each get a bounded answer
// and change nothing a player stored.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "CloudTestSupport.h"
#include "engine/net/HttpClient.h"
#include "game/server/RequestSign.h"

using cloudtest::kSalt;

namespace {

std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string Body(const std::string& openid, std::int64_t ts, const std::string& data) {
    nlohmann::ordered_json body;
    body["openid"] = openid;
    body["timestamp"] = ts;
    body["sign"] = cloudsign::Sign(openid, ts, kSalt);
    body["data"] = data;
    return body.dump();
}

std::string Stored(cloud::CloudService& service, const std::string& player) {
    static std::int64_t last = 0;
    last = std::max(NowMs(), last + 1);
    return nlohmann::json::parse(service.Handle("TCget", Body(player, last, "")))["msg"].get<std::string>();
}

// windowBits 31: gzip, 15: zlib ("deflate" as the standard means it), -15: bare deflate.
std::string Pack(const std::string& text, int windowBits) {
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 9, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&z, text.size()), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(out.size() - z.avail_out);
    deflateEnd(&z);
    return out;
}

bool WaitUntil(const std::function<bool()>& done, double seconds) {
    auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

int Connect(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Reads until the peer closes or `seconds` pass; the text read.
std::string ReadAll(int fd, double seconds = 30) {
    std::string got;
    char buf[4096];
    auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < limit) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        got.append(buf, static_cast<std::size_t>(n));
    }
    return got;
}

// Sends the raw request and gives the status line of the answer.
std::string StatusOf(int port, const std::string& request) {
    int fd = Connect(port);
    if (fd < 0) return "no connection";
    cloudtest::RawServer::Send(fd, request);
    std::string answer = ReadAll(fd);
    ::close(fd);
    return answer.substr(0, answer.find("\r\n"));
}

std::string Post(const std::string& headers, const std::string& body) {
    return "POST /data?cmd=TCset HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" + headers +
           "\r\n" + body;
}

std::string Chunked(const std::string& body, std::size_t piece) {
    std::string out;
    for (std::size_t at = 0; at < body.size(); at += piece) {
        std::string part = body.substr(at, piece);
        char size[32];
        std::snprintf(size, sizeof size, "%zx\r\n", part.size());
        out += size + part + "\r\n";
    }
    return out + "0\r\n\r\n";
}

struct Attack {
    const char* name;
    std::function<std::string(const std::string& player)> request;  // the bytes sent
    const char* status;
};
void PrintTo(const Attack& a, std::ostream* os) { *os << a.name; }

constexpr std::size_t kLimit = 4096;
const std::string kPlayer = "Thistlerun+victim";

// A valid signed store of `bytes` characters of other data: only the bound refuses it.
std::string BigStore(const std::string& player, std::size_t bytes) { return Body(player, NowMs(), std::string(bytes, 'x')); }

class CloudAttack : public ::testing::TestWithParam<Attack> {};

TEST_P(CloudAttack, GetsABoundedAnswerAndChangesNothing) {
    cloudtest::TempDir dir;
    cloud::ServiceSettings settings;
    settings.maxBodyBytes = kLimit;
    settings.maxHeaderBytes = 4096;
    settings.maxHeaderCount = 32;
    settings.maxTargetBytes = 2048;
    cloudtest::Cloud cloud(dir.File("db"), settings);
    ASSERT_EQ(nlohmann::json::parse(cloud.service->Handle("TCset", Body(kPlayer, NowMs() - 1000, "original")))["ret"],
              0);
    EXPECT_EQ(StatusOf(cloud.port, GetParam().request(kPlayer)), GetParam().status);
    EXPECT_EQ(Stored(*cloud.service, kPlayer), "original");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CloudAttack,
    ::testing::Values(
        Attack{"LengthOverTheLimit",
               [](const std::string& p) {
                   std::string body = BigStore(p, kLimit);
                   return Post("Content-Length: " + std::to_string(body.size()) + "\r\n", body);
               },
               "HTTP/1.1 413 Payload Too Large"},
        Attack{"LengthClaimedHuge", [](const std::string&) { return Post("Content-Length: 67108864\r\n", ""); },
               "HTTP/1.1 413 Payload Too Large"},
        Attack{"ChunkedOverTheLimit",
               [](const std::string& p) { return Post("Transfer-Encoding: chunked\r\n", Chunked(BigStore(p, 3 * kLimit), 1000)); },
               "HTTP/1.1 413 Payload Too Large"},
        Attack{"GzipBomb",
               [](const std::string& p) {
                   std::string packed = Pack(BigStore(p, 1000 * kLimit), 31);
                   return Post("Content-Encoding: gzip\r\nContent-Length: " + std::to_string(packed.size()) + "\r\n",
                               packed);
               },
               "HTTP/1.1 413 Payload Too Large"},
        Attack{"ChunkedGzipBomb",
               [](const std::string& p) {
                   return Post("Content-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n",
                               Chunked(Pack(BigStore(p, 1000 * kLimit), 31), 100));
               },
               "HTTP/1.1 413 Payload Too Large"},
        Attack{"DeflateBomb",
               [](const std::string& p) {
                   std::string packed = Pack(BigStore(p, 1000 * kLimit), 15);
                   return Post("Content-Encoding: deflate\r\nContent-Length: " + std::to_string(packed.size()) + "\r\n",
                               packed);
               },
               "HTTP/1.1 413 Payload Too Large"},
        Attack{"BareDeflateBomb",
               [](const std::string& p) {
                   std::string packed = Pack(BigStore(p, 1000 * kLimit), -15);
                   return Post("Content-Encoding: deflate\r\nContent-Length: " + std::to_string(packed.size()) + "\r\n",
                               packed);
               },
               "HTTP/1.1 413 Payload Too Large"},
        Attack{"GzipDamaged",
               [](const std::string& p) {
                   std::string packed = Pack(Body(p, NowMs(), "damaged"), 31);
                   packed.resize(packed.size() / 2);
                   return Post("Content-Encoding: gzip\r\nContent-Length: " + std::to_string(packed.size()) + "\r\n",
                               packed);
               },
               "HTTP/1.1 400 Bad Request"},
        Attack{"GzipTwice",
               [](const std::string& p) {
                   std::string packed = Pack(Pack(Body(p, NowMs(), "twice"), 31), 31);
                   return Post("Content-Encoding: gzip, gzip\r\nContent-Length: " + std::to_string(packed.size()) +
                                   "\r\n",
                               packed);
               },
               "HTTP/1.1 415 Unsupported Media Type"},
        Attack{"OneHugeHeader",
               [](const std::string& p) {
                   std::string body = Body(p, NowMs(), "header");
                   return Post("X-Pad: " + std::string(64 * 1024, 'h') + "\r\nContent-Length: " +
                                   std::to_string(body.size()) + "\r\n",
                               body);
               },
               "HTTP/1.1 431 Request Header Fields Too Large"},
        Attack{"ManyHeaders",
               [](const std::string& p) {
                   std::string body = Body(p, NowMs(), "headers"), headers;
                   for (int i = 0; i < 40; ++i) headers += "X-H" + std::to_string(i) + ": 1\r\n";
                   return Post(headers + "Content-Length: " + std::to_string(body.size()) + "\r\n", body);
               },
               "HTTP/1.1 431 Request Header Fields Too Large"},
        Attack{"LongTarget",
               [](const std::string&) {
                   return "GET /config?" + std::string(3000, 'q') + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
               },
               "HTTP/1.1 414 URI Too Long"},
        Attack{"NotHttp", [](const std::string&) { return std::string("\x16\x03\x01 hello\r\n\r\n"); },
               "HTTP/1.1 400 Bad Request"}),
    [](const ::testing::TestParamInfo<Attack>& info) { return std::string(info.param.name); });

// What the game does not send still works: a packed body within the bound is stored.
TEST(CloudAttack, PackedBodyWithinTheBoundIsServed) {
    cloudtest::TempDir dir;
    cloud::ServiceSettings settings;
    settings.maxBodyBytes = kLimit;
    cloudtest::Cloud cloud(dir.File("db"), settings);
    std::string packed = Pack(Body(kPlayer, NowMs() - 10, "packed save"), 31);
    std::string request =
        Post("Content-Encoding: gzip\r\nConnection: close\r\nContent-Length: " + std::to_string(packed.size()) + "\r\n",
             packed);
    int fd = Connect(cloud.port);
    ASSERT_GE(fd, 0);
    cloudtest::RawServer::Send(fd, request);
    std::string answer = ReadAll(fd);
    ::close(fd);
    EXPECT_EQ(answer.substr(0, answer.find("\r\n")), "HTTP/1.1 200 OK");
    EXPECT_NE(answer.find(R"({"ret":0,"msg":""})"), std::string::npos) << answer;
    EXPECT_EQ(Stored(*cloud.service, kPlayer), "packed save");
}

engine::net::HttpResult Send(const std::string& url, const std::string& body) {
    engine::net::HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.body = body;
    request.timeoutSeconds = 60;
    auto transfer = engine::net::DefaultHttpClient().Start(request);
    while (!transfer->Done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return transfer->TakeResult();
}

// Many more slow clients than threads: each holds a half-sent request open, and a player's
// requests are still answered while they wait.
TEST(CloudAttack, SlowClientsDoNotHoldTheThreads) {
    cloudtest::TempDir dir;
    cloud::ServiceSettings settings;
    settings.threads = 2;
    settings.requestSeconds = 600;  // they stay for the whole test
    cloudtest::Cloud cloud(dir.File("db"), settings);
    std::vector<int> slow;
    for (int i = 0; i < 64; ++i) {
        int fd = Connect(cloud.port);
        ASSERT_GE(fd, 0);
        cloudtest::RawServer::Send(fd, "POST /data?cmd=TCset HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100\r\n\r\n{");
        slow.push_back(fd);
    }
    const std::int64_t ts = NowMs();
    engine::net::HttpResult stored = Send(cloud.DataUrl() + "?cmd=TCset", Body(kPlayer, ts, "while they wait"));
    EXPECT_EQ(stored.body, R"({"ret":0,"msg":""})") << stored.error;
    EXPECT_EQ(Stored(*cloud.service, kPlayer), "while they wait");
    EXPECT_GE(cloud.service->OpenConnections(), 64);
    for (int fd : slow) ::close(fd);
    engine::net::SetHttpClient(nullptr);
}

// A request that does not arrive within its time has its connection closed, however steadily it
// trickles in.
TEST(CloudAttack, RequestTooSlowTimesOut) {
    cloudtest::TempDir dir;
    cloud::ServiceSettings settings;
    settings.requestSeconds = 1;
    cloudtest::Cloud cloud(dir.File("db"), settings);
    int fd = Connect(cloud.port);
    ASSERT_GE(fd, 0);
    cloudtest::RawServer::Send(fd, "POST /data?cmd=TCset HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    std::string answer;
    char buf[512];
    // A byte every 200 ms keeps resetting any per-read time-out; the request's deadline holds.
    for (int i = 0; i < 150 && answer.empty(); ++i) {
        cloudtest::RawServer::Send(fd, "X");
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 200) > 0) {
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            answer = n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string("closed");
        }
    }
    ::close(fd);
    EXPECT_EQ(answer, "closed");
}

// Past the connection cap a new connection is closed at once; once the others go it is served.
TEST(CloudAttack, ConnectionsPastTheCapAreClosed) {
    cloudtest::TempDir dir;
    cloud::ServiceSettings settings;
    settings.maxConnections = 4;
    settings.requestSeconds = 600;
    cloudtest::Cloud cloud(dir.File("db"), settings);
    std::vector<int> held;
    for (int i = 0; i < 4; ++i) held.push_back(Connect(cloud.port));
    ASSERT_TRUE(WaitUntil([&] { return cloud.service->OpenConnections() == 4; }, 30));
    int extra = Connect(cloud.port);
    ASSERT_GE(extra, 0);
    cloudtest::RawServer::Send(extra, "GET /config HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    EXPECT_EQ(ReadAll(extra), "");  // closed without an answer
    ::close(extra);
    for (int fd : held) ::close(fd);
    ASSERT_TRUE(WaitUntil([&] { return cloud.service->OpenConnections() == 0; }, 30));
    EXPECT_EQ(StatusOf(cloud.port, "GET /config HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"),
              "HTTP/1.1 200 OK");
}

// A flood of refused requests writes a bounded number of log lines a second and says how many
// it left out.
TEST(CloudAttack, RefusalLogIsRateLimited) {
    cloudtest::TempDir dir;
    std::string error;
    std::int64_t now = 1'760'000'000'000;
    cloud::ServiceSettings settings;
    settings.salt = kSalt;
    settings.refusalLogsPerSecond = 5;
    settings.clock = [&now] { return now; };
    cloud::CloudService service(settings, cloud::OpenSqliteStorage(dir.File("db"), 2, false, error));
    std::vector<std::string> lines;
    std::mutex lock;
    cloud::SetLogSink([&](const std::string& line) {
        std::lock_guard<std::mutex> guard(lock);
        lines.push_back(line);
    });
    nlohmann::ordered_json bad = nlohmann::json::parse(Body(kPlayer, now, "x"));
    bad["sign"] = std::string(32, '0');
    for (int i = 0; i < 1000; ++i) service.Handle("TCset", bad.dump());
    EXPECT_EQ(lines.size(), 5u);
    now += 1000;
    service.Handle("TCset", bad.dump());
    cloud::SetLogSink(nullptr);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[5], "995 more refused requests were not logged");
    EXPECT_EQ(lines[6], "refused TCset: bad signature");
}

}  // namespace

// ---- accounts ---------------------------------------------------------------------------------

namespace {

struct Account {
    std::string id, secret;
};

Account NewAccount(cloud::CloudService& service) {
    nlohmann::json answer = nlohmann::json::parse(service.CreateAccount());
    EXPECT_EQ(answer["ret"], 0);
    nlohmann::json made = nlohmann::json::parse(answer["msg"].get<std::string>());
    return {made["account"], made["secret"]};
}

struct Signed {
    std::string cmd, account, time, sign, body;
};

Signed SignFor(const Account& a, const std::string& cmd, std::int64_t ts, const std::string& body) {
    return {cmd, a.id, std::to_string(ts), cloudsign::AccountSign(a.secret, "POST", cmd, a.id, ts, body), body};
}

std::string Send(cloud::CloudService& service, const Signed& r) {
    return service.HandleAccount(r.cmd, r.account, r.time, r.sign, r.body);
}

int RetOf(const std::string& answer) { return nlohmann::json::parse(answer)["ret"].get<int>(); }
std::string MsgOf(const std::string& answer) { return nlohmann::json::parse(answer)["msg"].get<std::string>(); }
std::string DataBody(const std::string& data) { return nlohmann::json({{"data", data}}).dump(); }

TEST(CloudAccounts, EachAccountReachesOnlyItsOwnSave) {
    cloudtest::TempDir dir;
    std::string error;
    const std::int64_t now = 1'760'000'000'000;
    cloud::ServiceSettings settings;
    settings.salt = kSalt;
    settings.clock = [now] { return now; };
    cloud::CloudService service(settings, cloud::OpenSqliteStorage(dir.File("db"), 2, false, error));
    Account a = NewAccount(service), b = NewAccount(service);
    ASSERT_EQ(a.id.size(), 32u);
    ASSERT_EQ(a.secret.size(), 64u);
    ASSERT_NE(a.id, b.id);

    Signed store = SignFor(a, "TCset", now - 50, DataBody("A's save"));
    ASSERT_EQ(Send(service, store), R"({"ret":0,"msg":""})");
    EXPECT_EQ(MsgOf(Send(service, SignFor(a, "TCget", now - 49, ""))), "A's save");
    EXPECT_EQ(MsgOf(Send(service, SignFor(b, "TCget", now - 48, ""))), "");

    // A captured store replayed, or carrying other data, another command or another account.
    EXPECT_EQ(RetOf(Send(service, store)), cloud::RET_REPLAY);
    Signed otherData = SignFor(a, "TCset", now - 40, DataBody("mine"));
    otherData.body = DataBody("attacker's");
    EXPECT_EQ(RetOf(Send(service, otherData)), cloud::RET_BAD_SIGN);
    Signed otherCmd = SignFor(a, "TCset", now - 39, "");
    otherCmd.cmd = "TCget";
    EXPECT_EQ(RetOf(Send(service, otherCmd)), cloud::RET_BAD_SIGN);
    Signed bIntoA = SignFor(b, "TCset", now - 38, DataBody("B writes A"));
    bIntoA.account = a.id;
    EXPECT_EQ(RetOf(Send(service, bIntoA)), cloud::RET_BAD_SIGN);
    Signed bReadsA = SignFor(b, "TCget", now - 37, "");
    bReadsA.account = a.id;
    EXPECT_EQ(RetOf(Send(service, bReadsA)), cloud::RET_BAD_SIGN);
    Signed unknown = SignFor({std::string(32, 'f'), b.secret}, "TCget", now - 36, "");
    EXPECT_EQ(RetOf(Send(service, unknown)), cloud::RET_BAD_SIGN);
    EXPECT_EQ(RetOf(Send(service, SignFor(a, "TCset", now - 400'000, DataBody("old")))), cloud::RET_STALE);
    Signed malformed = SignFor(a, "TCset", now - 35, DataBody("x"));
    malformed.time = "12a";
    EXPECT_EQ(RetOf(Send(service, malformed)), cloud::RET_BAD_REQUEST);
    // The shared salt reaches no account's save.
    EXPECT_EQ(RetOf(service.Handle("TCget", Body("acct:" + a.id, now - 30, ""))), cloud::RET_BAD_REQUEST);
    EXPECT_EQ(MsgOf(Send(service, SignFor(a, "TCget", now - 20, ""))), "A's save");
}

TEST(CloudAccounts, RecordSigningCanBeTurnedOffAndNewAccountsAreRateLimited) {
    cloudtest::TempDir dir;
    std::string error;
    std::int64_t now = 1'760'000'000'000;
    cloud::ServiceSettings settings;
    settings.recordSigning = false;  // no salt at all
    settings.accountsPerSecond = 3;
    settings.clock = [&now] { return now; };
    cloud::CloudService service(settings, cloud::OpenSqliteStorage(dir.File("db"), 2, false, error));
    EXPECT_EQ(RetOf(service.Handle("TCset", Body("Thistlerun+p", now, "x"))), cloud::RET_BAD_SIGN);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(RetOf(service.CreateAccount()), 0);
    EXPECT_EQ(RetOf(service.CreateAccount()), cloud::RET_BUSY);
    now += 1000;
    Account a = NewAccount(service);
    EXPECT_EQ(RetOf(Send(service, SignFor(a, "TCset", now, DataBody("ok")))), 0);
}

}  // namespace

// ---- start-up checks and the service's own endpoints -------------------------------------------

namespace {

TEST(CloudSqlite, RefusesADamagedOrEmptyFileNamingItAndKeepsItsOwnerOnly) {
    cloudtest::TempDir dir;
    std::string error;
    const std::string path = dir.File("saves.db");
    {
        auto storage = cloud::OpenSqliteStorage(path, 1, false, error);
        ASSERT_TRUE(storage) << error;
        for (int i = 0; i < 300; ++i) storage->Store("Thistlerun+p" + std::to_string(i), 1, std::string(2000, 'a' + i % 26));
    }
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_TRUE(cloud::OpenSqliteStorage(path, 1, false, error)) << error;

    // A bad page in the middle.
    {
        FILE* f = std::fopen(path.c_str(), "r+b");
        ASSERT_TRUE(f);
        std::fseek(f, 3 * 4096, SEEK_SET);
        std::string junk(4096, '\x55');
        std::fwrite(junk.data(), 1, junk.size(), f);
        std::fclose(f);
    }
    error.clear();
    EXPECT_FALSE(cloud::OpenSqliteStorage(path, 1, false, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find("damaged"), std::string::npos) << error;

    // An empty file is a database cut short, not a new one.
    const std::string empty = dir.File("empty.db");
    std::fclose(std::fopen(empty.c_str(), "wb"));
    error.clear();
    EXPECT_FALSE(cloud::OpenSqliteStorage(empty, 1, false, error));
    EXPECT_NE(error.find(empty), std::string::npos) << error;
}

TEST(CloudHttp, HealthTouchesStorageAndTheConfigurationNamesTheRealPort) {
    cloudtest::TempDir dir;
    std::string error;
    cloud::ServiceSettings settings;
    settings.salt = kSalt;
    settings.port = 0;
    settings.configJson = R"({"groupsInfo":[{"groud_url":["http://127.0.0.1:${PORT}/data"]}]})";
    cloud::CloudService service(settings, cloud::OpenSqliteStorage(dir.File("db"), 2, false, error));
    ASSERT_TRUE(service.Start(error)) << error;
    int fd = Connect(service.Port());
    cloudtest::RawServer::Send(fd, "GET /health HTTP/1.1\r\nHost: x\r\n\r\n"
                                   "GET /config HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    std::string answer = ReadAll(fd);
    ::close(fd);
    EXPECT_EQ(answer.substr(0, answer.find("\r\n")), "HTTP/1.1 200 OK");
    EXPECT_NE(answer.find("\r\n\r\nok"), std::string::npos) << answer;
    EXPECT_NE(answer.find("http://127.0.0.1:" + std::to_string(service.Port()) + "/data"), std::string::npos)
        << answer;
}

}  // namespace
