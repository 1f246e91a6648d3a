#pragma once
// Named drawing layers of the world, back to front. A scene registers its layers once; a name
// that is not registered draws on "Default".
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
public:
    // Layers back to front; "Default" is added at the front when missing.
    static void SetLayers(std::vector<std::string> namesBackToFront);
    static const std::vector<std::string>& layers();
    // Position of the layer in the drawing order (that of "Default" for an unknown name).
    static int GetLayerValueFromName(std::string_view name);
    static bool Exists(std::string_view name);
};

}  // namespace engine
