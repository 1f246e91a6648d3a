// Link codes: a second device gets an account's credentials with a short one-time code that the
// first device asked for. A code works once, only for its minutes, and guessing is throttled.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "CloudTestSupport.h"
#include "PostgresFixture.h"
#include "game/server/RequestSign.h"

namespace {

struct Account {
    std::string id, secret;
};

int RetOf(const std::string& answer) { return nlohmann::json::parse(answer)["ret"].get<int>(); }
nlohmann::json MsgJson(const std::string& answer) {
    return nlohmann::json::parse(nlohmann::json::parse(answer)["msg"].get<std::string>(), nullptr, false);
}

struct LinkRig {
    cloudtest::TempDir dir;
    std::int64_t now = 1'760'000'000'000;
    std::unique_ptr<cloud::CloudService> service;

    explicit LinkRig(cloud::ServiceSettings settings = {}) {
        std::string error;
        settings.recordSigning = false;
        settings.clock = [this] { return now; };
        service = std::make_unique<cloud::CloudService>(settings, cloud::OpenSqliteStorage(dir.File("db"), 2, false, error));
    }
    Account NewAccount() {
        nlohmann::json made = MsgJson(service->CreateAccount());
        return {made["account"], made["secret"]};
    }
    std::string Signed(const Account& a, const std::string& cmd, const std::string& body = "", std::int64_t ts = 0) {
        if (ts == 0) ts = ++now;
        return service->HandleAccount(cmd, a.id, std::to_string(ts),
                                      cloudsign::AccountSign(a.secret, "POST", cmd, a.id, ts, body), body);
    }
    std::string Code(const Account& a) {
        const std::string answer = Signed(a, "TClink");
        EXPECT_EQ(RetOf(answer), 0) << answer;
        nlohmann::json made = MsgJson(answer);
        return made.is_object() ? made.value("code", "") : "";
    }
    std::string Join(const std::string& code, const std::string& address = "10.0.0.1") {
        return service->RedeemLinkCode(nlohmann::json({{"code", code}}).dump(), address);
    }
};

TEST(CloudLink, ACodeGivesTheAccountOnceAndOnlyInItsMinutes) {
    LinkRig rig;
    Account first = rig.NewAccount();
    ASSERT_EQ(RetOf(rig.Signed(first, "TCset", nlohmann::json({{"data", "day 7"}}).dump())), 0);

    const std::string code = rig.Code(first);
    ASSERT_EQ(code.size(), cloud::kLinkCodeLength);
    for (char c : code) EXPECT_NE(std::string(cloud::kLinkAlphabet).find(c), std::string::npos) << code;

    // Typed in lower case with a dash, it still reads; the second device reaches the same save.
    std::string typed = code.substr(0, 4) + "-" + code.substr(4);
    for (char& c : typed) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string joined = rig.Join(typed);
    ASSERT_EQ(RetOf(joined), 0) << joined;
    Account second{MsgJson(joined)["account"], MsgJson(joined)["secret"]};
    EXPECT_EQ(second.id, first.id);
    EXPECT_EQ(second.secret, first.secret);
    EXPECT_EQ(nlohmann::json::parse(rig.Signed(second, "TCget"))["msg"], "day 7");

    // Reused, then wrong, then a fresh code that has run out of minutes.
    EXPECT_EQ(RetOf(rig.Join(code)), cloud::RET_LINK_USED);
    EXPECT_EQ(RetOf(rig.Join("22222222")), cloud::RET_LINK_WRONG);
    EXPECT_EQ(RetOf(rig.Join("not a code")), cloud::RET_LINK_WRONG);
    EXPECT_EQ(RetOf(rig.service->RedeemLinkCode("{\"code\":5}", "10.0.0.1")), cloud::RET_BAD_REQUEST);
    const std::string late = rig.Code(first);
    rig.now += 600'000;
    EXPECT_EQ(RetOf(rig.Join(late, "10.0.0.2")), cloud::RET_LINK_EXPIRED);

    // A newer code replaces the account's older one.
    const std::string older = rig.Code(first);
    const std::string newer = rig.Code(first);
    EXPECT_EQ(RetOf(rig.Join(older, "10.0.0.3")), cloud::RET_LINK_WRONG);
    EXPECT_EQ(RetOf(rig.Join(newer, "10.0.0.3")), 0);
}

TEST(CloudLink, AskingNeedsTheAccountsSignatureAndCannotBeReplayed) {
    LinkRig rig;
    Account a = rig.NewAccount(), b = rig.NewAccount();
    const std::int64_t ts = ++rig.now;
    const std::string sign = cloudsign::AccountSign(a.secret, "POST", "TClink", a.id, ts, "");
    ASSERT_EQ(RetOf(rig.service->HandleAccount("TClink", a.id, std::to_string(ts), sign, "")), 0);
    // The same request captured and sent again makes no second code for the one who captured it.
    EXPECT_EQ(RetOf(rig.service->HandleAccount("TClink", a.id, std::to_string(ts), sign, "")), cloud::RET_REPLAY);
    // B's secret makes no code for A.
    const std::string forged = cloudsign::AccountSign(b.secret, "POST", "TClink", a.id, ts + 1, "");
    EXPECT_EQ(RetOf(rig.service->HandleAccount("TClink", a.id, std::to_string(ts + 1), forged, "")), cloud::RET_BAD_SIGN);
    EXPECT_EQ(RetOf(rig.Signed(a, "TClink", "", rig.now - 400'000)), cloud::RET_STALE);
}

TEST(CloudLink, GuessesAndCodeRequestsAreRateLimited) {
    cloud::ServiceSettings settings;
    settings.linkTriesPerAddress = 3;
    settings.linkFailuresPerMinute = 5;
    settings.linkCodesPerAccount = 2;
    settings.linkCodeSeconds = 1200;
    LinkRig rig(settings);
    Account a = rig.NewAccount();
    rig.Code(a);
    const std::string good = rig.Code(a);  // replaces the first
    EXPECT_EQ(RetOf(rig.Signed(a, "TClink")), cloud::RET_BUSY);

    // Three wrong tries from one address: from then on even the right code waits there.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(RetOf(rig.Join("33333333", "10.0.0.9")), cloud::RET_LINK_WRONG);
    EXPECT_EQ(RetOf(rig.Join(good, "10.0.0.9")), cloud::RET_BUSY);
    // Other addresses may still try, until this copy has seen too many failures in a minute.
    EXPECT_EQ(RetOf(rig.Join("44444444", "10.0.0.10")), cloud::RET_LINK_WRONG);
    EXPECT_EQ(RetOf(rig.Join("55555555", "10.0.0.11")), cloud::RET_LINK_WRONG);
    EXPECT_EQ(RetOf(rig.Join(good, "10.0.0.12")), cloud::RET_BUSY);
    // Once the window is over the right code works, once, and the account may ask again.
    rig.now += 600'000;
    EXPECT_EQ(RetOf(rig.Join(good, "10.0.0.9")), 0);
    EXPECT_EQ(RetOf(rig.Join(good, "10.0.0.9")), cloud::RET_LINK_USED);
    EXPECT_EQ(RetOf(rig.Signed(a, "TClink")), 0);
}

// The storage side on both databases: one redemption wins, expiry and unknown codes are told apart.
class CloudLinkStorage : public ::testing::TestWithParam<bool> {};

TEST_P(CloudLinkStorage, RedeemsOnceAndForgetsOldCodes) {
    cloudtest::TempDir dir;
    std::string error, why;
    std::unique_ptr<cloudtest::PostgresServer> postgres;
    std::unique_ptr<cloud::CloudStorage> storage;
    if (GetParam()) {
        postgres = cloudtest::PostgresServer::Start(why);
        if (!postgres) GTEST_SKIP() << why;
        storage = cloud::OpenPostgresStorage(postgres->conninfo, 4, error);
    } else {
        storage = cloud::OpenSqliteStorage(dir.File("db"), 4, false, error);
    }
    ASSERT_TRUE(storage) << error;
    const std::string account = "acc" + std::to_string(::getpid());
    ASSERT_EQ(storage->AddLinkCode("AAAA2222", account, "acct:" + account, 5, 1000), cloud::StoreStatus::Ok);
    EXPECT_EQ(storage->AddLinkCode("AAAA3333", account, "acct:" + account, 5, 1000), cloud::StoreStatus::Replay);
    std::string got;
    EXPECT_EQ(storage->RedeemLinkCode("AAAA2222", 1000, got), cloud::CloudStorage::LinkStatus::Expired);
    EXPECT_EQ(storage->RedeemLinkCode("ZZZZ2222", 10, got), cloud::CloudStorage::LinkStatus::Unknown);

    // Eight redeemers at once: exactly one gets the account.
    ASSERT_EQ(storage->AddLinkCode("BBBB2222", account, "acct:" + account, 6, 5000), cloud::StoreStatus::Ok);
    std::atomic<int> won{0}, used{0};
    std::vector<std::thread> racers;
    for (int i = 0; i < 8; ++i)
        racers.emplace_back([&] {
            std::string mine;
            auto status = storage->RedeemLinkCode("BBBB2222", 100, mine);
            if (status == cloud::CloudStorage::LinkStatus::Ok && mine == account) ++won;
            if (status == cloud::CloudStorage::LinkStatus::Used) ++used;
        });
    for (auto& t : racers) t.join();
    EXPECT_EQ(won.load(), 1);
    EXPECT_EQ(used.load(), 7);
    // The earlier code went when the account asked for this one; old codes go with Forget.
    EXPECT_EQ(storage->RedeemLinkCode("AAAA2222", 10, got), cloud::CloudStorage::LinkStatus::Unknown);
    storage->Forget(6000);
    EXPECT_EQ(storage->RedeemLinkCode("BBBB2222", 100, got), cloud::CloudStorage::LinkStatus::Unknown);
}

INSTANTIATE_TEST_SUITE_P(Backends, CloudLinkStorage, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Postgres" : "Sqlite"; });

}  // namespace

// ---- the browser build's pieces, checked on the desktop ------------------------------------------

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "engine/net/Hmac.h"
#include "engine/net/Sha256.h"

namespace {

// The browser signs with the game's own HMAC-SHA256 compiled to WebAssembly; it must give what
// libcrypto gives here (RFC 4231 cases, a key over one block, a 1 MiB body, every byte value).
TEST(CloudBrowserSigning, PortableHmacMatchesLibcrypto) {
    struct Case {
        std::string key, message, expected;
    };
    const std::vector<Case> cases = {
        {std::string(20, '\x0b'), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::net::HmacSha256HexPortable(c.key, c.message), c.expected);
        EXPECT_EQ(engine::net::HmacSha256Hex(c.key, c.message), c.expected);
    }
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
    std::string big(1 << 20, 'x');
    for (std::size_t i = 0; i < big.size(); i += 997) big[i] = static_cast<char>(i);
    for (std::size_t length : {0u, 1u, 55u, 56u, 63u, 64u, 65u, 119u, 120u, 128u})
        EXPECT_EQ(engine::net::HmacSha256HexPortable("k", big.substr(0, length)), engine::net::HmacSha256Hex("k", big.substr(0, length)))
            << length;
    EXPECT_EQ(engine::net::HmacSha256HexPortable(bytes, big), engine::net::HmacSha256Hex(bytes, big));
    const std::string secret = std::string(64, 'a');
    EXPECT_EQ(engine::net::HmacSha256HexPortable(secret, "POST\nTCset\nacc\n1\n{\"data\":\"小虫\"}"),
              engine::net::HmacSha256Hex(secret, "POST\nTCset\nacc\n1\n{\"data\":\"小虫\"}"));
}

std::string RawExchange(int port, const std::string& request) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return "";
    }
    cloudtest::RawServer::Send(fd, request);
    std::string answer;
    char buffer[4096];
    for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return answer;
}

// A page of an allowed origin may call the service (the browser asks with OPTIONS first); a page
// of any other origin gets no permission, so its browser keeps the answer from it.
TEST(CloudBrowserSigning, OnlyAllowedOriginsGetCorsAnswers) {
    cloudtest::TempDir dir;
    cloud::ServiceSettings settings;
    settings.recordSigning = false;
    settings.allowOrigins = {"http://127.0.0.1:8000"};
    cloudtest::Cloud service(dir.File("db"), settings);
    const std::string preflight =
        RawExchange(service.port, "OPTIONS /data?cmd=TCget HTTP/1.1\r\nHost: x\r\nOrigin: http://127.0.0.1:8000\r\n"
                                  "Access-Control-Request-Method: POST\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(preflight.substr(0, preflight.find("\r\n")), "HTTP/1.1 204 No Content") << preflight;
    EXPECT_NE(preflight.find("Access-Control-Allow-Origin: http://127.0.0.1:8000"), std::string::npos) << preflight;
    EXPECT_NE(preflight.find("X-Cloud-Sign"), std::string::npos) << preflight;
    const std::string made = RawExchange(service.port, "POST /data?cmd=TCnew HTTP/1.1\r\nHost: x\r\nOrigin: http://127.0.0.1:8000\r\n"
                                                       "Content-Length: 0\r\nConnection: close\r\n\r\n");
    EXPECT_NE(made.find("Access-Control-Allow-Origin: http://127.0.0.1:8000"), std::string::npos) << made;
    const std::string other = RawExchange(service.port, "OPTIONS /data HTTP/1.1\r\nHost: x\r\nOrigin: http://evil.example\r\n"
                                                        "Connection: close\r\n\r\n");
    EXPECT_EQ(other.find("Access-Control-Allow-Origin"), std::string::npos) << other;
    EXPECT_EQ(other.substr(0, other.find("\r\n")), "HTTP/1.1 405 Method Not Allowed") << other;
}

}  // namespace
