#pragma once
// A sound player on a scene object: one clip played by Play (looping or not) and any number of
// one-shots on top. Volume, pitch and group changes reach the playing sound at once. Disabling
// the component or its object, or destroying it, stops everything it plays.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioClipRef clip;
    bool playOnAwake = false;  // plays `clip` whenever the component becomes enabled

    void Play();
    void Stop();  // the clip and the one-shots
    void Pause();
    void UnPause();
    // Plays a clip once with this source's group and pitch, at volume × volumeScale, without
    // interrupting the clip or other one-shots.
    void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1.0f);

    // True while the clip or any one-shot still sounds (also while paused).
    bool isPlaying() const;
    // Seconds into the clip played by Play.
    float time() const;
    void SetTime(float seconds);

    float volume() const { return _volume; }
    void SetVolume(float v);
    float pitch() const { return _pitch; }
    void SetPitch(float p);
    bool loop() const { return _loop; }
    void SetLoop(bool l);
    bool mute() const { return _mute; }
    void SetMute(bool m);
    const AudioMixerGroup* outputAudioMixerGroup() const { return _group; }
    void SetOutputAudioMixerGroup(const AudioMixerGroup* group);

    void DumpState(nlohmann::json& out) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float EffectiveVolume() const { return _mute ? 0.0f : _volume; }
    void PruneOneShots() const;

    VoiceHandle _voice;
    mutable std::vector<VoiceHandle> _oneShots;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _mute = false;
    bool _paused = false;
    const AudioMixerGroup* _group = nullptr;
};

}  // namespace engine
