#pragma once
// The cloud service's HTTP/1.1 front: Boost.Beast on one asio event loop run by a few threads.
// Every connection waits without holding a thread, and every request is bounded before it is
// read or unpacked:
//   - the whole request (headers and body) must arrive within `requestSeconds`, and an idle
//     keep-alive connection is closed after the same time;
//   - headers are bounded in bytes and in number (431), the request target in bytes (414);
//   - the body is bounded in bytes whatever its framing (Content-Length, chunked), and a gzip or
//     deflate body is unpacked only up to the same bound (413); other encodings are refused (415);
//   - at most `maxConnections` connections are open at once; the next one is closed at accept.
// Complete requests go to the handler on one of the loop's threads.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace cloud {

struct FrontLimits {
    std::size_t maxBodyBytes = 4u << 20;     // after unpacking, and before it
    std::size_t maxHeaderBytes = 16u << 10;  // request line and every header line together
    std::size_t maxHeaderCount = 64;
    std::size_t maxTargetBytes = 8192;
    int requestSeconds = 10;                 // a request's arrival, and a keep-alive idle wait
    int maxConnections = 2048;
    int threads = 8;                         // the event loop's threads
    // Threads that run the handler, apart from the loop: a handler that waits on the database
    // never keeps the loop from reading other requests. 0: the loop's threads run it.
    int workers = 0;
    // Requests for these paths are answered on the loop itself (cheap ones that must answer even
    // when every worker is busy: the balancer's health check).
    std::vector<std::string> loopPaths;
};

struct FrontRequest {
    std::string method;  // "GET", "POST", ...
    std::string path;    // the target before '?'
    std::string query;   // the raw text after '?'
    std::string body;    // unpacked
    std::vector<std::pair<std::string, std::string>> headers;
    std::string remote;  // the peer's address
    // A header's value (name in any case; "" when absent).
    std::string Header(const std::string& name) const;
    // The value of a query parameter, percent-decoded ("" when absent).
    std::string Param(const std::string& name) const;
};

struct FrontAnswer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;  // more header fields
};

class HttpFront {
public:
    using Handler = std::function<FrontAnswer(const FrontRequest&)>;
    // Told of every request refused before the handler, with a short reason (no request bytes).
    using RefusalSink = std::function<void(int status, const char* reason)>;

    HttpFront(FrontLimits limits, Handler handler, RefusalSink refused);
    ~HttpFront();
    HttpFront(const HttpFront&) = delete;
    HttpFront& operator=(const HttpFront&) = delete;

    // Binds host:port (0: any free port). False and `error` when it cannot.
    bool Bind(const std::string& host, int port, std::string& error);
    int Port() const { return _port; }
    // Serves on background threads until Stop.
    void Start();
    // Serves on the calling thread too, until Stop or SIGINT / SIGTERM.
    void Run();
    void Stop();
    int OpenConnections() const;

    struct Impl;

private:
    std::unique_ptr<Impl> _impl;
    std::vector<std::thread> _threads;
    int _port = 0;
};

}  // namespace cloud
