#pragma once
// "Gallery": every widget and picture of the game on one screen, in English on the left and in
// Chinese on the right, for checking the look of the UI pieces and the drawn art.
#include <string_view>

#include "engine/core/Scene.h"

inline constexpr std::string_view SCENE_GALLERY = "Gallery";

void BuildGalleryScene(engine::Scene& scene);
