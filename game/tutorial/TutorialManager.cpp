#include "game/tutorial/TutorialManager.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/bugs/BugsManager.h"
#include "game/collection/CollectionManager.h"
#include "game/config/ConfigManager.h"
#include "game/dialogue/DialogueManager.h"
#include "game/flow/SceneNames.h"
#include "game/persistence/SaveManager.h"
#include "game/player/PlayerData.h"
#include "game/tournament/TournamentManager.h"

namespace {
const engine::ResetHandler kReset([] { TutorialManager::ResetState(); });
}  // namespace

void TutorialManager::ResetState() {
    _done = {};
    _keys = {};
}

void TutorialManager::LoadSave() { _done = SaveManager::CurrentSaveData().TutorialManagerSaveData; }

bool TutorialManager::Offer(int key, std::function<void()> callback, bool shouldDelay) {
    const ConfigManager* tables = ConfigManager::single();
    DialogueManager::StartDialogue(tables ? tables->GetDialogues(key) : nullptr, std::move(callback), shouldDelay, false);
    return true;
}

bool TutorialManager::TrySceneStartTutorial(std::function<void()> callback) {
    const std::string& scene = engine::SceneManager::GetActiveScene().name();
    auto& d = _done;
    if (scene == SceneNames::SCENE_MAP) {
        if (!d.IsTutoMapDone) {
            d.IsTutoMapDone = true;
            return Offer(_keys._dialogueTypeKeyMap, std::move(callback), true);
        }
        if (!d.IsTutoBadgeDone && PlayerData::BadgeLevel() > 0) {
            d.IsTutoBadgeDone = true;
            return Offer(_keys._dialogueTypeKeyBadge, std::move(callback), true);
        }
        if (!d.IsNewBugs6Done && PlayerData::Day() > 5) {
            d.IsNewBugs6Done = true;
            return Offer(_keys._dialogueTypeKeyBugs6, std::move(callback), true);
        }
        if (!d.IsNewBugs15Done && PlayerData::Day() > 14) {
            d.IsNewBugs15Done = true;
            return Offer(_keys._dialogueTypeKeyBugs15, std::move(callback), true);
        }
        if (!d.IsNewBugs25Done && PlayerData::Day() > 24) {
            d.IsNewBugs25Done = true;
            BugsManager::ForceNextShiny();
            return Offer(_keys._dialogueTypeKeyBugs25, std::move(callback), true);
        }
        if (!d.IsPostGameDone && TournamentManager::IsPostGame()) {
            d.IsPostGameDone = true;
            return true;
        }
        return false;
    }
    if (scene == SceneNames::SCENE_FIGHT && !d.IsTutoFightDone) {
        d.IsTutoFightDone = true;
        return Offer(_keys._dialogueTypeKeyFight, std::move(callback), true);
    }
    return false;
}

bool TutorialManager::TryCollectionTutorial(std::function<void()> callback) {
    auto& d = _done;
    const bool empty = CollectionManager::Bugs().empty();
    if (!d.IsTutoCollectionEmptyDone && empty) {
        d.IsTutoCollectionEmptyDone = true;
        return Offer(_keys._dialogueTypeKeyCollectionEmpty, std::move(callback), false);
    }
    if (!d.IsTutoCollectionFirstDone && !empty) {
        d.IsTutoCollectionEmptyDone = true;
        d.IsTutoCollectionFirstDone = true;
        return Offer(_keys._dialogueTypeKeyCllectionFirst, std::move(callback), false);
    }
    if (!d.IsTutoCollectionTerrariumDone && PlayerData::Day() >= 8) {
        d.IsTutoCollectionTerrariumDone = true;
        return Offer(_keys._dialogueTypeKeyCollectionTerrarium, std::move(callback), false);
    }
    return false;
}

bool TutorialManager::TryFightSetupTutorial(std::function<void()> callback) {
    auto& d = _done;
    if (!d.IsTutoFightSetupDone) {
        d.IsTutoFightSetupDone = true;
        return Offer(_keys._dialogueTypeKeyFightSetup, std::move(callback), false);
    }
    if (!d.IsTutoFightSetupTerrariumDone && PlayerData::Day() >= 8) {
        d.IsTutoFightSetupTerrariumDone = true;
        return Offer(_keys._dialogueTypeKeyFightSetpTerrarium, std::move(callback), false);
    }
    return false;
}

bool TutorialManager::TryShopTutorial(std::function<void()> callback) {
    if (_done.IsTutoShopDone) return false;
    _done.IsTutoShopDone = true;
    return Offer(_keys._dialogueTypeKeyShop, std::move(callback), false);
}

bool TutorialManager::TryFirstRareTutorial(std::function<void()> callback) {
    if (_done.IsTutoFirstRareDone) return false;
    _done.IsTutoFirstRareDone = true;
    PlayerData::ChangeHoney(2);
    return Offer(_keys._dialogueTypeKeyFirstRare, std::move(callback), false);
}

bool TutorialManager::TryCatchMissTutorial(std::function<void()> callback) {
    if (_done.IsTutoCatchMissDone) return false;
    _done.IsTutoCatchMissDone = true;
    return Offer(_keys._dialogueTypeKeyCatchMiss, std::move(callback), false);
}

bool TutorialManager::TryCatchSuccessTutorial(std::function<void()> callback) {
    if (_done.IsTutoCatchSuccessDone) return false;
    _done.IsTutoCatchSuccessDone = true;
    return Offer(_keys._dialogueTypeKeyCatchSuccess, std::move(callback), false);
}
