/*
 * Drives C++20 coroutines from the frame loop through one scheduler shared by the whole program.
 * Start stores a routine with its owning component and runs it to its first suspension; each
 * co_await passes through await_transform, which records in the promise what the routine waits
 * for. RunCoroutines then tests those records in each phase and resumes the routines whose wait is
 * over. Finished or stopped routines are marked done first and erased from the list only when no
 * pass is iterating it. The shared state has no lock, so calls belong on one thread.
 */
#include "engine/core/Coroutine.h"

#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/core/detail/World.h"

namespace engine {
namespace detail {

struct CoroutineState {
    Coroutine co;
    Component* owner = nullptr;
    bool done = false;
    bool running = false;
};

namespace {
struct Scheduler {
    std::vector<std::shared_ptr<CoroutineState>> entries;
    std::uint64_t endOfFrameTick = 0;
    // Depth of RunCoroutines passes under way; above zero, Compact leaves the list alone so that
    // indexes stay valid.
    int iterating = 0;
    bool dirty = false;
};
Scheduler& S() {
    static Scheduler s;
    return s;
}

void Stamp(WaitState& w, WaitKind kind) {
    w.kind = kind;
    w.frame = Time::frameCount();
    w.tick = S().endOfFrameTick;
}

bool Satisfied(WaitState& w, CoroutinePhase phase) {
    constexpr double kEpsilon = 1e-6;  // sums of fixed steps land a hair short of the target
    const std::int64_t frame = Time::frameCount();
    // The tick rises before each end-of-frame pass. A wait stamped at tick 5 is over when the tick
    // is 6, but one stamped during that pass holds 6 and waits for the next frame's.
    if (phase == CoroutinePhase::EndOfFrame) return w.kind == WaitKind::EndOfFrame && w.tick < S().endOfFrameTick;
    switch (w.kind) {
        case WaitKind::None: return true;
        case WaitKind::NextFrame: return frame > w.frame;
        // The frame test makes even a zero-second wait last until a later frame.
        case WaitKind::Seconds: return frame > w.frame && Time::timeAsDouble() + kEpsilon >= w.target;
        case WaitKind::Realtime: return frame > w.frame && Time::realtimeSinceStartup() + kEpsilon >= w.target;
        // No frame test here: a condition that already holds can resume the routine in the same
        // frame. An empty predicate counts as met.
        case WaitKind::Until: return !w.pred || w.pred();
        case WaitKind::While: return !w.pred || !w.pred();
        case WaitKind::Tween: return !Tween(w.tween).IsActive();
        case WaitKind::EndOfFrame:
        case WaitKind::Nested: return false;
    }
    return false;
}

void Resume(Coroutine::Handle h, WaitState& w) {
    // The old wait is cleared before resuming, because the routine writes its next wait into the
    // same record while it runs.
    w.kind = WaitKind::None;
    w.pred = nullptr;
    w.tween.reset();
    h.resume();
}

// Steps the innermost routine of a chain of nested ones; a child that ends resumes its caller at
// once, in the same step.
void Step(Coroutine::Handle h, CoroutinePhase phase) {
    auto& p = h.promise();
    if (p.wait.kind == WaitKind::Nested) {
        Coroutine::Handle child = p.child.handle();
        if (child && !child.done()) Step(child, phase);
        if (!child || child.done()) Resume(h, p.wait);
        return;
    }
    if (Satisfied(p.wait, phase)) Resume(h, p.wait);
}

// Marks a routine finished; its frame goes at once unless it is executing right now.
void Retire(CoroutineState& st) {
    // The done check lets RunGuarded call this again after a routine stopped itself, without
    // lowering the owner's count twice.
    if (!st.done) {
        st.done = true;
        if (st.owner) --Lifecycle::CoroutineCount(*st.owner);
        S().dirty = true;
    }
    if (!st.running) st.co = Coroutine();
}

void Compact() {
    Scheduler& s = S();
    if (s.iterating == 0 && s.dirty) {
        std::erase_if(s.entries, [](const auto& e) { return e->done; });
        s.dirty = false;
    }
}

void RunGuarded(CoroutineState& st, CoroutinePhase phase, bool first) {
    Coroutine::Handle h = st.co.handle();
    st.running = true;
    if (first)
        h.resume();
    else
        Step(h, phase);
    st.running = false;
    // A routine stopped during its own step is already done but still owns its frame, which this
    // call releases.
    if (st.done || h.done()) Retire(st);
}
}  // namespace

void RunCoroutines(CoroutinePhase phase) {
    Scheduler& s = S();
    if (phase == CoroutinePhase::EndOfFrame) ++s.endOfFrameTick;
    ++s.iterating;
    // Indexing, with the size read anew, copes with routines started during the pass; st refers to
    // a heap object, so it survives growth of the list.
    for (std::size_t i = 0; i < s.entries.size(); ++i) {
        CoroutineState& st = *s.entries[i];
        if (!st.done && !st.running) RunGuarded(st, phase, false);
    }
    --s.iterating;
    Compact();
}

void StopCoroutinesOf(Component& owner) {
    for (auto& e : S().entries)
        if (e->owner == &owner && !e->done) Retire(*e);
    Compact();
}

void ResetCoroutines() {
    Scheduler& s = S();
    // Moving the list out first means that destructors run by freeing the frames meet an empty
    // scheduler.
    auto entries = std::move(s.entries);
    s.entries.clear();
    for (auto& e : entries) {
        e->done = true;
        e->running = false;
        e->co = Coroutine();
    }
    s.entries.reserve(1024);
    s.iterating = 0;
    s.dirty = false;
}

int RunningCoroutineCount() {
    int n = 0;
    for (auto& e : S().entries) n += !e->done;
    return n;
}

CoroutineHandle Start(Component& owner, Coroutine co) {
    Scheduler& s = S();
    auto st = std::make_shared<CoroutineState>();
    st->co = std::move(co);
    st->owner = &owner;
    ++Lifecycle::CoroutineCount(owner);
    s.entries.push_back(st);
    RunGuarded(*st, CoroutinePhase::Frame, true);
    // A routine that ended in its first step can leave the list here; st keeps its state alive
    // until the handle is built.
    Compact();
    return CoroutineHandle(st);
}

void Stop(Component& owner, const CoroutineHandle& handle) {
    auto st = handle.state().lock();
    if (!st || st->done || st->owner != &owner) return;
    Retire(*st);
    Compact();
}

}  // namespace detail

Coroutine& Coroutine::operator=(Coroutine&& o) noexcept {
    if (this != &o) {
        if (_h) _h.destroy();
        _h = o._h;
        o._h = nullptr;
    }
    return *this;
}

Coroutine::~Coroutine() {
    if (_h) _h.destroy();
}

// The exception goes no further: the routine counts as finished, and a caller awaiting it carries
// on as if it had returned.
void Coroutine::promise_type::unhandled_exception() { Log::Error("A routine stopped on an uncaught exception"); }

using detail::ReadyAwaiter;
using detail::WaitKind;

ReadyAwaiter Coroutine::promise_type::await_transform(WaitForSeconds w) {
    detail::Stamp(wait, WaitKind::Seconds);
    wait.target = Time::timeAsDouble() + w.seconds;
    return {false};
}
ReadyAwaiter Coroutine::promise_type::await_transform(WaitForSecondsRealtime w) {
    detail::Stamp(wait, WaitKind::Realtime);
    wait.target = Time::realtimeSinceStartup() + w.seconds;
    return {false};
}
ReadyAwaiter Coroutine::promise_type::await_transform(NextFrame) {
    detail::Stamp(wait, WaitKind::NextFrame);
    return {false};
}
ReadyAwaiter Coroutine::promise_type::await_transform(EndOfFrame) {
    detail::Stamp(wait, WaitKind::EndOfFrame);
    return {false};
}
ReadyAwaiter Coroutine::promise_type::await_transform(WaitUntil w) {
    detail::Stamp(wait, WaitKind::Until);
    wait.pred = std::move(w.pred);
    return {false};
}
ReadyAwaiter Coroutine::promise_type::await_transform(WaitWhile w) {
    detail::Stamp(wait, WaitKind::While);
    wait.pred = std::move(w.pred);
    return {false};
}
ReadyAwaiter Coroutine::promise_type::await_transform(const Tween& t) {
    if (!t.IsActive()) return {true};
    detail::Stamp(wait, WaitKind::Tween);
    wait.tween = t.core();
    return {false};
}
ReadyAwaiter Coroutine::promise_type::await_transform(const Sequence& s) { return await_transform(static_cast<Tween>(s)); }
Coroutine::promise_type::NestedAwaiter Coroutine::promise_type::await_transform(Coroutine&& nested) {
    child = std::move(nested);
    if (!child.valid()) return {this, true};
    child.handle().resume();  // the nested routine's first step runs at once
    // A child that finished in its first step hands control back without suspending the caller, so
    // no wait is recorded.
    if (child.done()) return {this, true};
    detail::Stamp(wait, WaitKind::Nested);
    return {this, false};
}

bool CoroutineHandle::IsRunning() const {
    auto st = _state.lock();
    return st && !st->done;
}

CoroutineHandle Component::StartCoroutine(Coroutine co) {
    if (!co.valid()) return {};
    if (_destroying || !_gameObject->activeInHierarchy()) {
        Log::Warning("Coroutine couldn't be started because the game object '" + _gameObject->GetName() +
                     "' is inactive");
        return {};
    }
    return detail::Start(*this, std::move(co));
}

void Component::StopCoroutine(const CoroutineHandle& handle) { detail::Stop(*this, handle); }

}  // namespace engine
