#include "game/boot/GameConfig.h"

#include "engine/core/Engine.h"

bool GameConfig::inited = false;
std::string GameConfig::version;

namespace {
// A fresh engine (tests) is a fresh process as far as the start flags go.
const engine::ResetHandler kReset([] {
    GameConfig::inited = false;
    GameConfig::version.clear();
});
}  // namespace
