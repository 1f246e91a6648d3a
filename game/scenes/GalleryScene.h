#pragma once
// "Gallery": every widget and picture of the game on one screen, in English on the left and in
// Chinese on the right, for checking the look of the UI pieces and the drawn art.
#include "engine/core/Scene.h"
#include "game/flow/SceneNames.h"

using SceneNames::SCENE_GALLERY;

// The gallery's pages: the widgets and art wall, or every bug species in its normal and shiny look.
enum class GalleryPage { Widgets, Species };
// The page the next gallery scene shows (the widgets page unless told).
void SetGalleryPage(GalleryPage page);
GalleryPage CurrentGalleryPage();

void BuildGalleryScene(engine::Scene& scene);
