#pragma once
// Shakes the fight camera around its resting place: a base amount plus a temporary shake that
// fades linearly over its time.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

class ScreenShakeManager : public Singleton<ScreenShakeManager> {
public:
    engine::Ref<engine::Transform> _camera;  // set in the scene

    float globalShakeAmount = 0;
    float tempShakeAmount = 0;
    float tempShakeTimer = 0;

    static void SetTempShake(float value, float time);
    static void SetGlobalShake(float value);


protected:
    void Awake() override;
    void Update() override;

private:
    engine::Vec3 _origin;
};
