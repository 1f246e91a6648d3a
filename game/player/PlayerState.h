#pragma once
// The player's part of the game state (owned by GameState, reached through PlayerData).
#include "engine/core/Event.h"
#include "game/economy/Destinations.h"
#include "game/persistence/PlayerSaveData.h"

struct PlayerState {
    // The current game state's part (GameState::Current()), defined with GameState.
    static PlayerState& Current();

    // A new game's numbers: the per-destination lists sized to the destinations.
    static PlayerSaveData FreshData() {
        PlayerSaveData data;
        data.Tickets.assign(kDestinationCount, 0);
        data.AdTicketCounts.assign(kDestinationCount, 0);
        data.AdTicketTimestamps.assign(kDestinationCount, 0);
        return data;
    }
    static constexpr std::size_t kDestinationCount = Destinations::kCount;

    PlayerSaveData data = FreshData();  // the same fields as the save record, one for one
    engine::Event<> onMoneyChanged;
    engine::Event<> onCandiesChanged;
};
