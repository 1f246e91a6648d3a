// The HTTP client in the browser: each request is one of the page's fetch() calls, answered on
// the main thread between frames. Unlike emscripten's fetch (an XMLHttpRequest underneath, which
// follows every redirect and loads the whole answer before anyone may look at its size):
//   - redirects are not followed (`redirect: "manual"`): a 3xx answer, or the opaque answer the
//     browser gives for one, is a failure, so a signed body never goes on to another server;
//   - the answer is read as a stream and the request is aborted once it passes
//     maxResponseBytes (a declared Content-Length over it stops it before the body is read);
//   - cookies and the HTTP cache are left out (`credentials: "omit"`, `cache: "no-store"`).
// The page's origin rules apply: a server on another origin must allow it (CORS).
#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>

#include "engine/net/HttpClient.h"

namespace {

// Starts request `id`; the page calls bs_fetch_done(id) once it is over, whatever the outcome.
EM_JS(void, bs_fetch_begin, (int id, const char* method, const char* url, const char* headers, const char* body,
                             int bodyLength, int timeoutMs, double maxBytes), {
    var all = Module.bsFetches || (Module.bsFetches = {});
    var entry = { done: false, ok: 0, status: 0, data: null, error: "", timedOut: false };
    all[id] = entry;
    var controller = new AbortController();
    entry.controller = controller;
    var timer = 0;
    function finish(error, data, ok) {
        if (entry.done) return;
        if (timer) clearTimeout(timer);
        entry.done = true;
        entry.error = error || "";
        entry.data = data || null;
        entry.ok = ok ? 1 : 0;
        setTimeout(function () { _bs_fetch_done(id); }, 0);
    }
    entry.finish = finish;
    if (timeoutMs > 0) timer = setTimeout(function () {
        entry.timedOut = true;
        controller.abort();
        finish("timed out");
    }, timeoutMs);
    var init = {
        method: UTF8ToString(method),
        headers: JSON.parse(UTF8ToString(headers)),
        redirect: "manual",
        credentials: "omit",
        cache: "no-store",
        signal: controller.signal
    };
    if (init.method !== "GET" && init.method !== "HEAD") init.body = HEAPU8.slice(body, body + bodyLength);
    fetch(UTF8ToString(url), init).then(function (response) {
        entry.status = response.status;
        if (response.type === "opaqueredirect" || (response.status >= 300 && response.status < 400)) {
            controller.abort();
            finish("redirect not followed");
            return;
        }
        var declared = Number(response.headers.get("Content-Length"));
        if (declared > maxBytes) {
            controller.abort();
            finish("response too large");
            return;
        }
        var chunks = [];
        var total = 0;
        function whole() {
            var out = new Uint8Array(total);
            var at = 0;
            for (var i = 0; i < chunks.length; i++) { out.set(chunks[i], at); at += chunks[i].length; }
            return out;
        }
        function ended() {
            finish(response.ok ? "" : "HTTP status " + response.status, whole(), response.ok);
        }
        if (!response.body) {
            return response.arrayBuffer().then(function (buffer) {
                if (buffer.byteLength > maxBytes) return finish("response too large");
                chunks.push(new Uint8Array(buffer));
                total = buffer.byteLength;
                ended();
            });
        }
        var reader = response.body.getReader();
        function pump() {
            return reader.read().then(function (part) {
                if (entry.done) return;
                if (part.done) return ended();
                total += part.value.length;
                if (total > maxBytes) {
                    controller.abort();
                    finish("response too large");
                    return;
                }
                chunks.push(part.value);
                return pump();
            });
        }
        return pump();
    }).catch(function () {
        finish(entry.timedOut ? "timed out"
               : controller.signal.aborted ? "cancelled"
               : "no answer (network error, or refused by the page's origin rules)");
    });
});

EM_JS(void, bs_fetch_abort, (int id), {
    var entry = Module.bsFetches && Module.bsFetches[id];
    if (!entry || entry.done) return;
    entry.controller.abort();
    entry.finish("cancelled");
});
EM_JS(int, bs_fetch_status, (int id), { return Module.bsFetches[id].status; });
EM_JS(int, bs_fetch_ok, (int id), { return Module.bsFetches[id].ok; });
EM_JS(int, bs_fetch_size, (int id), {
    var entry = Module.bsFetches[id];
    return entry.data ? entry.data.length : 0;
});
EM_JS(void, bs_fetch_read, (int id, char* out), {
    var entry = Module.bsFetches[id];
    if (entry.data) HEAPU8.set(entry.data, out);
});
EM_JS(int, bs_fetch_error_size, (int id), { return lengthBytesUTF8(Module.bsFetches[id].error) + 1; });
EM_JS(void, bs_fetch_error, (int id, char* out, int size), { stringToUTF8(Module.bsFetches[id].error, out, size); });
EM_JS(void, bs_fetch_forget, (int id), { delete Module.bsFetches[id]; });

}  // namespace

namespace engine::net {

namespace {

class FetchHttpClient : public HttpClient {
public:
    static FetchHttpClient* current;

    FetchHttpClient() { current = this; }
    ~FetchHttpClient() override {
        CancelAll();
        if (current == this) current = nullptr;
    }

    std::shared_ptr<HttpTransfer> Start(HttpRequest request) override {
        Sweep();
        auto transfer = std::make_shared<HttpTransfer>();
        if (!IsHttpAddress(request.url)) {
            HttpResult result;
            result.error = "unsupported address (only http and https)";
            transfer->Finish(std::move(result), ++_completed);
            return transfer;
        }
        nlohmann::json headers = nlohmann::json::object();
        for (const auto& [name, value] : request.headers) headers[name] = value;
        const int id = ++nextId;  // one count for the process: a page's late answer never meets a newer request
        Running& running = _running[id];
        running.transfer = transfer;
        running.request = std::move(request);
        const std::string headerText = headers.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        const HttpRequest& r = running.request;
        bs_fetch_begin(id, r.method.c_str(), r.url.c_str(), headerText.c_str(), r.body.data(),
                       static_cast<int>(r.body.size()), r.timeoutSeconds > 0 ? r.timeoutSeconds * 1000 : 0,
                       static_cast<double>(r.maxResponseBytes));
        return transfer;
    }

    void CancelAll() override {
        for (auto& [id, running] : _running) running.transfer->Cancel();
        Sweep();
    }

    std::size_t InFlight() const override {
        const_cast<FetchHttpClient*>(this)->Sweep();
        return _running.size();
    }

    // The page is done with request `id`.
    void Done(int id) {
        auto it = _running.find(id);
        if (it == _running.end()) {
            bs_fetch_forget(id);
            return;
        }
        Running running = std::move(it->second);
        _running.erase(it);
        HttpResult result;
        result.status = bs_fetch_status(id);
        result.ok = bs_fetch_ok(id) != 0;
        const int size = bs_fetch_size(id);
        if (size > 0) {
            result.body.resize(static_cast<std::size_t>(size));
            bs_fetch_read(id, result.body.data());
        }
        if (!result.ok) {
            std::string error(static_cast<std::size_t>(bs_fetch_error_size(id)), '\0');
            bs_fetch_error(id, error.data(), static_cast<int>(error.size()));
            error.resize(error.find('\0') == std::string::npos ? error.size() : error.find('\0'));
            result.error = error.empty() ? "request failed" : error;
        }
        bs_fetch_forget(id);
        if (running.transfer->CancelRequested()) {
            result = HttpResult{};
            result.error = "cancelled";
        }
        if (running.request.prepare) running.request.prepare(result);
        running.transfer->Finish(std::move(result), ++_completed);
    }

private:
    struct Running {
        std::shared_ptr<HttpTransfer> transfer;
        HttpRequest request;
    };

    // Requests whose owner asked to stop them are aborted (they finish through Done).
    void Sweep() {
        for (auto& [id, running] : _running)
            if (running.transfer->CancelRequested()) bs_fetch_abort(id);
    }

    std::unordered_map<int, Running> _running;
    static inline int nextId = 0;
    std::uint64_t _completed = 0;
};

FetchHttpClient* FetchHttpClient::current = nullptr;

}  // namespace

std::unique_ptr<HttpClient> CreatePlatformHttpClient() { return std::make_unique<FetchHttpClient>(); }

}  // namespace engine::net

extern "C" EMSCRIPTEN_KEEPALIVE void bs_fetch_done(int id) {
    if (engine::net::FetchHttpClient::current) engine::net::FetchHttpClient::current->Done(id);
}
