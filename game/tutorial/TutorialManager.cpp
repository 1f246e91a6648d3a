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

// Until the dialogue rules are built no tutorial dialogue is offered.
bool TutorialManager::TrySceneStartTutorial(std::function<void()>) { return false; }
bool TutorialManager::TryCollectionTutorial(std::function<void()>) { return false; }
bool TutorialManager::TryFightSetupTutorial(std::function<void()>) { return false; }
bool TutorialManager::TryShopTutorial(std::function<void()>) { return false; }
bool TutorialManager::TryFirstRareTutorial(std::function<void()>) { return false; }
bool TutorialManager::TryCatchMissTutorial(std::function<void()>) { return false; }
bool TutorialManager::TryCatchSuccessTutorial(std::function<void()>) { return false; }
