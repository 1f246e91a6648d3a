#include "server/CloudService.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <nlohmann/json.hpp>

#include "game/server/RequestSign.h"

namespace cloud {

namespace {

// The HTTP library listens with a backlog of 5, so a burst of new players overflows the accept
// queue and their connections stall for a second in SYN retransmits. Calling listen again on the
// bound socket raises the backlog; the socket is found by its port.
void RaiseListenBacklog(int port) {
    for (int fd = 0; fd < 4096; ++fd) {
        int accepting = 0;
        socklen_t size = sizeof accepting;
        if (::getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &accepting, &size) != 0 || !accepting) continue;
        sockaddr_storage addr{};
        socklen_t len = sizeof addr;
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) continue;
        int bound = 0;
        if (addr.ss_family == AF_INET) bound = ntohs(reinterpret_cast<sockaddr_in*>(&addr)->sin_port);
        else if (addr.ss_family == AF_INET6) bound = ntohs(reinterpret_cast<sockaddr_in6*>(&addr)->sin6_port);
        if (bound == port) ::listen(fd, SOMAXCONN);
    }
}

std::string Answer(int ret, const std::string& msg) {
    nlohmann::ordered_json body;
    body["ret"] = ret;
    body["msg"] = msg;
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Comparison time does not depend on where the texts first differ.
bool SameText(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

bool IsSignText(const std::string& s) {
    if (s.size() != 32) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace

void LogLine(const std::string& text) {
    static std::mutex lock;
    std::time_t now = std::time(nullptr);
    char stamp[32];
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    std::lock_guard<std::mutex> guard(lock);
    std::fprintf(stderr, "%s bugsummer-cloud: %s\n", stamp, text.c_str());
}

CloudService::CloudService(ServiceSettings settings, std::unique_ptr<CloudStorage> storage)
    : _settings(std::move(settings)), _storage(std::move(storage)) {}

CloudService::~CloudService() { Stop(); }

std::int64_t CloudService::Now() const {
    if (_settings.clock) return _settings.clock();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string CloudService::Handle(const std::string& cmd, const std::string& body) {
    if (cmd != "TCget" && cmd != "TCset") return Answer(RET_UNKNOWN_CMD, "unknown cmd");
    nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return Answer(RET_BAD_REQUEST, "body is not a JSON object");
    auto openid = doc.find("openid");
    auto timestamp = doc.find("timestamp");
    auto sign = doc.find("sign");
    auto data = doc.find("data");
    if (openid == doc.end() || !openid->is_string() || timestamp == doc.end() || !timestamp->is_number_integer() ||
        sign == doc.end() || !sign->is_string() || (data != doc.end() && !data->is_string()))
        return Answer(RET_BAD_REQUEST, "missing or malformed field");
    const std::string player = openid->get<std::string>();
    const std::int64_t ts = timestamp->get<std::int64_t>();
    const std::string signature = sign->get<std::string>();
    if (player.empty() || player.size() > _settings.maxOpenIdBytes || player.find('\0') != std::string::npos)
        return Answer(RET_BAD_REQUEST, "bad openid");
    // A NUL character has no place in a save text, and not every database can hold one.
    if (data != doc.end() && data->get_ref<const std::string&>().find('\0') != std::string::npos)
        return Answer(RET_BAD_REQUEST, "data holds a NUL character");
    if (!IsSignText(signature) || !SameText(signature, cloudsign::Sign(player, ts, _settings.salt))) {
        LogLine("refused " + cmd + ": bad signature");
        return Answer(RET_BAD_SIGN, "bad signature");
    }
    const std::int64_t now = Now();
    if (ts < now - _settings.replayWindowMs || ts > now + _settings.replayWindowMs) {
        LogLine("refused " + cmd + ": timestamp outside the window");
        return Answer(RET_STALE, "timestamp outside the window");
    }
    // Timestamps older than the window are refused above, so their claims can go.
    std::int64_t last = _lastForget.load();
    if (now - last > 60 * 1000 && _lastForget.compare_exchange_strong(last, now))
        _storage->Forget(now - 2 * _settings.replayWindowMs);

    if (cmd == "TCset") {
        if (data == doc.end()) return Answer(RET_BAD_REQUEST, "missing data");
        switch (_storage->Store(player, ts, data->get<std::string>())) {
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
                LogLine("refused TCset: replayed request");
                return Answer(RET_REPLAY, "replayed request");
            case StoreStatus::Failed: break;
        }
        LogLine("TCset failed: storage error");
        return Answer(RET_STORAGE, "storage error");
    }
    ReadResult read = _storage->Read(player, ts);
    switch (read.status) {
        case StoreStatus::Ok: return Answer(RET_OK, read.data);
        case StoreStatus::Replay:
            LogLine("refused TCget: replayed request");
            return Answer(RET_REPLAY, "replayed request");
        case StoreStatus::Superseded:  // a read never gives it
        case StoreStatus::Failed: break;
    }
    LogLine("TCget failed: storage error");
    return Answer(RET_STORAGE, "storage error");
}

void CloudService::SetConfigJson(std::string json) {
    std::lock_guard<std::mutex> guard(_configLock);
    _config = std::move(json);
}

bool CloudService::Bind(std::string& error) {
    if (_settings.salt.empty()) {
        error = "no salt set";
        return false;
    }
    _server = std::make_unique<httplib::Server>();
    const int threads = _settings.threads < 1 ? 1 : _settings.threads;
    _server->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    _server->set_payload_max_length(_settings.maxBodyBytes);
    _server->set_read_timeout(_settings.readTimeoutSeconds, 0);
    _server->set_write_timeout(_settings.readTimeoutSeconds, 0);
    _server->set_keep_alive_timeout(2);
    _server->set_tcp_nodelay(true);  // answers leave at once, not after the peer's delayed ACK

    SetConfigJson(_settings.configJson);
    _server->Get(_settings.configPath, [this](const httplib::Request&, httplib::Response& res) {
        std::string config;
        {
            std::lock_guard<std::mutex> guard(_configLock);
            config = _config;
        }
        if (config.empty()) {
            res.status = 404;
            return;
        }
        res.set_content(config, "application/json");
    });
    _server->Post(_settings.dataPath, [this](const httplib::Request& req, httplib::Response& res) {
        res.set_content(Handle(req.get_param_value("cmd"), req.body), "application/json");
    });

    if (_settings.port == 0) {
        _port = _server->bind_to_any_port(_settings.host);
        if (_port <= 0) {
            error = "cannot bind " + _settings.host;
            return false;
        }
    } else {
        if (!_server->bind_to_port(_settings.host, _settings.port)) {
            error = "cannot bind " + _settings.host + ":" + std::to_string(_settings.port);
            return false;
        }
        _port = _settings.port;
    }
    RaiseListenBacklog(_port);
    return true;
}

bool CloudService::Start(std::string& error) {
    if (!Bind(error)) return false;
    _thread = std::thread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

bool CloudService::Run(std::string& error) {
    if (!Bind(error)) return false;
    LogLine("listening on " + _settings.host + ":" + std::to_string(_port));
    _server->listen_after_bind();
    return true;
}

void CloudService::Stop() {
    if (_server) _server->stop();
    if (_thread.joinable()) _thread.join();
}

}  // namespace cloud
