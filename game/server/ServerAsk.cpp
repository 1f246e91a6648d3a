/*
 * Talks to the configuration and data services for the player's cloud data. GetConfigUrl fetches
 * the configuration, then SetServerAPI (by player id) or UseAccountServer picks the data server
 * address that the later requests need. Requests go through HttpManager; with an account they
 * carry signed headers, otherwise GetData and UpdateData put a salted signature in the body.
 * Answers come as a small record of ret and msg, where ret 0 means success. The client is one
 * static object, which is why callbacks may hold a pointer to it.
 */
#include "game/server/ServerAsk.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Excerpt.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/crypto/Crypto.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Prefs.h"
#include "game/flow/SceneNames.h"
#include "game/server/HttpManager.h"
#include "game/server/RequestSign.h"

#ifndef BUGSUMMER_SERVER_SALT_DEFAULT
// Used by LoadSettings when the environment variable is absent; a build may define its own value
// beforehand.
#define BUGSUMMER_SERVER_SALT_DEFAULT ""
#endif
#ifndef BUGSUMMER_CFG_URLS_DEFAULT
#define BUGSUMMER_CFG_URLS_DEFAULT ""
#endif

using SceneNames::SCENE_MAIN_MENU;

namespace {

// Splits at commas, trims spaces and tabs from each item and leaves out empty ones: "a, ,b" gives
// "a" and "b".
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // After the last item start becomes size + 1, which ends the loop. A start equal to size
    // (after a trailing comma) is still valid for substr and gives an empty item.
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        std::string item = text.substr(start, end - start);
        while (!item.empty() && (item.front() == ' ' || item.front() == '\t')) item.erase(item.begin());
        while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.pop_back();
        if (!item.empty()) out.push_back(item);
        start = end + 1;
    }
    return out;
}

std::string Setting(const char* name, const char* buildValue) {
    // A variable that is set wins even when its text is empty; only an absent one falls back to
    // the build's value.
    if (const char* value = std::getenv(name)) return value;
    return buildValue;
}

template <class T>
const T& PickOne(const std::vector<T>& items) {
    // The list must not be empty, so callers check that before they pick.
    return items[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
}

// The code of the last character as a UTF-16 unit (an id is normally ASCII; for a character
// outside the basic plane this is its low surrogate, as a UTF-16 string would hold it).
std::optional<unsigned> LastCharCode(const std::string& text) {
    if (text.empty()) return std::nullopt;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte of the last character.
    std::size_t i = text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
    auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = text.size() - i;
    unsigned code = 0;
    // ASCII, or a lone byte with nothing after it, is its own code.
    if (lead < 0x80 || length == 1) return lead;
    if ((lead & 0xE0) == 0xC0) code = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0) code = lead & 0x0F;
    else code = lead & 0x07;
    // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29 = 0xE9.
    for (std::size_t k = i + 1; k < text.size(); ++k) code = (code << 6) | (static_cast<unsigned char>(text[k]) & 0x3F);
    // For U+1F600 the offset is 0xF600, its low ten bits are 0x200, and the result is 0xDE00.
    if (code > 0xFFFF) code = 0xDC00 + ((code - 0x10000) & 0x3FF);
    return code;
}

const std::map<std::string, std::string>& JsonHeaders() {
    static const std::map<std::string, std::string> headers{{"Content-Type", "application/json"}};
    return headers;
}

ServerAsk* gSingle = nullptr;  // made on first use

// Only a client that was made is reset: an untouched one keeps nothing to clear.
const engine::ResetHandler kReset([] {
    if (gSingle) gSingle->Reset();
});

}  // namespace

ServerAsk& ServerAsk::Single() {
    // The initializer runs once, on the first call, so the settings are loaded before anyone gets
    // the client.
    static ServerAsk* single = [] {
        static ServerAsk instance;
        instance.LoadSettings();
        gSingle = &instance;
        return &instance;
    }();
    return *single;
}

void ServerAsk::Reset() {
    // The tween is ended while its handle is still here; the assignment below overwrites the
    // handle.
    if (progressTween.IsActive()) progressTween.Kill(false);
    std::int64_t lastTimestamp = _lastTimestamp;  // the clock of signatures runs on across resets
    *this = ServerAsk{};
    _lastTimestamp = lastTimestamp;
    // The fresh object has neither addresses nor salt until the settings are read again.
    LoadSettings();
}

void ServerAsk::LoadSettings() {
    SetConfigUrls(SplitList(Setting("BUGSUMMER_CFG_URLS", BUGSUMMER_CFG_URLS_DEFAULT)));
    _salt = Setting("BUGSUMMER_SERVER_SALT", BUGSUMMER_SERVER_SALT_DEFAULT);
}

void ServerAsk::SetConfigUrls(const std::vector<std::string>& urls) {
    cfgUrls.clear();
    for (const std::string& url : urls) {
        // Filtered here, so GetConfigUrl draws from a list that holds only http(s) addresses.
        if (engine::net::IsHttpAddress(url)) cfgUrls.push_back(url);
        else engine::Log::Error("ServerAsk: configuration address is not http(s), ignored: " + url);
    }
}

std::string ServerAsk::MD5(std::string_view str) {
    // Follows the same rule as the record signature: an empty text hashes to an empty text.
    if (str.empty()) return "";
    return engine::crypto::Md5Hex(str);
}

std::int64_t ServerAsk::GetNowTimeMilliseconds() {
    using namespace std::chrono;
    // This is the wall clock, which can be set back; NextRequestTime makes up for that.
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string ServerAsk::Sign(const std::string& openid, std::int64_t timestamp, const std::string& salt) {
    return cloudsign::Sign(openid, timestamp, salt);
}

std::string ServerAsk::ToJson(const ReqUserData& request) {
    // The ordered type keeps the fields in the order written here, where the plain json type would
    // sort them by name.
    nlohmann::ordered_json body;
    body["openid"] = request.openid;
    body["timestamp"] = request.timestamp;
    body["sign"] = request.sign;
    body["data"] = request.data;
    // Written compactly. Bytes that are not valid UTF-8 are replaced, since the default handling
    // would throw.
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

namespace {
// Every signed request of the process takes a later time than the one before, whatever thread
// signs it (the service serves a player's time stamp once).
std::atomic<std::int64_t> gLastRequestTime{0};
// With 1000 as the last time, a clock of 1005 gives 1005, while 1000 or 990 gives 1001. When
// another thread got in between, the failed exchange reloads last and the time is worked out
// again, so two requests cannot share one.
std::int64_t NextRequestTime(std::int64_t now) {
    std::int64_t last = gLastRequestTime.load();
    std::int64_t next;
    do {
        next = now > last ? now : last + 1;
    } while (!gLastRequestTime.compare_exchange_weak(last, next));
    return next;
}
}  // namespace

std::int64_t ServerAsk::NextTimestamp() {
    _lastTimestamp = NextRequestTime(GetNowTimeMilliseconds());
    return _lastTimestamp;
}

std::map<std::string, std::string> ServerAsk::SignedHeaders(const std::string& account, const std::string& secret,
                                                            const std::string& cmd, const std::string& body) {
    // Taken once, because the header and the signature must carry the same time.
    const std::int64_t time = NextRequestTime(GetNowTimeMilliseconds());
    std::map<std::string, std::string> headers = JsonHeaders();
    headers[cloudsign::kAccountHeader] = account;
    headers[cloudsign::kTimeHeader] = std::to_string(time);
    // The signature is made for POST, this command and these exact body bytes, so the body must be
    // sent unchanged. No member of the client is used here, only the arguments and the atomic
    // clock.
    headers[cloudsign::kSignHeader] = cloudsign::AccountSign(secret, "POST", cmd, account, time, body);
    return headers;
}

// Picks the data server without a player id: the first http(s) address of the first group becomes
// the address. It needs a configuration already fetched by GetConfigUrl and returns false, leaving
// the address as it was, when there is none to take.
bool ServerAsk::UseAccountServer() {
    if (!configData) return false;
    for (const RspConfigItem& group : configData->groupsInfo) {
        for (const std::string& address : group.groud_url) {
            if (!engine::net::IsHttpAddress(address)) continue;
            _apiUrl = address;
            return true;
        }
        // Only the first group counts; later groups are not searched.
        break;
    }
    return false;
}

namespace {
// The msg of a ret-0 answer as a JSON object (null when it is not one).
nlohmann::json AnswerObject(const std::optional<ServerAsk::RspUserData>& response) {
    if (!response || response->ret != 0) return nullptr;
    // The msg is itself JSON text inside the outer JSON, so it is parsed a second time. With
    // exceptions off, bad text gives a discarded value, which is not an object and so becomes
    // null.
    nlohmann::json doc = nlohmann::json::parse(response->msg, nullptr, false);
    return doc.is_object() ? doc : nlohmann::json(nullptr);
}
}  // namespace

// Asks the service for a link code for the current account. It needs a data server address and an
// account; without them fail runs at once, before this call returns. Otherwise one of the two
// callbacks runs later, from HttpManager.
void ServerAsk::MakeLinkCode(std::function<void(const std::string&, std::int64_t)> success,
                             std::function<void(int, const std::string&)> fail) {
    if (_apiUrl.empty() || !HasAccount()) {
        if (fail) fail(-1, "no account or no data server");
        return;
    }
    HttpManager::HttpBase http;
    http.url = _apiUrl + "?cmd=TClink";
    http.httpType = HttpManager::HttpType::POST;
    // The request has no body, so the signature is made over an empty one.
    http.headers = AccountHeaders("TClink", "");
    http.timeout = timeoutSeconds;
    http.onComplete = [success, fail](const std::string& text) {
        std::optional<RspUserData> response = ParseUserData(text);
        nlohmann::json made = AnswerObject(response);
        // Both fields are checked for presence and type first, because get would throw on a wrong
        // type.
        if (made.is_object() && made.contains("code") && made["code"].is_string() && made.contains("expires") &&
            made["expires"].is_number_integer()) {
            if (success) success(made["code"].get<std::string>(), made["expires"].get<std::int64_t>());
            return;
        }
        const int ret = response ? response->ret : -1;
        engine::Log::Error("MakeLinkCode: ret " + std::to_string(ret));
        // A ret of 0 with an unusable msg is passed on as -1, so fail is never given the success
        // value.
        if (fail) fail(ret == 0 ? -1 : ret, "no link code");
    };
    http.onError = [fail](const std::string& error) {
        engine::Log::Error("MakeLinkCode: " + error);
        if (fail) fail(-1, error);
    };
    HttpManager::Request(std::move(http));
}

// Exchanges a link code for an account and its secret, and makes that account the current one, in
// memory and in the preferences. The request is unsigned, as no account is needed to send it; the
// code in the body is what the service has to go on.
void ServerAsk::RedeemLinkCode(const std::string& code, std::function<void(const std::string&)> success,
                               std::function<void(int, const std::string&)> fail) {
    if (_apiUrl.empty()) {
        if (fail) fail(-1, "no data server");
        return;
    }
    HttpManager::HttpBase http;
    http.url = _apiUrl + "?cmd=TCjoin";
    http.httpType = HttpManager::HttpType::POST;
    http.headers = JsonHeaders();
    http.data = nlohmann::json({{"code", code}}).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    http.timeout = timeoutSeconds;
    http.onComplete = [this, success, fail](const std::string& text) {
        std::optional<RspUserData> response = ParseUserData(text);
        nlohmann::json joined = AnswerObject(response);
        // Gives an empty text for a missing field, a field that is not a string, or an answer that
        // is no object, so one emptiness check below covers all of these.
        auto field = [&](const char* name) {
            auto it = joined.is_object() ? joined.find(name) : joined.end();
            return it != joined.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        const std::string account = field("account"), secret = field("secret");
        if (account.empty() || secret.empty()) {
            const int ret = response ? response->ret : -1;
            engine::Log::Warning("RedeemLinkCode: ret " + std::to_string(ret));
            if (fail) fail(ret == 0 ? -1 : ret, "no account");
            return;
        }
        // Must come before KeepAccount, which writes out the members set here.
        SetAccount(account, secret);
        // Failing to keep it is only logged: the account is set in memory, so the join still
        // counts as a success for this run.
        if (!KeepAccount()) engine::Log::Error("RedeemLinkCode: the account could not be kept in the preferences");
        engine::Log::Info("RedeemLinkCode: account " + account);
        if (success) success(account);
    };
    http.onError = [fail](const std::string& error) {
        engine::Log::Error("RedeemLinkCode: " + error);
        if (fail) fail(-1, error);
    };
    HttpManager::Request(std::move(http));
}

// Changes memory only; KeepAccount is what writes the pair to the preferences. Id and secret are
// replaced together, so requests never sign with a mixed pair.
void ServerAsk::SetAccount(std::string account, std::string secret) {
    _account = std::move(account);
    _secret = std::move(secret);
}

std::map<std::string, std::string> ServerAsk::AccountHeaders(const std::string& cmd, const std::string& body) {
    std::map<std::string, std::string> headers = SignedHeaders(_account, _secret, cmd, body);
    // SignedHeaders picks the time itself, so it is read back from the header to keep the client's
    // last timestamp current.
    _lastTimestamp = std::stoll(headers[cloudsign::kTimeHeader]);
    return headers;
}

namespace {
// Uppercase digits are refused too, and the length must match exactly.
bool IsLowerHex(const std::string& text, std::size_t size) {
    if (text.size() != size) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}
}  // namespace

bool ServerAsk::LoadAccount() {
    std::string account = engine::Prefs::GetString(PREF_CLOUD_ACCOUNT);
    std::string secret = engine::Prefs::GetString(PREF_CLOUD_SECRET);
    // Both halves must be well-formed, or neither is used and the account in memory stays as it
    // was. Having nothing kept at all is the normal first run and gives no warning.
    if (!IsLowerHex(account, 32) || !IsLowerHex(secret, 64)) {
        if (!account.empty() || !secret.empty()) engine::Log::Warning("ServerAsk: the kept cloud account is not well-formed, not used");
        return false;
    }
    SetAccount(std::move(account), std::move(secret));
    return true;
}

// Returns whether the preferences were saved, and false without writing when there is no account.
bool ServerAsk::KeepAccount() const {
    if (!HasAccount()) return false;
    engine::Prefs::SetString(PREF_CLOUD_ACCOUNT, _account);
    engine::Prefs::SetString(PREF_CLOUD_SECRET, _secret);
    return engine::Prefs::Save();
}

// Clears memory and preferences alike; otherwise LoadAccount would bring the account back. Later
// data requests then need the salt.
void ServerAsk::ForgetAccount() {
    SetAccount("", "");
    engine::Prefs::DeleteKey(PREF_CLOUD_ACCOUNT);
    engine::Prefs::DeleteKey(PREF_CLOUD_SECRET);
    engine::Prefs::Save();
}

// Asks the service for a new account and keeps it as RedeemLinkCode does. The request has no body
// and no signature, since there is no secret to sign with yet. Only the data server address must
// be set beforehand.
void ServerAsk::CreateAccount(std::function<void(const std::string&, const std::string&)> success,
                              std::function<void(const std::string&)> fail) {
    if (_apiUrl.empty()) {
        engine::Log::Error("CreateAccount apiurl 未配置");
        if (fail) fail("no data server");
        return;
    }
    HttpManager::HttpBase http;
    http.url = _apiUrl + "?cmd=TCnew";
    http.httpType = HttpManager::HttpType::POST;
    http.headers = JsonHeaders();
    http.timeout = timeoutSeconds;
    http.onComplete = [this, success, fail](const std::string& text) {
        std::optional<RspUserData> response = ParseUserData(text);
        // For any other ret the value stays null, so both fields come out empty and the failure
        // branch below handles it.
        nlohmann::json made = response && response->ret == 0 ? nlohmann::json::parse(response->msg, nullptr, false)
                                                             : nlohmann::json();
        auto field = [&](const char* name) {
            auto it = made.is_object() ? made.find(name) : made.end();
            return it != made.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        const std::string account = field("account"), secret = field("secret");
        if (account.empty() || secret.empty()) {
            // Tells a refusal by the service from an answer that could not be read; of the latter
            // only an excerpt goes into the text.
            const std::string why = response ? "CreateAccount: ret " + std::to_string(response->ret)
                                             : "CreateAccount: the answer is not a data record: " + engine::Excerpt(text);
            engine::Log::Error(why);
            if (fail) fail(why);
            return;
        }
        SetAccount(account, secret);
        if (!KeepAccount()) engine::Log::Error("CreateAccount: the account could not be kept in the preferences");
        // The id is logged, the secret is not.
        engine::Log::Info("CreateAccount: account " + account);
        if (success) success(account, secret);
    };
    http.onError = [fail](const std::string& error) {
        engine::Log::Error("CreateAccount: " + error);
        if (fail) fail(error);
    };
    HttpManager::Request(std::move(http));
}

// Builds the body for requests without an account. The signature is made from the same openid and
// timestamp that are sent, so both are filled in first; the data is not part of it.
std::string ServerAsk::ReqJson(const std::string& dt) {
    ReqUserData request;
    request.openid = gameId + "+" + _openId;
    request.timestamp = NextTimestamp();
    request.data = dt;
    request.sign = Sign(request.openid, request.timestamp, _salt);
    return ToJson(request);
}

// Lenient about what is absent, strict about types: a missing key keeps its default, but one wrong
// type refuses the whole configuration. So {} is accepted, while {"modnum":"10"} or a negative
// modnum is not.
std::optional<ServerAsk::RspConfigData> ServerAsk::ParseConfig(const std::string& text) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    RspConfigData config;
    // May leave some items in out when it returns false; the callers then discard the whole
    // configuration.
    auto strings = [](const nlohmann::json& value, std::vector<std::string>& out) {
        if (!value.is_array()) return false;
        for (const auto& item : value) {
            if (!item.is_string()) return false;
            out.push_back(item.get<std::string>());
        }
        return true;
    };
    if (auto it = doc.find("modnum"); it != doc.end()) {
        if (!it->is_number_unsigned()) return std::nullopt;
        config.modnum = it->get<unsigned>();
    }
    if (auto it = doc.find("groupsInfo"); it != doc.end()) {
        if (!it->is_array()) return std::nullopt;
        for (const auto& group : *it) {
            if (!group.is_object()) return std::nullopt;
            RspConfigItem item;
            if (auto id = group.find("GroupID"); id != group.end()) {
                if (!id->is_number_integer()) return std::nullopt;
                item.GroupID = id->get<int>();
            }
            if (auto nums = group.find("allow_nums"); nums != group.end()) {
                if (!nums->is_array()) return std::nullopt;
                for (const auto& n : *nums) {
                    if (!n.is_number_unsigned()) return std::nullopt;
                    item.allow_nums.push_back(n.get<unsigned>());
                }
            }
            if (auto urls = group.find("groud_url"); urls != group.end())
                if (!strings(*urls, item.groud_url)) return std::nullopt;
            config.groupsInfo.push_back(std::move(item));
        }
    }
    if (auto it = doc.find("OAuth"); it != doc.end())
        if (!strings(*it, config.OAuth)) return std::nullopt;
    if (auto it = doc.find("ranking"); it != doc.end())
        if (!strings(*it, config.ranking)) return std::nullopt;
    return config;
}

// Reads the record that the data commands answer with. As in ParseConfig, missing fields keep
// their defaults and a wrong type gives no record, so {"ret":"0"} is refused.
std::optional<ServerAsk::RspUserData> ServerAsk::ParseUserData(const std::string& text) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    RspUserData response;
    if (auto it = doc.find("ret"); it != doc.end()) {
        if (!it->is_number_integer()) return std::nullopt;
        response.ret = it->get<int>();
    }
    if (auto it = doc.find("msg"); it != doc.end()) {
        if (!it->is_string()) return std::nullopt;
        response.msg = it->get<std::string>();
    }
    return response;
}

// Fetches the configuration from one randomly picked address. With the server switched off or no
// address set, success runs at once and configData is left as it was, so success alone does not
// prove that a configuration is there.
void ServerAsk::GetConfigUrl(std::function<void()> success, std::function<void(const std::string&)> fail) {
    if (!SERVER_OPEN || cfgUrls.empty()) {
        engine::Log::Info("<color=#00FFFF>服务器未开启</color>");
        if (success) success();
        return;
    }
    // The old data server address is dropped until SetServerAPI or UseAccountServer picks one from
    // the new configuration; UpdateData and the account commands refuse to send meanwhile.
    _apiUrl.clear();
    const std::string& address = PickOne(cfgUrls);
    if (logAddresses) engine::Log::Info("配置地址：" + address);
    HttpManager::HttpBase http;
    http.url = address;
    http.httpType = HttpManager::HttpType::GET;
    http.headers = JsonHeaders();
    http.timeout = timeoutSeconds;
    http.onComplete = [this, success, fail](const std::string& text) {
        // An answer that cannot be parsed also clears an earlier configuration.
        configData = ParseConfig(text);
        if (configData) {
            auto choose = [](const std::vector<std::string>& addresses, std::string& into) {
                // An empty list, like a bad address below, leaves the previous address in place.
                if (addresses.empty()) return;
                const std::string& address = PickOne(addresses);
                if (engine::net::IsHttpAddress(address)) into = address;
                else engine::Log::Error("ServerAsk: service address is not http(s), ignored: " + address);
            };
            choose(configData->OAuth, _oauthUrl);
            choose(configData->ranking, _rankUrl);
            if (success) success();
        } else if (fail) {
            fail("服务器配置解析错误(1)");
        }
    };
    http.onError = [fail](const std::string& error) {
        engine::Log::Error(error);
        if (fail) fail(error);
    };
    HttpManager::Request(std::move(http));
}

// SetServerAPI reads this id, so it has to be set before that call.
void ServerAsk::SetOpenId(const std::string& id) {
    _openId = id;
    engine::Log::Info("==========Id为" + id);
}

// Spreads players over the server groups by the last character of their id. An id ending in "7"
// has code 55; with a modnum of 10 that gives 5, and the first group whose allow_nums holds 5
// provides the address. The configuration and the player id must both be there first.
void ServerAsk::SetServerAPI() {
    if (!configData) return;
    std::optional<unsigned> code = LastCharCode(_openId);
    if (!code) {
        engine::Log::Error("SetServerAPI: no player id");
        return;
    }
    unsigned n = *code;
    // A modnum of 0 means no reduction, which also avoids a division by zero; the groups are then
    // matched against the full code.
    if (configData->modnum != 0) n %= configData->modnum;
    for (const RspConfigItem& group : configData->groupsInfo) {
        bool allowed = false;
        for (unsigned allow : group.allow_nums) allowed = allowed || allow == n;
        if (!allowed) continue;
        if (group.groud_url.empty()) {
            engine::Log::Error("SetServerAPI: group " + std::to_string(group.GroupID) + " has no address");
        } else {
            const std::string& address = PickOne(group.groud_url);
            if (engine::net::IsHttpAddress(address)) _apiUrl = address;
            else engine::Log::Error("SetServerAPI: data server address is not http(s): " + address);
        }
        // The first matching group decides, even when it gave no usable address. Without one the
        // address stays as it was, which is empty after a fresh GetConfigUrl.
        break;
    }
    if (logAddresses) engine::Log::Info("设置服务器API地址：" + _apiUrl);
}

// Fetches the player's stored data and passes it to success as text. Only a ret of 0 reaches
// success; other outcomes are logged. With the server switched off success gets an empty text at
// once. The isUnion argument has no effect.
void ServerAsk::GetData(std::function<void(const std::string&)> success, bool isUnion) {
    (void)isUnion;
    if (!SERVER_OPEN) {
        engine::Log::Info("<color=#00FFFF>云存储没有打开</color>");
        if (success) success("");
        return;
    }
    if (!HasAccount() && _salt.empty()) {
        engine::Log::Error("GetData: no request salt set");
        return;
    }
    HttpManager::HttpBase http;
    http.url = _apiUrl + "?cmd=TCget";
    http.httpType = HttpManager::HttpType::POST;
    if (HasAccount()) {
        // An account is identified by its headers alone, so the body stays empty and is signed as
        // empty.
        http.headers = AccountHeaders("TCget", "");
    } else {
        http.data = ReqJson("");
        http.headers = JsonHeaders();
    }
    http.timeout = timeoutSeconds;
    // A save can be megabytes: it is parsed on the HTTP client's thread, and the frame only takes
    // the text out. The slot is written before the transfer is done and read after.
    auto parsed = std::make_shared<std::optional<RspUserData>>();
    // Shares the slot by pointer with onComplete below, so it lives until both callbacks are gone.
    http.prepare = [parsed](engine::net::HttpResult& result) {
        if (!result.ok) return;
        *parsed = ParseUserData(result.body);
        // Avoids holding a large save twice. When parsing fails the body is kept, because
        // onComplete quotes it in the error.
        if (*parsed) result.body.clear();  // the text lives on in the slot
    };
    http.onComplete = [success, parsed](const std::string& text) {
        // Reads the slot, not text, which is empty by now for a parsed answer.
        std::optional<RspUserData> response = std::move(*parsed);
        if (!response) {
            engine::Log::Error("GetData: the answer is not a data record: " + engine::Excerpt(text));
        } else if (response->ret == 0) {
            if (success) success(response->msg);
        } else {
            engine::Log::Error("GetData: ret " + std::to_string(response->ret));
        }
    };
    http.onError = [](const std::string& error) { engine::Log::Error(error); };
    HttpManager::Request(std::move(http));
}

// Stores json as the player's data. Success runs when the service answers with ret 0, or at once
// when the server is switched off; other outcomes are only logged. Empty data is refused before
// anything is sent. The isUnion argument has no effect.
void ServerAsk::UpdateData(const std::string& json, std::function<void()> success, bool isUnion) {
    (void)isUnion;
    if (!SERVER_OPEN) {
        engine::Log::Info("云存储没有打开");
        if (success) success();
        return;
    }
    if (json.empty()) {
        engine::Log::Error("UpdateData json 为空");
        return;
    }
    if (_apiUrl.empty()) {
        engine::Log::Error("UpdateData apiurl 未配置");
        return;
    }
    if (!HasAccount() && _salt.empty()) {
        engine::Log::Error("UpdateData: no request salt set");
        return;
    }
    HttpManager::HttpBase http;
    http.url = _apiUrl + "?cmd=TCset";
    http.httpType = HttpManager::HttpType::POST;
    if (HasAccount()) {
        // The save goes in as one JSON string, not as a nested object, so the service gets back
        // exactly this text.
        http.data = nlohmann::json({{"data", json}}).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        // Must follow the line that builds the body, since the signature covers its final bytes.
        http.headers = AccountHeaders("TCset", http.data);
    } else {
        http.data = ReqJson(json);
        http.headers = JsonHeaders();
    }
    http.timeout = timeoutSeconds;
    // The body's length in characters (UTF-16 units, as the log has always counted them).
    std::size_t units = 0;
    for (unsigned char byte : http.data) {
        // Counts every byte that is not a continuation byte, so a two-byte character adds one. A
        // four-byte character adds one here and one more below, making two.
        if ((byte & 0xC0) != 0x80) ++units;
        if ((byte & 0xF8) == 0xF0) ++units;  // a character outside the basic plane takes two
    }
    char size[64];
    std::snprintf(size, sizeof size, "%.2f", static_cast<double>(units) / 1024.0);
    engine::Log::Info(std::string("UpdateData [POST] [size:") + size + " KB]");
    http.onComplete = [success](const std::string& text) {
        // Only a short excerpt: the answer is the server's to choose, and may be huge.
        engine::Log::Info("完成" + engine::Excerpt(text, 200));
        // Only a store the server confirmed counts as done.
        std::optional<RspUserData> response = ParseUserData(text);
        if (response && response->ret == 0) {
            if (success) success();
        } else {
            engine::Log::Error(response ? "UpdateData: ret " + std::to_string(response->ret)
                                        : std::string("UpdateData: the answer is not a data record"));
        }
    };
    http.onError = [](const std::string& error) { engine::Log::Info("失败" + error); };
    HttpManager::Request(std::move(http));
}

void ServerAsk::ShowProgress() {
    if (engine::Slider* slider = progressSlider.Get()) slider->SetValue(0);
    // The tween's function holds its own copy of the reference and checks it on each step, so a
    // slider destroyed with its scene is simply skipped.
    engine::Ref<engine::Slider> target = progressSlider;
    progressTween = engine::Tween::Float(0, 1, PROGRESS_SECONDS, [target](float value) {
                        if (engine::Slider* slider = target.Get()) slider->SetValue(value);
                    }).SetEase(engine::Ease::OutQuad);
}

void ServerAsk::GoToMainSence() {
    // Both the configuration and the login must have succeeded. It can be called after either one:
    // while the other is missing the call does nothing.
    if (!isInitConfigSuccess || !isLoginSuccess) return;
    if (progressTween.IsActive()) {
        // The animation is stopped before its handle and the slider reference are dropped, so it
        // does not run on into the scene change.
        progressTween.Pause();
        progressTween.Kill(false);
    }
    progressTween = engine::Tween();
    progressSlider.Reset();
    engine::SceneManager::LoadSceneAsync(SCENE_MAIN_MENU);
}
