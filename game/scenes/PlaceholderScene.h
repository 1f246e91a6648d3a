#pragma once
// A stand-in for a scene whose screens are not built yet: a canvas with the scene's title (a language-table key) and a
// back button ("Canvas/ButtonBack") that loads the scene the player would return to, so the flow
// between scenes can already be walked, by hand or by script.
#include <string>

#include "engine/core/Scene.h"

class PlaceholderScene {
public:
    static engine::SceneBuilder Builder(std::string titleKey, std::string backScene);
};
