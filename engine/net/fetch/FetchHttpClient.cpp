// The HTTP client in the browser: each request is one of emscripten's fetches (the browser's
// XMLHttpRequest underneath), answered on the main thread between frames. The page's origin
// rules apply: a server on another origin must allow it (CORS).
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "engine/net/HttpClient.h"

namespace engine::net {

namespace {

class FetchHttpClient : public HttpClient {
public:
    ~FetchHttpClient() override { CancelAll(); }

    std::shared_ptr<HttpTransfer> Start(HttpRequest request) override {
        Sweep();
        auto transfer = std::make_shared<HttpTransfer>();
        if (!IsHttpAddress(request.url)) {
            HttpResult result;
            result.error = "unsupported address (only http and https)";
            transfer->Finish(std::move(result), ++_completed);
            return transfer;
        }
        auto running = std::make_unique<Running>();
        running->client = this;
        running->transfer = transfer;
        running->request = std::move(request);
        for (const auto& [name, value] : running->request.headers) {
            running->headerTexts.push_back(name);
            running->headerTexts.push_back(value);
        }
        for (const auto& text : running->headerTexts) running->headerPointers.push_back(text.c_str());
        running->headerPointers.push_back(nullptr);

        emscripten_fetch_attr_t attr;
        emscripten_fetch_attr_init(&attr);
        const std::string& method = running->request.method;
        std::strncpy(attr.requestMethod, method.c_str(), sizeof attr.requestMethod - 1);
        attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        attr.requestHeaders = running->headerPointers.size() > 1 ? running->headerPointers.data() : nullptr;
        if (method == "POST") {
            attr.requestData = running->request.body.data();
            attr.requestDataSize = running->request.body.size();
        }
        attr.timeoutMSecs = running->request.timeoutSeconds > 0
                                ? static_cast<unsigned long>(running->request.timeoutSeconds) * 1000
                                : 0;
        attr.userData = running.get();
        attr.onsuccess = &FetchHttpClient::Done;
        attr.onerror = &FetchHttpClient::Done;
        Running* raw = running.get();
        _running.emplace(raw, std::move(running));
        // A fetch that fails at once calls its handler before returning.
        emscripten_fetch_t* fetch = emscripten_fetch(&attr, raw->request.url.c_str());
        if (_running.count(raw) != 0) raw->fetch = fetch;
        return transfer;
    }

    void CancelAll() override {
        for (auto& [raw, running] : _running) running->transfer->Cancel();
        Sweep();
    }

    std::size_t InFlight() const override {
        const_cast<FetchHttpClient*>(this)->Sweep();
        return _running.size();
    }

private:
    struct Running {
        FetchHttpClient* client = nullptr;
        std::shared_ptr<HttpTransfer> transfer;
        HttpRequest request;
        std::vector<std::string> headerTexts;
        std::vector<const char*> headerPointers;
        emscripten_fetch_t* fetch = nullptr;
        bool cancelled = false;
    };

    // Requests whose owner asked to stop them are closed (the browser aborts them).
    void Sweep() {
        std::vector<Running*> stopping;
        for (auto& [raw, running] : _running)
            if (running->transfer->CancelRequested() && running->fetch) stopping.push_back(raw);
        for (Running* raw : stopping) {
            raw->cancelled = true;
            emscripten_fetch_t* fetch = raw->fetch;
            raw->fetch = nullptr;
            emscripten_fetch_close(fetch);  // calls Done through onerror when still running
            if (_running.count(raw) != 0) Finish(raw, nullptr);
        }
    }

    static void Done(emscripten_fetch_t* fetch) {
        auto* raw = static_cast<Running*>(fetch->userData);
        FetchHttpClient* self = raw->client;
        if (self->_running.count(raw) == 0) return;
        const bool closing = raw->cancelled;  // Sweep is closing it already
        self->Finish(raw, fetch);
        if (!closing) emscripten_fetch_close(fetch);
    }

    void Finish(Running* raw, emscripten_fetch_t* fetch) {
        auto node = _running.extract(raw);
        if (node.empty()) return;
        std::unique_ptr<Running> running = std::move(node.mapped());
        HttpResult result;
        if (running->cancelled || running->transfer->CancelRequested()) {
            result.error = "cancelled";
        } else if (fetch == nullptr) {
            result.error = "request failed";
        } else {
            result.status = fetch->status;
            if (fetch->data && fetch->numBytes > 0) result.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
            result.ok = fetch->status >= 200 && fetch->status < 300;
            if (!result.ok) {
                result.error = fetch->status == 0 ? std::string("no answer (network error, timeout or refused by the page's origin rules)")
                                                  : "HTTP status " + std::to_string(fetch->status);
            }
        }
        running->fetch = nullptr;
        if (running->request.prepare) running->request.prepare(result);
        running->transfer->Finish(std::move(result), ++_completed);
    }

    std::unordered_map<Running*, std::unique_ptr<Running>> _running;
    std::uint64_t _completed = 0;
};

}  // namespace

std::unique_ptr<HttpClient> CreatePlatformHttpClient() { return std::make_unique<FetchHttpClient>(); }

}  // namespace engine::net
