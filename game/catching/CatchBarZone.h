#pragma once
// One coloured zone of the catch bar: a catch zone or an approach zone, widened by the net, and
// at some destinations moving, shrinking or fading and jumping elsewhere (unless the player has
// calmed the zones in the settings). Positions and widths are in bar units: the bar runs from -1
// to +1.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/config/CatchZoneData.h"

class CatchBarZone : public engine::Component {
public:
    // Editor parts: the zone's colour picture and its two pattern pictures.
    engine::Image* _image = nullptr;
    engine::Image* _patternApproach = nullptr;  // blue
    engine::Image* _patternCatch = nullptr;     // green

    // `phase` (radians, shared by the zones of a distance) starts the motions.
    void Initialize(const CatchZoneData& data, float barSize, float phase);
    // The cursor value lies in the zone, the tolerance on both sides included.
    bool IsHit(float cursorValue) const;
    bool IsCatch() const { return _data.IsCatch; }
    // No more motion, full opacity.
    void StopMovement();
    // The opacity a fading zone is drawn with at the end of its fade, just before it jumps.
    static constexpr float kFadedAlpha = 0.35f;
    // One frame of the zone's motion (the bar calls it).
    void Tick(float dt);

    float CurrentPosition() const { return _currentPosition; }
    float CurrentSize() const { return _currentSize; }
    float DefaultSize() const { return _defaultSize; }
    float DefaultPosition() const { return _defaultPosition; }
    float Opacity() const { return _fadeTime; }
    bool IsStopped() const { return _isStopped; }
    bool Moves() const { return _moves; }
    bool Shrinks() const { return _shrinks; }
    bool Fades() const { return _fades; }

    // The zone's width at a net level: each step up to the fourth level adds a quarter of the
    // width and a little more.
    static float NetWidth(float defaultSize, int netLevel);

    void DumpState(nlohmann::json& out) const override;

private:
    void Draw();

    CatchZoneData _data;
    float _barSize = 0;
    float _defaultSize = 0, _currentSize = 0;
    float _defaultPosition = 0, _currentPosition = 0;
    float _moveTime = 0, _shrinkTime = 0, _fadeTime = 1;
    float _randomMoveFade = 1;
    bool _isStopped = false;
    bool _moves = false, _shrinks = false, _fades = false;
};
