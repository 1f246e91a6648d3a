#pragma once
// Wind and add-card effects of the fight, created from their templates under their holders.
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "game/core/Singleton.h"

class FightFXManager : public Singleton<FightFXManager> {
public:
    // Set in the scene.
    engine::Prefab _windTemplate;
    engine::Ref<engine::Transform> _windHolder;
    engine::Prefab _playerAddCardTemplate;
    engine::Ref<engine::Transform> _playerAddCardHolder;
    engine::Prefab _opponentAddCardTemplate;
    engine::Ref<engine::Transform> _opponentAddCardHolder;

    static void SpawnWindFx(float windStrength, bool isPlayer);
    static void SpawnAddCardFX(bool isPlayer);

};
