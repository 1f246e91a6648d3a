#pragma once
// One row of the deck panel: a bug's picture and the cards it brings to a fight.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/bugs/BugData.h"
#include "game/fight/Card.h"

class BugCardsDisplay : public engine::Component {
public:
    // Set in the panel.
    engine::Ref<engine::Transform> _bugHolder;
    std::vector<engine::Ref<Card>> _cards;

    // Replaces the picture with the bug's and shows card i of its species in card view i. A
    // species with fewer cards than the row has views leaves the extra views hidden.
    void Refresh(const BugDataPtr& bug);
    const BugDataPtr& Bug() const { return _bug; }


private:
    BugDataPtr _bug;
};
