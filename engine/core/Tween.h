#pragma once
// Tweens: values that move over time along an easing curve, advanced once per frame after the
// coroutines. A Tween is a handle; copies refer to the same tween. A tween takes its first step
// in the frame it is created in (if created before the tween phase) and kills itself when it
// completes. The default ease is OutQuad (the curve the game's motions were tuned with);
// sequences default to Linear.
#include <functional>
#include <memory>

#include "engine/core/Math.h"

namespace engine {

class Object;
class Transform;

enum class Ease { Linear, OutQuad, OutCubic, OutSine, InBack, OutBack, OutBounce, InQuad, InOutQuad };
enum class LoopType { Restart, Yoyo };

float Evaluate(Ease ease, float t);

namespace detail {
struct TweenCore;
}

class Tween {
public:
    Tween() = default;

    static Tween Float(float from, float to, float duration, std::function<void(float)> setter);
    static Tween Int(int from, int to, float duration, std::function<void(int)> setter);
    // Local position / local scale; the start value is read when the tween starts.
    static Tween Move(Transform& t, Vec3 to, float duration);
    static Tween Scale(Transform& t, Vec3 to, float duration);
    static Tween DelayedCall(float delay, std::function<void()> fn);

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float delay);
    Tween& SetLoops(int loops /* -1: infinite */, LoopType type = LoopType::Restart);
    Tween& SetUpdate(bool unscaled);
    Tween& SetTarget(const Object& target);  // killed (not completed) when the target dies
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);

    void Pause();
    void Play();
    void Kill(bool complete = false);
    void Complete();
    bool IsActive() const;
    bool IsPlaying() const;
    float Elapsed() const;  // seconds played, delay excluded, loops included

    static void KillAll();
    static int ActiveCount();
    // Kills every tween whose target is `target`; returns how many.
    static int KillTarget(const Object& target, bool complete = false);

    const std::shared_ptr<detail::TweenCore>& core() const { return _core; }
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : _core(std::move(core)) {}

private:
    std::shared_ptr<detail::TweenCore> _core;
};

class Sequence {
public:
    static Sequence Create();
    Sequence& Append(Tween t);
    Sequence& Join(Tween t);  // starts with the last appended or joined tween
    Sequence& Insert(float at, Tween t);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);

    Sequence& SetEase(Ease ease) { _t.SetEase(ease); return *this; }
    Sequence& SetDelay(float delay) { _t.SetDelay(delay); return *this; }
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) { _t.SetLoops(loops, type); return *this; }
    Sequence& SetUpdate(bool unscaled) { _t.SetUpdate(unscaled); return *this; }
    Sequence& SetTarget(const Object& target) { _t.SetTarget(target); return *this; }
    Sequence& OnUpdate(std::function<void()> fn) { _t.OnUpdate(std::move(fn)); return *this; }
    Sequence& OnComplete(std::function<void()> fn) { _t.OnComplete(std::move(fn)); return *this; }
    Sequence& OnKill(std::function<void()> fn) { _t.OnKill(std::move(fn)); return *this; }
    void Pause() { _t.Pause(); }
    void Play() { _t.Play(); }
    void Kill(bool complete = false) { _t.Kill(complete); }
    void Complete() { _t.Complete(); }
    bool IsActive() const { return _t.IsActive(); }
    bool IsPlaying() const { return _t.IsPlaying(); }
    float Elapsed() const { return _t.Elapsed(); }
    float Duration() const;  // one loop, delay excluded

    operator Tween() const { return _t; }

private:
    Tween _t;
};

namespace detail {
// Frame loop entry points.
void UpdateTweens(float scaledDt, float unscaledDt);
void ResetTweens();
}  // namespace detail

}  // namespace engine
