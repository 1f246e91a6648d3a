#pragma once
// The data directory of one benchmark world: a fresh temporary directory that becomes the game's
// data and preferences directory, and goes when the world does. The save writer works in the
// background, so it is waited for before a directory is handed over or removed.
#include <filesystem>
#include <string>

#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "game/persistence/SaveManager.h"
#include "BenchTempDir.h"

namespace bench {

class DataDir {
public:
    explicit DataDir(const std::string& prefix) : _temp((SaveManager::Flush(), prefix)) {
        engine::DataDir::SetPath(_temp.path());
        engine::Prefs::ResetForTests(_temp.path());
    }
    ~DataDir() {
        SaveManager::Flush();
        engine::Prefs::ResetForTests();
        engine::DataDir::ResetToDefault();
    }
    DataDir(const DataDir&) = delete;
    DataDir& operator=(const DataDir&) = delete;
    const std::filesystem::path& path() const { return _temp.path(); }

private:
    TempDir _temp;
};

}  // namespace bench
