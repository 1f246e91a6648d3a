#pragma once
// Silent output for headless runs: time passes, nothing is heard.
#include "engine/audio/AudioOutput.h"

namespace engine {

class NullAudio : public AudioOutput {
public:
    bool Open(int sampleRate, MixCallback callback) override;
    void Close() override;
    bool isOpen() const override { return _open; }
    int sampleRate() const override { return _rate; }
    bool realtime() const override { return false; }
    void Advance(double nowSeconds) override;
    const char* Name() const override { return "null"; }

private:
    MixCallback _callback;
    int _rate = 48000;
    bool _open = false;
    bool _started = false;
    double _startTime = 0;
    double _lastNow = 0;
    long long _framesPulled = 0;  // counted from _startTime so rounding never drifts
};

}  // namespace engine
