#pragma once
// One music track or ambiance loop as the scene lists it. The empty record (no name, no clip,
// volume 0) stands for "nothing to play".
#include "game/audio/AudioClipHandle.h"
#include "game/audio/EMusicName.h"

struct MusicData {
    EMusicName Name = EMusicName::None;
    AudioClipHandle AudioClip;  // made the first time the track plays
    float Volume = 0;
};
