#pragma once
// The choice one scene hands to the next: the destination being visited and the opponents of
// the next fight. Process-wide, held in statics, never saved.
#include <memory>

#include "game/core/SingletonMultiScene.h"

class DestinationDataObject;
class OpponentDataObject;

class GlobalData : public SingletonMultiScene<GlobalData> {
public:
    static const std::shared_ptr<::DestinationDataObject>& DestinationDataObject();
    static bool IsSeasonFightOnGoing();
    // The season opponent during a season fight, the tournament opponent otherwise.
    static const std::shared_ptr<::OpponentDataObject>& OpponentDataObject();

    static void SetDestination(std::shared_ptr<::DestinationDataObject> destination);
    static void SetOpponent(std::shared_ptr<::OpponentDataObject> opponent);
    static void SetSeasonOpponent(std::shared_ptr<::OpponentDataObject> opponent);
    static void SetSeasonFightOnGoing(bool isSeasonFight);

    // Everything empty again, as in a fresh process (run by every engine Init).
    static void Reset();
};
