/*
 * Assembles each effect from a root object and tinted squares made by Part. PlayOnceThenRemove
 * then gives the root a SelfDestroyer and a one-state animator whose clip event triggers the
 * removal. Kick and Wind build their effect at once and hand the squares' transforms to the sizing
 * component, while Flash returns a function that builds a new effect at each call.
 */
#include "game/fight/FightFXTemplates.h"

#include <memory>
#include <string>

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/art/GameArt.h"
#include "game/uikit/UIStyle.h"
#include "game/fight/KickFX.h"
#include "game/fight/WindFX.h"
#include "game/widgets/SelfDestroyer.h"

namespace {

using engine::GameObject;

// Works on its own copy, so the shared UIStyle colour passed in is not changed.
engine::Color Faded(engine::Color c, float alpha) {
    c.a = alpha;
    return c;
}

// The drawn art has no kick, gust or burst pictures yet: the effects use tinted plain squares
// of the shared atlas until it does.
engine::SpriteRenderer* Part(const char* name, engine::Transform* parent, engine::Vec3 position, engine::Vec3 size,
                             engine::Color colour) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().localPosition = position;
    go->transform().localScale = size;
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = GameArt::Get().white;
    renderer->color = colour;
    // Above the 5 of the shiny star in FightBugAnimations, so effects are drawn over it.
    renderer->sortingOrder = 10;
    return renderer;
}

// A clip that raises the root a little and ends by removing the effect. The parts' own scale is
// left to the sizing components.
void PlayOnceThenRemove(GameObject& root) {
    auto* destroyer = root.AddComponent<SelfDestroyer>();
    engine::Ref<SelfDestroyer> self(destroyer);
    // Each effect needs its own clip: the event is tied to this root's destroyer, so a shared clip
    // would remove the wrong effect.
    auto clip = std::make_shared<engine::AnimationClip>("Play", FightFXTemplates::kLifetime);
    // At 0.6 - 0.001 = 0.599 seconds the event lies just inside the clip rather than on its very
    // end. It runs long after this function has returned, so it holds a Ref and tests it before
    // use.
    clip->Event(FightFXTemplates::kLifetime - 0.001f, [self] {
        if (self) self->DestroySelf();
    });
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->states = {{"Play", clip}};
    controller->defaultState = "Play";
    root.AddComponent<engine::Animator>()->SetController(controller);
}

}  // namespace

GameObject* FightFXTemplates::Kick(engine::Transform* parent) {
    GameObject* root = GameObject::Create("KickFX", parent);
    auto* kick = root->AddComponent<KickFX>();
    kick->_sprite = &Part("Sprite", &root->transform(), {0, 0, 0}, {1, 1, 1}, UIStyle::Sun)->transform();
    PlayOnceThenRemove(*root);
    return root;
}

GameObject* FightFXTemplates::Wind(engine::Transform* parent) {
    GameObject* root = GameObject::Create("WindFX", parent);
    auto* wind = root->AddComponent<WindFX>();
    wind->_spriteFront = &Part("Front", &root->transform(), {0.5f, 0.3f, 0}, {1, 1, 1}, Faded(UIStyle::InkLight, 0.8f))->transform();
    wind->_spriteBack = &Part("Back", &root->transform(), {0, -0.2f, 0}, {1, 1, 1}, Faded(UIStyle::Water, 0.45f))->transform();
    PlayOnceThenRemove(*root);
    return root;
}

engine::Prefab FightFXTemplates::Flash(const char* name, engine::Color colour) {
    // The name is copied into a string because the returned function may be called long after the
    // caller's pointer has gone.
    return [name = std::string(name), colour](engine::Transform* parent) {
        GameObject* root = GameObject::Create(name, parent);
        Part("Sprite", &root->transform(), {0, 0, 0}, {1, 1, 1}, colour);
        PlayOnceThenRemove(*root);
        return root;
    };
}
