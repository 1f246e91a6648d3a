#pragma once
// Process-wide start flags.
#include <string>

class GameConfig {
public:
    // True once the loading scene has started; never reset while the process runs.
    static bool inited;
    // A version label for the main menu; nothing assigns it.
    static std::string version;
};
