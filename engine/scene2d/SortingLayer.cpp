/*
 * Holds the list of layer names, where a name's index is its drawing value. "Default" is kept in
 * the list at all times, and lookups of unknown names rely on that.
 */
#include "engine/scene2d/SortingLayer.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}

}  // namespace

void SortingLayer::SetLayers(std::vector<std::string> names) {
    // {"Back", "Front"} becomes {"Default", "Back", "Front"}, so "Front" has value 2; a "Default"
    // already listed keeps its place.
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    Layers() = std::move(names);
}

const std::vector<std::string>& SortingLayer::layers() { return Layers(); }

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const auto& l = Layers();
    auto it = std::find(l.begin(), l.end(), name);
    if (it == l.end()) it = std::find(l.begin(), l.end(), "Default");
    return static_cast<int>(it - l.begin());
}

bool SortingLayer::Exists(std::string_view name) {
    const auto& l = Layers();
    return std::find(l.begin(), l.end(), name) != l.end();
}

}  // namespace engine
