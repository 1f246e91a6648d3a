/*
 * Replaces all tutorial flags with those of the current save, and registers a reset handler that
 * restores their defaults.
 */
#include "game/tutorial/TutorialManager.h"

#include "engine/core/Engine.h"
#include "game/persistence/SaveManager.h"

namespace {
const bool kResetRegistered = [] {
    engine::Engine::AddResetHandler([] { TutorialManager::ResetState(); });
    return true;
}();
}  // namespace

void TutorialManager::LoadSave() { _done = SaveManager::CurrentSaveData().TutorialManagerSaveData; }
