/*
 * Loads scene 0 on waking while the start flag is unset.
 */
#include "game/boot/GameCheck.h"

#include "engine/core/SceneManager.h"
#include "game/boot/GameConfig.h"

void GameCheck::Awake() {
    if (!GameConfig::inited) engine::SceneManager::LoadScene(0);
}
