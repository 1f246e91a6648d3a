// A request through the page's HTTP client (the browser's fetch), for the browser test: it starts
// one, then asks until it is done. The answer is "pending" or "ok=<0|1> status=<n> bytes=<n>
// error=<text>".
#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "engine/net/HttpClient.h"

namespace {
std::shared_ptr<engine::net::HttpTransfer> g_transfer;
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void bs_http_check_start(const char* url) {
    engine::net::HttpRequest request;
    request.url = url;
    request.headers.push_back({"X-Bug-Summer", "check"});
    g_transfer = engine::net::DefaultHttpClient().Start(std::move(request));
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* bs_http_check_result() {
    static std::string answer;
    if (!g_transfer || !g_transfer->Done()) return "pending";
    const engine::net::HttpResult& r = g_transfer->Result();
    answer = "ok=" + std::to_string(r.ok ? 1 : 0) + " status=" + std::to_string(r.status) +
             " bytes=" + std::to_string(r.body.size()) + " error=" + r.error;
    return answer.c_str();
}
