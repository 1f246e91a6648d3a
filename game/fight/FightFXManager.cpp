/*
 * Creates the wind and add-card effects under their scene holders, choosing the add-card template
 * and holder by side and creating nothing where the template is unset.
 */
#include "game/fight/FightFXManager.h"

#include "engine/core/GameObject.h"
#include "game/fight/WindFX.h"

void FightFXManager::SpawnWindFx(float windStrength, bool isPlayer) {
    With([windStrength, isPlayer](auto& self) {
        if (!self._windTemplate) return;
        engine::GameObject* go = engine::Instantiate(self._windTemplate, self._windHolder.Get());
        // The template cannot know the strength or side, so they are passed on after creation, if
        // there is a WindFX to take them.
        if (WindFX* wind = go ? go->GetComponentInChildren<WindFX>(true) : nullptr) wind->Initialize(windStrength, isPlayer);
    });
}

void FightFXManager::SpawnAddCardFX(bool isPlayer) {
    With([isPlayer](auto& self) {
        const engine::Prefab& prefab = isPlayer ? self._playerAddCardTemplate : self._opponentAddCardTemplate;
        engine::Transform* holder = isPlayer ? self._playerAddCardHolder.Get() : self._opponentAddCardHolder.Get();
        if (prefab) engine::Instantiate(prefab, holder);
    });
}
