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

private:
    void EnterScene(const std::string& scene);
    void OnMap();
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
    int _fights = 0;
    int _wins = 0;
};
