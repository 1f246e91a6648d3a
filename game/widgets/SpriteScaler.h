#pragma once
// A backdrop picture that covers the camera's whole view: when its scene object starts it moves
// in front of the camera and stretches its sprite over the view, behind everything else.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"

class SpriteScaler : public engine::Component {
public:
    static constexpr const char* SORTING_LAYER_BACKGROUND = "Background";

    engine::Ref<engine::Camera> _camera;                // null: the main camera
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;  // null: the one on this object
    int customSortOrder = 0;

    // Places and scales the backdrop now (Start does it once).
    void Fit();


protected:
    void Start() override { Fit(); }
};
