#pragma once
// Shared pieces of the cloud tests: temporary directories, the service started in the test on a
// free loopback port, a raw TCP server that misbehaves on purpose, and frame pumping while real
// transfers run.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "server/CloudService.h"

namespace cloudtest {

constexpr const char* kSalt = "t3stSalt09";

struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bs-cloud-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string File(const std::string& name) const { return (path / name).string(); }
};

// A port nothing listens on: bound, read back, and closed again.
inline int DeadPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

// The configuration record pointing every id at the service's data endpoint.
inline std::string ConfigFor(int port, unsigned modnum = 10) {
    std::string data = "http://127.0.0.1:" + std::to_string(port) + "/data";
    return "{\"modnum\":" + std::to_string(modnum) +
           ",\"groupsInfo\":[{\"GroupID\":1,\"allow_nums\":[0,1,2,3,4,5,6,7,8,9],\"groud_url\":[\"" + data +
           "\"]}],\"OAuth\":[\"http://127.0.0.1:1/oauth\"],\"ranking\":[]}";
}

// The service on SQLite in `dir`, on a free port; the configuration names the service itself.
struct Cloud {
    std::unique_ptr<cloud::CloudService> service;
    int port = 0;

    explicit Cloud(const std::string& dbPath, cloud::ServiceSettings settings = {},
                   std::unique_ptr<cloud::CloudStorage> storage = nullptr) {
        std::string error;
        if (!storage) storage = cloud::OpenSqliteStorage(dbPath, 8, false, error);
        if (!storage) throw std::runtime_error(error);
        settings.port = 0;
        if (settings.salt.empty()) settings.salt = kSalt;
        service = std::make_unique<cloud::CloudService>(settings, std::move(storage));
        if (!service->Start(error)) throw std::runtime_error(error);
        port = service->Port();
        // The record names the service's own port, known only now.
        service->SetConfigJson(ConfigFor(port));
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port); }
    std::string DataUrl() const { return Base() + "/data"; }
};

// A TCP server that reads a request and then does what `behave` says with the socket; without a
// behaviour it accepts and never answers.
class RawServer {
public:
    using Behaviour = std::function<void(int fd)>;
    explicit RawServer(Behaviour behave) : _behave(std::move(behave)) {
        _listen = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(_listen, 64);
        socklen_t len = sizeof addr;
        ::getsockname(_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
        _thread = std::thread([this] { Loop(); });
    }
    ~RawServer() {
        _stop = true;
        _thread.join();
        for (int fd : _held) ::close(fd);
        ::close(_listen);
    }
    std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    // Reads until the end of the request headers (and a short body).
    static void ReadRequest(int fd) {
        std::string got;
        char buf[4096];
        for (int i = 0; i < 50 && got.find("\r\n\r\n") == std::string::npos; ++i) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            got.append(buf, static_cast<std::size_t>(n));
        }
    }
    static void Send(int fd, const std::string& text) { ::send(fd, text.data(), text.size(), MSG_NOSIGNAL); }
    static Behaviour Answer(const std::string& body) {
        return [body](int fd) {
            ReadRequest(fd);
            Send(fd, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                         std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
            ::close(fd);
        };
    }
    int port = 0;

private:
    void Loop() {
        while (!_stop) {
            pollfd p{_listen, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            int fd = ::accept(_listen, nullptr, nullptr);
            if (fd < 0) continue;
            if (_behave) _behave(fd);
            else _held.push_back(fd);  // no behaviour: keep the connection open, never answer
        }
    }
    Behaviour _behave;
    int _listen = -1;
    std::atomic<bool> _stop{false};
    std::thread _thread;
    std::vector<int> _held;
};

// Runs frames (with a short real sleep, so background transfers progress) until `done` or the
// time limit; false on the limit. The limit only ends a test that is stuck: a busy two-core
// machine under the sanitizers may take seconds for one answer.
inline bool PumpUntil(const std::function<bool()>& done, double seconds = 60) {
    auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        engine::Engine::RunFrame(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace cloudtest
