#pragma once
// A sound in memory: float PCM frames, interleaved when it has two channels. Clips are shared
// and never change once made, so the mixer thread can read them without locks.
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

class AudioClip {
public:
    // Null when the data does not match the channel count or the rate is not positive.
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<float> samples,
                                                        int channels, int frequency);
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
    const std::vector<float>& data() const { return _data; }
    // The sample of one channel at a frame (0 outside the clip; mono answers for both channels).
    float Sample(int frame, int channel) const {
        if (frame < 0 || frame >= _frames) return 0;
        return _data[static_cast<std::size_t>(frame) * _channels + (_channels == 1 ? 0 : channel)];
    }

private:
    AudioClip() = default;
    std::string _name;
    std::vector<float> _data;
    int _channels = 1;
    int _frequency = 44100;
    int _frames = 0;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
