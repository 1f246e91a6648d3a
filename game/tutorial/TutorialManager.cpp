/*
 * Answers whether a tutorial dialogue is due and starts it. The flags and the dialogue keys both
 * live in the TutorialState that S() returns, so the static methods hold no data of their own.
 * When a dialogue is due, a Try method first sets its flag and then gives the key and the callback
 * to Offer, which looks the dialogue up and starts it. The order of the checks decides which
 * dialogue wins when several are due; the others wait for a later call. LoadSave and
 * PrepareSaveData copy only the flags, not the keys.
 */
#include "game/tutorial/TutorialManager.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/bugs/BugsManager.h"
#include "game/collection/CollectionManager.h"
#include "game/config/ConfigManager.h"
#include "game/dialogue/DialogueManager.h"
#include "game/flow/SceneNames.h"
#include "game/persistence/MainSaveData.h"
#include "game/player/PlayerData.h"
#include "game/tournament/TournamentManager.h"
#include "game/tutorial/TutorialState.h"

namespace {

// This manager's part of the game state (game/state/GameState.h), reached through its owner.
using State = TutorialState;

// Asks for the current state at each use instead of keeping a reference, so the methods follow
// whatever TutorialState::Current() returns at that moment.
State& S() { return TutorialState::Current(); }

}  // namespace

bool TutorialManager::IsTutoMapDone() { return S().done.IsTutoMapDone; }
bool TutorialManager::IsTutoCollectionEmptyDone() { return S().done.IsTutoCollectionEmptyDone; }
bool TutorialManager::IsTutoCollectionFirstDone() { return S().done.IsTutoCollectionFirstDone; }
bool TutorialManager::IsTutoCollectionTerrariumDone() { return S().done.IsTutoCollectionTerrariumDone; }
bool TutorialManager::IsTutoFightSetupTerrariumDone() { return S().done.IsTutoFightSetupTerrariumDone; }
bool TutorialManager::IsTutoFightSetupDone() { return S().done.IsTutoFightSetupDone; }
bool TutorialManager::IsTutoShopDone() { return S().done.IsTutoShopDone; }
bool TutorialManager::IsTutoFirstRareDone() { return S().done.IsTutoFirstRareDone; }
bool TutorialManager::IsTutoCatchMissDone() { return S().done.IsTutoCatchMissDone; }
bool TutorialManager::IsTutoCatchSuccessDone() { return S().done.IsTutoCatchSuccessDone; }
bool TutorialManager::IsTutoFightDone() { return S().done.IsTutoFightDone; }
bool TutorialManager::IsTutoBadgeDone() { return S().done.IsTutoBadgeDone; }
bool TutorialManager::IsNewBugs6Done() { return S().done.IsNewBugs6Done; }
bool TutorialManager::IsNewBugs15Done() { return S().done.IsNewBugs15Done; }
bool TutorialManager::IsNewBugs25Done() { return S().done.IsNewBugs25Done; }
bool TutorialManager::IsPostGameDone() { return S().done.IsPostGameDone; }

// Changes the flag alone: no dialogue starts. Setting it back to false makes the map dialogue due
// again at the next check.
void TutorialManager::SetIsTutoMapDone(bool done) { S().done.IsTutoMapDone = done; }
void TutorialManager::SetIsTutoCollectionEmptyDone(bool done) { S().done.IsTutoCollectionEmptyDone = done; }
void TutorialManager::SetIsTutoCollectionFirstDone(bool done) { S().done.IsTutoCollectionFirstDone = done; }
void TutorialManager::SetIsTutoCollectionTerrariumDone(bool done) { S().done.IsTutoCollectionTerrariumDone = done; }
void TutorialManager::SetIsTutoFightSetupTerrariumDone(bool done) { S().done.IsTutoFightSetupTerrariumDone = done; }
void TutorialManager::SetIsTutoFightSetupDone(bool done) { S().done.IsTutoFightSetupDone = done; }
void TutorialManager::SetIsTutoShopDone(bool done) { S().done.IsTutoShopDone = done; }
void TutorialManager::SetIsTutoFirstRareDone(bool done) { S().done.IsTutoFirstRareDone = done; }
void TutorialManager::SetIsTutoCatchMissDone(bool done) { S().done.IsTutoCatchMissDone = done; }
void TutorialManager::SetIsTutoCatchSuccessDone(bool done) { S().done.IsTutoCatchSuccessDone = done; }
void TutorialManager::SetIsTutoFightDone(bool done) { S().done.IsTutoFightDone = done; }
void TutorialManager::SetIsTutoBadgeDone(bool done) { S().done.IsTutoBadgeDone = done; }
void TutorialManager::SetIsNewBugs6Done(bool done) { S().done.IsNewBugs6Done = done; }
void TutorialManager::SetIsNewBugs15Done(bool done) { S().done.IsNewBugs15Done = done; }
void TutorialManager::SetIsNewBugs25Done(bool done) { S().done.IsNewBugs25Done = done; }
void TutorialManager::SetIsPostGameDone(bool done) { S().done.IsPostGameDone = done; }

TutorialDialogueKeys& TutorialManager::Keys() { return S().keys; }

// Replaces the whole state, keys as well as flags. Keys changed through Keys() fall back to the
// defaults 11 to 26 and have to be set again afterwards.
void TutorialManager::ResetState() { S() = State{}; }

void TutorialManager::LoadSave(const TutorialManagerSaveData& saved) { S().done = saved; }
TutorialManagerSaveData TutorialManager::PrepareSaveData() { return S().done; }

// Returns true whatever happens to the dialogue, so that callers can return its result directly.
// Without a ConfigManager there is no table to search, and StartDialogue receives nullptr.
bool TutorialManager::Offer(int key, std::function<void()> callback, bool shouldDelay) {
    const ConfigManager* tables = ConfigManager::single();
    DialogueManager::StartDialogue(tables ? tables->GetDialogues(key) : nullptr, std::move(callback), shouldDelay, false);
    return true;
}

// Handles at most one step per call. On day 16, with the map and badge flags set and neither bug
// flag, the first call takes the Bugs6 dialogue and the next one Bugs15. On false the callback has
// been neither passed on nor called, so the caller goes on by itself.
bool TutorialManager::TrySceneStartTutorial(std::function<void()> callback) {
    const std::string& scene = engine::SceneManager::GetActiveScene().name();
    auto& d = S().done;
    if (scene == SceneNames::SCENE_MAP) {
        if (!d.IsTutoMapDone) {
            // The flag goes up before the dialogue starts, so a check made while the dialogue runs
            // no longer finds it due.
            d.IsTutoMapDone = true;
            return Offer(S().keys._dialogueTypeKeyMap, std::move(callback), true);
        }
        if (!d.IsTutoBadgeDone && PlayerData::BadgeLevel() > 0) {
            d.IsTutoBadgeDone = true;
            return Offer(S().keys._dialogueTypeKeyBadge, std::move(callback), true);
        }
        // Days above 5 pass, so day 6 is the first; the next two checks begin likewise at days 15
        // and 25.
        if (!d.IsNewBugs6Done && PlayerData::Day() > 5) {
            d.IsNewBugs6Done = true;
            return Offer(S().keys._dialogueTypeKeyBugs6, std::move(callback), true);
        }
        if (!d.IsNewBugs15Done && PlayerData::Day() > 14) {
            d.IsNewBugs15Done = true;
            return Offer(S().keys._dialogueTypeKeyBugs15, std::move(callback), true);
        }
        if (!d.IsNewBugs25Done && PlayerData::Day() > 24) {
            d.IsNewBugs25Done = true;
            // Sits behind the flag check, so it runs together with the Bugs25 dialogue and not
            // again while the flag stays set.
            BugsManager::ForceNextShiny();
            return Offer(S().keys._dialogueTypeKeyBugs25, std::move(callback), true);
        }
        if (!d.IsPostGameDone && TournamentManager::IsPostGame()) {
            d.IsPostGameDone = true;
            return true;
        }
        return false;
    }
    if (scene == SceneNames::SCENE_FIGHT && !d.IsTutoFightDone) {
        d.IsTutoFightDone = true;
        return Offer(S().keys._dialogueTypeKeyFight, std::move(callback), true);
    }
    return false;
}

bool TutorialManager::TryCollectionTutorial(std::function<void()> callback) {
    auto& d = S().done;
    const bool empty = CollectionManager::Bugs().empty();
    if (!d.IsTutoCollectionEmptyDone && empty) {
        d.IsTutoCollectionEmptyDone = true;
        return Offer(S().keys._dialogueTypeKeyCollectionEmpty, std::move(callback), false);
    }
    if (!d.IsTutoCollectionFirstDone && !empty) {
        // A first visit with bugs also closes the empty-collection dialogue; otherwise a
        // collection that became empty later would still bring it up.
        d.IsTutoCollectionEmptyDone = true;
        d.IsTutoCollectionFirstDone = true;
        return Offer(S().keys._dialogueTypeKeyCllectionFirst, std::move(callback), false);
    }
    // Reached on a visit where neither dialogue above was due, so it can also come with an empty
    // collection once that dialogue is done. Day 8 itself counts.
    if (!d.IsTutoCollectionTerrariumDone && PlayerData::Day() >= 8) {
        d.IsTutoCollectionTerrariumDone = true;
        return Offer(S().keys._dialogueTypeKeyCollectionTerrarium, std::move(callback), false);
    }
    return false;
}

bool TutorialManager::TryFightSetupTutorial(std::function<void()> callback) {
    auto& d = S().done;
    if (!d.IsTutoFightSetupDone) {
        d.IsTutoFightSetupDone = true;
        return Offer(S().keys._dialogueTypeKeyFightSetup, std::move(callback), false);
    }
    // The setup dialogue goes first: a player who first opens this screen on day 9 gets it then,
    // and the terrarium one on the next visit.
    if (!d.IsTutoFightSetupTerrariumDone && PlayerData::Day() >= 8) {
        d.IsTutoFightSetupTerrariumDone = true;
        return Offer(S().keys._dialogueTypeKeyFightSetpTerrarium, std::move(callback), false);
    }
    return false;
}

bool TutorialManager::TryShopTutorial(std::function<void()> callback) {
    if (S().done.IsTutoShopDone) return false;
    S().done.IsTutoShopDone = true;
    return Offer(S().keys._dialogueTypeKeyShop, std::move(callback), false);
}

bool TutorialManager::TryFirstRareTutorial(std::function<void()> callback) {
    if (S().done.IsTutoFirstRareDone) return false;
    S().done.IsTutoFirstRareDone = true;
    // Behind the flag check, so the honey changes at most once while the flag stays set, and it
    // does so before the dialogue starts.
    PlayerData::ChangeHoney(2);
    return Offer(S().keys._dialogueTypeKeyFirstRare, std::move(callback), false);
}

bool TutorialManager::TryCatchMissTutorial(std::function<void()> callback) {
    if (S().done.IsTutoCatchMissDone) return false;
    S().done.IsTutoCatchMissDone = true;
    return Offer(S().keys._dialogueTypeKeyCatchMiss, std::move(callback), false);
}

bool TutorialManager::TryCatchSuccessTutorial(std::function<void()> callback) {
    if (S().done.IsTutoCatchSuccessDone) return false;
    S().done.IsTutoCatchSuccessDone = true;
    return Offer(S().keys._dialogueTypeKeyCatchSuccess, std::move(callback), false);
}
