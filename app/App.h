#pragma once
// The bugsummer program: reads the command line, sets up data directory, random seed, platform
// and scenes, then runs frames (or a script) until the game ends. main() only forwards to it, so
// tests can run the whole program in-process.
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <variant>

#include "CommandLine.h"

namespace engine {
class LogCapture;
}

class App {
public:
    // Exit codes.
    static constexpr int kOk = 0;
    static constexpr int kFailed = 1;    // a failed data check, script expectation or screenshot
    static constexpr int kUsage = 2;     // a bad command line or script, or saves in use by another copy

    // `args` are the arguments after the program name.
    static int Main(std::span<const std::string> args, std::ostream& out, std::ostream& err);

    // Frames a run that wanted a window and fell back to headless runs before it stops.
    static constexpr std::int64_t kFallbackFrames = 600;

private:
    // A run in four steps: the checked plan, boot, the frame loop, finish.
    struct Plan;
    static int Run(const CommandLineOptions& options, std::ostream& out, std::ostream& err);
    static std::variant<Plan, int> MakePlan(const CommandLineOptions& options, std::ostream& out, std::ostream& err);
    static int LockDataDir(Plan& plan, std::ostream& err);
    static bool Boot(const Plan& plan, std::ostream& err);
    static int Loop(Plan& plan, engine::LogCapture* capture, std::ostream& out, std::ostream& err);
    static int Finish(const Plan& plan, int code, std::ostream& err);
};
