#pragma once
// The HTTP client the game talks through: a request is started, runs in the background, and its
// transfer is polled from the main thread. One backend per platform: libcurl's multi interface on
// the desktop (engine/net/curl); a browser build plugs in a fetch backend through SetHttpClient.
// Only http:// and https:// addresses are accepted; anything else fails at once. Redirects are
// not followed (a 3xx answer is a failure): a signed body is never re-sent to another server.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine::net {

struct HttpRequest {
    std::string method = "GET";  // "GET" or "POST"
    std::string url;
    std::string body;            // sent as is for POST
    std::vector<std::pair<std::string, std::string>> headers;
    int timeoutSeconds = 15;     // whole transfer; 0 or less means no limit
    // A longer answer stops the transfer as an error ("response too large"), so a hostile server
    // cannot make the game hold (or log) more than this.
    std::size_t maxResponseBytes = 8u << 20;
    // Runs once the answer is in, before the transfer counts as done, on the backend's own thread
    // (the worker on the desktop): the owner parses a large answer there rather than in a frame.
    // It may change the result (say, drop the body it has taken what it needs from).
    std::function<void(struct HttpResult&)> prepare;
};

struct HttpResult {
    bool ok = false;             // transfer finished with a 2xx status
    long status = 0;             // HTTP status, 0 when none arrived
    std::string body;            // the whole response body
    std::string error;           // why it failed (empty when ok)
};

// One running request. The backend fills it in and then sets Done(); the owner reads the result
// only after Done() is true. Shared between the main thread and the backend's worker.
class HttpTransfer {
public:
    bool Done() const { return _done.load(std::memory_order_acquire); }
    // Valid once Done().
    const HttpResult& Result() const { return _result; }
    HttpResult TakeResult() { return std::move(_result); }
    // Transfers finish in this order (1, 2, ...), so callers can report them in completion order.
    std::uint64_t CompletionOrder() const { return _completionOrder; }
    // Asks the backend to stop it; a cancelled transfer finishes with ok = false.
    void Cancel() { _cancel.store(true, std::memory_order_release); }
    bool CancelRequested() const { return _cancel.load(std::memory_order_acquire); }

    // Backends only.
    void Finish(HttpResult result, std::uint64_t order) {
        _result = std::move(result);
        _completionOrder = order;
        _done.store(true, std::memory_order_release);
    }

private:
    HttpResult _result;
    std::uint64_t _completionOrder = 0;
    std::atomic<bool> _done{false};
    std::atomic<bool> _cancel{false};
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    // Returns at once; the transfer runs in the background.
    virtual std::shared_ptr<HttpTransfer> Start(HttpRequest request) = 0;
    // Cancels every running transfer (they finish with an error).
    virtual void CancelAll() = 0;
    // Transfers started and not finished yet.
    virtual std::size_t InFlight() const = 0;
};

// True for an address that starts with "http://" or "https://" (any case) and has a host.
bool IsHttpAddress(const std::string& url);

// The process's client: the one set by SetHttpClient, else the platform's default, created on
// first use and kept for the rest of the process.
HttpClient& DefaultHttpClient();
void SetHttpClient(std::unique_ptr<HttpClient> client);

// The platform's backend (the desktop's is libcurl).
std::unique_ptr<HttpClient> CreatePlatformHttpClient();

}  // namespace engine::net
