#pragma once
// The big pointer of the settings' big-cursor choice: the usual arrow drawn about twice its size,
// white with a dark outline, its tip at the hot spot. One shape, handed to each backend in the
// form it takes: pixels for the desktop window, an SVG picture for the browser's canvas.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

inline constexpr int kLargeCursorSize = 48;
inline constexpr int kLargeCursorHotX = 3;
inline constexpr int kLargeCursorHotY = 3;

// kLargeCursorSize x kLargeCursorSize pixels, rows from the top, 0xAARRGGBB.
std::vector<std::uint32_t> LargeCursorPixels();
// The same arrow as an SVG document of kLargeCursorSize pixels square.
std::string LargeCursorSvg();

}  // namespace engine
