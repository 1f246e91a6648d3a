#pragma once
// The frame loop. One frame, in order:
//   Input hooks (platform events into Input); EventSystem hooks; Start of components that have
//   not started; every Update; coroutines waiting for the next frame, seconds or a condition;
//   tweens; animators and their events; every LateUpdate; Draw hooks; coroutines waiting for the
//   end of the frame; deferred destruction; activation of finished scene loads.
#include <cstdint>
#include <functional>

namespace engine {

struct EngineConfig {
    std::uint64_t seed = 0;
    int targetFrameRate = -1;
};

class Engine {
public:
    // Resets every piece of engine state: objects (destroyed with their callbacks), scenes,
    // time, input, random seed, tweens, coroutines, hooks. Tests call it in SetUp.
    static void Init(EngineConfig config = {});
    // OnApplicationQuit to every component, then destroys everything.
    static void Shutdown();
    static void RunFrame(double unscaledDt);

    enum class Phase { Input, EventSystem, Draw };
    static int AddPhaseHook(Phase phase, std::function<void()> fn);
    static void RemovePhaseHook(int id);

    static void RequestQuit();
    static bool QuitRequested();
    static bool InFrame();

    // Run by every Init, kept across Inits: class-wide state above the engine (singleton flags)
    // registers its reset here once.
    static void AddResetHandler(std::function<void()> fn);
};

// Registers a reset at static initialisation, the one way class-wide state asks for it:
//     const engine::ResetHandler kReset([] { MusicManager::ResetStatics(); });
struct ResetHandler {
    explicit ResetHandler(std::function<void()> fn) { Engine::AddResetHandler(std::move(fn)); }
};

}  // namespace engine
