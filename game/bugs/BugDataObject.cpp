/*
 * Gives access to a species' balance record and fight cards, both fetched on first use and then
 * kept. The property getters go through R, which calls Bugs and falls back to an empty record, so
 * they work even when the tables have no such species. The two guarded setters log an error and
 * overwrite the caches; ClearCaches empties them so that the next read fetches again.
 */
#include "game/bugs/BugDataObject.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/bugs/BugsManager.h"
#include "game/config/ConfigManager.h"
#include "game/fight/CardDataObject.h"
#include "game/localization/LocalInit.h"

namespace {

// One shared static record, so getters that return references into it stay valid after the call.
const IBugs& NoRecord() {
    static const IBugs empty;
    return empty;
}

// Used only for the log text; names such as the scientific ones, the descriptions and the catch
// distances are left out.
nlohmann::json RecordJson(const IBugs& b) {
    return {{"Id", b.Id},
            {"V2ID", b.V2ID},
            {"BugSpeciesID", b.BugSpeciesID},
            {"DefaultName", b.DefaultName},
            {"DefaultNameCN", b.DefaultNameCN},
            {"BugType", static_cast<int>(b.BugType)},
            {"BugRarity", static_cast<int>(b.BugRarity)},
            {"DayLocked", b.DayLocked},
            {"SizeMin", b.SizeMin},
            {"SizeMax", b.SizeMax},
            {"FightStats", {b.FightStats.Strength, b.FightStats.Defense, b.FightStats.Energy}},
            {"TerrariumSpotType", static_cast<int>(b.TerrariumSpotType)},
            {"IsTerrariumFighter", b.IsTerrariumFighter},
            {"CardDataIds", b.CardDataIds}};
}

}  // namespace

BugDataObject::BugDataObject(std::string bugSpeciesID) : _bugSpeciesID(std::move(bugSpeciesID)) {}

BugDataObject::BugDataObject(std::string bugSpeciesID, RecordPtr record)
    : _bugSpeciesID(std::move(bugSpeciesID)), _bugs(std::move(record)) {}

const IBugs* BugDataObject::Bugs() const {
    if (!_bugs) {
        // A missing record is not remembered, so every read asks the tables again until one is
        // found.
        if (const ConfigManager* config = ConfigManager::single()) _bugs = config->GetBug(_bugSpeciesID);
    }
    return _bugs.get();
}

void BugDataObject::SetBugsGuarded(RecordPtr record) {
    engine::Log::Error("非法设置数据 IBugs：" + (record ? RecordJson(*record).dump() : std::string("null")));
    _bugs = std::move(record);
}

void BugDataObject::ClearCaches() {
    // A record given through the constructor is dropped as well; the next read then looks the id
    // up in the tables.
    _bugs.reset();
    _cardsData.clear();
}

namespace {
const IBugs& R(const BugDataObject& o) {
    const IBugs* b = o.Bugs();
    return b ? *b : NoRecord();
}
}  // namespace

int BugDataObject::Id() const { return R(*this).Id; }
const std::string& BugDataObject::DefaultName() const {
    // The language is checked on each call, so a switch shows at once without clearing anything.
    return LocalInit::IsChinese() ? R(*this).DefaultNameCN : R(*this).DefaultName;
}
const std::string& BugDataObject::ScientificName() const {
    return LocalInit::IsChinese() ? R(*this).ScientificNameCN : R(*this).ScientificName;
}
const std::string& BugDataObject::Description() const {
    return LocalInit::IsChinese() ? R(*this).DescriptionCN : R(*this).Description;
}
EBugType BugDataObject::BugType() const { return R(*this).BugType; }
EBugRarity BugDataObject::Rarity() const { return R(*this).BugRarity; }
const std::vector<CatchDistanceData>& BugDataObject::CatchData() const { return R(*this).CatchData.Distances; }
int BugDataObject::DayLocked() const { return R(*this).DayLocked; }
float BugDataObject::SizeMin() const { return R(*this).SizeMin; }
float BugDataObject::SizeMax() const { return R(*this).SizeMax; }
FightStats BugDataObject::BaseFightStats() const { return R(*this).FightStats; }
ETerrariumSpotType BugDataObject::TerrariumSpotType() const { return R(*this).TerrariumSpotType; }
bool BugDataObject::IsTerrariumFighter() const { return R(*this).IsTerrariumFighter; }

const std::vector<CardDataObjectPtr>& BugDataObject::Cards() const {
    // An empty list means "not resolved yet", so a species without card ids passes through here
    // each time, at little cost.
    if (!_cardsData.empty()) return _cardsData;
    const std::vector<int>& ids = R(*this).CardDataIds;
    if (ids.empty()) return _cardsData;
    std::vector<CardDataObjectPtr> cards;
    cards.reserve(ids.size());
    for (int id : ids) {
        CardDataObjectPtr card = BugsManager::GetCardDataObjectByID(id);
        if (!card)
            engine::Log::Error("--BugDataObject->Cards->CardId=" + std::to_string(id) +
                               " BugsManager中不存在这个ID的卡片数据");
        // The empty entry is kept so positions match the record: ids 4, 9, 12 with 9 unknown give
        // card, null, card. Callers must check for null, and the gap stays until the caches are
        // cleared.
        cards.push_back(std::move(card));
    }
    _cardsData = std::move(cards);
    return _cardsData;
}

void BugDataObject::SetCards(std::vector<CardDataObjectPtr> cards) {
    nlohmann::json ids = nlohmann::json::array();
    for (const auto& card : cards) ids.push_back(card ? nlohmann::json(card->CardDataId()) : nlohmann::json(nullptr));
    engine::Log::Error("非法设置数据 CardDataObject：" + ids.dump());
    // Storing an empty list does not leave the species without cards: Cards takes it as unresolved
    // and reads the record's ids again.
    _cardsData = std::move(cards);
}
