#pragma once
// One variant of a sound effect. Several variants may share a name; the sounds manager picks one
// of them at random each time the name is played.
#include <memory>

#include "game/audio/AudioClipHandle.h"
#include "game/audio/ESoundName.h"

struct SoundData {
    ESoundName Name = ESoundName::None;
    AudioClipHandle Clip;  // made the first time the variant plays
    float Volume = 1;
    bool ShouldRandomPitch = false;
};

using SoundDataRef = std::shared_ptr<const SoundData>;
