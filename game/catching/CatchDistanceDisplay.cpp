#include "game/catching/CatchDistanceDisplay.h"

#include <algorithm>

#include "game/bugs/BugDataObject.h"

engine::Vec2 CatchDistanceDisplay::StandPoint(int index) const {
    if (_standPoints.empty()) return {};
    return _standPoints[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(_standPoints.size()) - 1))];
}

void CatchDistanceDisplay::SetKidPosition(int position) {
    if (_kid) _kid->SetAnchoredPosition(StandPoint(position));
}

void CatchDistanceDisplay::SetKidPositionLerp(int start, int end, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const engine::Vec2 a = StandPoint(start), b = StandPoint(end);
    if (_kid) _kid->SetAnchoredPosition({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
}

engine::Vec2 CatchDistanceDisplay::KidPosition() const { return _kid ? _kid->anchoredPosition() : engine::Vec2{}; }

void CatchDistanceDisplay::PlaceBug(const BugDataObject* species) {
    const bool flies = species && species->TerrariumSpotType() == ETerrariumSpotType::Air;
    // The root sits on the ground, so growing it as the figure comes closer keeps the bug's feet
    // (or a flier's height above them) where they are.
    if (_bugRoot) _bugRoot->SetAnchoredPosition({kBugX, kGroundY});
    if (_bug) _bug->SetAnchoredPosition({0, kBugFeet + (flies ? kHover : 0)});
}
