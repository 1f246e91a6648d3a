#pragma once
// The game's one mixer: a pool of voices, a master bus and two groups, "Music" and "Sounds",
// whose volumes are the exposed parameters "MusicVolume" and "SoundsVolume" in decibels
// (-80 dB is silence, 0 dB full volume, as the settings sliders write them).
//
// The device pulls mixed sound from its own thread; everything here is guarded by one lock.
// Without a real device (headless) the mixer moves its null device on to the current real time
// before answering, so voices start, loop and end exactly as they would be heard.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"

namespace engine {

class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::string volumeParameter)
        : _name(std::move(name)), _parameter(std::move(volumeParameter)) {}
    const std::string& name() const { return _name; }
    const std::string& volumeParameter() const { return _parameter; }

private:
    friend class AudioMixer;
    std::string _name;
    std::string _parameter;
    float _db = 0;
    float _gain = 1;
};

struct VoiceHandle {
    int index = -1;
    std::uint32_t generation = 0;
    bool valid() const { return index >= 0; }
};

struct VoiceParams {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    const AudioMixerGroup* group = nullptr;  // null: straight to the master bus
    float startTime = 0;                     // seconds into the clip
};

class AudioMixer {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kInitialVoices = 32;
    static constexpr int kMaxVoices = 256;
    static constexpr float kMinDb = -80.0f;
    static constexpr float kMaxDb = 20.0f;

    static AudioMixer& Instance();

    // Connects a device (the platform's); until then a private null device keeps the time.
    void Attach(AudioOutput& output);
    void Detach();
    const AudioOutput& output() const;
    // Real time in seconds for devices without a thread. Defaults to the engine clock.
    void SetClock(std::function<double()> clock);

    // Stops every voice and sets every volume back to 0 dB (tests, engine restarts).
    void Reset();

    const AudioMixerGroup* FindGroup(std::string_view name) const;  // "Master", "Music", "Sounds"
    const AudioMixerGroup& music() const { return *_groups[1]; }
    const AudioMixerGroup& sounds() const { return *_groups[2]; }

    // Exposed parameters by name; false (and nothing changes) for a name the mixer lacks.
    bool SetFloat(std::string_view parameter, float decibels);
    bool GetFloat(std::string_view parameter, float& decibels) const;
    static float DecibelsToLinear(float db);
    static float LinearToDecibels(float linear);

    VoiceHandle Play(const AudioClipRef& clip, const VoiceParams& params);
    void Stop(VoiceHandle voice);
    void SetPaused(VoiceHandle voice, bool paused);
    bool IsPlaying(VoiceHandle voice);       // true while paused too, until it ends or is stopped
    float Time(VoiceHandle voice);           // seconds into the clip
    void SetTime(VoiceHandle voice, float seconds);
    void SetVolume(VoiceHandle voice, float volume);
    void SetPitch(VoiceHandle voice, float pitch);
    void SetLoop(VoiceHandle voice, bool loop);
    void SetGroup(VoiceHandle voice, const AudioMixerGroup* group);

    int voiceCapacity();
    int activeVoices();

    // The device callback: fills `frames` stereo frames (or only advances when `out` is null).
    void Mix(float* out, int frames);

    // Lets go of the clips of voices that ended. The device thread never frees a clip itself: it
    // leaves them here, and the main thread drops them at the start of every frame.
    void ReleaseFinishedClips();

private:
    AudioMixer();
    struct Voice {
        AudioClipRef clip;
        double position = 0;  // frames into the clip
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
        bool active = false;
        const AudioMixerGroup* group = nullptr;
        std::uint32_t generation = 0;
    };

    void SyncLocked();
    Voice* FindLocked(VoiceHandle h);
    void AdvanceVoice(Voice& v, int frames, float* out, int outRate, float gain);
    void FinishVoice(Voice& v);
    void InstallReleaseHook();
    AudioMixerGroup* FindGroupByParameter(std::string_view parameter) const;

    mutable std::recursive_mutex _mutex;
    std::vector<std::unique_ptr<AudioMixerGroup>> _groups;  // master, music, sounds
    std::vector<Voice> _voices;
    std::unique_ptr<AudioOutput> _nullOutput;
    AudioOutput* _output = nullptr;
    std::function<double()> _clock;
    bool _syncing = false;
    // Clips of ended voices, waiting for the main thread. Reserved up front so the device thread
    // does not allocate; `_releasing` is the main thread's side of the swap.
    std::vector<AudioClipRef> _finished;
    std::vector<AudioClipRef> _releasing;
};

}  // namespace engine
