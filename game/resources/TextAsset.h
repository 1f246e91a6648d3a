#pragma once
// A text shipped with the game, loaded by resource path.
#include <string>

struct TextAsset {
    std::string name;
    std::string text;
};
