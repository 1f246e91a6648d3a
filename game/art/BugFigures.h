#pragma once
// The drawn figure of each bug species of the game: side view, facing right, standing on a soft
// ground shadow, in the species' own colours and marks. The shiny look of a species swaps its
// colours for a golden, rainbow-tinted palette, lights a halo behind it and scatters glints around
// it, so a shiny bug reads as shiny at a glance at any size.
#include <cstddef>
#include <string_view>
#include <vector>

class Painter;

namespace BugFigures {

// The species ids with a figure of their own, in the bug table's order.
const std::vector<std::string_view>& SpeciesIds();
// Index of a species id ("HoneyBee", or the resource name "Bug_HoneyBee") in SpeciesIds(); -1
// when the id has no figure.
int IndexOf(std::string_view speciesId);
// Draws the figure of species `index` filling the painter's square region.
void Draw(Painter& painter, std::size_t index, bool shiny);

}  // namespace BugFigures
