#pragma once
// The game's request queue. Requests are queued from anywhere on the main thread; the runner (an
// object "HttpManager" kept across scene changes) starts at most one per frame, the transfers run
// side by side in the background, and each request's callback runs on the main thread, in the
// order the transfers finish, at most once.
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/net/HttpClient.h"

class HttpManager : public engine::Component {
public:
    enum class HttpType { GET = 0, POST = 1 };

    struct HttpBase {
        std::string url;
        std::string data;  // request body for POST
        int timeout = 15;  // seconds
        HttpType httpType = HttpType::GET;
        std::function<void(const std::string&)> onComplete;  // the response body
        std::function<void(const std::string&)> onError;     // an error text
        std::map<std::string, std::string> headers;
        // Optional: runs on the HTTP client's thread once the answer is in (see HttpRequest).
        std::function<void(engine::net::HttpResult&)> prepare;
    };

    // Queues the request (creating the runner on first use) and returns at once.
    static void Request(HttpBase http);

    static engine::Ref<engine::GameObject> httpObj;
    static std::deque<HttpBase> httpList;

    // Requests started and not yet reported.
    static std::size_t InFlight();


protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Running {
        HttpBase http;
        std::shared_ptr<engine::net::HttpTransfer> transfer;
    };
    void StartOne(HttpBase http);
    void ReportFinished();

    std::vector<Running> _running;
};
