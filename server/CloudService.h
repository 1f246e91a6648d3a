#pragma once
// bugsummer-cloud: the game's configuration and cloud-save service. It answers
//   GET  <configPath>           the configuration record (the JSON file it was started with;
//                               "${PORT}" in it stands for the port the service listens on)
//   GET  /health                200 "ok" when the database answers, else 503
//   POST <dataPath>?cmd=TCget   the player's stored text
//   POST <dataPath>?cmd=TCset   replaces the player's stored text
//   POST <dataPath>?cmd=TCnew   creates a player account and answers its id and secret
//   POST <dataPath>?cmd=TClink  (account-signed) a one-time link code for a second device
//   POST <dataPath>?cmd=TCjoin  {"code":...}: the account's id and secret for a valid link code
// A data request is signed with the player's account secret (see game/server/RequestSign.h), or,
// where the service allows record signing, it is the host's signed record {openid, timestamp,
// sign, data}; the answer is
// {"ret": code, "msg": text} with HTTP 200 (requests refused before they are read get 4xx, see
// HttpFront). A request with a bad signature, a timestamp outside
// the replay window, a (player, timestamp) already served, or a malformed body gets its error
// code and changes nothing. A save only moves forward in the request's timestamp: a TCset older
// than the stored save answers RET_OK with kNewerSaveKept in msg and changes nothing (see Handle).
// Neither the salt nor any body is ever logged.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/CloudStorage.h"
#include "server/HttpFront.h"


namespace cloud {

// The answer codes.
enum Ret : int {
    RET_OK = 0,
    RET_BAD_REQUEST = 1,    // not JSON, or a field missing or of the wrong type
    RET_BAD_SIGN = 2,       // signature does not match the salt
    RET_STALE = 3,          // timestamp outside the replay window
    RET_REPLAY = 4,         // this player's timestamp was served before
    RET_UNKNOWN_CMD = 5,    // cmd other than TCget / TCset
    RET_STORAGE = 6,        // the database failed; nothing was changed
    RET_BUSY = 7,           // too many new accounts, link codes or link tries; try again later
    RET_LINK_WRONG = 8,     // no such link code
    RET_LINK_EXPIRED = 9,   // the link code's minutes are over
    RET_LINK_USED = 10,     // the link code was redeemed already
};

// Link codes: 8 characters from an alphabet without look-alikes (no 0/O, 1/I/L), about 40 bits.
inline constexpr const char* kLinkAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
inline constexpr std::size_t kLinkCodeLength = 8;
// The code as typed (any case, spaces and dashes) in the stored form; "" when it cannot be one.
std::string NormalizeLinkCode(const std::string& typed);

// The msg of a TCset that came after a later save of the same player (a plain store has "").
inline constexpr const char* kNewerSaveKept = "newer save kept";

struct ServiceSettings {
    std::string host = "127.0.0.1";
    int port = 8787;                          // 0: any free port (see CloudService::Port)
    std::string salt;                         // required
    std::string configJson;                   // the configuration record (404 while empty)
    std::string configPath = "/config";
    std::string healthPath = "/health";
    std::string dataPath = "/data";
    std::int64_t replayWindowMs = 5 * 60 * 1000;
    std::size_t maxBodyBytes = 4u << 20;       // after unpacking a gzip or deflate body too
    std::size_t maxHeaderBytes = 16u << 10;
    std::size_t maxHeaderCount = 64;
    std::size_t maxTargetBytes = 8192;
    int threads = 16;                          // the event loop's threads
    int requestSeconds = 10;                   // a whole request must arrive in this time
    int maxConnections = 2048;
    int refusalLogsPerSecond = 10;             // more refusals in a second are counted, not logged
    std::size_t maxOpenIdBytes = 256;
    // Record signing (the shared salt) for hosts that vouch for the player; off: only accounts.
    bool recordSigning = true;
    int accountsPerSecond = 20;               // new accounts a second, at most
    int linkCodeSeconds = 600;                // a link code's life
    int linkCodesPerAccount = 5;              // codes an account may ask for per linkWindowSeconds
    int linkTriesPerAddress = 5;              // failed redemptions per address per linkWindowSeconds
    int linkFailuresPerMinute = 60;           // failed redemptions per minute on this copy, all addresses
    int linkWindowSeconds = 600;
    // Pages of these origins (the browser build's address, "scheme://host:port") may call the
    // service: their requests get the CORS answers. Empty: no page of another origin may.
    std::vector<std::string> allowOrigins;
    // Take the client's address from X-Forwarded-For (only behind a balancer that sets it).
    bool trustForwardedFor = false;
    std::function<std::int64_t()> clock;      // milliseconds; the system clock when empty
};

class CloudService {
public:
    CloudService(ServiceSettings settings, std::unique_ptr<CloudStorage> storage);
    ~CloudService();
    CloudService(const CloudService&) = delete;
    CloudService& operator=(const CloudService&) = delete;

    // Binds and starts serving on a background thread. False (and `error`) when it cannot bind.
    bool Start(std::string& error);
    // Serves on the calling thread until Stop; false when it cannot bind.
    bool Run(std::string& error);
    void Stop();
    int Port() const { return _port; }
    // Connections open now (each one waiting or being served).
    int OpenConnections() const { return _front ? _front->OpenConnections() : 0; }
    // Replaces the configuration record served from now on.
    void SetConfigJson(std::string json);

    // The decision for one data request (exposed for tests): the answer body. Handle takes a
    // record-signed body; HandleAccount a request signed with an account's secret (the three
    // X-Cloud headers); CreateAccount answers TCnew with {"account","secret"} in msg.
    std::string Handle(const std::string& cmd, const std::string& body);
    std::string HandleAccount(const std::string& cmd, const std::string& account, const std::string& time,
                              const std::string& sign, const std::string& body);
    std::string CreateAccount();
    // TCjoin: `body` is {"code": text}; `address` is the client's (for the rate limit).
    std::string RedeemLinkCode(const std::string& body, const std::string& address);

private:
    bool Bind(std::string& error);
    std::int64_t Now() const;
    // The part after the signature: the time window, then the store or the read of `player`.
    std::string Serve(const std::string& cmd, const std::string& player, std::int64_t ts, const std::string* data);
    // A log line for a refused request; at most refusalLogsPerSecond a second, the rest counted
    // and told in one line when the next second's first refusal is logged.
    void LogRefusal(const std::string& text);

    ServiceSettings _settings;
    std::unique_ptr<CloudStorage> _storage;
    std::unique_ptr<HttpFront> _front;
    std::mutex _configLock;
    std::string _config;
    int _port = 0;
    // Old replay claims are dropped by a thread of their own, never inside a request.
    void StartPurger();
    std::thread _purger;
    std::mutex _purgeLock;
    std::condition_variable _purgeWake;
    bool _stopping = false;
    std::mutex _refusalLock;
    std::int64_t _refusalSecond = 0;
    std::mutex _accountLock;
    std::int64_t _accountSecond = 0;
    int _accountsThisSecond = 0;
    int _refusalsLogged = 0;
    std::string MakeLinkCode(const std::string& account, std::int64_t ts);
    // Link rate limits, per copy, in fixed windows.
    std::mutex _linkLock;
    std::int64_t _linkWindow = 0;                       // linkWindowSeconds windows
    std::map<std::string, int> _codesAsked;             // account -> codes this window
    std::map<std::string, int> _failedTries;            // address -> failed tries this window
    std::int64_t _failureMinute = 0;
    int _failuresThisMinute = 0;
    long long _refusalsDropped = 0;
};

// Thread-safe log line on stderr with a UTC time stamp.
void LogLine(const std::string& text);
// Sends the log lines to `sink` instead of stderr (tests); an empty sink restores stderr.
void SetLogSink(std::function<void(const std::string&)> sink);

}  // namespace cloud
