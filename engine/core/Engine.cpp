/*
 * Runs the game one frame at a time and restores the engine to its starting state between runs.
 * RunFrame advances time and then calls hooks, components, coroutines, tweens and animators in a
 * fixed order, with deferred destruction and scene loading left to the end. Hooks and the quit
 * flag live in one shared state, which Init clears; reset handlers live there too but survive, and
 * run after the clearing so that what they register stays.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/core/detail/World.h"
#include "engine/input/Input.h"

namespace engine {
namespace {
struct Hook {
    int id;
    Engine::Phase phase;
    // Shared so a running hook keeps its own callable alive while it adds or removes hooks
    // (adding may grow the vector under it).
    std::shared_ptr<std::function<void()>> fn;
};
struct EngineState {
    std::vector<Hook> hooks;
    // Not reset by Init, so an id kept from before a restart can't match a newer hook. Ids start
    // at 1, leaving 0 to mark a removed hook.
    int nextHookId = 0;
    bool quit = false;
    bool inFrame = false;
    std::vector<std::shared_ptr<std::function<void()>>> resetHandlers;
};
// Built on first use, so a ResetHandler in any translation unit can register during static
// initialisation, whatever the order.
EngineState& E() {
    static EngineState e;
    return e;
}

void RunHooks(Engine::Phase phase) {
    auto& hooks = E().hooks;
    // Hooks added while this phase runs wait for the next frame.
    const std::size_t count = hooks.size();
    // The second test ends the loop if a hook empties the list, as Init does.
    for (std::size_t i = 0; i < count && i < hooks.size(); ++i) {
        if (hooks[i].phase != phase || hooks[i].id == 0) continue;
        const std::shared_ptr<std::function<void()>> fn = hooks[i].fn;
        (*fn)();
    }
}

void ResetEverything(const EngineConfig& config) {
    detail::Lifecycle::Reset();
    detail::ResetCoroutines();
    detail::ResetTweens();
    detail::ResetAnimators();
    detail::ResetScenes();
    Time::Reset();
    Time::SetTargetFrameRate(config.targetFrameRate);
    Random::InitState(config.seed);
    Input::Reset();
    Application::Reset();
    E().hooks.clear();
    E().quit = false;
    E().inFrame = false;
}
}  // namespace

void Engine::Init(EngineConfig config) {
    ResetEverything(config);
    // A handler may register another handler; that one runs from the next Init.
    auto& handlers = E().resetHandlers;
    const std::size_t count = handlers.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<std::function<void()>> fn = handlers[i];
        (*fn)();
    }
}

void Engine::Shutdown() {
    // Quit callbacks run first, while the objects still exist.
    detail::Lifecycle::QuitAll();
    detail::Lifecycle::DestroyAll();
    detail::ResetCoroutines();
    detail::ResetTweens();
    detail::ResetAnimators();
}

void Engine::RunFrame(double unscaledDt) {
    EngineState& e = E();
    e.inFrame = true;
    Time::Advance(unscaledDt);
    const float dt = Time::deltaTime();
    const float udt = Time::unscaledDeltaTime();

    RunHooks(Phase::Input);
    RunHooks(Phase::EventSystem);
    detail::Lifecycle::RunStartPhase();
    detail::Lifecycle::RunUpdatePhase();
    detail::RunCoroutines(detail::CoroutinePhase::Frame);
    detail::UpdateTweens(dt, udt);
    detail::TickAnimators(dt, udt);
    detail::Lifecycle::RunLateUpdatePhase();
    RunHooks(Phase::Draw);
    detail::RunCoroutines(detail::CoroutinePhase::EndOfFrame);
    detail::Lifecycle::ProcessDeferredDestroys();
    detail::ProcessSceneLoads();
    // Copies that destroy themselves while their scene wakes up go before anything else runs.
    detail::Lifecycle::ProcessDeferredDestroys();
    Input::EndFrame();
    std::erase_if(e.hooks, [](const Hook& h) { return h.id == 0; });
    e.inFrame = false;
}

int Engine::AddPhaseHook(Phase phase, std::function<void()> fn) {
    const int id = ++E().nextHookId;
    E().hooks.push_back({id, phase, std::make_shared<std::function<void()>>(std::move(fn))});
    return id;
}

void Engine::RemovePhaseHook(int id) {
    for (auto& h : E().hooks)
        if (h.id == id) h.id = 0;
    // Inside a frame, erasing would shift the entries under RunHooks and make it skip one, so
    // marked hooks wait for the end of RunFrame.
    if (!E().inFrame) std::erase_if(E().hooks, [](const Hook& h) { return h.id == 0; });
}

// Only raises the flag; RunFrame does not read it, so whoever calls RunFrame has to poll
// QuitRequested.
void Engine::RequestQuit() { E().quit = true; }
bool Engine::QuitRequested() { return E().quit; }
bool Engine::InFrame() { return E().inFrame; }

void Engine::AddResetHandler(std::function<void()> fn) {
    E().resetHandlers.push_back(std::make_shared<std::function<void()>>(std::move(fn)));
}

}  // namespace engine
