#pragma once
// The sound device. The mixer opens it with a callback that fills interleaved stereo float
// frames. A real device calls it from its own thread as it needs sound; the null device of
// headless runs has no thread and is advanced by the mixer to the current time, calling the
// callback with no buffer so that voices move on (and end) exactly as they would with sound.
#include <functional>

namespace engine {

class AudioOutput {
public:
    // `out` holds frames * 2 floats (left, right), or is null when only time should pass.
    using MixCallback = std::function<void(float* out, int frames)>;

    virtual ~AudioOutput();

    virtual bool Open(int sampleRate, MixCallback callback) = 0;
    virtual void Close() = 0;
    virtual bool isOpen() const = 0;
    virtual int sampleRate() const = 0;
    static constexpr int channels() { return 2; }
    // True when the device pulls sound on its own; false when the mixer must Advance it.
    virtual bool realtime() const = 0;
    // Pulls the callback up to `nowSeconds` of real time (devices without a thread).
    virtual void Advance(double nowSeconds) { (void)nowSeconds; }
    virtual const char* Name() const = 0;
};

}  // namespace engine
