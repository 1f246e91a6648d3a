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
