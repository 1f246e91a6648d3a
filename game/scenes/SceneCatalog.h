#pragma once
// Every scene of the game, in build order. The loading scene is build index 0: the program loads
// it first, and a scene entered any other way sends the player back to it.
#include <string_view>

class SceneCatalog {
public:
    static constexpr std::string_view SCENE_LOADING = "Loading";
    static constexpr std::string_view SCENE_MAIN_MENU = "Menu - Main";
    static constexpr std::string_view SCENE_INTRO = "Menu - Intro";
    static constexpr std::string_view SCENE_MAP = "Game - Map";
    static constexpr std::string_view SCENE_CAPTURE = "Game - Capture";
    static constexpr std::string_view SCENE_FIGHT = "Game - Fight";
    static constexpr std::string_view SCENE_OUTRO = "Menu - Outro";

    // Registers the scenes with the SceneManager in build order. Call once after Engine::Init.
    static void RegisterScenes();
};
