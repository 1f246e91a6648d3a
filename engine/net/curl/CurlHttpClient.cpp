// The desktop backend of the HTTP client: one worker thread drives libcurl's multi interface, so
// the main thread only hands requests over and reads finished transfers.
#include <curl/curl.h>

#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

#include "engine/net/HttpClient.h"

namespace engine::net {

namespace {

// What the worker keeps for one transfer. libcurl holds raw pointers to this object, its error
// buffer and the request's body, so it must stay at one address until Release.
struct Running {
    std::shared_ptr<HttpTransfer> transfer;
    HttpRequest request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

// Returning fewer bytes than offered makes libcurl fail the transfer. The size is checked before
// appending: with a limit of 100 and 90 bytes held, a chunk of 20 is refused and the body stays at
// 90. The flag lets Complete tell this from other write errors.
std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* running = static_cast<Running*>(user);
    std::size_t bytes = size * count;
    if (running->body.size() + bytes > running->request.maxResponseBytes) {
        running->tooLarge = true;
        return 0;  // stops the transfer
    }
    running->body.append(data, bytes);
    return bytes;
}

// A nonzero return aborts the transfer with CURLE_ABORTED_BY_CALLBACK, which Complete reports as
// cancelled.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* running = static_cast<Running*>(user);
    return running->transfer->CancelRequested() ? 1 : 0;
}

class CurlHttpClient final : public HttpClient {
public:
    CurlHttpClient() {
        static std::once_flag globalInit;
        std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        _multi = curl_multi_init();
        // Started last, since Run uses the multi handle at once.
        _worker = std::thread([this] { Run(); });
    }

    ~CurlHttpClient() override {
        {
            std::lock_guard<std::mutex> guard(_lock);
            _stopping = true;
        }
        // Cuts short the worker's poll so it sees the flag now. The join must come before the
        // cleanup, because Run still uses the multi handle while it cancels what is left.
        curl_multi_wakeup(_multi);
        _worker.join();
        curl_multi_cleanup(_multi);
    }

    std::shared_ptr<HttpTransfer> Start(HttpRequest request) override {
        auto transfer = std::make_shared<HttpTransfer>();
        if (!IsHttpAddress(request.url)) {
            HttpResult result;
            result.error = "unsupported address (only http and https)";
            // fetch_add returns the old count, so adding 1 makes the first order 1. This transfer
            // was never counted in _inFlight, so it bypasses the client's own Finish, which would
            // decrement it.
            transfer->Finish(std::move(result), _completed.fetch_add(1) + 1);
            return transfer;
        }
        {
            std::lock_guard<std::mutex> guard(_lock);
            _pending.push_back({transfer, std::move(request)});
            ++_inFlight;
        }
        // The wakeup is a multi call that libcurl allows from another thread; the other uses of
        // the handle stay on the worker while it runs.
        curl_multi_wakeup(_multi);
        return transfer;
    }

    void CancelAll() override {
        {
            std::lock_guard<std::mutex> guard(_lock);
            _cancelAll = true;
        }
        curl_multi_wakeup(_multi);
    }

    std::size_t InFlight() const override {
        std::lock_guard<std::mutex> guard(_lock);
        return _inFlight;
    }

private:
    struct Pending {
        std::shared_ptr<HttpTransfer> transfer;
        HttpRequest request;
    };

    // The transfer turns done before the count drops, so InFlight may briefly still include a
    // finished one.
    void Finish(const std::shared_ptr<HttpTransfer>& transfer, HttpResult result) {
        transfer->Finish(std::move(result), _completed.fetch_add(1) + 1);
        std::lock_guard<std::mutex> guard(_lock);
        --_inFlight;
    }

    // The request is moved into its list node before any option is set, so the pointers given to
    // libcurl refer to its final place.
    void Begin(Pending pending) {
        auto& running = _running.emplace_back();
        running.transfer = std::move(pending.transfer);
        running.request = std::move(pending.request);
        CURL* easy = curl_easy_init();
        running.easy = easy;
        const HttpRequest& request = running.request;
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // No redirects: a signed request goes to the address the game chose, or nowhere.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        if (request.maxResponseBytes > 0)
            curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxResponseBytes));
        // Keeps libcurl from using signals for timeouts, which is unsafe in a program with several
        // threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, running.errorBuffer);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &running);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, Progress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &running);
        // Progress callbacks are off by default; without this line Progress would not run and
        // Cancel would go unnoticed during a transfer.
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &running);
        if (request.timeoutSeconds > 0)
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds) * 1000L);
        if (request.method == "POST") {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            // libcurl does not copy this data, so the body must outlive the transfer. The explicit
            // size lets it contain zero bytes.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        } else if (request.method != "GET") {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        }
        for (const auto& [name, value] : request.headers) {
            std::string line = name + ": " + value;
            // The list copies the string, so the temporary line may go; the list itself must live
            // until Release.
            running.headers = curl_slist_append(running.headers, line.c_str());
        }
        // No "Expect: 100-continue" round trip before a larger body.
        running.headers = curl_slist_append(running.headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, running.headers);
        curl_multi_add_handle(_multi, easy);
    }

    // Turns libcurl's outcome into a result, frees the handle, lets prepare work on the result and
    // only then publishes it. A 404 is a completed transfer here: ok stays false, the error is
    // "HTTP 404" and the body is kept.
    void Complete(CURL* easy, CURLcode code) {
        Running* running = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, reinterpret_cast<char**>(&running));
        HttpResult result;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
        if (code == CURLE_OK) {
            result.ok = result.status >= 200 && result.status < 300;
            if (!result.ok) result.error = "HTTP " + std::to_string(result.status);
            result.body = std::move(running->body);
        } else if (running->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            result.error = "response too large";
        } else if (code == CURLE_ABORTED_BY_CALLBACK) {
            result.error = "request cancelled";
        } else {
            result.error = running->errorBuffer[0] ? running->errorBuffer : curl_easy_strerror(code);
        }
        // Both are taken out first because Release destroys the Running they live in.
        auto transfer = running->transfer;
        auto prepare = std::move(running->request.prepare);
        Release(easy);
        if (prepare) {
            // An exception leaving the worker's thread function would end the process, so it
            // becomes a failed result.
            try {
                prepare(result);
            } catch (...) {
                result.ok = false;
                result.error = "the answer could not be read";
            }
        }
        Finish(transfer, std::move(result));
    }

    // The handle leaves the multi before it is cleaned up, as libcurl requires. Erasing the node
    // invalidates every pointer to that Running.
    void Release(CURL* easy) {
        curl_multi_remove_handle(_multi, easy);
        for (auto it = _running.begin(); it != _running.end(); ++it) {
            if (it->easy != easy) continue;
            curl_slist_free_all(it->headers);
            curl_easy_cleanup(easy);
            _running.erase(it);
            return;
        }
    }

    // Each Release removes the front node, so the loop ends; the transfer is copied first to
    // outlive it. The prepare callback is not called on this path.
    void CancelRunning(const std::string& why) {
        while (!_running.empty()) {
            auto transfer = _running.front().transfer;
            Release(_running.front().easy);
            HttpResult result;
            result.error = why;
            Finish(transfer, std::move(result));
        }
    }

    void Run() {
        for (;;) {
            std::deque<Pending> starting;
            bool stopping = false, cancelAll = false;
            {
                std::lock_guard<std::mutex> guard(_lock);
                // Swapping empties the queue in one step, so no libcurl call or callback runs
                // under the lock.
                starting.swap(_pending);
                stopping = _stopping;
                cancelAll = _cancelAll;
                _cancelAll = false;
            }
            // Requests queued before this round's swap are cancelled along with the running ones;
            // later ones wait for the next round.
            if (stopping || cancelAll) {
                const char* why = stopping ? "client closed" : "request cancelled";
                CancelRunning(why);
                for (auto& pending : starting) {
                    HttpResult result;
                    result.error = why;
                    Finish(pending.transfer, std::move(result));
                }
                if (stopping) return;
                continue;
            }
            for (auto& pending : starting) {
                if (pending.transfer->CancelRequested()) {
                    HttpResult result;
                    result.error = "request cancelled";
                    Finish(pending.transfer, std::move(result));
                } else {
                    Begin(std::move(pending));
                }
            }
            int active = 0;
            curl_multi_perform(_multi, &active);
            int queued = 0;
            // Complete gets the handle and code as values, since removing the handle invalidates
            // the message.
            while (CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
                if (message->msg == CURLMSG_DONE) Complete(message->easy_handle, message->data.result);
            }
            // Waits at most 100 ms, less when a socket is ready or a wakeup arrives. Cancelling a
            // single transfer sends no wakeup, so a later round notices it.
            curl_multi_poll(_multi, nullptr, 0, 100, nullptr);
        }
    }

    CURLM* _multi = nullptr;
    std::thread _worker;
    // Guards _pending, _inFlight, _stopping and _cancelAll; mutable so that the const InFlight can
    // take it.
    mutable std::mutex _lock;
    std::deque<Pending> _pending;
    std::list<Running> _running;  // worker only; stable addresses for the callbacks
    // Counts queued requests as well as running ones, from Start until Finish.
    std::size_t _inFlight = 0;
    bool _stopping = false;
    // Cleared by the worker when read, so one CancelAll acts once; _stopping stays set.
    bool _cancelAll = false;
    std::atomic<std::uint64_t> _completed{0};
};

}  // namespace

std::unique_ptr<HttpClient> CreatePlatformHttpClient() { return std::make_unique<CurlHttpClient>(); }

}  // namespace engine::net
