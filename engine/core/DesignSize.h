#pragma once
// The size every screen is laid out at, in canvas units; a window of another size shows it scaled
// to fit. The UI canvas and the 2D camera both measure by it.

namespace engine {

inline constexpr float kDesignWidth = 1920.0f;
inline constexpr float kDesignHeight = 1080.0f;

}  // namespace engine
