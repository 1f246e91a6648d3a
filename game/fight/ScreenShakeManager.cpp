/*
 * Moves the camera to a fresh random offset from its resting place each frame, using the sum of a
 * lasting and a temporary amount.
 */
#include "game/fight/ScreenShakeManager.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void ScreenShakeManager::Awake() {
    Singleton::Awake();
    // Offsets are added to this stored place, not to the current one, so they never pile up.
    if (_camera) _origin = _camera->localPosition;
}

void ScreenShakeManager::SetTempShake(float value, float time) {
    With([value, time](auto& self) {
        self.tempShakeAmount = value;
        self.tempShakeTimer = time;
    });
}

void ScreenShakeManager::SetGlobalShake(float value) {
    With([value](auto& self) { self.globalShakeAmount = value; });
}

void ScreenShakeManager::Update() {
    // While time stands still the timer could not run down, and the camera would go on shaking.
    if (engine::Time::timeScale() == 0) return;
    float amount = globalShakeAmount;
    if (tempShakeTimer > 0) {
        tempShakeTimer -= engine::Time::deltaTime();
        // The remaining seconds scale the temporary shake: value 0.2 with 3 seconds left adds 0.6,
        // with 1 second left 0.2.
        amount = globalShakeAmount + tempShakeTimer * tempShakeAmount;
    } else {
        tempShakeTimer = 0;
    }
    if (!_camera) return;
    const float r1 = engine::Random::Range(-1.0f, 1.0f);
    const float r2 = engine::Random::Range(-1.0f, 1.0f);
    _camera->localPosition = {_origin.x + amount * r1, _origin.y + amount * r2, _origin.z};
}
