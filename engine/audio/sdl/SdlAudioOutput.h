#pragma once
// The sound card through SDL2: float stereo, pulled by SDL's audio thread.
#include <SDL2/SDL.h>

#include "engine/audio/AudioOutput.h"

namespace engine {

class SdlAudioOutput : public AudioOutput {
public:
    ~SdlAudioOutput() override;
    bool Open(int sampleRate, MixCallback callback) override;
    void Close() override;
    bool isOpen() const override { return _device != 0; }
    int sampleRate() const override { return _rate; }
    bool realtime() const override { return true; }
    const char* Name() const override { return "sdl"; }

private:
    static void Callback(void* self, Uint8* stream, int bytes);

    SDL_AudioDeviceID _device = 0;
    MixCallback _callback;
    int _rate = 0;
    bool _subsystem = false;
};

}  // namespace engine
