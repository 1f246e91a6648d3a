/*
 * Assembles a simple bug figure from a root, a sprite body, a contact point and two effect
 * holders, then connects them to a Bug component on the root. The caller gets the root, already
 * parented and initialized.
 */
#include "game/fight/FightBugFigure.h"

#include "engine/core/GameObject.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/art/ArtParams.h"
#include "game/fight/Bug.h"
#include "game/fight/FightFXTemplates.h"

engine::GameObject* FightBugFigure::Build(const BugDataPtr& data, engine::Transform* parent, bool faceLeft) {
    using engine::GameObject;
    GameObject* root = GameObject::Create("Bug", parent);
    GameObject* body = GameObject::Create("Body", &root->transform());
    auto* sprite = body->AddComponent<engine::SpriteRenderer>();
    // Null data is allowed here: the sprite lookup then receives a null pointer.
    sprite->sprite = ArtParams::GetBugSprite(data ? data->DataObject().get() : nullptr);
    sprite->flipX = faceLeft;  // the pictures face right, towards the opponent of the left team
    GameObject* point = GameObject::Create("FightPoint", &root->transform());
    // Flipping the sprite does not move other objects, so the contact point is mirrored by hand: x
    // is 0.45 facing right and -0.45 facing left.
    point->transform().localPosition = {faceLeft ? -0.45f : 0.45f, 0.4f, 0};  // the front of the figure
    GameObject* kick = GameObject::Create("KickHolder", &root->transform());
    GameObject* buff = GameObject::Create("BuffHolder", &root->transform());
    auto* bug = root->AddComponent<Bug>();
    bug->fightPoint = &point->transform();
    bug->spriteRenderers.emplace_back(sprite);
    bug->kickHolder = &kick->transform();
    bug->buffHolder = &buff->transform();
    bug->normalBody = body;
    bug->kickFX = FightFXTemplates::Kick;
    bug->buffFX = FightFXTemplates::Flash("BuffFX", engine::Color::FromHex("#5DBB63AA"));
    bug->debuffFX = FightFXTemplates::Flash("DebuffFX", engine::Color::FromHex("#9B59B6AA"));
    bug->specialBuffFX = FightFXTemplates::Flash("SpecialBuffFX", engine::Color::FromHex("#F2C14EAA"));
    bug->specialFX = FightFXTemplates::Flash("SpecialFX", engine::Color::FromHex("#3D8EE0AA"));
    bug->shinySparkle = FightFXTemplates::Flash("ShinySparkle", engine::Color::FromHex("#FFF3B0AA"));
    // Comes last so that Initialize finds the holders, renderer and effects already set.
    bug->Initialize(data);
    return root;
}
