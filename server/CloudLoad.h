#pragma once
// A load run against a cloud service: `clients` players at once, each storing and reading back
// `rounds` saves in turn through the game's HTTP client. Used by the load test and the bench.
#include <cstdint>
#include <string>
#include <vector>

namespace cloud {

struct LoadReport {
    int requests = 0;       // answered requests
    int errors = 0;         // transport errors or ret != 0
    int mismatches = 0;     // a read that did not give back the player's last save
    bool finished = false;  // everything answered within the time limit
    double seconds = 0;
    double p50Ms = 0, p99Ms = 0, maxMs = 0;
    std::string firstProblem;
    double RequestsPerSecond() const { return seconds > 0 ? requests / seconds : 0; }
};

LoadReport RunLoad(const std::string& dataUrl, const std::string& salt, int clients, int rounds,
                   double timeLimitSeconds, int saveBytes = 2048);

}  // namespace cloud
