/*
 * A small record of two opponent indexes and a flag, with the table that maps them to JSON keys; a
 * fresh one starts at index 0, outside the post-game.
 */
#pragma once
// The player's place on the tournament ladder.
#include "game/persistence/SaveField.h"

struct TournamentManagerSaveData {
    int CurrentOpponentIndex = 0;
    int PostGameOpponentIndex = 0;
    bool IsPostGame = false;

    static constexpr auto Fields() {
        using T = TournamentManagerSaveData;
        return std::tuple{Field("CurrentOpponentIndex", &T::CurrentOpponentIndex),
                          Field("PostGameOpponentIndex", &T::PostGameOpponentIndex),
                          Field("IsPostGame", &T::IsPostGame)};
    }
    friend bool operator==(const TournamentManagerSaveData&, const TournamentManagerSaveData&) = default;
};
