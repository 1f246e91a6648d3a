#pragma once
// The game's sounds, generated: a short tone, chime or noise for every sound effect name, and a
// looping tune or ambiance bed for every music name. Built once on first use.
#include <map>

#include "engine/audio/AudioClip.h"
#include "game/audio/EMusicName.h"
#include "game/audio/ESoundName.h"

class GameSounds {
public:
    static const GameSounds& Get();

    // Null for None and for a name without a clip.
    engine::AudioClipRef Sound(ESoundName name) const;
    engine::AudioClipRef Music(EMusicName name) const;
    // Whether the name is an ambiance bed rather than a tune.
    static bool IsAmbiance(EMusicName name);

private:
    GameSounds();
    std::map<ESoundName, engine::AudioClipRef> _sounds;
    std::map<EMusicName, engine::AudioClipRef> _music;
};
