#pragma once
// The tournament's part of the game state (owned by GameState, reached through TournamentManager).
struct TournamentState {
    // The current game state's part (GameState::Current()), defined with GameState.
    static TournamentState& Current();

    int currentOpponentIndex = 0;
    int postGameOpponentIndex = 0;
    bool isPostGame = false;
};
