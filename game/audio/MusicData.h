#pragma once
// One music track or ambiance loop as the scene lists it. The empty record (no name, no clip,
// volume 0) stands for "nothing to play".
#include "engine/audio/AudioClip.h"
#include "game/audio/EMusicName.h"

struct MusicData {
    EMusicName Name = EMusicName::None;
    engine::AudioClipRef AudioClip;
    float Volume = 0;
};
