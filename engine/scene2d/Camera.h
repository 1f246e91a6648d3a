#pragma once
// An orthographic camera over the world. "Screen" points are in canvas units (1920x1080, y up,
// origin bottom-left), the space the pointer position is given in; the camera's view fills the
// canvas, orthographicSize being half its height in world units.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Component {
public:
    float orthographicSize = 5.0f;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    int depth = 0;

    void DumpState(nlohmann::json& out) const override;

    // The enabled camera tagged "MainCamera" (else the first enabled camera); null when none.
    static Camera* main();

    float aspect() const;
    Vec3 forward() const { return {0, 0, 1}; }
    Vec3 ScreenToWorldPoint(Vec3 screen) const;  // z of the result: the camera's z + screen.z
    Vec3 WorldToScreenPoint(Vec3 world) const;   // z: distance in front of the camera
    // The world rectangle the camera sees.
    Rect ViewRect() const;

protected:
    // Live ones are listed (ComponentRegistry) so per-frame code need not search the scenes.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
