#pragma once
// Plays an AnimatorController on the object's tree. Ticked by the frame loop after the tweens;
// events fire once each time playback passes their time (also at a loop's wrap). Disabling the
// animator resets it: on the next enable it starts again in the default state with default
// parameters.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;
class ColorTarget;
class AlphaTarget;

class Animator : public Component {
public:
    float speed = 1;
    bool updateUnscaled = false;

    // The controller playing: set by the builder before Awake, or later (rebinding at once, so
    // no binding into the old controller's clips outlives it).
    void SetController(AnimatorControllerRef c);
    const AnimatorControllerRef& GetController() const { return _controller; }
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool v);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float v);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int v);
    int GetInteger(std::string_view name) const;
    bool HasParameter(std::string_view name) const;
    void Play(std::string_view state, float normalizedTime = 0);

    const std::string& currentStateName() const;
    bool IsInState(std::string_view state) const { return currentStateName() == state; }
    float normalizedTime() const;  // keeps growing past 1 (loops add whole numbers)
    bool IsInTransition() const { return _next >= 0; }

    // Frame loop entry point.
    void Tick(float dt);

    void DumpState(nlohmann::json& out) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Binding {
        const AnimationTrack* track;
        Ref<Transform> transform;
        ColorTarget* color = nullptr;
        AlphaTarget* alpha = nullptr;
        Ref<Component> colorOwner;
        Ref<Component> alphaOwner;
    };
    struct Playback {
        int state = -1;
        float time = 0;  // seconds into the state (unwrapped)
        bool fresh = true;
        std::vector<Binding> bindings;
    };
    void Rebind();
    void Enter(Playback& p, int state, float normalizedTime);
    void Bind(Playback& p);
    float LengthOf(int state) const;
    float Advance(Playback& p, float dt);
    void FireEvents(const Playback& p, float from, float to);
    bool ExitTimeReached(const AnimatorTransition& t, float prevNorm, float norm) const;
    void Apply();
    int ParamIndex(std::string_view name) const;
    int StateIndex(std::string_view name) const;

    // The controller's names resolved to indices once, so a frame's transition checks compare
    // numbers instead of texts. A state's key is the index of the first state of its name.
    struct CompiledTransition {
        int from = -1;  // -1: any state; -2: a state the controller does not have
        int to = -1;
        std::vector<int> params;  // per condition; -1 for an unknown parameter
    };
    void Compile();
    bool ConditionsHold(const AnimatorTransition& t, const CompiledTransition& c) const;
    const AnimatorController* _compiledFor = nullptr;
    std::vector<CompiledTransition> _compiled;
    std::vector<int> _stateKeys;

    AnimatorControllerRef _controller;
    std::vector<float> _params;
    Playback _cur, _nextPlay;
    int _next = -1;  // destination state while cross-fading
    float _fadeElapsed = 0, _fadeDuration = 0;
    bool _registered = false;
};

namespace detail {
void TickAnimators(float scaledDt, float unscaledDt);
void ResetAnimators();
}  // namespace detail

}  // namespace engine
