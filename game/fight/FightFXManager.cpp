#include "game/fight/FightFXManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/fight/FightTeamsManager.h"

float FightFXManager::EffectScale(float strength) { return std::min(strength / 3.0f, 2.5f); }

void FightFXManager::SpawnWindFx(float windStrength, bool isPlayer) {
    FightFXManager* self = Instance();
    if (!self || !self->_windTemplate) return;
    engine::GameObject* wind = engine::Instantiate(self->_windTemplate, self->_windHolder.Get());
    if (!wind) return;
    engine::Transform& t = wind->transform();
    // The opponent's wind blows the other way.
    t.localScale.x = isPlayer ? 1.0f : -1.0f;
    const FightTeam* team = FightTeamsManager::Team(isPlayer);
    const engine::Vec3 p = t.position();
    t.SetPosition({team ? team->transform().position().x : p.x, p.y, 0});
    const float s = EffectScale(windStrength);
    for (int i = 0; i < t.childCount(); ++i) t.GetChild(i)->localScale = {s, s, 1};
}

void FightFXManager::SpawnAddCardFX(bool isPlayer) {
    FightFXManager* self = Instance();
    if (!self) return;
    const engine::Prefab& prefab = isPlayer ? self->_playerAddCardTemplate : self->_opponentAddCardTemplate;
    engine::Transform* holder = isPlayer ? self->_playerAddCardHolder.Get() : self->_opponentAddCardHolder.Get();
    if (prefab) engine::Instantiate(prefab, holder);
}
