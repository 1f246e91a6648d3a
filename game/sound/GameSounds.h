#pragma once
// The game's sounds: a short generated tone, chime or noise for every sound effect name, the
// build's recorded piece (or a generated tune) for every scene's music and a generated ambiance
// bed for every destination. The list is built on first use; each clip is
// synthesized only the first time it is asked for, then kept.
#include <map>

#include "engine/audio/AudioClip.h"
#include "game/audio/AudioClipHandle.h"
#include "game/audio/EMusicName.h"
#include "game/audio/ESoundName.h"

class GameSounds {
public:
    static const GameSounds& Get();

    // The clip, made now if needed. Null for None and for a name without a clip.
    engine::AudioClipRef Sound(ESoundName name) const;
    engine::AudioClipRef Music(EMusicName name) const;
    // The clip as a handle that makes it on first use; empty for None and names without a clip.
    AudioClipHandle SoundHandle(ESoundName name) const;
    AudioClipHandle MusicHandle(EMusicName name) const;
    // Whether the name is an ambiance bed rather than a tune.
    static bool IsAmbiance(EMusicName name);

private:
    GameSounds();
    std::map<ESoundName, AudioClipHandle> _sounds;
    std::map<EMusicName, AudioClipHandle> _music;
};
