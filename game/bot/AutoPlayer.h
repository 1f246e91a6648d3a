#pragma once
// The bot behind --autoplay: it plays the game through its real scenes as a player would. In
// the main menu it presses Play; on the map it travels to a destination when its boots and
// tickets allow and plays the visit (CaptureBot); it shops, keeps its team, sells the rest and
// levels the team as the balanced player does (BotChoices, through the managers the screens
// use rather than the screens themselves), puts the tournament's current opponent
// up as the setup screen does and goes to the fight under the curtain; in the fight a FightBot
// plays the hand and, at the end, the bot takes the plain reward or goes back after a loss; the
// outro and intro are passed with their button. It waits for every curtain to open and taps
// through the dialogues (tutorials, opponents) that stand in its way. Day after day, until the
// run ends.
//
// After a lost fight with no visit paid for, it does what a player without videos can: takes
// today's daily rewards, the piggy bank, sells the bugs outside its team, and otherwise waits on
// the map for the piggy bank to fill. From its first wait on it keeps the game's clock, moving it
// with the frames, so a headless run (60 frames a second of play) does not wait real minutes.
#include <string>

#include "engine/core/Component.h"

class AutoPlayer : public engine::Component {
public:
    // Real seconds before each tap, so a watcher can follow and each screen has settled.
    float actionDelay = 0.5f;
    // The chance that a press of the bot on the catch bar lands inside the zone it aims at.
    float captureSkill = 0.75f;
    // Real seconds between the bot's taps on a dialogue (one completes a line, the next goes on).
    float dialogueTapDelay = 0.25f;

    int FightsPlayed() const { return _fights; }
    int FightsWon() const { return _wins; }

    void DumpState(nlohmann::json& out) const override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void EnterScene(const std::string& scene);
    // True when the map's work is done; false while the bot waits there for coins.
    bool OnMap();
    // After a lost fight with no visit paid for: the player's other ways to one. True while the
    // bot has to wait for them.
    bool RaiseVisitMoney();
    // The game's clock from the bot's first wait on: it moves with the frames.
    void StartKeepingClock();
    void KeepClock();
    void OnFight();
    // While a dialogue runs: taps its box from time to time and tells the caller to wait.
    bool TapDialogue();
    // Clicks the object through the EventSystem, as a pointer would; false when it cannot.
    bool Click(const std::string& path);

    std::string _scene;
    float _wait = 0;
    float _dialogueWait = 0;
    bool _done = false;  // this scene's one action is taken
    bool _fightEnded = false;
    bool _cameFromCapture = false;
    bool _lostLastFight = false;
    bool _waitingForMoney = false;
    bool _keepsClock = false;
    bool _pinnedClock = false;  // the bot pinned it (nobody had), so it lets it go at the end
    double _clockCarry = 0;     // seconds not yet moved on the clock
    int _fights = 0;
    int _wins = 0;
};
