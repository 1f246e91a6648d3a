#include "engine/audio/sdl/SdlAudioOutput.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// ALSA prints its own complaints (a machine without a sound card gets a dozen "ALSA lib ..." lines)
// straight to the terminal. SDL loads the library at run time, so we load the same one and hand it
// a handler that sends those lines to our log at debug level.
extern "C" void AlsaToLog(const char* file, int line, const char* function, int err, const char* fmt, ...) {
    char message[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(message, sizeof message, fmt, args);
    va_end(args);
    std::string text = "ALSA: ";
    text += message;
    if (function) text += std::string(" (") + function + ")";
    (void)err;  // the message already says what failed
    (void)file;
    (void)line;
    Log::Debug(text);
}

void QuietAlsa() {
    static bool done = false;
    if (done) return;
    done = true;
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;  // no ALSA here: nothing to quieten
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&AlsaToLog);
    // The library stays loaded: SDL uses it, and the handler must outlive every call.
}

}  // namespace

SdlAudioOutput::~SdlAudioOutput() {
    Close();
    if (_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioOutput::Open(int sampleRate, MixCallback callback) {
    Close();
    if (!_subsystem) {
        QuietAlsa();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Debug(std::string("SDL audio: ") + SDL_GetError());
            Log::Info("No sound device: the game runs silent");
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
        Log::Debug(std::string("SDL audio: ") + SDL_GetError());
        Log::Info("No sound device: the game runs silent");
        _callback = nullptr;
        return false;
    }
    _rate = have.freq;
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
