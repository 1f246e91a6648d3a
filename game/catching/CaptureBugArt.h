#pragma once
// The one place the capture asks for a bug's picture: the catch, the catch show and the visit's
// show of caught bugs all go through here.
#include "engine/render/Sprite.h"
#include "game/bugs/BugData.h"
#include "game/bugs/BugDataObject.h"

namespace CaptureBugArt {
engine::SpriteRef Picture(const BugDataObject& species, bool shiny);
engine::SpriteRef Picture(const BugData& bug);
}  // namespace CaptureBugArt
