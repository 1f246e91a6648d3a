#include "game/flow/GlobalData.h"

#include "engine/core/Engine.h"

std::shared_ptr<DestinationDataObject> GlobalData::_destinationDataObject;
std::shared_ptr<OpponentDataObject> GlobalData::_opponentDataObject;
std::shared_ptr<OpponentDataObject> GlobalData::_seasonOpponentDataObject;
bool GlobalData::_isSeasonFightOnGoing = false;

namespace {
const engine::ResetHandler kReset([] { GlobalData::Reset(); });
}  // namespace

const std::shared_ptr<DestinationDataObject>& GlobalData::DestinationDataObject() { return _destinationDataObject; }

bool GlobalData::IsSeasonFightOnGoing() { return _isSeasonFightOnGoing; }

const std::shared_ptr<OpponentDataObject>& GlobalData::OpponentDataObject() {
    return _isSeasonFightOnGoing ? _seasonOpponentDataObject : _opponentDataObject;
}

void GlobalData::SetDestination(std::shared_ptr<::DestinationDataObject> destination) {
    _destinationDataObject = std::move(destination);
}

void GlobalData::SetOpponent(std::shared_ptr<::OpponentDataObject> opponent) { _opponentDataObject = std::move(opponent); }

void GlobalData::SetSeasonOpponent(std::shared_ptr<::OpponentDataObject> opponent) {
    _seasonOpponentDataObject = std::move(opponent);
}

void GlobalData::SetSeasonFightOnGoing(bool isSeasonFight) { _isSeasonFightOnGoing = isSeasonFight; }

void GlobalData::Reset() {
    _destinationDataObject.reset();
    _opponentDataObject.reset();
    _seasonOpponentDataObject.reset();
    _isSeasonFightOnGoing = false;
}
