/*
 * Plays clips through a growing pool of voices and sums them into one stereo stream. Callers hold
 * a handle of slot and generation, and each later call looks the voice up again under the lock. A
 * realtime device calls Mix by itself; for other devices most calls first advance the output to
 * the clock, so that they act on up-to-date positions. A voice that runs out in mixing passes its
 * clip to a list that a per-frame hook empties, which keeps that work off the device thread.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/NullAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

AudioMixer& AudioMixer::Instance() {
    static AudioMixer mixer;
    return mixer;
}

// Group order is fixed: Mix reads index 0 as the master, and the header's accessors use 1 and 2.
// The null device and the clock must exist before Attach.
AudioMixer::AudioMixer() {
    _groups.push_back(std::make_unique<AudioMixerGroup>("Master", "MasterVolume"));
    _groups.push_back(std::make_unique<AudioMixerGroup>("Music", "MusicVolume"));
    _groups.push_back(std::make_unique<AudioMixerGroup>("Sounds", "SoundsVolume"));
    _voices.resize(kInitialVoices);
    _nullOutput = std::make_unique<NullAudio>();
    // Lookup before :: skips functions, so Time here is the engine's clock and not the mixer's own
    // Time method.
    _clock = [] { return Time::realtimeSinceStartup(); };
    _finished.reserve(kMaxVoices);
    _releasing.reserve(kMaxVoices);
    Attach(*_nullOutput);
    InstallReleaseHook();
    // Every engine restart (each test's set-up) silences what the last run left playing.
    Engine::AddResetHandler([this] {
        Reset();
        InstallReleaseHook();  // a restart drops every hook
    });
}

void AudioMixer::InstallReleaseHook() {
    Engine::AddPhaseHook(Engine::Phase::Input, [this] { ReleaseFinishedClips(); });
}

// Meant for the main thread only, since _releasing is cleared without the lock. The swap keeps the
// locked part short, and both lists were reserved to the same size, so trading buffers loses no
// capacity.
void AudioMixer::ReleaseFinishedClips() {
    {
        std::lock_guard lock(_mutex);
        if (_finished.empty()) return;
        _finished.swap(_releasing);
    }
    _releasing.clear();  // the last owner of a clip frees its samples here, on this thread
}

// The caller holds the lock and must not touch the clip afterwards, as the fallback branch may
// have freed it. Clearing active is enough to make the handle stale; the generation moves on when
// the slot is reused.
void AudioMixer::FinishVoice(Voice& v) {
    v.active = false;
    if (_finished.size() < _finished.capacity()) {
        _finished.push_back(std::move(v.clip));
    } else {
        v.clip.reset();  // many voices ended between two frames: better a free here than a leak
    }
}

void AudioMixer::Attach(AudioOutput& output) {
    AudioOutput* previous = nullptr;
    {
        std::lock_guard lock(_mutex);
        if (_output == &output && output.isOpen()) return;
        previous = _output;
    }
    // The old device is closed with the lock free: its thread may be waiting on it in Mix.
    if (previous && previous != &output) previous->Close();
    std::lock_guard lock(_mutex);
    _output = &output;
    // Opened under the lock, so a device thread that starts at once waits in Mix until _output is
    // settled. If opening fails, the null device takes over and voices still advance.
    if (!output.Open(kSampleRate, [this](float* out, int frames) { Mix(out, frames); })) {
        _output = _nullOutput.get();
        _nullOutput->Open(kSampleRate, [this](float* out, int frames) { Mix(out, frames); });
    }
}

void AudioMixer::Detach() { Attach(*_nullOutput); }

const AudioOutput& AudioMixer::output() const {
    std::lock_guard lock(_mutex);
    return *_output;
}

void AudioMixer::SetClock(std::function<double()> clock) {
    std::lock_guard lock(_mutex);
    _clock = clock ? std::move(clock) : std::function<double()>([] { return Time::realtimeSinceStartup(); });
}

void AudioMixer::Reset() {
    std::lock_guard lock(_mutex);
    for (Voice& v : _voices) {
        v.active = false;
        v.clip.reset();
        // Handles from before the reset stop matching in the slots that remain, even once these
        // play again.
        ++v.generation;
    }
    _voices.resize(kInitialVoices);
    _finished.clear();
    for (auto& g : _groups) {
        g->_db = 0;
        g->_gain = 1;
    }
    // Re-base the null device on the (possibly restarted) clock.
    if (!_output->realtime()) {
        _output->Close();
        _output->Open(kSampleRate, [this](float* out, int frames) { Mix(out, frames); });
    }
}

const AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& g : _groups) {
        if (g->name() == name) return g.get();
    }
    return nullptr;
}

AudioMixerGroup* AudioMixer::FindGroupByParameter(std::string_view parameter) const {
    for (const auto& g : _groups) {
        if (g->volumeParameter() == parameter) return g.get();
    }
    return nullptr;
}

float AudioMixer::DecibelsToLinear(float db) {
    if (!(db > kMinDb)) return 0.0f;  // -80 dB and below (and NaN) are silence
    // -20 dB gives 0.1, 0 dB gives 1, and the cap of 20 dB limits the gain to 10.
    return std::pow(10.0f, std::min(db, kMaxDb) / 20.0f);
}

float AudioMixer::LinearToDecibels(float linear) {
    // 0.0001 is exactly -80 dB, so the cut-off meets the clamp without a step; zero, negative and
    // NaN input end here too.
    if (!(linear > 0.0001f)) return kMinDb;
    return std::clamp(20.0f * std::log10(linear), kMinDb, kMaxDb);
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    std::lock_guard lock(_mutex);
    AudioMixerGroup* g = FindGroupByParameter(parameter);
    if (!g) return false;
    SyncLocked();  // sound already due is mixed at the old volume
    // clamp would let NaN through, hence the separate test. GetFloat later returns the clamped
    // value: -100 reads back as -80.
    g->_db = std::isnan(decibels) ? kMinDb : std::clamp(decibels, kMinDb, kMaxDb);
    g->_gain = DecibelsToLinear(g->_db);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    std::lock_guard lock(_mutex);
    const AudioMixerGroup* g = FindGroupByParameter(parameter);
    if (!g) return false;
    decibels = g->_db;
    return true;
}

// The caller holds the lock. Advancing can call Mix on this same thread, which is why the mutex is
// recursive; the flag stops a nested sync.
void AudioMixer::SyncLocked() {
    if (_syncing || _output->realtime() || !_clock) return;
    _syncing = true;
    _output->Advance(_clock());
    _syncing = false;
}

// Returns null for a default handle, an ended voice or a reused slot. The pointer is good only
// under the lock, because Play may resize the pool.
AudioMixer::Voice* AudioMixer::FindLocked(VoiceHandle h) {
    if (h.index < 0 || h.index >= static_cast<int>(_voices.size())) return nullptr;
    Voice& v = _voices[static_cast<std::size_t>(h.index)];
    if (!v.active || v.generation != h.generation) return nullptr;
    return &v;
}

VoiceHandle AudioMixer::Play(const AudioClipRef& clip, const VoiceParams& params) {
    if (!clip || clip->samples() <= 0) return {};
    std::lock_guard lock(_mutex);
    // Syncing first frees the slots of voices that have ended by now and keeps time already passed
    // from being charged to the new voice.
    SyncLocked();
    auto it = std::find_if(_voices.begin(), _voices.end(), [](const Voice& v) { return !v.active; });
    if (it == _voices.end()) {
        if (static_cast<int>(_voices.size()) < kMaxVoices) {
            // The pool doubles from 32 through 64 and 128 to 256, and the added slots are
            // inactive, so the second search succeeds.
            _voices.resize(std::min<std::size_t>(_voices.size() * 2, kMaxVoices));
            it = std::find_if(_voices.begin(), _voices.end(), [](const Voice& v) { return !v.active; });
        } else {
            // Every voice is busy: the one nearest its end gives way (loops last).
            it = std::min_element(_voices.begin(), _voices.end(), [](const Voice& a, const Voice& b) {
                if (a.loop != b.loop) return !a.loop;
                // Compares clip frames left, without regard to pitch or sample rate.
                return a.clip->samples() - a.position < b.clip->samples() - b.position;
            });
        }
    }
    Voice& v = *it;
    v.clip = clip;
    v.volume = std::max(0.0f, params.volume);
    v.pitch = std::clamp(params.pitch, 0.0f, 3.0f);
    v.loop = params.loop;
    v.paused = false;
    v.active = true;
    v.group = params.group;
    // Half a second into a 44100 Hz clip is frame 22050; a start beyond the end lands on the last
    // frame.
    v.position = std::clamp(static_cast<double>(params.startTime) * clip->frequency(), 0.0,
                            static_cast<double>(clip->samples() - 1));
    // Makes a handle to the slot's previous voice stale, including one that was just displaced.
    ++v.generation;
    return {static_cast<int>(it - _voices.begin()), v.generation};
}

void AudioMixer::Stop(VoiceHandle h) {
    std::lock_guard lock(_mutex);
    if (Voice* v = FindLocked(h)) {
        v->active = false;
        v->clip.reset();
    }
}

void AudioMixer::SetPaused(VoiceHandle h, bool paused) {
    std::lock_guard lock(_mutex);
    // Time up to now must count under the old state: a voice paused after one second would
    // otherwise lose that second, as Mix skips paused voices.
    SyncLocked();
    if (Voice* v = FindLocked(h)) v->paused = paused;
}

bool AudioMixer::IsPlaying(VoiceHandle h) {
    std::lock_guard lock(_mutex);
    SyncLocked();
    return FindLocked(h) != nullptr;
}

float AudioMixer::Time(VoiceHandle h) {
    std::lock_guard lock(_mutex);
    SyncLocked();
    const Voice* v = FindLocked(h);
    // Position in the clip, not time elapsed: at pitch 2 it gains two seconds per second.
    return v ? static_cast<float>(v->position / v->clip->frequency()) : 0.0f;
}

void AudioMixer::SetTime(VoiceHandle h, float seconds) {
    std::lock_guard lock(_mutex);
    SyncLocked();
    if (Voice* v = FindLocked(h)) {
        v->position = std::clamp(static_cast<double>(seconds) * v->clip->frequency(), 0.0,
                                 static_cast<double>(v->clip->samples() - 1));
    }
}

void AudioMixer::SetVolume(VoiceHandle h, float volume) {
    std::lock_guard lock(_mutex);
    SyncLocked();
    if (Voice* v = FindLocked(h)) v->volume = std::max(0.0f, volume);
}

void AudioMixer::SetPitch(VoiceHandle h, float pitch) {
    std::lock_guard lock(_mutex);
    SyncLocked();
    if (Voice* v = FindLocked(h)) v->pitch = std::clamp(pitch, 0.0f, 3.0f);
}

void AudioMixer::SetLoop(VoiceHandle h, bool loop) {
    std::lock_guard lock(_mutex);
    SyncLocked();
    if (Voice* v = FindLocked(h)) v->loop = loop;
}

void AudioMixer::SetGroup(VoiceHandle h, const AudioMixerGroup* group) {
    std::lock_guard lock(_mutex);
    SyncLocked();
    if (Voice* v = FindLocked(h)) v->group = group;
}

int AudioMixer::voiceCapacity() {
    std::lock_guard lock(_mutex);
    return static_cast<int>(_voices.size());
}

int AudioMixer::activeVoices() {
    std::lock_guard lock(_mutex);
    SyncLocked();
    return static_cast<int>(std::count_if(_voices.begin(), _voices.end(), [](const Voice& v) { return v.active; }));
}

void AudioMixer::AdvanceVoice(Voice& v, int frames, float* out, int outRate, float gain) {
    const AudioClip& clip = *v.clip;
    const double length = clip.samples();
    // Clip frames per output frame: 44100 Hz at pitch 1 into 48000 Hz moves 0.91875 each time.
    const double step = v.pitch * static_cast<double>(clip.frequency()) / outRate;
    if (!out) {
        // Time only: jump ahead in one go.
        v.position += step * frames;
        if (v.position >= length) {
            if (v.loop) {
                // fmod also covers a jump of several loops: position 2350 in a 1000-frame clip
                // becomes 350.
                v.position = std::fmod(v.position, length);
            } else {
                FinishVoice(v);
            }
        }
        return;
    }
    for (int i = 0; i < frames; ++i) {
        const int i0 = static_cast<int>(v.position);
        const float frac = static_cast<float>(v.position - i0);
        // Linear interpolation between neighbours is the resampler; at a loop's end it reads
        // the clip's first frame.
        const int i1 = (i0 + 1 >= clip.samples() && v.loop) ? 0 : i0 + 1;
        for (int ch = 0; ch < 2; ++ch) {
            // Position 10.25 takes three quarters of frame 10 and one quarter of frame 11. Past
            // the end of a clip that does not loop, the neighbour reads as 0.
            const float s = clip.Sample(i0, ch) + (clip.Sample(i1, ch) - clip.Sample(i0, ch)) * frac;
            out[i * 2 + ch] += s * gain;
        }
        v.position += step;
        if (v.position >= length) {
            if (!v.loop) {
                FinishVoice(v);
                return;
            }
            v.position = std::fmod(v.position, length);
        }
    }
}

void AudioMixer::Mix(float* out, int frames) {
    std::lock_guard lock(_mutex);
    // Voices add to the buffer, so it must start at silence.
    if (out) std::memset(out, 0, sizeof(float) * static_cast<std::size_t>(frames) * 2);
    const int rate = _output->sampleRate() > 0 ? _output->sampleRate() : kSampleRate;
    const float master = _groups[0]->_gain;
    for (Voice& v : _voices) {
        if (!v.active || v.paused) continue;
        const float groupGain = v.group ? v.group->_gain : 1.0f;
        // Gains multiply: volume 0.5 in a group at -20 dB with the master at 0 dB gives 0.05.
        AdvanceVoice(v, frames, out, rate, v.volume * groupGain * master);
    }
    if (out) {
        // Clamped after the sum, not per voice: two voices at 0.8 reach 1.6 and are cut to 1.
        for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
}

}  // namespace engine
