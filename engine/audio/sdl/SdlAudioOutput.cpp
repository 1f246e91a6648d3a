/*
 * Connects the mixer's callback to an SDL device, which asks for sound in byte buffers on its own
 * thread. Open starts the audio subsystem once and keeps it for later reopening; Close releases
 * only the device, and the destructor releases both. The callback is stored before the device
 * opens and cleared after it closes, so it doesn't change while the audio thread may use it.
 */
#include "engine/audio/sdl/SdlAudioOutput.h"

#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace engine {

SdlAudioOutput::~SdlAudioOutput() {
    Close();
    if (_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioOutput::Open(int sampleRate, MixCallback callback) {
    Close();
    if (!_subsystem) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("No sound: ") + SDL_GetError());
            return false;
        }
        _subsystem = true;
    }
    _callback = std::move(callback);
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioOutput::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // SDL converts to whatever the card wants, so the mixer always sees float stereo at our rate.
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (_device == 0) {
        Log::Warning(std::string("No sound device: ") + SDL_GetError());
        _callback = nullptr;
        return false;
    }
    _rate = have.freq;
    // SDL opens a device paused, so no sound is pulled until this call.
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void SdlAudioOutput::Close() {
    if (_device != 0) {
        SDL_CloseAudioDevice(_device);  // waits for a running callback to return
        _device = 0;
    }
    _callback = nullptr;
}

void SdlAudioOutput::Callback(void* self, Uint8* stream, int bytes) {
    auto* out = static_cast<SdlAudioOutput*>(self);
    // A stereo float frame takes 8 bytes, so 8192 bytes make 1024 frames.
    const int frames = bytes / static_cast<int>(sizeof(float) * 2);
    if (!out->_callback) {
        std::memset(stream, 0, static_cast<std::size_t>(bytes));
        return;
    }
    out->_callback(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine
