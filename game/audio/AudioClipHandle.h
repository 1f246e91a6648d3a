#pragma once
// A clip that may be made only when it is first needed. A handle holds either a finished clip or
// a recipe that is run once, the first time the clip is asked for; every copy of the handle
// shares that one result. Generated sounds use it so starting the game does not synthesize every
// tune and chime up front. An empty handle stands for "no clip".
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/audio/AudioClip.h"

class AudioClipHandle {
public:
    using Maker = std::function<engine::AudioClipRef()>;

    AudioClipHandle() = default;
    AudioClipHandle(std::nullptr_t) {}
    AudioClipHandle(engine::AudioClipRef clip);
    // A handle whose clip `maker` makes on first use.
    static AudioClipHandle Deferred(Maker maker);
    // A handle whose clip is what `preferred` makes, once it makes one. Until then (a recording
    // that has not arrived yet: a browser fetches the music after the game has started) every
    // ask tries `preferred` again and answers with what `fallback` made the first time.
    static AudioClipHandle Preferring(Maker preferred, Maker fallback);

    // The clip, made now if this is the first time it is asked for (null when there is none).
    const engine::AudioClipRef& Get() const;
    operator engine::AudioClipRef() const { return Get(); }
    const engine::AudioClip* operator->() const { return Get().get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    // Whether the clip exists already, without making it (for Preferring: the preferred one).
    bool IsMade() const;

private:
    struct State {
        std::once_flag once;
        Maker maker;
        engine::AudioClipRef clip;
        std::atomic<bool> made{false};
        // Preferring only: the clip to try for at each ask, and the stand-in meanwhile.
        Maker preferred;
        engine::AudioClipRef standIn;
        std::mutex preferring;
    };
    std::shared_ptr<State> _state;
};
