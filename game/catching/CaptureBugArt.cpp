/*
 * Fetches a bug's picture from GameArt by species and shiny flag; a bug without a species gets a
 * null picture.
 */
#include "game/catching/CaptureBugArt.h"

#include "game/art/GameArt.h"

namespace CaptureBugArt {

engine::SpriteRef Picture(const BugDataObject& species, bool shiny) {
    return GameArt::Get().SpeciesPicture(species, shiny);
}

engine::SpriteRef Picture(const BugData& bug) {
    const auto& species = bug.DataObject();
    return species ? Picture(*species, bug.IsShiny()) : nullptr;
}

}  // namespace CaptureBugArt
