/*
 * Keeps one OpenAL source playing from a rotating set of buffers filled by the mix callback. Open
 * mixes and queues them all, then Pump takes back the ones already played, refills them through
 * Fill and queues them again at the end. Fill works in the shared scratch vectors _mix and _pcm,
 * which Open must size before the first fill. No thread is started: the callback runs inside Open
 * and Pump, on their caller's thread.
 */
#include "engine/audio/web/OpenAlOutput.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

OpenAlOutput::~OpenAlOutput() { Close(); }

bool OpenAlOutput::Open(int sampleRate, MixCallback callback) {
    Close();
    auto* device = alcOpenDevice(nullptr);
    if (!device) {
        Log::Warning("No sound in this browser (OpenAL device not available)");
        return false;
    }
    auto* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        Log::Warning("No sound in this browser (OpenAL context not available)");
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return false;
    }
    _device = device;
    _context = context;
    _rate = sampleRate > 0 ? sampleRate : 48000;
    _callback = std::move(callback);
    alGenSources(1, &_source);
    alGenBuffers(kBuffers, _buffers);
    _mix.assign(static_cast<std::size_t>(kFramesPerBuffer) * channels(), 0.0f);
    _pcm.assign(_mix.size(), 0);
    // The callback already runs kBuffers times here, so it and the scratch vectors must be set
    // first. The queue starts with 6 x 1024 frames, 128 ms at 48 kHz.
    for (unsigned buffer : _buffers) Fill(buffer);
    alSourceQueueBuffers(_source, kBuffers, _buffers);
    alSourcePlay(_source);
    return alGetError() == AL_NO_ERROR;
}

void OpenAlOutput::Close() {
    if (_source) {
        alSourceStop(_source);
        // OpenAL refuses to delete a buffer still attached to a source, so the queue is detached
        // first. All this needs the context, which therefore goes later.
        alSourcei(_source, AL_BUFFER, 0);
        alDeleteSources(1, &_source);
        alDeleteBuffers(kBuffers, _buffers);
        _source = 0;
    }
    if (_context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(static_cast<ALCcontext*>(_context));
        _context = nullptr;
    }
    if (_device) {
        alcCloseDevice(static_cast<ALCdevice*>(_device));
        _device = nullptr;
    }
    _callback = nullptr;
}

void OpenAlOutput::Fill(unsigned buffer) {
    std::fill(_mix.begin(), _mix.end(), 0.0f);
    if (_callback) _callback(_mix.data(), kFramesPerBuffer);
    for (std::size_t i = 0; i < _mix.size(); ++i) {
        // Clamping keeps a loud mix inside 16 bits: 1.5 becomes 1.0 and then 32767.
        const float s = std::clamp(_mix[i], -1.0f, 1.0f);
        _pcm[i] = static_cast<std::int16_t>(std::lround(s * 32767.0f));
    }
    alBufferData(buffer, AL_FORMAT_STEREO16, _pcm.data(), static_cast<ALsizei>(_pcm.size() * sizeof(std::int16_t)),
                 _rate);
}

void OpenAlOutput::Pump() {
    if (!_source || _paused) return;
    ALint processed = 0;
    alGetSourcei(_source, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        Fill(buffer);
        alSourceQueueBuffers(_source, 1, &buffer);
    }
    // A frame that came too late let the queue run dry; start again.
    ALint state = 0;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) alSourcePlay(_source);
}

void OpenAlOutput::SetPaused(bool paused) {
    if (_paused == paused) return;
    _paused = paused;
    if (!_source) return;
    if (paused) alSourcePause(_source);
    else alSourcePlay(_source);
}

}  // namespace engine
