#pragma once
// The game state in one object: the settings, the player, the bug registry, the collection, the
// tournament, the season ladder and the tutorial. The program makes one for its run (App::Run),
// which is loaded from the save and torn down in the order written here; the managers' static
// faces (PlayerData::Money(), CollectionManager::Bugs(), TutorialManager::..., SettingsData::...)
// are views onto the current one. Without a state made by the program (tests, tools, benches) the
// process's own is current.
//
// The one order, for loading (SaveSections::Load) and for every reset: settings, player, bug
// registry, collection, tournament, season ladder, tutorial, the order of the save's sections.
// Teardown goes the other way.
#include "game/bugs/BugRegistryState.h"
#include "game/collection/CollectionState.h"
#include "game/player/PlayerState.h"
#include "game/season/SeasonState.h"
#include "game/settings/SettingsState.h"
#include "game/tournament/TournamentState.h"
#include "game/tutorial/TutorialState.h"

struct MainSaveData;  // game/persistence/MainSaveData.h
struct BugSaveStamp;  // game/persistence/BugSaveStamp.h

#include <vector>

class GameState {
public:
    SettingsState settings;
    PlayerState player;
    BugRegistryState registry;
    CollectionState collection;
    TournamentState tournament;
    SeasonState season;
    TutorialState tutorial;

    GameState() = default;
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    static GameState& Current();

    // Makes a state the current one for the owner's life; the one current before comes back at
    // its end. The state is torn down first.
    class Owner {
    public:
        explicit Owner(GameState& state);
        ~Owner();
        Owner(const Owner&) = delete;
        Owner& operator=(const Owner&) = delete;

    private:
        GameState* _previous;
    };

    // Every part of the current state back to a new game's, in the written order. Every engine
    // reset does this (one reset for the whole state, in one order).
    static void Reset();
    // Every part reads its section of the record, in the written order.
    static void Load(const MainSaveData& record);
    // Every part writes its section into the record, in the written order. With `bugStamps`, the
    // record's bug list is one an earlier snapshot filled and the stamps say what it holds
    // (CollectionManager::PrepareSaveData); they are brought up to date.
    static void Prepare(MainSaveData& record, std::vector<BugSaveStamp>* bugStamps);
    // The end of a run: every part lets go of what it holds (listeners, the collection's bugs), in
    // the reverse order.
    static void TearDown();
};
