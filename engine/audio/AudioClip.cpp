/*
 * Makes clips of two kinds: PCM samples held in memory, and Ogg Vorbis bytes handed to a decoder
 * that is read during playback. Tone and Sweep both run through Generate, which synthesises mono
 * samples and passes them to FromSamples, where sample data is checked. A clip is filled in while
 * still mutable and leaves as a pointer to const.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Phase counts periods, not radians, so only its fraction matters. The triangle gives -1 at t = 0,
// 1 at 0.5 and 0 at 0.75. Noise ignores phase and advances the caller's state instead.
float Wave(Waveform w, double phase, std::uint32_t& noise) {
    const double t = phase - std::floor(phase);  // 0..1 through one period
    switch (w) {
        case Waveform::Sine: return static_cast<float>(std::sin(kTwoPi * t));
        case Waveform::Square: return t < 0.5 ? 1.0f : -1.0f;
        case Waveform::Triangle: return static_cast<float>(t < 0.5 ? 4 * t - 1 : 3 - 4 * t);
        case Waveform::Saw: return static_cast<float>(2 * t - 1);
        case Waveform::Noise:
            // A fixed xorshift, so generated sounds are the same on every machine.
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            return static_cast<float>(noise) / 2147483648.0f - 1.0f;
    }
    return 0;
}

std::shared_ptr<const AudioClip> Generate(std::string name, float fromHz, float toHz, float seconds, Waveform wave,
                                          float amplitude, int frequency) {
    // The negated test also catches a NaN length. The result is an empty clip, not null, so a bad
    // rate is replaced before FromSamples would refuse it.
    if (frequency <= 0 || !(seconds > 0)) return AudioClip::FromSamples(std::move(name), {}, 1, frequency > 0 ? frequency : 44100);
    const int frames = std::max(1, static_cast<int>(std::lround(seconds * frequency)));
    std::vector<float> data(static_cast<std::size_t>(frames));
    // Half the clip is the cap, so the fades never overlap: 220 frames at 44100 Hz, but 22 for a
    // 44-frame clip. A single frame gives 0, which skips both divisions below.
    const int fade = std::min(frames / 2, std::max(1, frequency / 200));  // 5 ms
    std::uint32_t noise = 0x9E3779B9u;
    double phase = 0;
    for (int i = 0; i < frames; ++i) {
        const double k = frames > 1 ? static_cast<double>(i) / (frames - 1) : 0;
        // Adding up per-frame steps keeps the wave continuous while the pitch moves.
        phase += (fromHz + (toHz - fromHz) * k) / frequency;
        float env = 1;
        if (i < fade) env = static_cast<float>(i) / fade;
        if (frames - 1 - i < fade) env = std::min(env, static_cast<float>(frames - 1 - i) / fade);
        data[static_cast<std::size_t>(i)] = Wave(wave, phase, noise) * amplitude * env;
    }
    return AudioClip::FromSamples(std::move(name), std::move(data), 1, frequency);
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples, int channels,
                                                        int frequency) {
    // Five samples in stereo are refused (remainder 1); no samples at all pass and make a clip of
    // length 0.
    if (channels < 1 || channels > 2 || frequency <= 0 || samples.size() % static_cast<std::size_t>(channels) != 0) {
        return nullptr;
    }
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->_name = std::move(name);
    clip->_channels = channels;
    clip->_frequency = frequency;
    clip->_frames = static_cast<int>(samples.size() / static_cast<std::size_t>(channels));
    clip->_data = std::move(samples);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::FromOggVorbis(std::string name, std::string bytes) {
    std::unique_ptr<VorbisStream> stream = VorbisStream::Open(std::move(bytes));
    if (!stream) return nullptr;
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->_name = std::move(name);
    clip->_channels = stream->channels();
    clip->_frequency = stream->frequency();
    clip->_frames = stream->frames();
    // Moved last, because the lines above still read from it.
    clip->_stream = std::move(stream);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Tone(std::string name, float hertz, float seconds, Waveform wave,
                                                 float amplitude, int frequency) {
    return Generate(std::move(name), hertz, hertz, seconds, wave, amplitude, frequency);
}

std::shared_ptr<const AudioClip> AudioClip::Sweep(std::string name, float fromHertz, float toHertz, float seconds,
                                                  Waveform wave, float amplitude, int frequency) {
    return Generate(std::move(name), fromHertz, toHertz, seconds, wave, amplitude, frequency);
}

}  // namespace engine
