#pragma once
// One pooled sound player of the sounds manager. It plays a clip once and counts down the clip's
// length in real time (so pausing the game or speeding it up never strands a busy source), then
// reports itself available again.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/audio/EAudioMixer.h"

class SoundAudioSource : public engine::Component {
public:
    engine::Ref<engine::AudioSource> _audioSource;   // null: the AudioSource on the same object
    const engine::AudioMixerGroup* _musicGroup = nullptr;   // null: the mixer's music group
    const engine::AudioMixerGroup* _soundsGroup = nullptr;  // null: the mixer's sounds group

    bool IsAvailable() const { return _isAvailable; }
    // Playing a sound now (a player that has finished, or never played, is not).
    bool IsBusy() const { return _hasPlayed && !_isAvailable; }
    float timer() const { return _timer; }

    void PlaySound(const engine::AudioClipRef& clip, float volume, float pitch);
    void SetMixerGroup(EAudioMixer audioMixer);

    void DumpState(nlohmann::json& out) const override;

protected:
    void Update() override;

private:
    engine::AudioSource* Source();

    float _timer = 0;
    bool _isAvailable = false;
    bool _hasPlayed = false;  // a source that never played stays out of the pool's choice
};
