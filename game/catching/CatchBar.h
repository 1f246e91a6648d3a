#pragma once
// The timing bar: a cursor sweeps between the ends of the bar over the zones of one distance;
// a press stops it and judges where it stopped. The cursor carries its position and direction
// over from one distance, bug and visit to the next within the scene.
#include <functional>
#include <vector>

#include "engine/core/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/catching/CatchBarZone.h"
#include "game/catching/ECatchStatus.h"
#include "game/config/CatchDistanceData.h"

class CatchBar : public engine::Component {
public:
    // Editor parts: the cursor, the place of the zones, the bar's animator ("Fail", "Walk",
    // "Success", "2Candies", "1Candy"), and the zone template.
    engine::RectTransform* _cursorTransform = nullptr;
    engine::Transform* _zonesHolder = nullptr;
    engine::Animator* _animator = nullptr;
    std::function<CatchBarZone*(engine::Transform* parent)> _zoneTemplate;

    // Reads the bar's width from its layout.
    void Initialize();
    // Lays out the zones of `data` and starts the cursor; `isFirst` puts the cursor somewhere at
    // random, moving right (the game passes false: the cursor resumes where it stopped).
    void StartCatch(const CatchDistanceData& data, bool isFirst);
    // Stops the cursor and judges it against the zones.
    ECatchStatus TryCatch();
    // One frame: the cursor advances by `speed` bar units per second (the caller applies honey)
    // and the zones move.
    void Tick(float dt, float speed);

    // The first catch zone under the cursor (the guide waits for it).
    bool IsCursorInCatchZone() const;

    float CursorValue() const { return _cursorValue; }
    int CursorDirection() const { return _cursorDirection; }
    bool IsMovingCursor() const { return _isMovingCursor; }
    float Size() const { return _size; }
    const std::vector<engine::Ref<CatchBarZone>>& Zones() const { return _zones; }
    // Tools and tests: put the cursor somewhere.
    void SetCursor(float value, int direction);

    void DumpState(nlohmann::json& out) const override;

private:
    void SetZones();
    void PlaceCursor();

    float _cursorValue = 0;
    int _cursorDirection = 1;
    bool _isMovingCursor = false;
    float _size = 0;
    CatchDistanceData _currentData;
    std::vector<engine::Ref<CatchBarZone>> _zones;
};
