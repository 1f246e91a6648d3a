/*
 * Answers the cloud save commands over HTTP: storing and reading saves, creating accounts, and
 * joining a device to an account through a short link code. Bind sets up the HttpFront, whose
 * handler picks a method by path, command and account header; the two signing schemes, Handle and
 * HandleAccount, check the signature and then meet in Serve, which checks the time window and
 * calls the storage. Handlers can run on several threads, so the counters, the link tables and the
 * configuration each have a lock. A background thread removes old timestamp claims until Stop
 * joins it.
 */
#include "server/CloudService.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <algorithm>
#include <mutex>
#include <optional>
#include <nlohmann/json.hpp>

#include "engine/net/Hmac.h"
#include "game/server/RequestSign.h"

namespace cloud {

namespace {

// Wraps every command's outcome in the same {"ret", "msg"} object. The replace handler turns
// invalid UTF-8 in msg into a replacement character, where the default handler would throw out of
// the request.
std::string Answer(int ret, const std::string& msg) {
    nlohmann::ordered_json body;
    body["ret"] = ret;
    body["msg"] = msg;
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Comparison time does not depend on where the texts first differ.
bool SameText(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    // Differences are gathered with OR over the whole length, so the result is 0 only if every
    // byte pair is equal. Leaving the loop early would undo the constant comparison time.
    unsigned char diff = 0;
    for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

// Accepts exactly 32 lowercase hex digits; a signature written in capitals is refused before
// anything is computed.
bool IsSignText(const std::string& s) {
    if (s.size() != 32) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace

namespace {
std::mutex& LogLock() {
    // A function-local static is built on first use, so logging also works from code that runs
    // during static initialization.
    static std::mutex lock;
    return lock;
}
std::function<void(const std::string&)>& LogSink() {
    static std::function<void(const std::string&)> sink;
    return sink;
}
}  // namespace

void SetLogSink(std::function<void(const std::string&)> sink) {
    std::lock_guard<std::mutex> guard(LogLock());
    LogSink() = std::move(sink);
}

// Writes one line to the sink, or to stderr with a UTC stamp when no sink is set. The sink gets
// the bare text. It runs while LogLock is held, so a sink must not call LogLine or SetLogSink
// itself: the mutex is not recursive and the thread would wait for itself.
void LogLine(const std::string& text) {
    std::time_t now = std::time(nullptr);
    char stamp[32];
    std::tm utc{};
    // Fills a local struct, where gmtime would share one static buffer between threads.
    gmtime_r(&now, &utc);
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    std::lock_guard<std::mutex> guard(LogLock());
    if (LogSink()) return LogSink()(text);
    std::fprintf(stderr, "%s bugsummer-cloud: %s\n", stamp, text.c_str());
}

CloudService::CloudService(ServiceSettings settings, std::unique_ptr<CloudStorage> storage)
    : _settings(std::move(settings)), _storage(std::move(storage)) {}

CloudService::~CloudService() { Stop(); }

// Milliseconds since the Unix epoch. A clock in the settings replaces the system one for every
// time rule here, though not for the stamp in LogLine.
std::int64_t CloudService::Now() const {
    if (_settings.clock) return _settings.clock();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Limits the log lines that refused requests can cause. With a limit of 5, twelve refusals in one
// second write five lines and count seven; the first refusal logged in a later second reports
// those seven before its own text. The count carries over quiet seconds, so it is reported late
// but not lost.
void CloudService::LogRefusal(const std::string& text) {
    const std::int64_t second = Now() / 1000;
    long long dropped = 0;
    {
        std::lock_guard<std::mutex> guard(_refusalLock);
        if (second != _refusalSecond) {
            _refusalSecond = second;
            _refusalsLogged = 0;
        }
        if (_refusalsLogged >= _settings.refusalLogsPerSecond) {
            ++_refusalsDropped;
            return;
        }
        ++_refusalsLogged;
        dropped = _refusalsDropped;
        _refusalsDropped = 0;
    }
    // Written after the lock is released, so slow log output doesn't hold up other threads that
    // only need to count.
    if (dropped > 0) LogLine(std::to_string(dropped) + " more refused requests were not logged");
    LogLine(text);
}

// Serves players identified by an openid and the shared salt. The checks run from the cheapest to
// the dearest: command, field types, openid, signature, and only then Serve, which looks at the
// clock and the storage. A request refused here never reaches the database.
std::string CloudService::Handle(const std::string& cmd, const std::string& body) {
    if (cmd != "TCget" && cmd != "TCset") return Answer(RET_UNKNOWN_CMD, "unknown cmd");
    if (!_settings.recordSigning) {
        LogRefusal("refused " + cmd + ": record signing is turned off");
        return Answer(RET_BAD_SIGN, "record signing is turned off");
    }
    // With exceptions off, a parse error comes back as a discarded value, which the next line
    // tests.
    nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return Answer(RET_BAD_REQUEST, "body is not a JSON object");
    auto openid = doc.find("openid");
    auto timestamp = doc.find("timestamp");
    auto sign = doc.find("sign");
    auto data = doc.find("data");
    // A missing `data` passes, since a read needs none; Serve refuses it for TCset.
    if (openid == doc.end() || !openid->is_string() || timestamp == doc.end() || !timestamp->is_number_integer() ||
        sign == doc.end() || !sign->is_string() || (data != doc.end() && !data->is_string()))
        return Answer(RET_BAD_REQUEST, "missing or malformed field");
    const std::string player = openid->get<std::string>();
    const std::int64_t ts = timestamp->get<std::int64_t>();
    const std::string signature = sign->get<std::string>();
    // "acct:" names the players of accounts: the shared salt must never reach their saves.
    if (player.empty() || player.size() > _settings.maxOpenIdBytes || player.find('\0') != std::string::npos ||
        player.rfind("acct:", 0) == 0)
        return Answer(RET_BAD_REQUEST, "bad openid");
    // A NUL character has no place in a save text, and not every database can hold one.
    if (data != doc.end() && data->get_ref<const std::string&>().find('\0') != std::string::npos)
        return Answer(RET_BAD_REQUEST, "data holds a NUL character");
    if (!IsSignText(signature) || !SameText(signature, cloudsign::Sign(player, ts, _settings.salt))) {
        LogRefusal("refused " + cmd + ": bad signature");
        return Answer(RET_BAD_SIGN, "bad signature");
    }
    // Points into `doc` instead of copying the save, so `doc` must outlive the call to Serve.
    const std::string* stored = data == doc.end() ? nullptr : &data->get_ref<const std::string&>();
    return Serve(cmd, player, ts, stored);
}

// The common end of both signing schemes; callers must have checked the signature, since nothing
// here does. `data` may be null for a read.
std::string CloudService::Serve(const std::string& cmd, const std::string& player, std::int64_t ts,
                                const std::string* data) {
    const std::int64_t now = Now();
    // Both ends of the window are accepted. With now = 1,000,000 and a window of 300,000 ms,
    // timestamps from 700,000 to 1,300,000 pass. StartPurger relies on this check: claims it has
    // removed belong to timestamps refused here.
    if (ts < now - _settings.replayWindowMs || ts > now + _settings.replayWindowMs) {
        LogRefusal("refused " + cmd + ": timestamp outside the window");
        return Answer(RET_STALE, "timestamp outside the window");
    }
    if (cmd == "TCset") {
        if (!data) return Answer(RET_BAD_REQUEST, "missing data");
        switch (_storage->Store(player, ts, *data)) {
            case StoreStatus::Ok: return Answer(RET_OK, "");
            case StoreStatus::Superseded:
                // The game sends its uploads side by side, so one can overtake an earlier one; the
                // later save stays. That is a success, not an error: the cloud holds the player's
                // save as of this upload or later, exactly as if the two had arrived in order, and
                // the game takes any ret but 0 as a failed store (it logs an error and never calls
                // the caller back, so a caller that chains its next upload on the answer would
                // stall). The msg tells it apart from a store that changed the save.
                LogLine("TCset: a later save of the player is stored, this older one is dropped");
                return Answer(RET_OK, kNewerSaveKept);
            case StoreStatus::Replay:
                LogRefusal("refused TCset: replayed request");
                return Answer(RET_REPLAY, "replayed request");
            // Leaves the switch for the shared log line and answer below it.
            case StoreStatus::Failed: break;
        }
        LogLine("TCset failed: storage error");
        return Answer(RET_STORAGE, "storage error");
    }
    ReadResult read = _storage->Read(player);
    if (read.status == StoreStatus::Ok) return Answer(RET_OK, read.data);
    LogLine("TCget failed: storage error");
    return Answer(RET_STORAGE, "storage error");
}

namespace {

bool IsHex(const std::string& s, std::size_t size) {
    if (s.size() != size) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

bool ParseTime(const std::string& text, std::int64_t& out) {
    // Eighteen digits stay below 10^18, which fits a signed 64-bit number, so the loop can't
    // overflow. Signs and spaces are refused as non-digits.
    if (text.empty() || text.size() > 18) return false;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    out = value;
    return true;
}

}  // namespace

// Serves players with an account, whose request is signed with the account's own secret. The
// signature covers command, account, time and body, so it is checked on the raw body before any
// JSON is parsed. TClink leaves before Serve because MakeLinkCode checks the time window itself.
std::string CloudService::HandleAccount(const std::string& cmd, const std::string& account, const std::string& time,
                                        const std::string& sign, const std::string& body) {
    if (cmd != "TCget" && cmd != "TCset" && cmd != "TClink") return Answer(RET_UNKNOWN_CMD, "unknown cmd");
    std::int64_t ts = 0;
    // The sizes match what CreateAccount hands out: 16 random bytes make an account name of 32 hex
    // digits.
    if (!IsHex(account, 32) || !ParseTime(time, ts) || !IsHex(sign, 64))
        return Answer(RET_BAD_REQUEST, "malformed account headers");
    bool failed = false;
    std::optional<std::string> secret = _storage->AccountSecret(account, failed);
    // A storage failure must not read as an unknown account, or a short database outage would tell
    // a client that its signature is bad.
    if (failed) {
        LogLine(cmd + " failed: storage error");
        return Answer(RET_STORAGE, "storage error");
    }
    // An unknown account is told apart from a bad signature by nothing: the same answer, after
    // the same work.
    const std::string expected =
        cloudsign::AccountSign(secret ? *secret : std::string(64, '0'), "POST", cmd, account, ts, body);
    if (!secret || !SameText(sign, expected)) {
        LogRefusal("refused " + cmd + ": bad account signature");
        return Answer(RET_BAD_SIGN, "bad signature");
    }
    if (cmd == "TClink") return MakeLinkCode(account, ts);
    std::string data;
    if (cmd == "TCset") {
        nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
        // find is called only on an object; a discarded parse result isn't one and ends in the
        // same refusal.
        auto it = doc.is_object() ? doc.find("data") : doc.end();
        if (!doc.is_object() || it == doc.end() || !it->is_string()) return Answer(RET_BAD_REQUEST, "missing data");
        data = it->get<std::string>();
        if (data.find('\0') != std::string::npos) return Answer(RET_BAD_REQUEST, "data holds a NUL character");
    }
    // Account players live apart from record-signed openids, so neither can reach the other.
    return Serve(cmd, "acct:" + account, ts, cmd == "TCset" ? &data : nullptr);
}

// Makes a random account name and secret, stores them and returns both. The request carries no
// signature, since the caller has nothing to sign with yet, so the number of accounts per second
// is limited instead.
std::string CloudService::CreateAccount() {
    const std::int64_t now = Now();
    bool busy = false;
    {
        std::lock_guard<std::mutex> guard(_accountLock);
        if (now / 1000 != _accountSecond) {
            _accountSecond = now / 1000;
            _accountsThisSecond = 0;
        }
        busy = _accountsThisSecond >= _settings.accountsPerSecond;
        // Counted before the storage call, so an attempt that fails there still uses up its place
        // in this second.
        if (!busy) ++_accountsThisSecond;
    }
    if (busy) {
        LogRefusal("refused TCnew: too many new accounts this second");
        return Answer(RET_BUSY, "too many new accounts, try again later");
    }
    const std::string account = engine::net::RandomHex(16);
    const std::string secret = engine::net::RandomHex(32);
    if (account.empty() || secret.empty() || !_storage->CreateAccount(account, secret, now)) {
        LogLine("TCnew failed: storage error");
        return Answer(RET_STORAGE, "storage error");
    }
    nlohmann::ordered_json made;
    made["account"] = account;
    made["secret"] = secret;
    // The msg is itself JSON text, so a client parses twice: the answer, then its msg.
    return Answer(RET_OK, made.dump());
}

// Brings a typed code into its stored form: separators dropped, letters in capitals. Any character
// outside the alphabet, or a wrong length, gives "", which callers treat as a wrong code.
// Separators don't count towards the length, so a code may be typed in groups.
std::string NormalizeLinkCode(const std::string& typed) {
    std::string code;
    const std::string alphabet = kLinkAlphabet;
    for (char c : typed) {
        if (c == ' ' || c == '-' || c == '\t') continue;
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (alphabet.find(c) == std::string::npos || code.size() >= kLinkCodeLength) return "";
        code.push_back(c);
    }
    return code.size() == kLinkCodeLength ? code : "";
}

// Issues a short-lived code that lets another device join the account. The caller has already
// checked the signature; the time window is checked here, and a replayed request is recognised by
// AddLinkCode through the timestamp.
std::string CloudService::MakeLinkCode(const std::string& account, std::int64_t ts) {
    const std::int64_t now = Now();
    if (ts < now - _settings.replayWindowMs || ts > now + _settings.replayWindowMs) {
        LogRefusal("refused TClink: timestamp outside the window");
        return Answer(RET_STALE, "timestamp outside the window");
    }
    {
        std::lock_guard<std::mutex> guard(_linkLock);
        // Numbers fixed time windows: with 600 seconds, now = 1,250,000 falls into window 2. The
        // max keeps a setting of 0 from dividing by zero.
        const std::int64_t window = now / (1000LL * std::max(1, _settings.linkWindowSeconds));
        if (window != _linkWindow) {
            _linkWindow = window;
            // Both tables belong to _linkWindow, so whichever method first sees a new window must
            // clear both. Clearing one alone would leave old counts in the other for another
            // window.
            _codesAsked.clear();
            _failedTries.clear();
        }
        int& asked = _codesAsked[account];
        if (asked >= _settings.linkCodesPerAccount) {
            // Called with _linkLock held; LogRefusal takes only the refusal and log locks, so it
            // must stay free of _linkLock.
            LogRefusal("refused TClink: too many link codes for one account");
            return Answer(RET_BUSY, "too many link codes, try again later");
        }
        // Counted before the code is stored, so replayed and failed requests use up the account's
        // allowance too.
        ++asked;
    }
    // The code is drawn from the system's random source: each hex digit pair gives one letter
    // (the small bias of 256 % 31 costs well under a bit).
    const std::string random = engine::net::RandomHex(kLinkCodeLength);
    // Two hex digits per letter are needed; a shorter text would make substr or stoul throw in the
    // loop below. For example the pair "ff" is 255, and 255 % 31 = 7 picks the alphabet's eighth
    // letter.
    if (random.size() != 2 * kLinkCodeLength) {
        LogLine("TClink failed: no random source");
        return Answer(RET_STORAGE, "storage error");
    }
    const std::string alphabet = kLinkAlphabet;
    std::string code;
    for (std::size_t i = 0; i < kLinkCodeLength; ++i)
        code.push_back(alphabet[std::stoul(random.substr(2 * i, 2), nullptr, 16) % alphabet.size()]);
    const std::int64_t expires = now + 1000LL * _settings.linkCodeSeconds;
    // The account goes in twice, plain and with the "acct:" prefix, the latter being the player
    // name under which Serve stores its saves.
    switch (_storage->AddLinkCode(code, account, "acct:" + account, ts, expires)) {
        case StoreStatus::Ok: break;
        case StoreStatus::Replay:
            LogRefusal("refused TClink: replayed request");
            return Answer(RET_REPLAY, "replayed request");
        default:
            LogLine("TClink failed: storage error");
            return Answer(RET_STORAGE, "storage error");
    }
    nlohmann::ordered_json made;
    made["code"] = code;
    made["expires"] = expires;
    return Answer(RET_OK, made.dump());
}

// Trades a link code for the account's name and secret. The request is unsigned, so tries are
// limited by two counters: failures per address within a link window, and failures from all
// addresses within a minute. `blocked` reads them before the body is parsed, and `failed` raises
// them for each malformed, wrong, expired or used code.
std::string CloudService::RedeemLinkCode(const std::string& body, const std::string& address) {
    const std::int64_t now = Now();
    // Too many failures from this address, or on this copy from anyone: even a right code waits,
    // so guessing gains nothing.
    auto blocked = [&] {
        std::lock_guard<std::mutex> guard(_linkLock);
        const std::int64_t window = now / (1000LL * std::max(1, _settings.linkWindowSeconds));
        if (window != _linkWindow) {
            _linkWindow = window;
            _codesAsked.clear();
            _failedTries.clear();
        }
        if (now / 60000 != _failureMinute) {
            // Minutes are counted apart from the link window, so the overall limit frees up with
            // the next minute while an address waits for the next window.
            _failureMinute = now / 60000;
            _failuresThisMinute = 0;
        }
        auto it = _failedTries.find(address);
        return _failuresThisMinute >= _settings.linkFailuresPerMinute ||
               (it != _failedTries.end() && it->second >= _settings.linkTriesPerAddress);
    };
    // Counts the failure, logs it and builds the answer, so a refusal that should count as a try
    // has to return through here. Storage errors return directly and cost the address nothing.
    auto failed = [&](int ret, const char* why) {
        {
            std::lock_guard<std::mutex> guard(_linkLock);
            // Bounded: a flood of addresses resets the table rather than growing it.
            if (_failedTries.size() >= 100000) _failedTries.clear();
            ++_failedTries[address];
            ++_failuresThisMinute;
        }
        LogRefusal(std::string("refused TCjoin: ") + why);
        return Answer(ret, why);
    };
    if (blocked()) {
        LogRefusal("refused TCjoin: too many tries");
        return Answer(RET_BUSY, "too many tries, try again later");
    }
    nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
    auto field = doc.is_object() ? doc.find("code") : doc.end();
    if (!doc.is_object() || field == doc.end() || !field->is_string()) return failed(RET_BAD_REQUEST, "missing code");
    const std::string code = NormalizeLinkCode(field->get<std::string>());
    // A code of the wrong shape gets the same answer as an unknown one and counts as a try,
    // without a database call.
    if (code.empty()) return failed(RET_LINK_WRONG, "wrong link code");
    std::string account;
    switch (_storage->RedeemLinkCode(code, now, account)) {
        case CloudStorage::LinkStatus::Ok: break;
        case CloudStorage::LinkStatus::Unknown: return failed(RET_LINK_WRONG, "wrong link code");
        case CloudStorage::LinkStatus::Expired: return failed(RET_LINK_EXPIRED, "link code expired");
        case CloudStorage::LinkStatus::Used: return failed(RET_LINK_USED, "link code used already");
        case CloudStorage::LinkStatus::Failed:
            LogLine("TCjoin failed: storage error");
            return Answer(RET_STORAGE, "storage error");
    }
    bool storageFailed = false;
    std::optional<std::string> secret = _storage->AccountSecret(account, storageFailed);
    if (!secret) {
        LogLine("TCjoin failed: the code's account has no secret");
        return Answer(RET_STORAGE, "storage error");
    }
    nlohmann::ordered_json joined;
    joined["account"] = account;
    joined["secret"] = *secret;
    return Answer(RET_OK, joined.dump());
}

// May be called while requests are served: the handler copies the text under the same lock.
void CloudService::SetConfigJson(std::string json) {
    std::lock_guard<std::mutex> guard(_configLock);
    _config = std::move(json);
}

// Prepares everything that Start and Run share: limits, request handler, listening port,
// configuration text and purger. On false, `error` says why, and neither the configuration nor the
// purger has been set up.
bool CloudService::Bind(std::string& error) {
    if (_settings.recordSigning && _settings.salt.empty()) {
        error = "no salt set (record signing needs one)";
        return false;
    }
    FrontLimits limits;
    limits.maxBodyBytes = _settings.maxBodyBytes;
    limits.maxHeaderBytes = _settings.maxHeaderBytes;
    limits.maxHeaderCount = _settings.maxHeaderCount;
    limits.maxTargetBytes = _settings.maxTargetBytes;
    limits.requestSeconds = _settings.requestSeconds;
    limits.maxConnections = _settings.maxConnections;
    limits.threads = _settings.threads;
    // The database calls run on workers of their own, as many as the database connections, so
    // the loop always reads new requests and answers the health check and the configuration
    // at once: under a load of 1,000 clients on one account every loop thread waited on the
    // player's row, /health went unanswered and the balancer took both copies out (503s).
    limits.workers = _settings.threads;
    limits.loopPaths = {_settings.healthPath, _settings.configPath};
    _front = std::make_unique<HttpFront>(
        limits,
        [this](const FrontRequest& req) {
            FrontAnswer answer;
            // A page of an allowed origin (the browser build) may read the answers and send the
            // signing headers; the browser asks first with OPTIONS.
            const std::string origin = req.Header("Origin");
            // A request without an Origin header is never marked as allowed; it is still served,
            // just without the cross-origin headers.
            bool allowed = false;
            for (const std::string& o : _settings.allowOrigins) allowed = allowed || (!origin.empty() && o == origin);
            if (allowed) {
                // Vary tells caches that the answer depends on the origin, so one origin's copy
                // isn't handed to another.
                answer.headers = {{"Access-Control-Allow-Origin", origin}, {"Vary", "Origin"}};
                // OPTIONS from an origin not on the list skips this branch and ends in the 405
                // below.
                if (req.method == "OPTIONS" && (req.path == _settings.dataPath || req.path == _settings.configPath)) {
                    answer.status = 204;
                    answer.contentType = "text/plain";
                    answer.headers.emplace_back("Access-Control-Allow-Methods", "GET, POST");
                    answer.headers.emplace_back("Access-Control-Allow-Headers",
                                                "Content-Type, X-Cloud-Account, X-Cloud-Time, X-Cloud-Sign");
                    answer.headers.emplace_back("Access-Control-Max-Age", "600");
                    return answer;
                }
            }
            if (req.path == _settings.healthPath && req.method == "GET") {
                const bool healthy = _storage->Healthy();
                answer.status = healthy ? 200 : 503;
                answer.body = healthy ? "ok" : "storage unavailable";
                answer.contentType = "text/plain";
                if (!healthy) LogRefusal("health check: the database does not answer");
            } else if (req.path == _settings.configPath && (req.method == "GET" || req.method == "HEAD")) {
                std::lock_guard<std::mutex> guard(_configLock);
                answer.body = _config;
                if (_config.empty()) answer.status = 404;
            } else if (req.path == _settings.dataPath && req.method == "POST") {
                const std::string cmd = req.Param("cmd");
                const std::string account = req.Header(cloudsign::kAccountHeader);
                // TCnew and TCjoin come before the account check because their callers have no
                // account to sign with yet. Refused commands keep the HTTP status and carry their
                // reason as `ret` in the body.
                if (cmd == "TCnew") answer.body = CreateAccount();
                else if (cmd == "TCjoin") {
                    std::string address = req.remote;
                    // Belongs on only behind a balancer that appends to this header, since the
                    // address then comes from the header's text. "first, second" gives " second",
                    // trimmed to "second"; an empty entry keeps the connection's own address.
                    if (_settings.trustForwardedFor) {
                        const std::string forwarded = req.Header("X-Forwarded-For");
                        // The balancer appends the peer it saw: the last entry is the one it vouches for.
                        const std::size_t comma = forwarded.rfind(',');
                        std::string last = forwarded.substr(comma == std::string::npos ? 0 : comma + 1);
                        while (!last.empty() && last.front() == ' ') last.erase(last.begin());
                        if (!last.empty()) address = last;
                    }
                    answer.body = RedeemLinkCode(req.body, address);
                }
                else if (!account.empty())
                    answer.body = HandleAccount(cmd, account, req.Header(cloudsign::kTimeHeader),
                                                req.Header(cloudsign::kSignHeader), req.body);
                else answer.body = Handle(cmd, req.body);
            } else if (req.path == _settings.dataPath || req.path == _settings.configPath) {
                // A known path with the wrong method. The health path isn't listed here, so a POST
                // to it gets 404.
                answer.status = 405;
            } else {
                answer.status = 404;
            }
            if (answer.status != 200) answer.contentType = "text/plain";
            return answer;
        },
        [this](int status, const char* reason) {
            LogRefusal("refused a request (HTTP " + std::to_string(status) + "): " + reason);
        });
    if (!_front->Bind(_settings.host, _settings.port, error)) return false;
    // Read back from the front once bound, so the configuration below names the port really in
    // use.
    _port = _front->Port();
    // The record can name the service itself without repeating --port.
    std::string config = _settings.configJson;
    // "${PORT}" is 7 characters long. Each pass replaces one, and since the digits put in can't
    // form another, the loop ends when none is left.
    for (std::size_t at; (at = config.find("${PORT}")) != std::string::npos;)
        config.replace(at, 7, std::to_string(_port));
    SetConfigJson(std::move(config));
    StartPurger();
    return true;
}

// Starts the thread that clears old timestamp claims, at once and then every 30 seconds. A thread
// already running is kept.
void CloudService::StartPurger() {
    if (_purger.joinable()) return;
    _purger = std::thread([this] {
        std::unique_lock<std::mutex> guard(_purgeLock);
        while (!_stopping) {
            // The lock is released during the storage call so that Stop can set _stopping
            // meanwhile; its join still waits for the call to end.
            guard.unlock();
            // Timestamps older than the window are refused before storage, so their claims can go.
            _storage->Forget(Now() - 2 * _settings.replayWindowMs);
            guard.lock();
            // The predicate is tested before sleeping, so a stop that arrived during Forget is
            // seen at once and not after 30 seconds.
            _purgeWake.wait_for(guard, std::chrono::seconds(30), [this] { return _stopping; });
        }
    });
}

bool CloudService::Start(std::string& error) {
    if (!Bind(error)) return false;
    _front->Start();
    return true;
}

bool CloudService::Run(std::string& error) {
    if (!Bind(error)) return false;
    LogLine("listening on " + _settings.host + ":" + std::to_string(_port));
    _front->Run();
    return true;
}

// The front is stopped before the purger. Bind may have failed or never run, hence the checks for
// a missing front and thread. The destructor relies on the join here, because destroying a thread
// that is still joinable ends the program.
void CloudService::Stop() {
    if (_front) _front->Stop();
    {
        std::lock_guard<std::mutex> guard(_purgeLock);
        // Set under the lock, so the change can't slip in between the purger's test of the flag
        // and its going to sleep, which would lose the wake-up.
        _stopping = true;
    }
    _purgeWake.notify_all();
    if (_purger.joinable()) _purger.join();
}

}  // namespace cloud
