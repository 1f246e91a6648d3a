/*
 * Simulates many players against a cloud service from a single thread and reports errors,
 * mismatched reads and answer times. RunLoad starts one store per player, then polls the open
 * transfers; each finished answer is checked and triggers that player's next request, alternating
 * store and read. A player therefore has at most one request under way, and its Player record
 * carries what the next answer is compared with. The run ends when all players have finished their
 * rounds or the time limit passes.
 */
#include "server/CloudLoad.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/net/HttpClient.h"
#include "game/server/RequestSign.h"

namespace cloud {

namespace {

using Clock = std::chrono::steady_clock;

std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

struct Player {
    std::string openid;
    int round = 0;
    bool reading = false;  // the next answer is a read of the save stored last
    std::string lastSave;
    std::int64_t lastTs = 0;
    std::shared_ptr<engine::net::HttpTransfer> transfer;
    Clock::time_point sent;
};

// Pads the save with letters up to bytes - 2 and closes it with two characters: for 2048 bytes the
// loop stops at 2046. If the opening part is already longer, no padding is added and the save
// exceeds `bytes`. The round shifts the letters, so successive saves differ.
std::string SaveFor(const Player& p, int round, int bytes) {
    std::string save = R"({"player":")" + p.openid + R"(","round":)" + std::to_string(round) + R"(,"pad":")";
    while (static_cast<int>(save.size()) < bytes - 2) save += static_cast<char>('a' + (save.size() + round) % 26);
    return save + "\"}";
}

}  // namespace

LoadReport RunLoad(const std::string& dataUrl, const std::string& salt, int clients, int rounds,
                   double timeLimitSeconds, int saveBytes) {
    engine::net::HttpClient& http = engine::net::DefaultHttpClient();
    LoadReport report;
    std::vector<Player> players(static_cast<std::size_t>(clients));
    std::vector<double> latencies;
    // Each round is two requests, a store and a read.
    latencies.reserve(static_cast<std::size_t>(clients * rounds * 2));
    const std::string run = std::to_string(NowMs());
    auto send = [&](Player& p) {
        // Timestamps rise strictly for each player, so two requests in one millisecond don't look
        // like a replay: with lastTs 1000 and a clock still at 1000, the request carries 1001.
        std::int64_t ts = std::max(NowMs(), p.lastTs + 1);
        p.lastTs = ts;
        nlohmann::ordered_json body;
        body["openid"] = p.openid;
        body["timestamp"] = ts;
        body["sign"] = cloudsign::Sign(p.openid, ts, salt);
        if (p.reading) {
            body["data"] = "";
        } else {
            p.lastSave = SaveFor(p, p.round, saveBytes);
            body["data"] = p.lastSave;
        }
        engine::net::HttpRequest request;
        request.method = "POST";
        request.url = dataUrl + (p.reading ? "?cmd=TCget" : "?cmd=TCset");
        request.body = body.dump();
        request.headers = {{"Content-Type", "application/json"}};
        // Always longer than the run's own limit (30.5 gives 31), so the run limit is reached
        // before a request times out.
        request.timeoutSeconds = static_cast<int>(timeLimitSeconds) + 1;
        // Taken after building and signing the body, so the latency leaves that work out.
        p.sent = Clock::now();
        p.transfer = http.Start(std::move(request));
    };
    auto problem = [&](const std::string& text) {
        if (report.firstProblem.empty()) report.firstProblem = text;
    };

    const Clock::time_point start = Clock::now();
    const Clock::time_point limit = start + std::chrono::duration_cast<Clock::duration>(
                                                std::chrono::duration<double>(timeLimitSeconds));
    for (int i = 0; i < clients; ++i) {
        // The start time in the name keeps the saves of an earlier run apart from this one.
        players[static_cast<std::size_t>(i)].openid = "Thistlerun+load" + run + "-" + std::to_string(i);
        send(players[static_cast<std::size_t>(i)]);
    }
    int active = clients;
    while (active > 0 && Clock::now() < limit) {
        bool progressed = false;
        for (Player& p : players) {
            // A player who has finished has no transfer left and is skipped here.
            if (!p.transfer || !p.transfer->Done()) continue;
            progressed = true;
            // Measured when the poll notices the answer, so it includes the wait for this pass,
            // with its sleep of 200 microseconds or more.
            latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - p.sent).count());
            engine::net::HttpResult result = p.transfer->TakeResult();
            p.transfer.reset();
            ++report.requests;
            nlohmann::json answer = nlohmann::json::parse(result.body, nullptr, false);
            if (!result.ok || answer.is_discarded() || answer.value("ret", -1) != 0) {
                ++report.errors;
                problem(p.openid + ": " + (result.ok ? result.body : result.error));
            } else if (p.reading && answer.value("msg", std::string()) != p.lastSave) {
                ++report.mismatches;
                problem(p.openid + ": read back something else than its last save");
            }
            // Only a read completes a round. With rounds = 2 a player sends store, read, store,
            // read, and leaves `active` after the fourth answer. An error moves the turn on as
            // well, so a failed request does not hold the player back.
            if (p.reading) ++p.round;
            p.reading = !p.reading;
            if (p.round < rounds) send(p);
            else --active;
        }
        if (!progressed) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    report.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    report.finished = active == 0;
    if (!report.finished) {
        http.CancelAll();
        problem("time limit reached with " + std::to_string(active) + " players unfinished");
    }
    if (!latencies.empty()) {
        std::sort(latencies.begin(), latencies.end());
        auto at = [&](double q) {
            // The position is rounded down: for 200 latencies, 0.99 * 199 = 197.01 picks index
            // 197.
            std::size_t i = static_cast<std::size_t>(q * static_cast<double>(latencies.size() - 1));
            return latencies[i];
        };
        report.p50Ms = at(0.50);
        report.p99Ms = at(0.99);
        report.maxMs = latencies.back();
    }
    return report;
}

}  // namespace cloud
