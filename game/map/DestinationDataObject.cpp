#include "game/map/DestinationDataObject.h"

#include "engine/core/Log.h"
#include "game/bugs/BugsManager.h"
#include "game/config/ConfigManager.h"
#include "game/localization/LocalInit.h"
#include "game/player/PlayerData.h"

namespace {
const std::string kEmpty;
}

const IMap* DestinationDataObject::Map() const {
    if (!_map) {
        if (const ConfigManager* config = ConfigManager::single()) _map = config->GetMap(_destinationName);
    }
    return _map.get();
}

void DestinationDataObject::ClearCaches() {
    _map.reset();
    _bugsData.clear();
    _bugsResolved = false;
}

const std::string& DestinationDataObject::Name() const {
    const IMap* map = Map();
    if (!map) return kEmpty;
    return LocalInit::IsChinese() ? map->NameCN : map->Name;
}

int DestinationDataObject::RequiredBootLevel() const { return Map() ? Map()->RequiredBootLevel : 0; }
EMusicName DestinationDataObject::Ambiance() const { return Map() ? Map()->MusicName : EMusicName::None; }
int DestinationDataObject::LevelMin() const { return Map() ? Map()->LevelMin : 0; }
int DestinationDataObject::LevelMax() const { return Map() ? Map()->LevelMax : 0; }
bool DestinationDataObject::ShouldMove() const { return Map() && Map()->ShouldMove == 1; }
bool DestinationDataObject::ShouldShrink() const { return Map() && Map()->ShouldShrink == 1; }
bool DestinationDataObject::ShouldFade() const { return Map() && Map()->ShouldFade == 1; }
ETicket DestinationDataObject::Ticket() const { return Map() ? Map()->TicketType : ETicket::FarmTicket; }
int DestinationDataObject::TicketCount() const { return Map() ? Map()->TicketCost : 0; }
int DestinationDataObject::TicketCost() const { return Map() ? Map()->TicketExchange : 0; }

const std::vector<BugDataObjectPtr>& DestinationDataObject::BugDatas() const {
    if (_bugsResolved) return _bugsData;
    const IMap* map = Map();
    if (!map) return _bugsData;
    _bugsResolved = true;
    const ConfigManager* config = ConfigManager::single();
    for (int bugId : map->BugIds) {
        BugDataObjectPtr species =
            config ? BugsManager::GetBugDataObjectByID(config->GetBugSpeciesID(bugId)) : BugDataObjectPtr{};
        if (!species)
            engine::Log::Error("--DestinationDataObject->BugDatas->bugId=" + std::to_string(bugId) +
                               " BugsManager中不存在这个ID的虫子数据");
        _bugsData.push_back(std::move(species));
    }
    return _bugsData;
}

const std::vector<BugDataObjectPtr>& DestinationDataObject::UnlockedBugsData() const {
    _unlockedBugsData.clear();
    for (const BugDataObjectPtr& species : BugDatas())
        if (species && species->DayLocked() <= PlayerData::Day()) _unlockedBugsData.push_back(species);
    return _unlockedBugsData;
}

bool DestinationDataObject::HasCaughtAllBugs() const {
    for (const BugDataObjectPtr& species : BugDatas())
        if (species && !BugsManager::IsBugDiscovered(species->BugSpeciesID())) return false;
    return true;
}
