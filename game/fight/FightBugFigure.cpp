#include "game/fight/FightBugFigure.h"

#include "engine/core/GameObject.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/art/ArtParams.h"
#include "game/art/GameArt.h"
#include "game/fight/Bug.h"
#include "game/fight/FightFXTemplates.h"

engine::GameObject* FightBugFigure::Build(const BugDataPtr& data, engine::Transform* parent, bool faceLeft) {
    using engine::GameObject;
    GameObject* root = GameObject::Create("Bug", parent);
    const BugDataObject* species = data ? data->DataObject().get() : nullptr;
    // Two bodies, the normal and the shiny look; the Bug shows the one that fits its bug. The
    // shiny body is always built so a shiny bug never stands there without a figure.
    const auto makeBody = [&](const char* name, bool shiny) {
        GameObject* body = GameObject::Create(name, &root->transform());
        auto* sprite = body->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = species ? (shiny ? GameArt::Get().SpeciesPicture(*species, true) : ArtParams::GetBugSprite(species)) : nullptr;
        sprite->flipX = faceLeft;  // the pictures face right, towards the opponent of the left team
        return sprite;
    };
    engine::SpriteRenderer* normal = makeBody("Body", false);
    engine::SpriteRenderer* shiny = makeBody("ShinyBody", true);
    GameObject* point = GameObject::Create("FightPoint", &root->transform());
    point->transform().localPosition = {faceLeft ? -0.45f : 0.45f, 0.4f, 0};  // the front of the figure
    GameObject* kick = GameObject::Create("KickHolder", &root->transform());
    GameObject* buff = GameObject::Create("BuffHolder", &root->transform());
    auto* bug = root->AddComponent<Bug>();
    bug->fightPoint = &point->transform();
    // The body on show first: the figure's main picture for whoever looks at the fight.
    const bool isShiny = data && data->IsShiny();
    bug->spriteRenderers.emplace_back(isShiny ? shiny : normal);
    bug->spriteRenderers.emplace_back(isShiny ? normal : shiny);
    bug->kickHolder = &kick->transform();
    bug->buffHolder = &buff->transform();
    bug->normalBody = &normal->gameObject();
    bug->shinyBody = &shiny->gameObject();
    bug->kickFX = FightFXTemplates::Kick;
    bug->buffFX = FightFXTemplates::Flash("BuffFX", engine::Color::FromHex("#5DBB63AA"));
    bug->debuffFX = FightFXTemplates::Flash("DebuffFX", engine::Color::FromHex("#9B59B6AA"));
    bug->specialBuffFX = FightFXTemplates::Flash("SpecialBuffFX", engine::Color::FromHex("#F2C14EAA"));
    bug->specialFX = FightFXTemplates::Flash("SpecialFX", engine::Color::FromHex("#3D8EE0AA"));
    bug->shinySparkle = FightFXTemplates::Flash("ShinySparkle", engine::Color::FromHex("#FFF3B0AA"));
    bug->Initialize(data);
    return root;
}
