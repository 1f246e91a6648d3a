/*
 * Runs a cursor between -1 and +1 over a set of zones and turns a press into a miss, a walk or a
 * catch. StartCatch rebuilds the zones from the distance's data and sets the cursor going, Tick
 * moves zones and cursor each frame, and TryCatch stops both and judges. Initialize has to come
 * first, because the width it measures scales the cursor and is handed to the zones as they are
 * built.
 */
#include "game/catching/CatchBar.h"

#include <nlohmann/json.hpp>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/catching/CaptureParams.h"
#include "game/player/PlayerData.h"

namespace {

// A plain zone: one coloured rect (tools and tests that build the bar without the scene).
CatchBarZone* PlainZone(engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("Zone", parent);
    auto* zone = go->AddComponent<CatchBarZone>();
    zone->_image = go->AddComponent<engine::Image>();
    return zone;
}

}  // namespace

void CatchBar::Initialize() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform())) _size = rect->rect().width;
    if (!_zonesHolder) _zonesHolder = &transform();
    PlaceCursor();
}

void CatchBar::StartCatch(const CatchDistanceData& data, bool isFirst) {
    // Kept as a copy because TryCatch still needs the stand point when the press comes.
    _currentData = data;
    SetZones();
    if (isFirst) {
        _cursorValue = engine::Random::Range(-1.0f, 1.0f);
        _cursorDirection = 1;
    }
    _isMovingCursor = true;
    PlaceCursor();
}

void CatchBar::SetZones() {
    for (const auto& zone : _zones)
        if (zone) engine::Destroy(&zone->gameObject());
    _zones.clear();
    // One phase between 0 and two pi is shared by the whole set, so the zones swing and shrink in
    // step.
    const float phase = engine::Random::value() * 2.0f * std::numbers::pi_v<float>;
    // The conditional yields a temporary function, which the reference keeps alive through the
    // loop.
    const auto& build = _zoneTemplate ? _zoneTemplate : std::function<CatchBarZone*(engine::Transform*)>(PlainZone);
    for (const CatchZoneData& data : _currentData.Zones) {
        CatchBarZone* zone = build(_zonesHolder ? _zonesHolder : &transform());
        if (!zone) continue;
        zone->Initialize(data, _size, phase);
        _zones.emplace_back(zone);
    }
}

ECatchStatus CatchBar::TryCatch() {
    _isMovingCursor = false;
    ECatchStatus status = ECatchStatus::Miss;
    // A catch zone ends the loop while an approach zone only notes a walk, so a catch wins where
    // the two overlap, whatever their order.
    for (const auto& zone : _zones) {
        if (!zone || !zone->IsHit(_cursorValue)) continue;
        if (zone->IsCatch()) {
            status = ECatchStatus::Catch;
            break;
        }
        status = ECatchStatus::Walk;
    }
    for (const auto& zone : _zones)
        if (zone) zone->StopMovement();
    if (_animator) {
        _animator->SetTrigger(status == ECatchStatus::Miss   ? "Fail"
                              : status == ECatchStatus::Walk ? "Walk"
                                                             : "Success");
    }
    // With the net at the bonus level, a catch from stand point 0 or 1 pays two candies, from 2
    // one, and from any other none.
    if (status == ECatchStatus::Catch && PlayerData::NetLevel() == CaptureParams::EquipmentBonusLevel()) {
        const int standPoint = _currentData.DistancePosition;
        if (standPoint == 0 || standPoint == 1) {
            if (_animator) _animator->SetTrigger("2Candies");
            PlayerData::ChangeCandies(2);
        } else if (standPoint == 2) {
            if (_animator) _animator->SetTrigger("1Candy");
            PlayerData::ChangeCandies(1);
        }
    }
    return status;
}

void CatchBar::Tick(float dt, float speed) {
    for (const auto& zone : _zones)
        if (zone) zone->Tick(dt);
    if (!_isMovingCursor) return;
    _cursorValue += static_cast<float>(_cursorDirection) * speed * dt;
    if (_cursorValue > 1) {
        // Mirrors the overshoot so the turn costs no distance: 1.03 becomes 0.97, heading left.
        // One mirroring keeps the cursor on the bar as long as a frame's step is at most 2 units.
        _cursorValue = 2 - _cursorValue;
        _cursorDirection = -1;
    } else if (_cursorValue < -1) {
        _cursorValue = -2 - _cursorValue;
        _cursorDirection = 1;
    }
    PlaceCursor();
}

bool CatchBar::IsCursorInCatchZone() const {
    for (const auto& zone : _zones)
        if (zone && zone->IsCatch() && zone->IsHit(_cursorValue)) return true;
    return false;
}

void CatchBar::SetCursor(float value, int direction) {
    _cursorValue = value;
    _cursorDirection = direction < 0 ? -1 : 1;
    PlaceCursor();
}

void CatchBar::PlaceCursor() {
    // The bar is 2 units long, hence the halving: on a bar 400 wide, a value of 0.5 sits 100 to
    // the right.
    if (_cursorTransform) _cursorTransform->SetAnchoredPosition({_size * _cursorValue / 2.0f, 0});
}

void CatchBar::DumpState(nlohmann::json& out) const {
    out["cursor"] = _cursorValue;
    out["direction"] = _cursorDirection;
    out["moving"] = _isMovingCursor;
    out["zones"] = _zones.size();
}
