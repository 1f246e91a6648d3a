#include "game/bugs/BugData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/bugs/BugsManager.h"
#include "game/bugs/BugsParams.h"
#include "game/config/ConfigManager.h"
#include "game/localization/LocalInit.h"
#include "game/persistence/BugSaveData.h"

const BugDataObjectPtr& BugData::DataObject() const {
    // Only a bug of the opponent table carries a species number; a saved or rolled bug without a
    // species has none to look up. A number that the tables and the registry could not resolve
    // is not asked again: the answer cannot change, and the lookup logs each time.
    if (_dataObject || _speciesLookupFailed || BugsId == 0) return _dataObject;
    const ConfigManager* config = ConfigManager::single();
    if (!config || BugsManager::BugsData().empty()) return _dataObject;  // asked before the game data is up
    _dataObject = BugsManager::GetBugDataObjectByID(config->GetBugSpeciesID(BugsId));
    _speciesLookupFailed = !_dataObject;
    RenewSaveStamp();  // the record's species id comes from it
    return _dataObject;
}

std::string BugData::DisplayName() const {
    const bool chinese = LocalInit::IsChinese();
    // Initialize and LoadSave leave the Chinese slot alone, so it is filled only for bugs built
    // with a Chinese name, and such a name wins over the species name.
    if (chinese && !_displayNameCN.empty()) return _displayNameCN;
    const BugDataObjectPtr& species = DataObject();
    const IBugs* record = species ? species->Bugs() : nullptr;
    // A player's bug keeps one name slot: the species name of the language it was caught in, or
    // the player's own name for it. A species name reads in the language shown now; the
    // player's name reads the same in every language.
    const bool isSpeciesName =
        _displayName.empty() || (record && (_displayName == record->DefaultName || _displayName == record->DefaultNameCN));
    if (!isSpeciesName) return _displayName;
    return species ? species->DefaultName() : _displayName;
}

std::string BugData::CaughtDayText() const {
    const std::string day = std::to_string(_caughtDay);
    return LocalInit::IsChinese() ? "8月" + day + "日" : "8/" + day;
}

EBugRarity BugData::Rarity() const {
    const BugDataObjectPtr& species = DataObject();
    return species ? species->Rarity() : EBugRarity::Common;
}

FightStats BugData::BaseStats() const {
    const BugDataObjectPtr& species = DataObject();
    return (species ? species->BaseFightStats() : ::FightStats{}) + _iVs;
}

FightStats BugData::FightStats() const {
    // Level 1 gives a factor of 1, so base stats are unchanged there. With 0.1 per level, level 6
    // gives 0.1 * 5 + 1 = 1.5.
    const float factor = BugsParams::StatMulPerLevel() * static_cast<float>(_level - 1) + 1.0f;
    return BaseStats() * factor;
}

float BugData::SizeRatio() const {
    const int sum = _iVs.Strength + _iVs.Defense + _iVs.Energy;
    // The sum is measured against three full stats: with a maximum of 10, values of 5, 5 and 5
    // give 15 / 30 = 0.5.
    const int maxSum = 3 * BugsParams::GetIVMaxByRarity(Rarity());
    return maxSum == 0 ? 0.0f : static_cast<float>(sum) / static_cast<float>(maxSum);
}

float BugData::Size() const {
    const BugDataObjectPtr& species = DataObject();
    if (!species) return 0.0f;
    // Values set through the constructor or SetIVs are not held to the rarity's maximum, so the
    // ratio can pass 1; the clamp keeps the size within the species' range.
    const float ratio = std::clamp(SizeRatio(), 0.0f, 1.0f);
    return species->SizeMin() + (species->SizeMax() - species->SizeMin()) * ratio;
}

const std::vector<CardDataObjectPtr>& BugData::Cards() const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::vector<CardDataObjectPtr> none;
    const BugDataObjectPtr& species = DataObject();
    return species ? species->Cards() : none;
}

void BugData::Initialize(BugDataObjectPtr species, bool isShiny) {
    _dataObject = std::move(species);
    _displayName = _dataObject ? _dataObject->DefaultName() : std::string();
    _isNewSpecies = false;
    _isFavorite = false;
    _isNew = true;
    _level = 1;
    _isShiny = isShiny;

    const int maxIV = BugsParams::GetIVMaxByRarity(Rarity());
    const int top = static_cast<int>(std::floor(static_cast<float>(maxIV) * 0.75f));
    const int low = isShiny ? maxIV / 2 : 0;
    _iVs.Strength = engine::Random::Range(low, top + 1);
    _iVs.Defense = engine::Random::Range(low, top + 1);
    _iVs.Energy = engine::Random::Range(low, top + 1);
    if (isShiny) {
        switch (engine::Random::Range(0, 3)) {
            case 0: _iVs.Strength = maxIV; break;
            case 1: _iVs.Defense = maxIV; break;
            default: _iVs.Energy = maxIV; break;
        }
    }

    const float u = engine::Random::value();
    const char* key = u < 0.2f ? "Excited" : u < 0.4f ? "Funny" : u < 0.6f ? "Weird" : u < 0.8f ? "Calm" : "Happy";
    _personality = LocalInit::Get(key);
    RenewSaveStamp();
    OrderKeysChanged();
}

void BugData::LevelUp(bool isFree, CandyPayer pay) {
    if (_level >= BugsParams::LevelMax()) return;
    if (!isFree) {
        // Without price tables the cost reads −1: never pay the player for a level.
        const int cost = LevelUpCost();
        if (cost > 0 && pay) pay(cost);
    }
    _level += 1;
    RenewSaveStamp();
    OrderKeysChanged();
}

void BugData::UpgradeShiny() {
    const int maxIV = BugsParams::GetIVMaxByRarity(Rarity());
    std::vector<std::int32_t*> below;
    for (std::int32_t* stat : {&_iVs.Strength, &_iVs.Defense, &_iVs.Energy})
        if (*stat < maxIV) below.push_back(stat);
    const bool wasShiny = _isShiny;
    if (!wasShiny) {
        _isShiny = true;
        _shinyLevel = 0;
    }
    if (!below.empty()) *below[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(below.size())))] = maxIV;
    if (wasShiny) _shinyLevel += 1;
    RenewSaveStamp();
    OrderKeysChanged();
}

BugDataPtr BugData::Copy() const {
    auto copy = std::make_shared<BugData>(*this);
    // Looking the species up here spares the copy its own lookup if the original had not done it
    // yet. Both share one species object.
    copy->_dataObject = DataObject();
    return copy;
}

// The size word places the bug within its own species' range, in five even bands, so a bug at the
// very bottom of its range reads "tiny" and one at the very top "huge". (Measured against the
// species' largest size, as size ÷ maximum, the word could never say "huge" and rarely "tiny".)
std::string BugData::GetSizeComment() const {
    const float r = std::clamp(SizeRatio(), 0.0f, 1.0f);
    const char* key = r <= 0.2f ? "tiny" : r <= 0.4f ? "small" : r <= 0.6f ? "average" : r <= 0.8f ? "big" : "huge";
    return LocalInit::Get(key);
}

std::string BugData::GetRarityDesc() const {
    switch (Rarity()) {
        case EBugRarity::Common: return LocalInit::Get("common");
        case EBugRarity::Uncommon: return LocalInit::Get("uncommon");
        case EBugRarity::Rare: return LocalInit::Get("rare");
        case EBugRarity::Epic: return LocalInit::Get("epic");
        case EBugRarity::Legendary: return LocalInit::Get("legendary");
    }
    return {};
}

int BugData::PriceFromTable(const OrderedMap<int, RarityInt>& table, int level, EBugRarity rarity) {
    const RarityInt* row = table.find(level);
    // With rows keyed 0 to 50 the table has 51 entries, so level 60 reads row 50.
    if (!row) row = table.find(static_cast<int>(table.size()) - 1);
    if (!row && !table.empty()) row = &table.entries().back().second;
    return row ? row->GetByRarity(rarity) : -1;
}

int BugData::GetSellPrice(int level, EBugRarity rarity) {
    const ConfigManager* config = ConfigManager::single();
    return config ? PriceFromTable(config->BuglevelSellDict(), level, rarity) : -1;
}

int BugData::GetLevelUpCost(int level, EBugRarity rarity) {
    const ConfigManager* config = ConfigManager::single();
    return config ? PriceFromTable(config->BuglevelUpCostDict(), level, rarity) : -1;
}

BugSaveData BugData::PrepareSaveData() const {
    BugSaveData out;
    PrepareSaveData(out, false, false);
    return out;
}

void BugData::PrepareSaveData(BugSaveData& out, bool inFightTeam1, bool inFightTeam2) const {
    const BugDataObjectPtr& species = DataObject();
    out.BugSpeciesID = species ? species->BugSpeciesID() : _savedSpeciesID;
    out.IsInFightTeam1 = inFightTeam1;
    out.IsInFightTeam2 = inFightTeam2;
    out.Level = _level;
    out.IVs = _iVs;
    out.DisplayName = _displayName;
    out.IsShiny = _isShiny;
    out.ShinyLevel = _shinyLevel;
    out.CaughtLocation = _caughtLocation;
    out.CaughtDay = _caughtDay;
    out.CaughtSession = _caughtSession;
    out.IsFavorite = _isFavorite;
    out.IsNew = _isNew;
    out.Personality = _personality;
}

void BugData::LoadSave(const BugSaveData& record) {
    _dataObject = BugsManager::GetBugDataObjectByID(record.BugSpeciesID);
    if (!_dataObject) engine::Log::Error("No BugDataObject for BugSpeciesID " + record.BugSpeciesID);
    _savedSpeciesID = record.BugSpeciesID;
    _level = record.Level;
    _iVs = record.IVs;
    _displayName = record.DisplayName;
    _isShiny = record.IsShiny;
    _shinyLevel = record.ShinyLevel;
    _caughtLocation = record.CaughtLocation;
    _caughtDay = record.CaughtDay;
    _caughtSession = record.CaughtSession;
    _isFavorite = record.IsFavorite;
    _isNew = record.IsNew;
    _personality = record.Personality;
    RenewSaveStamp();
    OrderKeysChanged();
}
