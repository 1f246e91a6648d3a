/*
 * Runs state machines over keyframed clips. TickAnimators walks a shared registry and calls Tick,
 * which looks for a transition, lets Advance move the time and fire events, and has Apply write
 * the sampled values to the bound objects. _cur is the state being played; _nextPlay is the one
 * fading in while _next is not negative. Bind resolves tracks to objects and Compile resolves
 * transitions to indices, so both are redone after a controller change. Events and activation can
 * disable the animator in mid-tick, hence the checks after calls that may run them.
 */
#include "engine/core/Animator.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/AnimationTargets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace detail {
namespace {
// Raw pointers added by OnEnable and taken out by OnDisable, in ticking order. A slot is null only
// from a removal during a pass until the outermost pass ends.
struct AnimatorRegistry {
    std::vector<Animator*> list;
    int iterating = 0;
    bool dirty = false;
};
AnimatorRegistry& R() {
    static AnimatorRegistry r;
    return r;
}
}  // namespace

void TickAnimators(float scaledDt, float unscaledDt) {
    auto& r = R();
    ++r.iterating;
    // Indexing against a fresh size() lets a tick enable other animators: push_back may move the
    // storage, and the newcomer is ticked in this same pass.
    for (std::size_t i = 0; i < r.list.size(); ++i)
        if (Animator* a = r.list[i]) a->Tick(a->updateUnscaled ? unscaledDt : scaledDt);
    --r.iterating;
    if (r.iterating == 0 && r.dirty) {
        std::erase(r.list, nullptr);
        r.dirty = false;
    }
}

void ResetAnimators() {
    R().list.clear();
    R().list.reserve(256);
    R().iterating = 0;
    R().dirty = false;
}
}  // namespace detail

namespace {
const std::string kNoState;

// Parameters of all types share one float array. A trigger starts unset whatever its default says,
// and a bool default of 3 is stored as 1.
float ParamDefault(const AnimatorParameter& p) {
    if (p.type == AnimatorParameterType::Trigger) return 0;
    if (p.type == AnimatorParameterType::Bool) return p.defaultValue != 0 ? 1.0f : 0.0f;
    return p.defaultValue;
}
}  // namespace

void Animator::Awake() {
    if (_controller && _params.empty()) Rebind();
}

void Animator::OnEnable() {
    if (!_registered) {
        detail::R().list.push_back(this);
        _registered = true;
    }
    // A state already chosen through Play is left alone. An empty default name means the first
    // state; an unknown one gives -1, and then no state is entered.
    if (_controller && _cur.state < 0) {
        if (_params.size() != _controller->parameters.size()) Rebind();
        const int def = _controller->defaultState.empty() ? 0 : StateIndex(_controller->defaultState);
        if (def >= 0 && def < static_cast<int>(_controller->states.size())) Enter(_cur, def, 0);
    }
}

void Animator::OnDisable() {
    if (_registered) {
        auto& r = detail::R();
        auto it = std::find(r.list.begin(), r.list.end(), this);
        if (it != r.list.end()) {
            // Erasing in mid-pass would shift later slots: while index 2 is ticked, removing slot
            // 1 moves slot 3 to 2, and the pass goes on at 3 without it.
            if (r.iterating) {
                *it = nullptr;
                r.dirty = true;
            } else {
                r.list.erase(it);
            }
        }
        _registered = false;
    }
    // As the engine this game was built for: a disabled animator starts over when enabled again.
    Rebind();
}

void Animator::OnDestroy() {}


void Animator::SetController(AnimatorControllerRef c) {
    // Bindings point into the old controller's clips: Rebind drops them before anything samples.
    _controller = std::move(c);
    Rebind();
    // Rebind leaves no current state, so an active animator goes through OnEnable to enter the new
    // default one; being registered already, it is not listed twice.
    if (isActiveAndEnabled() && _registered) OnEnable();
}

// Restores default parameters and drops both playbacks and the fade, without entering a state. Any
// Enter must come after this call, or the entered state is lost.
void Animator::Rebind() {
    _compiledFor = nullptr;  // a new controller may sit where the old one was
    _params.clear();
    if (_controller)
        for (const auto& p : _controller->parameters) _params.push_back(ParamDefault(p));
    _cur = Playback{};
    _nextPlay = Playback{};
    _next = -1;
    _fadeElapsed = _fadeDuration = 0;
}

int Animator::ParamIndex(std::string_view name) const {
    if (!_controller) return -1;
    if (_params.size() != _controller->parameters.size()) const_cast<Animator*>(this)->Rebind();
    for (std::size_t i = 0; i < _controller->parameters.size(); ++i)
        if (_controller->parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

int Animator::StateIndex(std::string_view name) const {
    if (!_controller) return -1;
    for (std::size_t i = 0; i < _controller->states.size(); ++i)
        if (_controller->states[i].name == name) return static_cast<int>(i);
    return -1;
}

bool Animator::HasParameter(std::string_view name) const { return ParamIndex(name) >= 0; }

namespace {
void MissingParameter(std::string_view name) {
    Log::Warning("Animator parameter '" + std::string(name) + "' does not exist");
}
}  // namespace

// The trigger stays set until a transition that tests it is taken or something resets it, so one
// set during a cross-fade is still waiting when the fade ends.
void Animator::SetTrigger(std::string_view name) {
    const int i = ParamIndex(name);
    if (i < 0) return MissingParameter(name);
    _params[static_cast<std::size_t>(i)] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    const int i = ParamIndex(name);
    if (i < 0) return MissingParameter(name);
    _params[static_cast<std::size_t>(i)] = 0;
}
void Animator::SetBool(std::string_view name, bool v) {
    const int i = ParamIndex(name);
    if (i < 0) return MissingParameter(name);
    _params[static_cast<std::size_t>(i)] = v ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
    const int i = ParamIndex(name);
    return i >= 0 && _params[static_cast<std::size_t>(i)] != 0;
}
void Animator::SetFloat(std::string_view name, float v) {
    const int i = ParamIndex(name);
    if (i < 0) return MissingParameter(name);
    _params[static_cast<std::size_t>(i)] = v;
}
float Animator::GetFloat(std::string_view name) const {
    const int i = ParamIndex(name);
    return i >= 0 ? _params[static_cast<std::size_t>(i)] : 0.0f;
}
void Animator::SetInteger(std::string_view name, int v) {
    const int i = ParamIndex(name);
    if (i < 0) return MissingParameter(name);
    _params[static_cast<std::size_t>(i)] = static_cast<float>(v);
}
int Animator::GetInteger(std::string_view name) const {
    const int i = ParamIndex(name);
    return i >= 0 ? static_cast<int>(_params[static_cast<std::size_t>(i)]) : 0;
}

// Cuts straight to a state, dropping any cross-fade. The start is a fraction of the state's
// length: 0.5 in a 2 second clip begins at 1 second. Nothing is sampled until the next Tick.
void Animator::Play(std::string_view state, float normalizedTime) {
    const int i = StateIndex(state);
    if (i < 0) {
        Log::Warning("Animator.Play: state '" + std::string(state) + "' could not be found");
        return;
    }
    if (_params.empty() && _controller) Rebind();
    _next = -1;
    _nextPlay = Playback{};
    Enter(_cur, i, normalizedTime);
}

// During a cross-fade this is still the state being left; the name changes when the fade ends.
const std::string& Animator::currentStateName() const {
    if (!_controller || _cur.state < 0) return kNoState;
    return _controller->states[static_cast<std::size_t>(_cur.state)].name;
}

// Above 0 in every case, so callers can divide by it. A state without a clip counts as 1 second
// long, so an exit time of 0.5 is reached there after half a second at speed 1.
float Animator::LengthOf(int state) const {
    const auto& s = _controller->states[static_cast<std::size_t>(state)];
    return s.clip && s.clip->length > 0 ? s.clip->length : 1.0f;
}

float Animator::normalizedTime() const {
    if (!_controller || _cur.state < 0) return 0;
    return _cur.time / LengthOf(_cur.state);
}

void Animator::Enter(Playback& p, int state, float normalizedTime) {
    p.state = state;
    p.time = normalizedTime * LengthOf(state);
    p.fresh = true;
    Bind(p);
}

// Finds each track's target once, so Apply need not search the tree; a track whose path finds
// nothing is left out. Bindings point at tracks inside the clip and must not outlive it.
void Animator::Bind(Playback& p) {
    p.bindings.clear();
    const auto& clip = _controller->states[static_cast<std::size_t>(p.state)].clip;
    if (!clip) return;
    for (const AnimationTrack& track : clip->tracks) {
        Transform* t = track.path.empty() ? &transform() : transform().Find(track.path);
        if (!t) continue;
        Binding b{&track, t, nullptr, nullptr, {}, {}};
        if (track.property == TrackProperty::Color || track.property == TrackProperty::Alpha) {
            // The first component of each kind wins. An interface pointer cannot tell whether its
            // component still exists, so the owner is kept beside it as a Ref that Apply tests
            // first.
            for (const auto& c : t->gameObject().components()) {
                if (!b.color)
                    if (auto* ct = dynamic_cast<ColorTarget*>(c.get())) {
                        b.color = ct;
                        b.colorOwner = c.get();
                    }
                if (!b.alpha)
                    if (auto* at = dynamic_cast<AlphaTarget*>(c.get())) {
                        b.alpha = at;
                        b.alphaOwner = c.get();
                    }
            }
        }
        p.bindings.push_back(std::move(b));
    }
}

void Animator::Compile() {
    _compiledFor = _controller.get();
    _compiled.clear();
    _stateKeys.clear();
    if (!_controller) return;
    // States sharing a name get the same key: names A, B, A give 0, 1, 0, so a transition from A
    // matches either of them.
    for (const AnimatorState& state : _controller->states) _stateKeys.push_back(StateIndex(state.name));
    for (const AnimatorTransition& t : _controller->transitions) {
        CompiledTransition c;
        if (!t.from.empty()) {
            c.from = StateIndex(t.from);
            // StateIndex gives -1 for a missing name, which here would mean any state; -2 equals
            // no state's key, so the transition is never taken.
            if (c.from < 0) c.from = -2;
        }
        c.to = StateIndex(t.to);
        for (const AnimatorCondition& condition : t.conditions) c.params.push_back(ParamIndex(condition.parameter));
        _compiled.push_back(std::move(c));
    }
}

bool Animator::ConditionsHold(const AnimatorTransition& t, const CompiledTransition& compiled) const {
    for (std::size_t k = 0; k < t.conditions.size(); ++k) {
        const AnimatorCondition& c = t.conditions[k];
        const int i = compiled.params[k];
        if (i < 0) return false;
        const float v = _params[static_cast<std::size_t>(i)];
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If: ok = v != 0; break;
            case ConditionMode::IfNot: ok = v == 0; break;
            case ConditionMode::Greater: ok = v > c.threshold; break;
            case ConditionMode::Less: ok = v < c.threshold; break;
            case ConditionMode::Equals: ok = v == c.threshold; break;
            case ConditionMode::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::ExitTimeReached(const AnimatorTransition& t, float, float norm) const {
    const auto& s = _controller->states[static_cast<std::size_t>(_cur.state)];
    const bool loops = s.clip && s.clip->loop;
    if (loops && t.exitTime < 1) return norm - std::floor(norm) >= t.exitTime || norm >= 1 + t.exitTime;
    return norm >= t.exitTime;
}

void Animator::FireEvents(const Playback& p, float from, float to) {
    const auto clip = _controller->states[static_cast<std::size_t>(p.state)].clip;  // kept alive while firing
    if (!clip || clip->events.empty() || to < from) return;
    const float length = clip->length > 0 ? clip->length : 1.0f;
    Ref<Component> self(this);
    const int state = p.state;
    const bool fresh = p.fresh;
    // Each pass k of the clip places an event at k * length + its time; the window (from, to]
    // (closed at the start of a fresh state) fires each placed event once.
    long first = 0, last = 0;
    // With a 2 second loop and an event at 0.5, going from 1.9 to 2.6 covers passes 0 and 1: pass
    // 0 places it at 0.5, already behind, and pass 1 at 2.5, which fires. The cap bounds the work
    // of one huge step.
    if (clip->loop) {
        first = static_cast<long>(std::floor(from / length));
        last = std::min(static_cast<long>(std::floor(to / length)), first + 1000);
    } else {
        // Playback time runs on past the end of such a clip; with the window cut at its length,
        // later ticks find nothing left to fire.
        to = std::min(to, length);
    }
    for (long k = first; k <= last; ++k) {
        const float base = static_cast<float>(k) * length;
        for (const AnimationEvent& e : clip->events) {
            const float at = base + e.time;
            if (!((fresh ? at >= from : at > from) && at <= to) || !e.fn) continue;
            e.fn();
            // An event may switch this animator off or move the playback being advanced (the
            // faded-into state during a cross-fade is not _cur) to another state: stop if so.
            if (!self || !isActiveAndEnabled() || p.state != state) return;
        }
    }
}

float Animator::Advance(Playback& p, float dt) {
    const float before = p.time;
    const float stateSpeed = _controller->states[static_cast<std::size_t>(p.state)].speed;
    // A negative state speed holds playback still instead of running it backwards.
    p.time += std::max(0.0f, dt * stateSpeed);
    FireEvents(p, before, p.time);
    p.fresh = false;
    return before;
}

void Animator::Tick(float dt) {
    if (!_controller || _cur.state < 0 || _controller->states.empty()) return;
    Ref<Component> self(this);
    const float d = dt * std::max(0.0f, speed);

    if (_next < 0) {
        // Transitions from any state are checked before those of the current state.
        if (_compiledFor != _controller.get()) Compile();
        const float norm = normalizedTime();
        const int current = _stateKeys[static_cast<std::size_t>(_cur.state)];
        auto tryPass = [&](bool anyPass) {
            for (std::size_t k = 0; k < _controller->transitions.size(); ++k) {
                const AnimatorTransition& t = _controller->transitions[k];
                const CompiledTransition& c = _compiled[k];
                const bool any = c.from == -1;
                if (any != anyPass || (!any && c.from != current)) continue;
                // Without this, a bool held true could restart the state it leads to on every
                // tick.
                if (any && c.to == current && !t.canTransitionToSelf) continue;
                if (t.conditions.empty() && !t.hasExitTime) continue;
                if (t.hasExitTime && !ExitTimeReached(t, norm, norm)) continue;
                if (!ConditionsHold(t, c)) continue;
                const int to = c.to;
                if (to < 0) continue;
                // Triggers are used up only once the transition is certain to be taken, so a
                // failed check leaves them set. Bools and numbers keep their values.
                for (int i : c.params)
                    if (i >= 0 && _controller->parameters[static_cast<std::size_t>(i)].type == AnimatorParameterType::Trigger)
                        _params[static_cast<std::size_t>(i)] = 0;
                if (t.duration > 0) {
                    _next = to;
                    Enter(_nextPlay, to, 0);
                    _fadeElapsed = 0;
                    _fadeDuration = t.duration;
                } else {
                    Enter(_cur, to, 0);
                }
                return true;
            }
            return false;
        };
        if (!tryPass(true)) tryPass(false);
    }

    Advance(_cur, d);
    if (!self || _cur.state < 0) return;
    if (_next >= 0) {
        Advance(_nextPlay, d);
        // Play called from an event ends the fade by setting _next to -1 and empties _nextPlay, so
        // there is nothing left to fade.
        if (!self || _next < 0) return;
        // The fade runs on dt, not d, so speed does not change its length: at speed 2 and a dt of
        // 0.1 the clips move 0.2 seconds and the fade 0.1.
        _fadeElapsed += dt;
        if (_fadeElapsed >= _fadeDuration) {
            _cur = std::move(_nextPlay);
            _nextPlay = Playback{};
            _next = -1;
        }
    }
    Apply();
}

namespace {
// Past its end a clip holds its last pose, or wraps if it loops: at length 2, a time of 5 gives 1,
// and exactly 2 gives 0.
float LocalTime(const AnimationClip& clip, float time) {
    const float length = clip.length > 0 ? clip.length : 1.0f;
    if (!clip.loop) return std::min(time, length);
    return time - std::floor(time / length) * length;
}

Vec4 Current(const AnimationTrack& track, Transform& t, ColorTarget* color, AlphaTarget* alpha) {
    switch (track.property) {
        case TrackProperty::Position: return {t.localPosition.x, t.localPosition.y, t.localPosition.z, 0};
        case TrackProperty::Scale: return {t.localScale.x, t.localScale.y, t.localScale.z, 0};
        case TrackProperty::RotationZ: return {t.localRotationZ, 0, 0, 0};
        case TrackProperty::Color: {
            const Color c = color ? color->GetAnimatedColor() : Color{};
            return {c.r, c.g, c.b, c.a};
        }
        case TrackProperty::Alpha: {
            const float a = alpha ? alpha->GetAnimatedAlpha() : (color ? color->GetAnimatedColor().a : 1.0f);
            return {a, 0, 0, 0};
        }
        case TrackProperty::Active: return {t.gameObject().activeSelf() ? 1.0f : 0.0f, 0, 0, 0};
    }
    return {};
}

Vec4 Mix(Vec4 a, Vec4 b, float w) {
    return {a.x + (b.x - a.x) * w, a.y + (b.y - a.y) * w, a.z + (b.z - a.z) * w, a.w + (b.w - a.w) * w};
}
}  // namespace

void Animator::Apply() {
    Ref<Component> self(this);
    // _cur is written in full, then _nextPlay is mixed over what the object now holds, so the
    // order of the two calls matters. With 0 from _cur, 10 from _nextPlay and 0.25 of a 0.5 second
    // fade gone, the weight is 0.5 and the result 5.
    auto applyPlayback = [&](Playback& p, float weight) {
        if (p.state < 0) return;
        const auto& clip = _controller->states[static_cast<std::size_t>(p.state)].clip;
        if (!clip) return;
        const float local = LocalTime(*clip, p.time);
        for (std::size_t i = 0; i < p.bindings.size(); ++i) {
            Binding& b = p.bindings[i];
            Transform* t = b.transform.Get();
            if (!t) continue;
            ColorTarget* color = b.colorOwner ? b.color : nullptr;
            AlphaTarget* alpha = b.alphaOwner ? b.alpha : nullptr;
            Vec4 v = b.track->Sample(local);
            // On and off cannot be blended: the incoming clip's active flag applies in full from
            // the start of the fade.
            if (weight < 1 && b.track->property != TrackProperty::Active)
                v = Mix(Current(*b.track, *t, color, alpha), v, weight);
            switch (b.track->property) {
                case TrackProperty::Position: t->localPosition = {v.x, v.y, v.z}; break;
                case TrackProperty::Scale: t->localScale = {v.x, v.y, v.z}; break;
                case TrackProperty::RotationZ: t->localRotationZ = v.x; break;
                case TrackProperty::Color:
                    if (color) color->SetAnimatedColor({v.x, v.y, v.z, v.w});
                    break;
                case TrackProperty::Alpha:
                    if (alpha) {
                        alpha->SetAnimatedAlpha(v.x);
                    } else if (color) {
                        Color c = color->GetAnimatedColor();
                        c.a = v.x;
                        color->SetAnimatedColor(c);
                    }
                    break;
                case TrackProperty::Active:
                    // May switch this animator off, which resets it: stop if so.
                    t->gameObject().SetActive(v.x >= 0.5f);
                    if (!self || p.state < 0) return;
                    break;
            }
        }
    };
    applyPlayback(_cur, 1);
    // Applying _cur may have switched the animator off, and that reset sets _next to -1, so it is
    // read only now.
    if (self && _next >= 0)
        applyPlayback(_nextPlay, _fadeDuration > 0 ? std::min(1.0f, _fadeElapsed / _fadeDuration) : 1.0f);
}

void Animator::DumpState(nlohmann::json& out) const {
    out["state"] = currentStateName();
    out["normalizedTime"] = normalizedTime();
    out["enabled"] = enabled();
}

}  // namespace engine
