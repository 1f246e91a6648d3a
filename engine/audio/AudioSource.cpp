/*
 * Plays sounds through the one shared mixer, holding only voice handles: Play keeps a single voice
 * for the clip, and PlayOneShot adds further voices to a list so that sounds can overlap. The
 * volume, pitch, loop and group setters store the value and also pass it to the clip's voice, so
 * it counts for the next Play too. Disabling and destroying both go through Stop, which forgets
 * the handles.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

namespace {
AudioMixer& Mixer() { return AudioMixer::Instance(); }
}  // namespace

void AudioSource::Play() {
    if (!isActiveAndEnabled()) return;  // a disabled source stays silent
    // Ending the old voice first makes a repeated Play restart the clip instead of layering it;
    // one-shots go on.
    Mixer().Stop(_voice);
    _paused = false;
    if (!clip) {
        _voice = {};
        return;
    }
    VoiceParams p;
    p.volume = EffectiveVolume();
    p.pitch = _pitch;
    p.loop = _loop;
    p.group = _group;
    _voice = Mixer().Play(clip, p);
}

void AudioSource::Stop() {
    Mixer().Stop(_voice);
    _voice = {};
    for (const VoiceHandle& h : _oneShots) Mixer().Stop(h);
    _oneShots.clear();
    _paused = false;
}

void AudioSource::Pause() {
    _paused = true;
    Mixer().SetPaused(_voice, true);
    for (const VoiceHandle& h : _oneShots) Mixer().SetPaused(h, true);
}

void AudioSource::UnPause() {
    _paused = false;
    Mixer().SetPaused(_voice, false);
    for (const VoiceHandle& h : _oneShots) Mixer().SetPaused(h, false);
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    // Handles of finished shots are dropped before one is added, so the list doesn't grow with
    // each shot.
    PruneOneShots();
    VoiceParams p;
    // A negative scale counts as 0, while one above 1 is kept: volume 0.5 at scale 1.5 gives 0.75.
    p.volume = EffectiveVolume() * std::max(0.0f, volumeScale);
    p.pitch = _pitch;
    p.group = _group;
    const VoiceHandle h = Mixer().Play(oneShot, p);
    if (h.valid()) _oneShots.push_back(h);
}

void AudioSource::PruneOneShots() const {
    std::erase_if(_oneShots, [](const VoiceHandle& h) { return !Mixer().IsPlaying(h); });
}

bool AudioSource::isPlaying() const {
    if (Mixer().IsPlaying(_voice)) return true;
    PruneOneShots();
    return !_oneShots.empty();
}

float AudioSource::time() const { return Mixer().Time(_voice); }

void AudioSource::SetTime(float seconds) { Mixer().SetTime(_voice, seconds); }

void AudioSource::SetVolume(float v) {
    _volume = std::clamp(v, 0.0f, 1.0f);
    Mixer().SetVolume(_voice, EffectiveVolume());
}

void AudioSource::SetPitch(float p) {
    _pitch = std::clamp(p, 0.0f, 3.0f);
    Mixer().SetPitch(_voice, _pitch);
    for (const VoiceHandle& h : _oneShots) Mixer().SetPitch(h, _pitch);
}

void AudioSource::SetLoop(bool l) {
    _loop = l;
    Mixer().SetLoop(_voice, l);
}

void AudioSource::SetMute(bool m) {
    _mute = m;
    // Muting sets the voice's volume to 0 without stopping it. _volume is untouched, so unmuting
    // brings back the earlier level.
    Mixer().SetVolume(_voice, EffectiveVolume());
}

void AudioSource::SetOutputAudioMixerGroup(const AudioMixerGroup* group) {
    _group = group;
    Mixer().SetGroup(_voice, group);
    for (const VoiceHandle& h : _oneShots) Mixer().SetGroup(h, group);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::DumpState(nlohmann::json& out) const {
    out["clip"] = clip ? clip->name() : std::string();
    out["isPlaying"] = isPlaying();
    out["time"] = time();
    out["volume"] = _volume;
    out["pitch"] = _pitch;
    out["loop"] = _loop;
    out["mute"] = _mute;
    out["group"] = _group ? _group->name() : std::string();
}

}  // namespace engine
