#include "game/fight/FightBugFigure.h"

#include "engine/core/GameObject.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/fight/Bug.h"

engine::GameObject* FightBugFigure::Build(const BugDataPtr& data, engine::Transform* parent) {
    using engine::GameObject;
    GameObject* root = GameObject::Create("Bug", parent);
    GameObject* body = GameObject::Create("Body", &root->transform());
    auto* sprite = body->AddComponent<engine::SpriteRenderer>();
    if (data && data->DataObject()) sprite->sprite = data->DataObject()->FullSprite();
    GameObject* point = GameObject::Create("FightPoint", &root->transform());
    point->transform().localPosition = {0.6f, 0.4f, 0};
    GameObject* kick = GameObject::Create("KickHolder", &root->transform());
    GameObject* buff = GameObject::Create("BuffHolder", &root->transform());
    auto* bug = root->AddComponent<Bug>();
    bug->fightPoint = &point->transform();
    bug->spriteRenderers.emplace_back(sprite);
    bug->kickHolder = &kick->transform();
    bug->buffHolder = &buff->transform();
    bug->normalBody = body;
    bug->Initialize(data);
    return root;
}
