#pragma once
// A sound in memory: float PCM frames, interleaved when it has two channels, or an Ogg Vorbis
// stream decoded as it plays (music). Clips are shared and never change once made, so the mixer
// thread can read them without locks (a stream is read by the mixer alone).
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/VorbisStream.h"

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

class AudioClip {
public:
    // Null when the data does not match the channel count or the rate is not positive.
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<float> samples,
                                                        int channels, int frequency);
    // An Ogg Vorbis file's bytes, decoded while the clip plays; null when they are no such file.
    static std::shared_ptr<const AudioClip> FromOggVorbis(std::string name, std::string bytes);
    // A generated tone with short fades at both ends (no clicks). Stands in for recorded sounds.
    static std::shared_ptr<const AudioClip> Tone(std::string name, float hertz, float seconds,
                                                 Waveform wave = Waveform::Sine, float amplitude = 0.5f,
                                                 int frequency = 44100);
    // A rising or falling sweep from one pitch to another (chimes, swooshes).
    static std::shared_ptr<const AudioClip> Sweep(std::string name, float fromHertz, float toHertz, float seconds,
                                                  Waveform wave = Waveform::Sine, float amplitude = 0.5f,
                                                  int frequency = 44100);

    const std::string& name() const { return _name; }
    int channels() const { return _channels; }
    int frequency() const { return _frequency; }  // frames per second
    int samples() const { return _frames; }        // frames (per channel)
    float length() const { return static_cast<float>(_frames) / static_cast<float>(_frequency); }
    // The samples in memory (empty for a stream).
    const std::vector<float>& data() const { return _data; }
    bool streamed() const { return _stream != nullptr; }
    // The sample of one channel at a frame (0 outside the clip; mono answers for both channels).
    float Sample(int frame, int channel) const {
        if (_stream) return _stream->Sample(frame, channel);
        if (frame < 0 || frame >= _frames) return 0;
        return _data[static_cast<std::size_t>(frame) * _channels + (_channels == 1 ? 0 : channel)];
    }

private:
    AudioClip() = default;
    std::string _name;
    std::vector<float> _data;
    std::unique_ptr<VorbisStream> _stream;
    int _channels = 1;
    int _frequency = 44100;
    int _frames = 0;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
