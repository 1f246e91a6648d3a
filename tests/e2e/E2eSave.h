#pragma once
// What the save-writing end-to-end fixtures share: a fresh game on a data directory with the save
// it holds (the default save where there is none yet), and the bugs of the player's team.
#include <filesystem>
#include <initializer_list>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "game/bugs/BugDataObject.h"
#include "game/collection/CollectionManager.h"
#include "game/persistence/SaveManager.h"

namespace e2esave {

// A bug of the given species and level with middling IVs.
inline BugDataPtr TeamBug(const char* species, int level) {
    auto bug = std::make_shared<BugData>();
    bug->SetBugDataObject(std::make_shared<BugDataObject>(species));
    bug->SetLevel(level);
    bug->SetIVs({6, 6, 6});
    return bug;
}

// Starts the game afresh on `dir` (made if missing) and loads the save found there.
inline void OpenSave(const std::filesystem::path& dir) {
    engine::Log::SetEcho(false);
    std::filesystem::create_directories(dir);
    engine::DataDir::SetPath(dir);
    engine::Prefs::ResetForTests(dir);
    engine::Engine::Init({});
    SaveManager::ResetState();
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
}

// Puts the bugs into the collection and into the fight team, in this order.
inline void AddToTeam(std::initializer_list<BugDataPtr> bugs) {
    for (const BugDataPtr& bug : bugs) {
        CollectionManager::AddBug(bug);
        CollectionManager::SelectBug(bug);
    }
}

}  // namespace e2esave
