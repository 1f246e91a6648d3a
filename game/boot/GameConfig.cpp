#include "game/boot/GameConfig.h"

#include "engine/core/Engine.h"

#ifndef BUGSUMMER_VERSION
#define BUGSUMMER_VERSION ""
#endif

bool GameConfig::inited = false;
std::string GameConfig::version = BUGSUMMER_VERSION;

namespace {
// A fresh engine (tests) is a fresh process as far as the start flags go.
const engine::ResetHandler kReset([] {
    GameConfig::inited = false;
    GameConfig::version = BUGSUMMER_VERSION;
});
}  // namespace
