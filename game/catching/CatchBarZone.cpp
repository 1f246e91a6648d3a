/*
 * Turns one zone's data into a drawn, possibly moving target and answers whether a cursor value
 * falls in it. Initialize sets the default position and the net-widened size and picks the
 * motions; Tick derives the current values from those defaults, and Draw and IsHit both read the
 * current ones. StopMovement then holds position and size as they were at the press.
 */
#include "game/catching/CatchBarZone.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/catching/CaptureParams.h"
#include "game/flow/GlobalData.h"
#include "game/map/DestinationDataObject.h"
#include "game/player/PlayerData.h"
#include "game/settings/SettingsData.h"
#include "game/widgets/UIParams.h"

namespace {
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
}

float CatchBarZone::NetWidth(float defaultSize, int netLevel) {
    // With the default tuning a width of 0.2 at net level 3 takes two steps: 0.2 * 1.5 + 0.04 =
    // 0.34. Level 1 or below leaves the width unchanged, and levels above 5 count as 5.
    const int k = std::clamp(netLevel - 1, 0, std::max(0, CaptureParams::NetSizeSteps()));
    return defaultSize * (CaptureParams::NetSizeMult() * static_cast<float>(k) + 1.0f) +
           CaptureParams::NetSizeAdd() * static_cast<float>(k);
}

void CatchBarZone::Initialize(const CatchZoneData& data, float barSize, float phase) {
    _data = data;
    _barSize = barSize;
    _moveTime = _shrinkTime = phase;
    _fadeTime = 1;
    _isStopped = false;
    // Zones sharing a phase jump the same way: right for a phase below pi, left from pi on.
    _randomMoveFade = phase >= std::numbers::pi_v<float> ? -1.0f : 1.0f;

    const auto& destination = GlobalData::DestinationDataObject();
    // Without a current destination the zone stays still, whatever the settings.
    const bool gimmicks = !SettingsData::IsNoCaptureGimmicks() && destination;
    _moves = gimmicks && destination->ShouldMove();
    _shrinks = gimmicks && destination->ShouldShrink();
    _fades = gimmicks && destination->ShouldFade();

    const bool patterns = SettingsData::IsCapturePatterns();
    if (_image) _image->color = data.IsCatch ? UIParams::ColorCatch() : UIParams::ColorApproach();
    if (_patternCatch) _patternCatch->gameObject().SetActive(patterns && data.IsCatch);
    if (_patternApproach) _patternApproach->gameObject().SetActive(patterns && !data.IsCatch);

    _defaultPosition = _currentPosition = data.Position;
    _defaultSize = _currentSize = NetWidth(data.DefaultSize, PlayerData::NetLevel());
    Draw();
    // Applies the phase at once, so a moving zone does not first appear at its default place: a
    // phase of half pi starts it about 0.5 to the right.
    Tick(engine::Time::deltaTime());
}

bool CatchBarZone::IsHit(float cursorValue) const {
    const float half = _currentSize / 2.0f;
    const float extra = CaptureParams::HitExtra();
    // A zone 0.3 wide at 0.2, with a tolerance of 0.02, is hit from 0.03 to 0.37.
    return cursorValue >= _currentPosition - half - extra && cursorValue <= _currentPosition + half + extra;
}

void CatchBarZone::StopMovement() {
    // Set before Draw, which gives a fading zone its full opacity back only once it is stopped.
    _isStopped = true;
    _fadeTime = 1;
    Draw();
}

void CatchBarZone::Tick(float dt) {
    if (_isStopped) return;
    bool redraw = false;
    if (_moves) {
        // The remainder keeps the angle within one turn, so it loses no precision over a long
        // wait.
        _moveTime = std::fmod(_moveTime + CaptureParams::CatchZoneMoveSpeed() * dt, kTwoPi);
        _currentPosition = _defaultPosition + CaptureParams::CatchZoneMoveRange() * std::sin(_moveTime);
        redraw = true;
    }
    if (_shrinks) {
        _shrinkTime = std::fmod(_shrinkTime + CaptureParams::CatchZoneShrinkSpeed() * dt, kTwoPi);
        const float minimum = CaptureParams::CatchZoneShrinkMin();
        // The smallest share of the width. With the default minimum of 0.5 it is 0.5 for a zone
        // that also fades and 1 / 1.5, about 0.67, for one that does not. The cosine gives full
        // width at angle 0 and this share at pi.
        const float b = _fades ? minimum : (minimum + 0.5f) / 1.5f;
        _currentSize = _defaultSize * (b + (1.0f - b) * (std::cos(_shrinkTime) + 1.0f) / 2.0f);
        redraw = true;
    }
    if (_fades) {
        _fadeTime -= CaptureParams::CatchZoneFadeSpeed() * dt;
        if (_fadeTime < 0) {
            _fadeTime = 1;
            // A jump past an end comes back in at the other: 0.6 + 1 = 1.6 becomes -0.4. The
            // default position is replaced as well, so a swinging zone swings around its new place
            // and the next jump starts from there.
            float centre = _defaultPosition + _randomMoveFade * CaptureParams::CatchZoneFadeRange();
            if (centre < -1) centre += 2;
            else if (centre > 1) centre -= 2;
            _defaultPosition = _currentPosition = centre;
            redraw = true;
        }
        // A fading zone grows faint but never vanishes: the player still sees where it is
        // before it jumps, and the Swamp's bar never looks empty.
        const float shown = kFadedAlpha + (1.0f - kFadedAlpha) * std::clamp(_fadeTime, 0.0f, 1.0f);
        // At a fade time of 0.5 the opacity is 0.35 + 0.65 * 0.5 = 0.675.
        if (_image) _image->color.a = shown;
        if (_patternCatch) _patternCatch->color.a = shown;
        if (_patternApproach) _patternApproach->color.a = shown;
    }
    if (redraw) Draw();
}

void CatchBarZone::Draw() {
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
    if (!rect) return;
    // Only the part on the bar is drawn: a zone that swings or jumps past an end keeps its whole
    // width for the hit test, but the cursor turns back at the ends and never reaches the rest.
    const float left = std::max(-1.0f, _currentPosition - _currentSize / 2.0f);
    const float right = std::min(1.0f, _currentPosition + _currentSize / 2.0f);
    const float shown = std::max(0.0f, right - left);
    // A zone 0.4 wide at 1.0 shows only from 0.8 to 1.0; on a bar 400 wide that puts its centre at
    // 180 with a width of 40.
    rect->SetAnchoredPosition({_barSize * (shown > 0 ? (left + right) / 2.0f : _currentPosition) / 2.0f, 0});
    rect->SetSizeDelta({_barSize * shown / 2.0f, rect->sizeDelta().y});
    // A running fade keeps the opacity Tick has just set; resetting it here would undo it.
    if (!_fades || _isStopped) {
        if (_image) _image->color.a = 1;
        if (_patternCatch) _patternCatch->color.a = 1;
        if (_patternApproach) _patternApproach->color.a = 1;
    }
}

void CatchBarZone::DumpState(nlohmann::json& out) const {
    out["isCatch"] = _data.IsCatch;
    out["position"] = _currentPosition;
    out["size"] = _currentSize;
    out["opacity"] = _fadeTime;
    out["stopped"] = _isStopped;
}
