#pragma once
// The bugsummer program: reads the command line, sets up data directory, random seed, platform
// and scenes, then runs frames (or a script) until the game ends. main() only forwards to it, so
// tests can run the whole program in-process.
#include <iosfwd>
#include <span>
#include <string>

#include "CommandLine.h"

class App {
public:
    // Exit codes.
    static constexpr int kOk = 0;
    static constexpr int kFailed = 1;    // a failed data check, script expectation or screenshot
    static constexpr int kUsage = 2;     // a bad command line or script

    // `args` are the arguments after the program name.
    static int Main(std::span<const std::string> args, std::ostream& out, std::ostream& err);

private:
    static int Run(const CommandLineOptions& options, std::ostream& out, std::ostream& err);
};
