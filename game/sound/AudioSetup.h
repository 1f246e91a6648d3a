#pragma once
// The audio managers as a scene places them: a music manager with its two looping players and
// a sounds manager with its pool template, both filled with the game's generated clips. The
// clips are listed, not made: each is synthesized the first time it plays.
#include "engine/core/GameObject.h"

class MusicManager;
class SoundsManager;

class AudioSetup {
public:
    // Creates "MusicManager" and "SoundsManager" objects under `parent` (or at the scene root).
    static engine::GameObject* CreateMusicManager(engine::Transform* parent = nullptr);
    static engine::GameObject* CreateSoundsManager(engine::Transform* parent = nullptr);
    // Lists every music and ambiance clip, or every sound variant.
    static void Fill(MusicManager& manager);
    static void Fill(SoundsManager& manager);
};
