// The game's save loop for the kill test: loads the save in the given data directory, then earns
// one coin a frame (the frame's end saves it, as in the game, or a later frame's when the writer
// is still busy) and, every few coins, waits for the writer and reports the money of the last
// completed save on stdout ("saved N"). The test kills it at random moments.
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "game/persistence/DefaultSave.h"
#include "game/persistence/SaveManager.h"
#include "game/player/PlayerData.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_kill_child DATA_DIR\n");
        return 2;
    }
    engine::Log::SetEcho(false);
    engine::DataDir::SetPath(argv[1]);
    engine::Prefs::ResetForTests(engine::DataDir::Path());
    engine::Engine::Init({});

    // A collection big enough that every write takes a while, so kills land inside writes.
    MainSaveData save = DefaultSave::SaveData();
    for (int i = 0; i < 2000; ++i) {
        BugSaveData bug;
        bug.BugSpeciesID = "SevenSpotLadybird";
        bug.Level = 1 + i % 30;
        bug.DisplayName = "Bug " + std::to_string(i);
        save.CollectionManagerSaveData.Bugs.push_back(bug);
    }
    SaveManager::SetDefaultSave(save);
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
    std::printf("ready %d\n", PlayerData::Money());
    std::fflush(stdout);
    for (int i = 1;; ++i) {
        PlayerData::ChangeMoney(1, true);
        engine::Engine::RunFrame(1.0 / 60.0);
        if (i % 5 == 0) {
            SaveManager::Flush();
            std::printf("saved %d\n", PlayerData::Money());
            std::fflush(stdout);
        }
    }
}
