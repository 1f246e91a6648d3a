#pragma once
// The fight scene's fight: it owns the FightSim that holds the fight's state and rules (both
// teams, the modifiers, the cards, the energies, the push and the pause), steps it on fixed steps
// and hands what it tells to FightPresenter. It also runs the scene's start-up, initialising the
// other fight managers in order, and the end of the fight and the win rewards.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/Singleton.h"
#include "game/fight/sim/FightSim.h"

class IFightEndScreen;

class FightManager : public Singleton<FightManager> {
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> _bossBackground;
    // The season end screen (a component implementing IFightEndScreen), used in season fights.
    engine::Ref<engine::Component> _seasonEndScreen;

    static bool IsFightOngoing();
    static bool IsFightPaused();
    static bool IsPusherLeft();
    static float PusherTimerRatio();
    static float TotalFightTime();  // 100 without a fight scene
    static bool IsBossFight();
    // The scene's fight (null without a fight scene, and before its start-up).
    static FightSim* Sim();
    // Runs `change` on the scene's fight, then presents what it told; nothing without one.
    static void Change(const std::function<void(FightSim&)>& change);
    // Presents the fight's pending events.
    static void Present();

    static void StartFight();
    static void PauseForAttack(float time);
    static void GainPusher(bool isLeftTeam);
    static void LoseFight();
    static void WinFight();
    static void ApplyWinEffects(int rate);
    static void ApplySeasonFightWinEffects(int rate);
    // The end screens, once the fight has ended (`won`: the player won).
    static void OnFightEnded(bool won);

    // The scene's start-up (the component runs it in its first Start).
    void InitializeScene();
    void Initialize();
    // The rules' fixed step: the component's Update runs as many as the frame's game time holds
    // (the last one's plays in LateUpdate, after the player's taps, as a scene frame orders them).
    static constexpr float kStep = 1.0f / 60.0f;

    // One whole fight step (FightSim::Step), then the teams' figures follow.
    void Step(float dt);

    void DumpState(nlohmann::json& out) const override;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void CreateSim();
    static IFightEndScreen* SeasonEndScreen();
    static void RefuseSeasonFight();

    std::unique_ptr<FightSim> _sim;
    double _unstepped = 0;  // game time not yet stepped
    bool _stepOpen = false;  // a step's rules ran in Update; its plays run in LateUpdate
    bool _presenting = false;
    std::vector<FightEvent> _presented;  // storage handed back and forth with the fight's queue
    bool _sceneInitialized = false;
};
