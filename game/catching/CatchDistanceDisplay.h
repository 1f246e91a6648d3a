#pragma once
// The player's figure on the way to the bug: one stand point per distance of a catch, the
// nearest last; and the bug it walks to, standing on the same ground line (a bug of the air
// hovering above it), clear of the landscapes' barn, water and trees.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

class BugDataObject;

class CatchDistanceDisplay : public engine::Component {
public:
    // Editor parts: the figure and its stand points (canvas positions).
    engine::RectTransform* _kid = nullptr;
    std::vector<engine::Vec2> _standPoints;
    engine::RectTransform* _bugRoot = nullptr;  // scaled with the distance, its pivot on the ground
    engine::RectTransform* _bug = nullptr;      // the bug's picture inside it

    // The ground line the figure's feet and a walking bug's feet stand on (canvas y), where the
    // bug stands (canvas x), and the figures' feet below their pictures' centres.
    static constexpr float kGroundY = -71;
    static constexpr float kBugX = 420;
    static constexpr float kKidFeet = 111;   // the kid's picture, 240 tall
    static constexpr float kBugFeet = 114;   // a species picture 300 tall, its shadow at 0.88
    static constexpr float kHover = 70;      // a bug of the air, above its shadow's line

    // Puts the bug of this species on the ground line or, flying, above it.
    void PlaceBug(const BugDataObject* species);

    void SetKidPosition(int position);
    void SetKidPositionLerp(int start, int end, float t);
    engine::Vec2 KidPosition() const;


private:
    engine::Vec2 StandPoint(int index) const;
};
