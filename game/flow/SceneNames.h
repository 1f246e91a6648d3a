#pragma once
// The names of the game's scenes. A leaf header: anything that asks for a scene or compares the
// active scene's name includes this, never the scene catalogue that builds them.
#include <string_view>

namespace SceneNames {
inline constexpr std::string_view SCENE_LOADING = "Loading";
inline constexpr std::string_view SCENE_MAIN_MENU = "Menu - Main";
inline constexpr std::string_view SCENE_INTRO = "Menu - Intro";
inline constexpr std::string_view SCENE_MAP = "Game - Map";
inline constexpr std::string_view SCENE_CAPTURE = "Game - Capture";
inline constexpr std::string_view SCENE_FIGHT = "Game - Fight";
inline constexpr std::string_view SCENE_OUTRO = "Menu - Outro";
// Not one of the game's scenes: the widget and picture gallery that --gallery opens.
inline constexpr std::string_view SCENE_GALLERY = "Gallery";
}  // namespace SceneNames
