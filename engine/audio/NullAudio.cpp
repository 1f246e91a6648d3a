/*
 * Turns the mixer's clock into callback calls without a buffer: Open stores the callback, the
 * first Advance fixes the start time, and later calls ask for the frames due since then.
 */
#include "engine/audio/NullAudio.h"

#include <cmath>

namespace engine {

AudioOutput::~AudioOutput() = default;

bool NullAudio::Open(int sampleRate, MixCallback callback) {
    _rate = sampleRate > 0 ? sampleRate : 48000;
    _callback = std::move(callback);
    _open = true;
    _started = false;
    _framesPulled = 0;
    return true;
}

void NullAudio::Close() {
    _open = false;
    _callback = nullptr;
}

void NullAudio::Advance(double nowSeconds) {
    if (!_open || !_callback) return;
    // The first call (and a clock that went backwards, as after an engine reset) only sets the
    // reference point.
    if (!_started || nowSeconds < _lastNow) {
        _started = true;
        _startTime = nowSeconds;
        _lastNow = nowSeconds;
        _framesPulled = 0;
        return;
    }
    _lastNow = nowSeconds;
    // At 48000 Hz, 0.5 seconds after the start gives 24000 frames in total. The 1e-6 keeps a
    // product just below a whole number from losing a frame.
    const long long target = static_cast<long long>(std::floor((nowSeconds - _startTime) * _rate + 1e-6));
    long long pending = target - _framesPulled;
    while (pending > 0) {
        // Long gaps are split so that each count fits an int.
        const int chunk = static_cast<int>(pending > 1 << 20 ? 1 << 20 : pending);
        _callback(nullptr, chunk);
        _framesPulled += chunk;
        pending -= chunk;
    }
}

}  // namespace engine
