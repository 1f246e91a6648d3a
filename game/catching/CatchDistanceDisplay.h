#pragma once
// The player's figure on the way to the bug: one stand point per distance of a catch, the
// nearest last.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

class CatchDistanceDisplay : public engine::Component {
public:
    // Editor parts: the figure and its stand points (canvas positions).
    engine::RectTransform* _kid = nullptr;
    std::vector<engine::Vec2> _standPoints;

    void SetKidPosition(int position);
    void SetKidPositionLerp(int start, int end, float t);
    engine::Vec2 KidPosition() const;


private:
    engine::Vec2 StandPoint(int index) const;
};
