/*
 * Places a sprite ten units along the camera's forward axis and fits each axis to the orthographic
 * view separately, so the picture's proportions can change.
 */
#include "game/widgets/SpriteScaler.h"

#include "engine/core/GameObject.h"

void SpriteScaler::Fit() {
    engine::Camera* camera = _camera ? _camera.Get() : engine::Camera::main();
    engine::SpriteRenderer* renderer = _spriteRenderer ? _spriteRenderer.Get() : GetComponent<engine::SpriteRenderer>();
    if (!camera || !renderer) return;
    const engine::Vec3 cam = camera->transform().position();
    transform().SetPosition(cam + camera->forward() * 10.0f);
    const engine::Vec2 size = renderer->localSize();  // the sprite's full size: twice its half extents
    const float height = 2.0f * camera->orthographicSize;
    // With orthographicSize 5, aspect 2 and a 4 by 5 sprite, the scale is 20/4 = 5 by 10/5 = 2.
    if (size.x > 0 && size.y > 0) transform().localScale = {height * camera->aspect() / size.x, height / size.y, 1.0f};
    renderer->sortingLayerName = SORTING_LAYER_BACKGROUND;
    renderer->sortingOrder = customSortOrder - 100;
}
