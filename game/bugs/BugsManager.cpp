/*
 * Answers lookups over the species and cards of the current instance, with empty lists when there
 * is none, while the bug book and shiny countdown live in BugRegistryState and need no instance.
 * LoadSave fills that state and PrepareSaveData copies it out again. GenerateBugData is where the
 * countdown moves: each unforced bug takes one step, and the step that reaches zero makes that bug
 * shiny and draws a new countdown.
 */
#include "game/bugs/BugsManager.h"

#include <algorithm>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/bugs/BugRegistryState.h"
#include "game/catching/CaptureParams.h"
#include "game/config/ConfigTables.h"
#include "game/fight/CardDataObject.h"
#include "game/persistence/MainSaveData.h"
#include "game/player/PlayerData.h"

namespace {

// This manager's part of the game state (game/state/GameState.h), reached through its owner.
using State = BugRegistryState;

State& S() { return BugRegistryState::Current(); }

// Handed out by reference when there is no instance, so they need static lifetime; a local vector
// would leave callers with a dangling reference.
const std::vector<BugDataObjectPtr> kNoSpecies;
const std::vector<CardDataObjectPtr> kNoCards;

}  // namespace

const std::vector<BugDataObjectPtr>& BugsManager::BugsData() {
    return Read([](const auto& self) -> const auto& { return self._bugsData; }, kNoSpecies);
}

const std::vector<CardDataObjectPtr>& BugsManager::Cards() {
    return Read([](const auto& self) -> const auto& { return self._cards; }, kNoCards);
}

std::vector<BugDataObjectPtr> BugsManager::SpeciesFromTables(const ConfigTables& tables) {
    std::vector<BugDataObjectPtr> species;
    species.reserve(tables.BugsDict().size());
    for (const auto& [id, record] : tables.BugsDict()) species.push_back(std::make_shared<BugDataObject>(id));
    return species;
}

std::vector<CardDataObjectPtr> BugsManager::CardsFromTables(const ConfigTables& tables) {
    std::vector<CardDataObjectPtr> cards;
    cards.reserve(tables.ICardDatas().size());
    for (const auto& [id, record] : tables.ICardDatas()) {
        if (!record) continue;
        cards.push_back(std::make_shared<CardDataObject>(std::atoi(record->ID.c_str())));
    }
    return cards;
}

void BugsManager::SetupFromTables(const ConfigTables& tables) {
    _bugsData = SpeciesFromTables(tables);
    // Goes through SetCards so that the list and the id index are rebuilt together.
    SetCards(CardsFromTables(tables));
}

void BugsManager::SetCards(std::vector<CardDataObjectPtr> cards) {
    _cards.clear();
    _cardsById.clear();
    for (CardDataObjectPtr& card : cards) AddCard(std::move(card));
}

void BugsManager::AddCard(CardDataObjectPtr card) {
    if (!card) return;
    // emplace keeps an existing entry, so of two cards with id 7 the first stays the one found by
    // id while both remain in _cards. The copy into the index must come before the move, which
    // leaves card null.
    _cardsById.emplace(card->CardDataId(), card);
    _cards.push_back(std::move(card));
}

void BugsManager::LoadSave(const BugsManagerSaveData& data) {
    S().bugsDiscovered.clear();
    for (const std::string& id : data.BugsDiscovered) S().bugsDiscovered.push_back(id);
    S().nextShiny = data.DontTouchThis;
    // A negative countdown is replaced by a first draw, 40 to 139 with the default tuning because
    // Range leaves out its upper end. Zero is kept, and makes the next unforced bug shiny.
    if (S().nextShiny < 0) {
        const ShinyTuning tuning = Tuning();
        S().nextShiny = engine::Random::Range(tuning.FirstShinyMin, tuning.FirstShinyMax);
    }
}

BugsManagerSaveData BugsManager::PrepareSaveData() {
    BugsManagerSaveData out;
    out.BugsDiscovered = S().bugsDiscovered;
    out.DontTouchThis = S().nextShiny;
    return out;
}

void BugsManager::DiscoverBug(const std::string& bugSpeciesID) {
    if (!IsBugDiscovered(bugSpeciesID)) S().bugsDiscovered.push_back(bugSpeciesID);
}

bool BugsManager::IsBugDiscovered(std::string_view bugSpeciesID) {
    const auto& book = S().bugsDiscovered;
    return std::find(book.begin(), book.end(), bugSpeciesID) != book.end();
}

int BugsManager::GetDiscoveredCount(const std::vector<BugDataObjectPtr>& species, EBugRarity rarity) {
    return static_cast<int>(std::count_if(species.begin(), species.end(), [rarity](const BugDataObjectPtr& s) {
        return s && s->Rarity() == rarity && IsBugDiscovered(s->BugSpeciesID());
    }));
}

// Empty entries count as discovered, and an empty species list gives true, since all_of holds when
// there is nothing to test.
bool BugsManager::AreAllBugsDiscovered() {
    const auto& all = BugsData();
    return std::all_of(all.begin(), all.end(),
                       [](const BugDataObjectPtr& s) { return !s || IsBugDiscovered(s->BugSpeciesID()); });
}

const std::vector<std::string>& BugsManager::BugsDiscovered() { return S().bugsDiscovered; }

BugDataPtr BugsManager::GenerateBugData(const BugDataObjectPtr& species, int level, std::optional<bool> forceShiny) {
    bool isShiny = false;
    if (forceShiny.has_value()) {
        isShiny = *forceShiny;
    } else {
        const ShinyTuning tuning = Tuning();
        // Starts at zero and gains the same bonus once for the book level and once for the day, so
        // with the default tuning both together give 2/256, or 1 in 128.
        float chance = 0.0f;
        if (PlayerData::BookLevel() >= tuning.EquipmentBonusLevel) chance += tuning.BonusShinyChance;
        if (PlayerData::Day() >= tuning.BonusShinyDay) chance += tuning.BonusShinyChance;
        isShiny = engine::Random::value() <= chance;
        // The countdown moves even when the draw above already made the bug shiny, and such a
        // lucky draw does not restart it. From 3, the next three unforced bugs leave 2, 1 and 0,
        // and the third is shiny.
        S().nextShiny -= 1;
        if (S().nextShiny <= 0) {
            isShiny = true;
            ResetNextShiny();
        }
    }
    auto bug = std::make_shared<BugData>();
    bug->Initialize(species, isShiny);
    bug->SetLevel(level);
    return bug;
}

engine::GameObject* BugsManager::InstantiateBug(const BugDataPtr& bugData, engine::Transform* parent) {
    if (!bugData) return nullptr;
    const BugDataObjectPtr& species = bugData->DataObject();
    // Calling an empty template would throw std::bad_function_call, so a missing one ends here
    // with null.
    if (!species || !species->FigureTemplate()) return nullptr;
    return species->FigureTemplate()(bugData, parent);
}

BugDataObjectPtr BugsManager::GetBugDataObjectByID(std::string_view bugSpeciesID) {
    for (const BugDataObjectPtr& species : BugsData())
        if (species && species->BugSpeciesID() == bugSpeciesID) return species;
    return nullptr;
}

CardDataObjectPtr BugsManager::GetCardDataObjectByID(int id) {
    return Read(
        [id](const auto& self) -> CardDataObjectPtr {
            auto it = self._cardsById.find(id);
            return it == self._cardsById.end() ? nullptr : it->second;
        },
        nullptr);
}

BugDataObjectPtr BugsManager::GetRandomBugDataObject() {
    const auto& all = BugsData();
    if (all.empty()) return nullptr;
    // With 8 species the index runs from 0 to 7, as Range leaves out its upper end.
    return all[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(all.size())))];
}

void BugsManager::ForceNextShiny() { S().nextShiny = 10; }

int BugsManager::NextShiny() { return S().nextShiny; }
void BugsManager::SetNextShiny(int countdown) { S().nextShiny = countdown; }

// The default MaxShinyWait of 256 gives a wait of 1 to 255 bugs, the upper end being left out.
void BugsManager::ResetNextShiny() { S().nextShiny = engine::Random::Range(1, Tuning().MaxShinyWait); }

ShinyTuning BugsManager::Tuning() { return CaptureParams::Shiny(); }

void BugsManager::ResetStatics() { S() = State{}; }

void BugsManager::DumpState(nlohmann::json& out) const {
    out["species"] = _bugsData.size();
    out["cards"] = _cards.size();
    out["discovered"] = S().bugsDiscovered;
}
