/*
 * Keeps the destination, the two opponents and the season flag in one static State, so they
 * outlast the scenes. The setters fill the slots separately, and OpponentDataObject picks between
 * the opponents by the flag.
 */
#include "game/flow/GlobalData.h"

#include "engine/core/Engine.h"

namespace {
struct State {
    std::shared_ptr<DestinationDataObject> destinationDataObject;
    std::shared_ptr<OpponentDataObject> opponentDataObject;
    std::shared_ptr<OpponentDataObject> seasonOpponentDataObject;
    bool isSeasonFightOnGoing = false;
};

State& S() {
    // Made on first use, so it exists even when another file's static initializer asks for it.
    static State state;
    return state;
}

const engine::ResetHandler kReset([] { GlobalData::Reset(); });
}  // namespace

const std::shared_ptr<DestinationDataObject>& GlobalData::DestinationDataObject() { return S().destinationDataObject; }

bool GlobalData::IsSeasonFightOnGoing() { return S().isSeasonFightOnGoing; }

// Returns a reference to the slot itself: a later setter or Reset changes what it shows, so copy
// the pointer to keep the object. It is null while the selected opponent is unset.
const std::shared_ptr<OpponentDataObject>& GlobalData::OpponentDataObject() {
    const State& state = S();
    return state.isSeasonFightOnGoing ? state.seasonOpponentDataObject : state.opponentDataObject;
}

void GlobalData::SetDestination(std::shared_ptr<::DestinationDataObject> destination) {
    S().destinationDataObject = std::move(destination);
}

void GlobalData::SetOpponent(std::shared_ptr<::OpponentDataObject> opponent) { S().opponentDataObject = std::move(opponent); }

void GlobalData::SetSeasonOpponent(std::shared_ptr<::OpponentDataObject> opponent) {
    S().seasonOpponentDataObject = std::move(opponent);
}

void GlobalData::SetSeasonFightOnGoing(bool isSeasonFight) { S().isSeasonFightOnGoing = isSeasonFight; }

void GlobalData::Reset() { S() = State{}; }
