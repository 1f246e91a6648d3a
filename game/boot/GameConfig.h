#pragma once
// Process-wide start flags.
#include <string>

class GameConfig {
public:
    // True once the loading scene has started; never reset while the process runs.
    static bool inited;
    // The program's version (set once, in the build), shown by the main menu's label.
    static std::string version;
};
