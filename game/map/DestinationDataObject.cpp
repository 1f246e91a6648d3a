/*
 * Gives each destination one shared object that looks up its map row and species when first asked
 * and keeps them until Reload. The const getters fill mutable caches: BugDatas needs the row from
 * Map, and the unlocked list and the all-caught check are worked out from BugDatas. The lists are
 * returned by reference to those caches, so a caller that needs one to outlast a reload must copy
 * it.
 */
#include "game/map/DestinationDataObject.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/bugs/BugsManager.h"
#include "game/config/ConfigManager.h"
#include "game/economy/Destinations.h"
#include "game/localization/LocalInit.h"
#include "game/player/PlayerData.h"

namespace {

std::array<std::shared_ptr<DestinationDataObject>, Destinations::kCount>& Shared() {
    static std::array<std::shared_ptr<DestinationDataObject>, Destinations::kCount> shared;
    return shared;
}

// An engine reset clears the caches but keeps the objects, so pointers already handed out stay
// usable and read the new tables.
const engine::ResetHandler kReset([] { DestinationDataObject::ReloadAll(); });

}  // namespace

std::shared_ptr<DestinationDataObject> DestinationDataObject::Get(EDestinationName destinationName) {
    const int index = Destinations::Index(destinationName);
    // Has to be tested before the cast below, which would turn a negative index into a huge one.
    if (index < 0) return nullptr;
    auto& slot = Shared()[static_cast<std::size_t>(index)];
    if (!slot) slot = std::make_shared<DestinationDataObject>(destinationName);
    return slot;
}

const std::vector<EDestinationName>& DestinationDataObject::All() {
    static const std::vector<EDestinationName> all = [] {
        std::vector<EDestinationName> ids;
        for (const DestinationInfo& d : Destinations::All()) ids.push_back(d.id);
        return ids;
    }();
    return all;
}

std::string DestinationDataObject::NameKey() const {
    const DestinationInfo* d = Destinations::Find(_destinationName);
    return d ? std::string(d->nameKey) : std::string();
}

std::string DestinationDataObject::Name() const {
    const IMap* map = Map();
    if (!map) return {};
    return LocalInit::IsChinese() ? map->NameCN : map->Name;
}

const IMap* DestinationDataObject::Map() const {
    // A row that was not found is not remembered as missing, so the next call looks again.
    if (!_map) {
        if (const ConfigManager* tables = ConfigManager::single()) _map = tables->GetMap(_destinationName);
    }
    return _map.get();
}

const std::vector<BugDataObjectPtr>& DestinationDataObject::BugDatas() const {
    if (_bugsBuilt) return _bugsData;
    const IMap* map = Map();
    const ConfigManager* tables = ConfigManager::single();
    if (!map || !tables) return _bugsData;  // tried again once the tables are there
    _bugsData.clear();
    for (int bugId : map->BugIds) {
        // The row lists bug ids, so each is first turned into its species id. A species that is
        // not found is still added as an empty slot, which keeps position i in step with
        // BugIds[i]; callers must check for null.
        BugDataObjectPtr species = BugsManager::GetBugDataObjectByID(tables->GetBugSpeciesID(bugId));
        if (!species)
            engine::Log::Error("--DestinationDataObject->BugDatas->bugId=" + std::to_string(bugId) +
                               " BugsManager中不存在这个ID的虫子数据");
        _bugsData.push_back(std::move(species));
    }
    _bugsBuilt = true;
    return _bugsData;
}

const std::vector<BugDataObjectPtr>& DestinationDataObject::UnlockedBugsData() const {
    // Refilled on every call because the day moves on: a species with DayLocked 3 is left out on
    // day 2 and included from day 3. The next call overwrites the list an earlier caller still
    // refers to.
    _unlockedBugsData.clear();
    const int day = PlayerData::Day();
    for (const BugDataObjectPtr& species : BugDatas())
        if (species && species->DayLocked() <= day) _unlockedBugsData.push_back(species);
    return _unlockedBugsData;
}

bool DestinationDataObject::HasCaughtAllBugs() const {
    const auto& all = BugDatas();
    return std::all_of(all.begin(), all.end(), [](const BugDataObjectPtr& s) {
        // An empty slot counts as caught, since it could never be discovered; an empty list also
        // gives true.
        return !s || BugsManager::IsBugDiscovered(s->BugSpeciesID());
    });
}

void DestinationDataObject::SetMap(const IMap& map) {
    nlohmann::json j = {{"Id", static_cast<int>(map.Id)}, {"Name", map.Name}, {"NameCN", map.NameCN}};
    engine::Log::Error("非法设置数据 IMap：" + j.dump());
    // Stores a copy, so the caller's row may change or go away afterwards.
    _map = std::make_shared<IMap>(map);
}

void DestinationDataObject::SetBugDatas(std::vector<BugDataObjectPtr> bugDatas) {
    nlohmann::json j = nlohmann::json::array();
    for (const auto& s : bugDatas) j.push_back(s ? s->BugSpeciesID() : std::string());
    engine::Log::Error("非法设置数据 BugDataObject[]：" + j.dump());
    _bugsData = std::move(bugDatas);
    // Stops BugDatas from replacing this list with the row's species until Reload.
    _bugsBuilt = true;
}

void DestinationDataObject::Reload() {
    _map.reset();
    _bugsData.clear();
    _bugsBuilt = false;
}

// Reaches only the objects made by Get; one constructed directly needs its own Reload.
void DestinationDataObject::ReloadAll() {
    for (auto& slot : Shared())
        if (slot) slot->Reload();
}
