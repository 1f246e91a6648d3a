/*
 * Animates values over time. Factories build a TweenCore and put it in one shared list;
 * UpdateTweens advances the running entries, Goto turns a position into a loop and a fraction, and
 * ApplyAt eases the fraction and writes the value. A sequence is a core whose value is a time that
 * it passes on to its children through Goto, so the list update skips nested tweens. Killing only
 * marks a core inactive; the list is swept after the update, because callbacks may create or kill
 * tweens while it runs.
 */
#include "engine/core/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

// Maps 0 to 0 and 1 to 1, apart from rounding, but the Back curves leave that range on the way: at
// t = 0.5 InBack gives about -0.088 and OutBack about 1.088.
float Evaluate(Ease ease, float t) {
    constexpr float s = 1.70158f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return -t * (t - 2);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::OutCubic: {
            const float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::OutSine: return std::sin(t * Mathf::PI * 0.5f);
        case Ease::InBack: return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            const float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::OutBounce: {
            if (t < 1 / 2.75f) return 7.5625f * t * t;
            if (t < 2 / 2.75f) {
                t -= 1.5f / 2.75f;
                return 7.5625f * t * t + 0.75f;
            }
            if (t < 2.5f / 2.75f) {
                t -= 2.25f / 2.75f;
                return 7.5625f * t * t + 0.9375f;
            }
            t -= 2.625f / 2.75f;
            return 7.5625f * t * t + 0.984375f;
        }
    }
    return t;
}

namespace detail {

struct TweenCore {
    enum class Kind { Float, Int, Move, Scale, Callback, Sequence };
    Kind kind = Kind::Float;
    float from = 0, to = 0;
    std::function<void(float)> setFloat;
    std::function<void(int)> setInt;
    Vec3 vfrom, vto;
    Ref<Transform> transform;
    std::function<void()> callback;

    float duration = 0, delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    std::shared_ptr<ObjectLife> targetLife;
    const Object* target = nullptr;
    std::function<void()> onUpdate, onComplete, onKill;

    bool active = true, paused = false, started = false, completed = false, inSequence = false;
    double position = 0;
    int lastLoop = 0;

    struct Child {
        std::shared_ptr<TweenCore> core;
        float at;
    };
    std::vector<Child> children;
    float lastAppendAt = 0;

    bool Infinite() const { return loops < 0; }
    int LoopCount() const { return loops < 0 ? std::numeric_limits<int>::max() : std::max(1, loops); }
    // The delay counts once, not per loop: delay 1, duration 2 and 3 loops give 7.
    double Total() const {
        return Infinite() ? std::numeric_limits<double>::infinity() : delay + static_cast<double>(duration) * LoopCount();
    }
};

namespace {
struct TweenManager {
    std::vector<std::shared_ptr<TweenCore>> list;
    int iterating = 0;
};
TweenManager& M() {
    static TweenManager m;
    return m;
}

std::shared_ptr<TweenCore> Register(std::shared_ptr<TweenCore> c) {
    M().list.push_back(c);
    return c;
}

void Goto(TweenCore& c, double t);

// Runs when the delay is over, so a delayed or nested Move or Scale starts from where the
// transform is then and not from the value stored at creation.
void CaptureStart(TweenCore& c) {
    if ((c.kind == TweenCore::Kind::Move || c.kind == TweenCore::Kind::Scale) && c.transform) {
        c.vfrom = c.kind == TweenCore::Kind::Move ? c.transform->localPosition : c.transform->localScale;
    }
}

void ApplyAt(TweenCore& c, float f) {
    const float e = Evaluate(c.ease, f);
    switch (c.kind) {
        case TweenCore::Kind::Float:
            if (c.setFloat) c.setFloat(c.from + (c.to - c.from) * e);
            break;
        case TweenCore::Kind::Int:
            if (c.setInt) c.setInt(static_cast<int>(std::nearbyint(c.from + (c.to - c.from) * e)));
            break;
        case TweenCore::Kind::Move:
            if (Transform* t = c.transform.Get()) t->localPosition = Vec3::Lerp(c.vfrom, c.vto, e);
            break;
        case TweenCore::Kind::Scale:
            if (Transform* t = c.transform.Get()) t->localScale = Vec3::Lerp(c.vfrom, c.vto, e);
            break;
        case TweenCore::Kind::Callback: break;
        case TweenCore::Kind::Sequence: {
            // The eased fraction becomes a time inside the sequence: halfway through 4 s is 2, so
            // a child placed at 1.5 is sent to 0.5 and one placed at 3 to -1, before its start.
            const double seqTime = static_cast<double>(e) * c.duration;
            for (std::size_t i = 0; i < c.children.size(); ++i) {
                auto child = c.children[i].core;  // a callback may kill the sequence
                if (!child->active) continue;
                Goto(*child, seqTime - c.children[i].at);
            }
            break;
        }
    }
}

void Goto(TweenCore& c, double t) {
    c.position = t;
    // Before the delay ends nothing is written unless the tween had already started, and onUpdate
    // stays silent.
    if (t < c.delay || t < 0) {
        if (c.started && c.kind != TweenCore::Kind::Callback) ApplyAt(c, 0);  // rewound before its start
        return;
    }
    if (!c.started) {
        c.started = true;
        CaptureStart(c);
    }
    const double p = t - c.delay;
    const int loops = c.LoopCount();
    int loop;
    double f;
    if (c.duration <= 0) {
        loop = c.Infinite() ? 0 : loops - 1;
        f = 1;
    } else {
        // With duration 2, 3 loops and delay 1, t = 6 gives p = 5, loop 2, f = 0.5; t = 7 gives k
        // = 3, which is held at the end of loop 2.
        const double k = std::floor(p / c.duration);
        if (!c.Infinite() && k >= loops) {
            loop = loops - 1;
            f = 1;
        } else {
            loop = static_cast<int>(std::min(k, 1e9));
            f = (p - k * c.duration) / c.duration;
        }
    }
    if (loop != c.lastLoop && c.kind == TweenCore::Kind::Sequence) {
        // Finish the pass that just ended (its callbacks fire), then arm the children again.
        const bool prevBackward = c.loopType == LoopType::Yoyo && (c.lastLoop % 2 == 1);
        ApplyAt(c, prevBackward ? 0.0f : 1.0f);
        for (auto& ch : c.children) ch.core->completed = false;
        if (!c.active) return;
    }
    c.lastLoop = loop;
    // Odd passes run backward, so an even number of Yoyo loops ends at the start value.
    if (c.loopType == LoopType::Yoyo && loop % 2 == 1) f = 1 - f;
    ApplyAt(c, static_cast<float>(f));
    if (!c.active) return;
    if (c.onUpdate) c.onUpdate();
    if (!c.Infinite() && t >= c.Total() && !c.completed) {
        // Set before the callbacks run, so reaching the end again from inside one does not fire
        // them twice.
        c.completed = true;
        if (c.callback) c.callback();
        if (c.onComplete) c.onComplete();
    }
}

// Clearing active first makes a Kill from inside a handler return at once. Children are killed
// before the parent's onKill runs.
void KillCore(TweenCore& c) {
    if (!c.active) return;
    c.active = false;
    for (auto& ch : c.children) KillCore(*ch.core);
    if (c.onKill) {
        auto fn = std::move(c.onKill);
        fn();
    }
}

// Jumps to the end even when paused, which writes the final value and fires onComplete if that has
// not happened yet, then kills, which fires onKill.
void CompleteCore(TweenCore& c) {
    if (!c.active) return;
    if (c.Infinite()) {
        // An endless tween completes at the end of its first pass.
        c.loops = 1;
    }
    Goto(c, c.Total());
    KillCore(c);
}

void UpdateCore(TweenCore& c, float dt) {
    if (!c.active || c.paused) return;
    // A tween whose target is gone ends without onComplete. The transform is checked separately,
    // because SetTarget can point targetLife at another object.
    if ((c.targetLife && !c.targetLife->alive) ||
        ((c.kind == TweenCore::Kind::Move || c.kind == TweenCore::Kind::Scale) && !c.transform)) {
        KillCore(c);
        return;
    }
    Goto(c, c.position + dt);
    if (c.completed) KillCore(c);
}

std::shared_ptr<TweenCore> Make(TweenCore::Kind kind, float duration) {
    auto c = std::make_shared<TweenCore>();
    c->kind = kind;
    c->duration = std::max(0.0f, duration);
    return c;
}
}  // namespace

void UpdateTweens(float scaledDt, float unscaledDt) {
    TweenManager& m = M();
    // The count is fixed up front, so tweens created by callbacks wait for the next update. The
    // shared_ptr copy below keeps the core alive even if the list reallocates.
    const std::size_t n = m.list.size();
    ++m.iterating;
    for (std::size_t i = 0; i < n && i < m.list.size(); ++i) {
        std::shared_ptr<TweenCore> c = m.list[i];
        if (c->active && !c->inSequence) UpdateCore(*c, c->unscaled ? unscaledDt : scaledDt);
    }
    --m.iterating;
    // Only the outermost call sweeps, since an outer loop would still be indexing the list. Tweens
    // inside a sequence can go as well: the sequence owns them through children.
    if (m.iterating == 0)
        std::erase_if(m.list, [](const std::shared_ptr<TweenCore>& c) { return !c->active || c->inSequence; });
}

// Drops the whole list without running onKill. The old entries are released last, so destructors
// of captured objects find the manager already empty.
void ResetTweens() {
    TweenManager& m = M();
    auto list = std::move(m.list);
    m.list.clear();
    m.list.reserve(1024);
    m.iterating = 0;
    list.clear();
}

}  // namespace detail

using detail::TweenCore;

Tween Tween::Float(float from, float to, float duration, std::function<void(float)> setter) {
    auto c = detail::Make(TweenCore::Kind::Float, duration);
    c->from = from;
    c->to = to;
    c->setFloat = std::move(setter);
    return Tween(detail::Register(c));
}

Tween Tween::Int(int from, int to, float duration, std::function<void(int)> setter) {
    auto c = detail::Make(TweenCore::Kind::Int, duration);
    c->from = static_cast<float>(from);
    c->to = static_cast<float>(to);
    c->setInt = std::move(setter);
    return Tween(detail::Register(c));
}

Tween Tween::Move(Transform& t, Vec3 to, float duration) {
    auto c = detail::Make(TweenCore::Kind::Move, duration);
    c->transform = &t;
    c->vfrom = t.localPosition;
    c->vto = to;
    c->targetLife = t.Life();
    c->target = &t;
    return Tween(detail::Register(c));
}

Tween Tween::Scale(Transform& t, Vec3 to, float duration) {
    auto c = detail::Make(TweenCore::Kind::Scale, duration);
    c->transform = &t;
    c->vfrom = t.localScale;
    c->vto = to;
    c->targetLife = t.Life();
    c->target = &t;
    return Tween(detail::Register(c));
}

// A zero-length tween whose delay is the wait. Even with delay 0 the function is not called here,
// but when an update or Complete reaches it.
Tween Tween::DelayedCall(float delay, std::function<void()> fn) {
    auto c = detail::Make(TweenCore::Kind::Callback, 0);
    c->delay = std::max(0.0f, delay);
    c->callback = std::move(fn);
    c->ease = Ease::Linear;
    return Tween(detail::Register(c));
}

Tween& Tween::SetEase(Ease ease) {
    if (_core) _core->ease = ease;
    return *this;
}
Tween& Tween::SetDelay(float delay) {
    // Ignored once started, because position already includes the delay and a new one would shift
    // the tween's progress.
    if (_core && !_core->started) _core->delay = std::max(0.0f, delay);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (_core) {
        _core->loops = loops < 0 ? -1 : std::max(1, loops);
        _core->loopType = type;
    }
    return *this;
}
Tween& Tween::SetUpdate(bool unscaled) {
    if (_core) _core->unscaled = unscaled;
    return *this;
}
Tween& Tween::SetTarget(const Object& target) {
    if (_core) {
        _core->target = &target;
        _core->targetLife = target.Life();
    }
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (_core) _core->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (_core) _core->onComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
    if (_core) _core->onKill = std::move(fn);
    return *this;
}

void Tween::Pause() {
    if (_core) _core->paused = true;
}
void Tween::Play() {
    if (_core) _core->paused = false;
}
void Tween::Kill(bool complete) {
    if (!_core || !_core->active) return;
    // A handler may drop or reassign this Tween; the copy keeps the core alive until the call
    // returns.
    auto keep = _core;
    if (complete)
        detail::CompleteCore(*keep);
    else
        detail::KillCore(*keep);
}
void Tween::Complete() {
    if (!_core || !_core->active) return;
    auto keep = _core;
    detail::CompleteCore(*keep);
}
bool Tween::IsActive() const { return _core && _core->active; }
bool Tween::IsPlaying() const { return _core && _core->active && !_core->paused; }
float Tween::Elapsed() const {
    if (!_core) return 0;
    return static_cast<float>(std::max(0.0, _core->position - _core->delay));
}

void Tween::KillAll() {
    auto list = detail::M().list;  // onKill handlers may create tweens
    for (auto& c : list)
        if (!c->inSequence) detail::KillCore(*c);
}

int Tween::ActiveCount() {
    int n = 0;
    for (auto& c : detail::M().list) n += c->active && !c->inSequence;
    return n;
}

int Tween::KillTarget(const Object& target, bool complete) {
    auto list = detail::M().list;
    int n = 0;
    for (auto& c : list) {
        if (!c->active || c->inSequence || c->target != &target) continue;
        ++n;
        if (complete)
            detail::CompleteCore(*c);
        else
            detail::KillCore(*c);
    }
    return n;
}

// Linear ease lets children play at their own speed; another ease warps their time. The duration
// starts at 0 and grows as children are added.
Sequence Sequence::Create() {
    auto c = detail::Make(TweenCore::Kind::Sequence, 0);
    c->ease = Ease::Linear;
    Sequence s;
    s._t = Tween(detail::Register(c));
    return s;
}

Sequence& Sequence::Insert(float at, Tween t) {
    TweenCore* seq = _t.core().get();
    const auto& child = t.core();
    if (!seq || !child || child.get() == seq || child->inSequence || !child->active) {
        Log::Warning("Sequence: a tween that is empty, killed or already nested cannot be added");
        return *this;
    }
    if (child->Infinite()) {
        Log::Warning("Sequence: endless loops are not allowed inside a sequence; playing it once");
        child->loops = 1;
    }
    at = std::max(0.0f, at);
    // From here on the sequence drives the child through Goto, so the child's own pause, unscaled
    // and target settings no longer take part.
    child->inSequence = true;
    seq->children.push_back({child, at});
    // The end is taken from the child's Total at this moment: placed at 0.5, a child with delay
    // 0.5, duration 1 and 2 loops ends at 3. Set its loops and delay before adding it.
    seq->duration = std::max(seq->duration, at + static_cast<float>(child->Total()));
    return *this;
}

Sequence& Sequence::Append(Tween t) {
    TweenCore* seq = _t.core().get();
    if (!seq) return *this;
    const float at = seq->duration;
    // Remembered for Join: after an Append of 1 s and a Join of 3 s, both start at 0 and the next
    // Append starts at 3.
    seq->lastAppendAt = at;
    return Insert(at, std::move(t));
}

Sequence& Sequence::Join(Tween t) {
    TweenCore* seq = _t.core().get();
    if (!seq) return *this;
    return Insert(seq->lastAppendAt, std::move(t));
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenCore* seq = _t.core().get()) seq->duration += std::max(0.0f, seconds);
    return *this;
}

// Leaves lastAppendAt alone, so a later Join lines up with the last appended tween and not with
// this callback.
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    TweenCore* seq = _t.core().get();
    if (!seq) return *this;
    return InsertCallback(seq->duration, std::move(fn));
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    return Insert(at, Tween::DelayedCall(0, std::move(fn)));
}

// Length of one pass, without the sequence's own delay and loops.
float Sequence::Duration() const { return _t.core() ? _t.core()->duration : 0.0f; }

}  // namespace engine
