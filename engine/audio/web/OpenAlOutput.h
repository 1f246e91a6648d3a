#pragma once
// The page's sound through emscripten's OpenAL (Web Audio underneath): one streaming source fed
// with short 16-bit stereo buffers. A page has no audio thread of its own, so the web backend
// tops the queue up once a frame (Pump); a few buffers stay queued to ride over a late frame.
// The browser may hold sound back until the player first clicks or presses a key; the queue
// simply starts then.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

class OpenAlOutput : public AudioOutput {
public:
    ~OpenAlOutput() override;
    bool Open(int sampleRate, MixCallback callback) override;
    void Close() override;
    bool isOpen() const override { return _source != 0; }
    int sampleRate() const override { return _rate; }
    // The mixer treats it as a device that pulls on its own: Pump does the pulling, on the main
    // thread, between frames.
    bool realtime() const override { return true; }
    const char* Name() const override { return "openal"; }

    // Refills the buffers the source has played. No sound is mixed while paused.
    void Pump();
    void SetPaused(bool paused);

private:
    static constexpr int kBuffers = 6;
    static constexpr int kFramesPerBuffer = 1024;  // about 21 ms at 48 kHz

    void Fill(unsigned buffer);

    void* _device = nullptr;
    void* _context = nullptr;
    unsigned _source = 0;
    unsigned _buffers[kBuffers] = {};
    MixCallback _callback;
    int _rate = 0;
    bool _paused = false;
    std::vector<float> _mix;
    std::vector<std::int16_t> _pcm;
};

}  // namespace engine
