/*
 * Plays one sound at a time on an audio source and reports itself available again once the clip's
 * time has run out. PlaySound starts the countdown and Update ends it.
 */
#include "game/audio/SoundAudioSource.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

// Looked up on first need and then kept; null if the object has no audio source.
engine::AudioSource* SoundAudioSource::Source() {
    if (!_audioSource) _audioSource = GetComponent<engine::AudioSource>();
    return _audioSource.Get();
}

void SoundAudioSource::PlaySound(const engine::AudioClipRef& clip, float volume, float pitch) {
    if (engine::AudioSource* source = Source()) {
        source->SetPitch(pitch);
        source->SetLoop(false);
        source->SetVolume(volume);
        source->clip = clip;
        source->Play();
    }
    _isAvailable = false;
    _hasPlayed = true;
    // A 2 second clip at pitch 2 lasts 1 second, at pitch 0.5 it lasts 4. Without a clip the next
    // Update frees the source.
    const float length = clip ? clip->length() : 0.0f;
    // A pitch of zero or below would never end; such a sound counts as its plain length.
    _timer = pitch > 0 ? length / pitch : length;
}

void SoundAudioSource::SetMixerGroup(EAudioMixer audioMixer) {
    engine::AudioSource* source = Source();
    if (!source) return;
    const auto& mixer = engine::AudioMixer::Instance();
    // A group set on this component wins over the mixer's own.
    const engine::AudioMixerGroup* group = audioMixer == EAudioMixer::Music
                                               ? (_musicGroup ? _musicGroup : &mixer.music())
                                               : (_soundsGroup ? _soundsGroup : &mixer.sounds());
    source->SetOutputAudioMixerGroup(group);
}

void SoundAudioSource::Update() {
    // Unscaled time keeps the countdown independent of the game's time scale.
    if (_timer > 0) _timer -= engine::Time::unscaledDeltaTime();
    if (_timer <= 0 && _hasPlayed) {
        _timer = 0;
        _isAvailable = true;
    }
}

void SoundAudioSource::DumpState(nlohmann::json& out) const {
    out["isAvailable"] = _isAvailable;
    out["timer"] = _timer;
}
