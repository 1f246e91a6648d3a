#include "game/scenes/GameOverlays.h"

// The overlays are placed here as they are built.
void BuildGameOverlays(engine::Transform&) {}
