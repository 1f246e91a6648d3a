/*
 * Converts points between the canvas and the world, using just the transform's position and
 * orthographicSize, and picks the camera the rest of the program sees through. OnEnable and
 * OnDisable keep the registry that main() searches afresh at each call, so no chosen camera is
 * cached. With orthographicSize above zero the two conversions undo each other.
 */
#include "engine/scene2d/Camera.h"

#include <nlohmann/json.hpp>

#include "engine/core/DesignSize.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/HierarchyOrder.h"

namespace engine {

Camera* Camera::main() {
    // The first one in hierarchy order, a tagged one before any other.
    Camera* best = nullptr;
    bool bestTagged = false;
    for (Camera* c : ComponentRegistry<Camera>::items()) {
        const Scene* scene = c->gameObject().scene();
        if (!c->isActiveAndEnabled() || scene == nullptr || !scene->isLoaded()) continue;
        const bool tagged = c->gameObject().CompareTag("MainCamera");
        // Once a tagged camera is held, an untagged one fails both tests. Hierarchy order decides
        // only between equals, so the registry's own order has no effect.
        if (best == nullptr || (tagged && !bestTagged) ||
            (tagged == bestTagged && HierarchyOrder::Before(c->gameObject(), best->gameObject()))) {
            best = c;
            bestTagged = tagged;
        }
    }
    return best;
}

float Camera::aspect() const {
    const Vec2 s = Vec2{kDesignWidth, kDesignHeight};
    return s.x / s.y;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 s = Vec2{kDesignWidth, kDesignHeight};
    const Vec3 p = transform().position();
    // With size 5 and height 1080 a pixel is 10/1080 units on both axes, so x = 1920 lies 8.89
    // units right of the camera.
    const float unitsPerScreen = 2.0f * orthographicSize / s.y;
    return {p.x + (screen.x - s.x * 0.5f) * unitsPerScreen, p.y + (screen.y - s.y * 0.5f) * unitsPerScreen,
            p.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec2 s = Vec2{kDesignWidth, kDesignHeight};
    const Vec3 p = transform().position();
    // A size of zero would divide by zero; the factor 0 puts each point at the canvas centre
    // instead.
    const float screenPerUnit = orthographicSize > 0 ? s.y / (2.0f * orthographicSize) : 0.0f;
    return {s.x * 0.5f + (world.x - p.x) * screenPerUnit, s.y * 0.5f + (world.y - p.y) * screenPerUnit,
            world.z - p.z};
}

Rect Camera::ViewRect() const {
    const Vec3 p = transform().position();
    const float h = orthographicSize * 2.0f, w = h * aspect();
    return Rect{p.x - w * 0.5f, p.y - h * 0.5f, w, h};
}

void Camera::DumpState(nlohmann::json& out) const {
    const Vec3 p = transform().position();
    out["orthographicSize"] = orthographicSize;
    out["position"] = {p.x, p.y, p.z};
}

void Camera::OnEnable() { ComponentRegistry<Camera>::Add(this); }
void Camera::OnDisable() { ComponentRegistry<Camera>::Remove(this); }

}  // namespace engine
