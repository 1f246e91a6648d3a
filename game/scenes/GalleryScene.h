#pragma once
// "Gallery": every widget and picture of the game on one screen, in English on the left and in
// Chinese on the right, for checking the look of the UI pieces and the drawn art.
#include "engine/core/Scene.h"
#include "game/flow/SceneNames.h"

using SceneNames::SCENE_GALLERY;

void BuildGalleryScene(engine::Scene& scene);
