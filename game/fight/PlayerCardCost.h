#pragma once
// The fill on a hand card that shows how close the player is to affording it: full means the
// card can be paid now.
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class PlayerCard;

class PlayerCardCost : public engine::Component {
public:
    engine::Ref<PlayerCard> _card;
    engine::Ref<engine::Image> _filler;

    // (energy + fill of the next point) / cost; 1 for a free card. Not clamped here.
    static float FillFor(int cost, int energy, float energyFillRatio);


protected:
    void Update() override;
};
