/*
 * Carries queued HTTP requests to the network client and their answers back to the game. Request
 * puts each one in a static queue; every frame Update first hands out finished answers, then
 * starts at most one waiting request and keeps it in the runner's own list until its transfer is
 * done. The queue is static, so it outlives a runner, while running transfers belong to the runner
 * and are cancelled with it.
 */
#include "game/server/HttpManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

engine::Ref<engine::GameObject> HttpManager::httpObj;
std::deque<HttpManager::HttpBase> HttpManager::httpList;

namespace {

HttpManager* Runner() {
    engine::GameObject* go = HttpManager::httpObj.Get();
    return go ? go->GetComponent<HttpManager>() : nullptr;
}

// Requests still waiting are dropped without a callback, and the next Request makes a new runner.
const engine::ResetHandler kReset([] {
    HttpManager::httpList.clear();
    HttpManager::httpObj.Reset();
});

// A callback that throws must not take the frame loop down with it.
void Call(const std::function<void(const std::string&)>& fn, const std::string& text) {
    if (!fn) return;
    try {
        fn(text);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("HttpManager callback failed: ") + e.what());
    }
}

}  // namespace

void HttpManager::Request(HttpBase http) {
    if (!Runner()) {
        engine::GameObject* go = engine::GameObject::Create("HttpManager");
        go->AddComponent<HttpManager>();
        engine::DontDestroyOnLoad(go);
        httpObj = go;
    }
    httpList.push_back(std::move(http));
}

std::size_t HttpManager::InFlight() {
    HttpManager* runner = Runner();
    return runner ? runner->_running.size() : 0;
}

void HttpManager::Update() {
    // Reporting comes first, so a request queued by a callback can start in this same frame if
    // nothing waits ahead of it.
    ReportFinished();
    if (!httpList.empty()) {
        HttpBase next = std::move(httpList.front());
        httpList.pop_front();
        StartOne(std::move(next));
    }
}

void HttpManager::StartOne(HttpBase http) {
    engine::net::HttpRequest request;
    request.method = http.httpType == HttpType::POST ? "POST" : "GET";
    request.url = http.url;
    // Moved, not copied: a save can be megabytes, and the request is done with it here.
    if (http.httpType == HttpType::POST) request.body = std::move(http.data);
    request.timeoutSeconds = http.timeout;
    for (const auto& header : http.headers) request.headers.push_back(header);
    request.prepare = std::move(http.prepare);
    auto transfer = engine::net::DefaultHttpClient().Start(std::move(request));
    _running.push_back({std::move(http), std::move(transfer)});
}

void HttpManager::ReportFinished() {
    if (_running.empty()) return;
    std::vector<Running> finished;
    for (auto it = _running.begin(); it != _running.end();) {
        if (it->transfer->Done()) {
            // Taken out of the list before callbacks run, so InFlight no longer counts this batch
            // while they do.
            finished.push_back(std::move(*it));
            it = _running.erase(it);
        } else {
            ++it;
        }
    }
    if (finished.empty()) return;
    // The list is in start order: if A started before B but B finished first, B is reported first.
    std::sort(finished.begin(), finished.end(), [](const Running& a, const Running& b) {
        return a.transfer->CompletionOrder() < b.transfer->CompletionOrder();
    });
    for (Running& done : finished) {
        engine::net::HttpResult result = done.transfer->TakeResult();
        // Moved out first, so each callback can run only once even if it queues a new request.
        auto onComplete = std::move(done.http.onComplete);
        auto onError = std::move(done.http.onError);
        // A moved-from std::function has an unspecified state, so both are emptied explicitly.
        done.http.onComplete = nullptr;
        done.http.onError = nullptr;
        if (result.ok) Call(onComplete, result.body);
        else Call(onError, result.error);
    }
}

void HttpManager::OnDestroy() {
    // Neither callback runs for a transfer cancelled here.
    for (Running& running : _running) running.transfer->Cancel();
    _running.clear();
}
