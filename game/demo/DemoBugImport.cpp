/*
 * Offers the bugs of a demo save for browsing and hands one of them to the collection.
 * CheckDemoSave loads the save, Refresh builds the shown bug from the record at the index, the
 * moves change the index and refresh again, and SelectBug adds the shown bug and locks the choice.
 * Initialize only resets the index and the lock, so CheckDemoSave has to run before there is
 * anything to show.
 */
#include "game/demo/DemoBugImport.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/bugs/BugsManager.h"
#include "game/bugs/BugsParams.h"
#include "game/collection/CollectionManager.h"
#include "game/persistence/DataCenter.h"
#include "game/persistence/SaveJson.h"
#include "game/player/PlayerData.h"

namespace {

// The demo's file is plain JSON that anyone can edit: a bug taken from it gets the values a bug
// of its rarity can have, and none of the demo's team places.
BugSaveData ImportableRecord(BugSaveData record) {
    record.IsInFightTeam1 = false;
    record.IsInFightTeam2 = false;
    record.ShinyLevel = std::max(0, record.ShinyLevel);
    return record;
}

FightStats ClampedIVs(const FightStats& ivs, EBugRarity rarity) {
    // std::clamp requires a low bound that is not above the high one, hence the floor of 0 for the
    // maximum. With a maximum of 10, the values -3, 7 and 99 become 0, 7 and 10.
    const int maxIV = std::max(0, BugsParams::GetIVMaxByRarity(rarity));
    return {std::clamp(ivs.Strength, 0, maxIV), std::clamp(ivs.Defense, 0, maxIV), std::clamp(ivs.Energy, 0, maxIV)};
}

}  // namespace

void DemoBugImport::Initialize() {
    _hasSelectedBug = false;
    _bugIndex = 0;
}

bool DemoBugImport::CheckDemoSave() {
    // Dropped before the early returns, so a refused check leaves no bugs: BugCount gives 0 and
    // SelectBug finds no current bug.
    _demoSaveData.reset();
    _currentBugData.reset();
    if (PlayerData::HasBugFromDemo() || !DataCenter::IsFileExist(DEMO_SAVE_FILE)) return false;

    const std::string text = DataCenter::LoadFileData(DEMO_SAVE_FILE, false);
    DemoSaveData data;
    std::string error;
    switch (SaveJson::ReadSaveText(text, data, error)) {
        case SaveJson::ReadTextResult::Read:
            break;
        case SaveJson::ReadTextResult::NotJson:
            engine::Log::Error("演示版存档无法读取: " + std::string(DEMO_SAVE_FILE) + " 不是有效的 JSON");
            return false;
        case SaveJson::ReadTextResult::Damaged:
            engine::Log::Error("演示版存档无法读取: " + std::string(DEMO_SAVE_FILE) + " " + error);
            return false;
    }
    _demoSaveData = std::move(data);
    if (BugCount() == 0) return false;
    // The index may come from an earlier check of a longer list: index 5 with 3 bugs becomes 2. An
    // empty list has to leave before this, as the upper bound would be -1.
    _bugIndex = std::clamp(_bugIndex, 0, BugCount() - 1);
    Refresh();
    return true;
}

int DemoBugImport::BugCount() const {
    return _demoSaveData ? static_cast<int>(_demoSaveData->CollectionManagerSaveData.Bugs.size()) : 0;
}

void DemoBugImport::Refresh() {
    if (_bugIndex < 0 || _bugIndex >= BugCount()) {
        _currentBugData.reset();
        return;
    }
    auto bug = std::make_shared<BugData>();
    bug->LoadSave(ImportableRecord(_demoSaveData->CollectionManagerSaveData.Bugs[static_cast<std::size_t>(_bugIndex)]));
    // The limit depends on the rarity, which is read from the loaded bug, so the IVs are cut after
    // LoadSave.
    bug->SetIVs(ClampedIVs(bug->IVs(), bug->Rarity()));
    _currentBugData = std::move(bug);
}

std::string DemoBugImport::NameText() const {
    if (_bugIndex < 0 || _bugIndex >= BugCount()) return {};
    return _demoSaveData->CollectionManagerSaveData.Bugs[static_cast<std::size_t>(_bugIndex)].DisplayName;
}

std::string DemoBugImport::SizeText() const {
    if (!_currentBugData) return {};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f cm", static_cast<double>(_currentBugData->Size()));
    return buffer;
}

bool DemoBugImport::ShowFavoriteStar() const { return _currentBugData && _currentBugData->IsFavorite(); }
bool DemoBugImport::ShowShinyStar() const { return _currentBugData && _currentBugData->IsShiny(); }

bool DemoBugImport::MoveLeft() {
    if (_hasSelectedBug || _bugIndex <= 0) return false;
    _bugIndex -= 1;
    Refresh();
    return true;
}

bool DemoBugImport::MoveRight() {
    // With no bugs the last index is -1, so index 0 already counts as the end and the move is
    // refused.
    if (_hasSelectedBug || _bugIndex >= BugCount() - 1) return false;
    _bugIndex += 1;
    Refresh();
    return true;
}

bool DemoBugImport::SelectBug() {
    if (_hasSelectedBug || !_currentBugData) return false;
    // A bug whose species the full game does not know cannot join: it would be a bug without a
    // species in the collection.
    if (!_currentBugData->DataObject()) {
        engine::Log::Error("演示版虫子的种类不存在，不能导入");
        return false;
    }
    _currentBugData->SetLevel(1);
    _currentBugData->SetCaughtDay(1);
    CollectionManager::AddBug(_currentBugData);
    BugsManager::DiscoverBug(_currentBugData->DataObject()->BugSpeciesID());
    // Set after the refusals above, so a bug of unknown species leaves the player free to move on
    // and pick another.
    _hasSelectedBug = true;
    PlayerData::HasSelectedBugFromDemo();
    return true;
}
