#include "game/audio/AudioClipHandle.h"

#include <utility>

namespace {

const engine::AudioClipRef kNoClip;

}  // namespace

AudioClipHandle::AudioClipHandle(engine::AudioClipRef clip) {
    if (!clip) return;
    _state = std::make_shared<State>();
    _state->clip = std::move(clip);
    std::call_once(_state->once, [] {});  // nothing left to make
    _state->made = true;
}

AudioClipHandle AudioClipHandle::Deferred(Maker maker) {
    AudioClipHandle handle;
    if (!maker) return handle;
    handle._state = std::make_shared<State>();
    handle._state->maker = std::move(maker);
    return handle;
}

AudioClipHandle AudioClipHandle::Preferring(Maker preferred, Maker fallback) {
    AudioClipHandle handle = Deferred(std::move(fallback));
    if (!preferred) return handle;
    if (!handle._state) handle._state = std::make_shared<State>();
    handle._state->preferred = std::move(preferred);
    return handle;
}

const engine::AudioClipRef& AudioClipHandle::Get() const {
    if (!_state) return kNoClip;
    if (_state->preferred) {
        State& state = *_state;
        std::lock_guard lock(state.preferring);
        if (state.made) return state.clip;
        if (engine::AudioClipRef clip = state.preferred()) {
            state.clip = std::move(clip);
            state.standIn = nullptr;
            state.made = true;
            return state.clip;
        }
        if (!state.standIn && state.maker) state.standIn = state.maker();
        return state.standIn ? state.standIn : kNoClip;
    }
    // The mixer thread only ever sees finished clips, but tools may ask from any thread: the
    // recipe runs exactly once and everyone waits for its result.
    State& state = *_state;
    std::call_once(state.once, [&state] {
        state.clip = state.maker();
        state.maker = nullptr;  // the recipe's captures are not needed any more
        state.made = true;
    });
    return state.clip;
}

bool AudioClipHandle::IsMade() const {
    return !_state || _state->made;
}
