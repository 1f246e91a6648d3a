#pragma once
// The fight's state: running or not, the attack pause, which side holds the push and for how
// long, the fight time, the end of the fight and the win rewards. It also runs the fight scene's
// start-up, initialising the other fight managers in order.
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"
#include "game/fight/sim/FightClock.h"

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

    static void StartFight();
    static void PauseForAttack(float time);
    static void GainPusher(bool isLeftTeam);
    static void LoseFight();
    static void WinFight();
    static void ApplyWinEffects(int rate);
    static void ApplySeasonFightWinEffects(int rate);

    // The scene's start-up (the component runs it in its first Start).
    void InitializeScene();
    void Initialize();
    // The rules' fixed step: the component's Update runs as many as the frame's game time holds.
    static constexpr float kStep = 1.0f / 60.0f;

    // One step of the fight clock: the push timer and the attack pause.
    void Tick(float dt);
    // One whole fight step, in the order the rules read:
    // the fight clock; the teams walking or pushing, their contact and the end check; the
    // modifiers' timers; the player's energy; the opponent's energy and card; then each team's
    // knockback slide and its bugs' animations.
    void Step(float dt);

    void DumpState(nlohmann::json& out) const override;

protected:
    void Start() override;
    void Update() override;

private:
    static void EndFight();
    static IFightEndScreen* SeasonEndScreen();
    static void RefuseSeasonFight();

    FightClock _clock;  // the rules' clock, shared with the fight simulation
    double _unstepped = 0;  // game time not yet stepped
    bool _sceneInitialized = false;
};
