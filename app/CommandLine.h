#pragma once
// The options of the bugsummer program. Parsing never exits the process: it returns the options
// or a message, and main() decides (a bad command line ends with exit code 2).
#include <cstdint>
#include <optional>
#include <span>
#include <string>

struct CommandLineOptions {
    bool headless = false;
    std::string dataDir;                 // empty: the platform's usual place
    std::optional<std::uint64_t> seed;   // empty: a fresh seed, printed in the log
    std::string lang;                    // "", "en" or "zh"
    std::int64_t frames = 0;             // 0: run until quit
    std::string script;
    std::string screenshot;
    bool screenshotCanvas = false;       // the 1920x1080 design canvas instead of the window
    bool devAds = false;                 // the development advertisement host (none otherwise)
    bool autoplay = false;
    bool gallery = false;                // open the widget and art gallery instead of the game
    bool speciesGallery = false;         // the gallery's page of every bug species (normal and shiny)
    bool checkData = false;
    std::string assets;                  // empty: the packed assets of the build
    bool help = false;
    bool version = false;                // print the program's version and exit
};

struct CommandLineResult {
    std::optional<CommandLineOptions> options;  // set when the line was understood
    std::string error;                          // why it was not, one line

    bool ok() const { return options.has_value(); }
};

class CommandLine {
public:
    // `args` are the arguments after the program name. Accepts "--name value" and "--name=value".
    static CommandLineResult Parse(std::span<const std::string> args);
    static std::string Usage();
};
