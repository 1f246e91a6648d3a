#pragma once
// Routines written as C++20 coroutines. A routine belongs to a component (Component::
// StartCoroutine), runs at once up to its first co_await and resumes in the frame phase its
// awaitable names:
//   co_await WaitForSeconds{1};          game time (stands still at time scale 0)
//   co_await WaitForSecondsRealtime{1};  real time
//   co_await NextFrame{};                after the Update phase of the next frame
//   co_await EndOfFrame{};               after drawing, this frame (next, if already there)
//   co_await WaitUntil{pred}; co_await WaitWhile{pred};
//   co_await tween;                      until the tween completes or is killed
//   co_await OtherRoutine();             nested; runs at once, the caller resumes when it ends
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

// Awaitable tweens; a routine that awaits one includes Tween.h, the routine machinery does not.
class Tween;
class Sequence;
namespace detail {
struct TweenCore;
}

struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct NextFrame {};
struct EndOfFrame {};
struct WaitUntil {
    std::function<bool()> pred;
};
struct WaitWhile {
    std::function<bool()> pred;
};

namespace detail {
enum class WaitKind { None, NextFrame, Seconds, Realtime, EndOfFrame, Until, While, Tween, Nested };
struct WaitState {
    WaitKind kind = WaitKind::None;
    double target = 0;
    std::int64_t frame = 0;
    std::uint64_t tick = 0;
    std::function<bool()> pred;
    std::shared_ptr<TweenCore> tween;  // the awaited tween's core
};
struct CoroutineState;
struct ReadyAwaiter {
    bool ready;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};
}  // namespace detail

class Coroutine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : _h(h) {}
    Coroutine(Coroutine&& o) noexcept : _h(o._h) { o._h = nullptr; }
    Coroutine& operator=(Coroutine&& o) noexcept;
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine();

    bool valid() const { return static_cast<bool>(_h); }
    bool done() const { return !_h || _h.done(); }
    Handle handle() const { return _h; }

private:
    Handle _h;
};

struct Coroutine::promise_type {
    detail::WaitState wait;
    Coroutine child;

    Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    detail::ReadyAwaiter await_transform(WaitForSeconds w);
    detail::ReadyAwaiter await_transform(WaitForSecondsRealtime w);
    detail::ReadyAwaiter await_transform(NextFrame);
    detail::ReadyAwaiter await_transform(EndOfFrame);
    detail::ReadyAwaiter await_transform(WaitUntil w);
    detail::ReadyAwaiter await_transform(WaitWhile w);
    detail::ReadyAwaiter await_transform(const Tween& t);
    detail::ReadyAwaiter await_transform(const Sequence& s);
    struct NestedAwaiter {
        promise_type* self;
        bool ready;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept { self->child = Coroutine(); }
    };
    NestedAwaiter await_transform(Coroutine&& nested);
};

class CoroutineHandle {
public:
    CoroutineHandle() = default;
    explicit CoroutineHandle(std::weak_ptr<detail::CoroutineState> s) : _state(std::move(s)) {}
    bool IsRunning() const;
    const std::weak_ptr<detail::CoroutineState>& state() const { return _state; }

private:
    std::weak_ptr<detail::CoroutineState> _state;
};

}  // namespace engine
