/*
 * Shifts orders by a relative amount, so gaps between renderers stay and the negated delta undoes
 * a shift.
 */
#include "game/widgets/SpritesOrderer.h"

#include "engine/core/GameObject.h"
#include "engine/scene2d/SpriteRenderer.h"

void SpritesOrderer::ChangeSpritesOrder(int delta) {
    Delta += delta;
    for (engine::SpriteRenderer* renderer : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
        renderer->sortingOrder += delta;
}
