#include "game/collection/CollectionManager.h"

#include <algorithm>
#include <numeric>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/fight/FightParams.h"
#include "game/persistence/MainSaveData.h"
#include "game/persistence/SaveManager.h"
#include "game/player/PlayerData.h"

namespace {

using BugList = CollectionManager::BugList;

struct State {
    BugList bugs;
    BugList fightTeam1;
    BugList fightTeam2;
    bool isFightTeam1 = false;
    BugList orderedBugs;
    bool orderedIsBugs = false;  // the screen order is the collection order itself
    BugList bugsToSell;
    BugList terrariumBugs;
};

State& S() {
    static State state;
    return state;
}

const engine::ResetHandler kReset([] { CollectionManager::ResetStatics(); });

bool Contains(const BugList& list, const BugData* bug) {
    return bug && std::any_of(list.begin(), list.end(), [bug](const BugDataPtr& b) { return b.get() == bug; });
}

int IndexOf(const BugList& list, const BugDataPtr& bug) {
    if (!bug) return -1;
    auto it = std::find(list.begin(), list.end(), bug);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Erase(BugList& list, const BugDataPtr& bug) { std::erase(list, bug); }

BugList& FightTeamList() { return S().isFightTeam1 ? S().fightTeam1 : S().fightTeam2; }

const std::string& SpeciesIdOf(const BugData& bug) {
    static const std::string none;
    const BugDataObjectPtr& species = bug.DataObject();
    return species ? species->BugSpeciesID() : none;
}

// The sort keys of one bug, worked out once per refresh.
struct SortKeys {
    double first = 0;   // the single key of a plain sort, or the first key of a grouped sort
    double third = 0;   // the last key of a grouped sort
    const std::string* species = nullptr;
};

double Component(const FightStats& s, int which) {
    return which == 0 ? s.Strength : which == 1 ? s.Defense : s.Energy;
}

SortKeys KeysOf(const BugData& bug, ECollectionSort sort, bool grouped) {
    SortKeys k;
    k.species = &SpeciesIdOf(bug);
    const BugDataObjectPtr& species = bug.DataObject();
    const double rarity = static_cast<int>(bug.Rarity());
    const FightStats speciesBase = species ? species->BaseFightStats() : FightStats{};
    switch (sort) {
        case ECollectionSort::LastCaught:
            k.first = grouped ? rarity : bug.CaughtSession();
            k.third = bug.CaughtSession();
            break;
        case ECollectionSort::Favorite:
            k.first = grouped ? rarity : bug.IsFavorite();
            k.third = bug.IsFavorite();
            break;
        case ECollectionSort::Level:
            k.first = grouped ? rarity : bug.Level();
            k.third = bug.Level();
            break;
        case ECollectionSort::Rarity: k.first = rarity; break;
        case ECollectionSort::Size:
            k.first = grouped ? (species ? species->SizeMax() : 0.0f) : bug.Size();
            k.third = bug.Size();
            break;
        case ECollectionSort::STR:
        case ECollectionSort::DEF:
        case ECollectionSort::ENG: {
            const int which = static_cast<int>(sort) - static_cast<int>(ECollectionSort::STR);
            k.first = grouped ? Component(speciesBase, which) : Component(bug.FightStats(), which);
            k.third = Component(bug.FightStats(), which);
            break;
        }
        case ECollectionSort::baseSTR:
        case ECollectionSort::baseDEF:
        case ECollectionSort::baseENG: {
            const int which = static_cast<int>(sort) - static_cast<int>(ECollectionSort::baseSTR);
            k.first = grouped ? Component(speciesBase, which) : Component(bug.BaseStats(), which);
            k.third = Component(bug.BaseStats(), which);
            break;
        }
        default: k.first = rarity; break;  // grouped fallback; a plain sort never gets here
    }
    return k;
}

bool IsKnownSort(ECollectionSort sort) {
    const int v = static_cast<int>(sort);
    return v >= static_cast<int>(ECollectionSort::LastCaught) && v <= static_cast<int>(ECollectionSort::baseENG);
}

}  // namespace

// ---- reads ---------------------------------------------------------------------------------------
const BugList& CollectionManager::Bugs() { return S().bugs; }
bool CollectionManager::IsFightTeam1() { return S().isFightTeam1; }
const BugList& CollectionManager::FightTeam() { return FightTeamList(); }
const BugList& CollectionManager::BackupFightTeam() { return S().isFightTeam1 ? S().fightTeam2 : S().fightTeam1; }
const BugList& CollectionManager::FightTeam1() { return S().fightTeam1; }
const BugList& CollectionManager::FightTeam2() { return S().fightTeam2; }
const BugList& CollectionManager::OrderedBugs() { return S().orderedIsBugs ? S().bugs : S().orderedBugs; }
const BugList& CollectionManager::BugsToSell() { return S().bugsToSell; }

int CollectionManager::MaxBugsPerTeam() { return FightParams::MaxBugsPerTeam(); }

// ---- save ----------------------------------------------------------------------------------------
void CollectionManager::LoadSave() { LoadSave(SaveManager::CurrentSaveData().CollectionManagerSaveData); }

void CollectionManager::LoadSave(const CollectionManagerSaveData& data) {
    State& s = S();
    s.bugs.clear();
    s.fightTeam1.clear();
    s.fightTeam2.clear();
    const std::size_t max = static_cast<std::size_t>(MaxBugsPerTeam());
    for (const BugSaveData& record : data.Bugs) {
        auto bug = std::make_shared<BugData>();
        bug->LoadSave(record);
        s.bugs.push_back(bug);
        if (record.IsInFightTeam1 && s.fightTeam1.size() < max) s.fightTeam1.push_back(bug);
        if (record.IsInFightTeam2 && s.fightTeam2.size() < max) s.fightTeam2.push_back(bug);
    }
    s.isFightTeam1 = data.IsFightTeam1;
}

CollectionManagerSaveData CollectionManager::PrepareSaveData() {
    CollectionManagerSaveData out;
    out.Bugs.reserve(S().bugs.size());
    for (const BugDataPtr& bug : S().bugs) out.Bugs.push_back(bug->PrepareSaveData());
    out.IsFightTeam1 = S().isFightTeam1;
    return out;
}

// ---- owning, selling -----------------------------------------------------------------------------
bool CollectionManager::HasBug(const BugDataPtr& bug) { return Contains(S().bugs, bug.get()); }

void CollectionManager::AddBug(BugDataPtr bug) {
    if (bug) S().bugs.push_back(std::move(bug));
}

int CollectionManager::SaleCandies(const BugData& bug) {
    // A price that cannot be read (no tables) pays nothing rather than taking candies.
    return std::max(0, bug.SellPrice());
}

void CollectionManager::SellBug(const BugDataPtr& bug, int rate) {
    if (!HasBug(bug)) return;
    PlayerData::ChangeCandies(rate * SaleCandies(*bug));
    RemoveBug(bug);
}

void CollectionManager::ShinyRemoveBug(const BugDataPtr& bug) {
    if (HasBug(bug)) RemoveBug(bug);
}

void CollectionManager::RemoveBug(const BugDataPtr& bug) {
    BugDataPtr keep = bug;  // the caller's reference may live in one of the lists
    Erase(S().bugs, keep);
    Erase(S().fightTeam1, keep);
    Erase(S().fightTeam2, keep);
}

// ---- shiny materials -----------------------------------------------------------------------------
bool CollectionManager::IsValidShinyUpgradeMaterial(const BugData& source, const BugData& target) {
    return &source != &target && SpeciesIdOf(source) == SpeciesIdOf(target) &&
           target.GetShinyStarCount() <= source.GetShinyStarCount();
}

BugList CollectionManager::GetShinyableBugsList(const BugDataPtr& bug) {
    BugList out;
    if (!bug) return out;
    for (const BugDataPtr& candidate : S().bugs)
        if (IsValidShinyUpgradeMaterial(*bug, *candidate)) out.push_back(candidate);
    std::stable_sort(out.begin(), out.end(), [](const BugDataPtr& a, const BugDataPtr& b) {
        if (a->Rarity() != b->Rarity()) return static_cast<int>(a->Rarity()) > static_cast<int>(b->Rarity());
        return a->CaughtSession() > b->CaughtSession();
    });
    return out;
}

// ---- screen order --------------------------------------------------------------------------------
void CollectionManager::RefreshOrderedBugsList(bool shouldGroup, ECollectionSort sort) {
    State& s = S();
    if (!shouldGroup && !IsKnownSort(sort)) {
        s.orderedIsBugs = true;
        s.orderedBugs.clear();
        return;
    }
    std::vector<SortKeys> keys;
    keys.reserve(s.bugs.size());
    for (const BugDataPtr& bug : s.bugs) keys.push_back(KeysOf(*bug, sort, shouldGroup));
    std::vector<std::size_t> order(s.bugs.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const SortKeys& ka = keys[a];
        const SortKeys& kb = keys[b];
        if (ka.first != kb.first) return ka.first > kb.first;
        if (!shouldGroup) return false;
        if (*ka.species != *kb.species) return *ka.species < *kb.species;
        return ka.third > kb.third;
    });
    BugList ordered;
    ordered.reserve(order.size());
    for (std::size_t i : order) ordered.push_back(s.bugs[i]);
    s.orderedBugs = std::move(ordered);
    s.orderedIsBugs = false;
}

bool CollectionManager::HasNextBug(const BugDataPtr& bug) {
    const int i = IndexOf(OrderedBugs(), bug);
    return i >= 0 && i < static_cast<int>(OrderedBugs().size()) - 1;
}

bool CollectionManager::HasPreviousBug(const BugDataPtr& bug) { return IndexOf(OrderedBugs(), bug) > 0; }

BugDataPtr CollectionManager::GetNextBug(const BugDataPtr& bug) {
    return HasNextBug(bug) ? OrderedBugs()[static_cast<std::size_t>(IndexOf(OrderedBugs(), bug) + 1)] : nullptr;
}

BugDataPtr CollectionManager::GetPreviousBug(const BugDataPtr& bug) {
    return HasPreviousBug(bug) ? OrderedBugs()[static_cast<std::size_t>(IndexOf(OrderedBugs(), bug) - 1)] : nullptr;
}

// ---- teams ---------------------------------------------------------------------------------------
void CollectionManager::SetFightTeam(bool isTeam1) { S().isFightTeam1 = isTeam1; }

bool CollectionManager::CanSelectBug(const BugDataPtr& bug) {
    return HasBug(bug) && !IsBugInFightTeam(bug) && static_cast<int>(FightTeamList().size()) < MaxBugsPerTeam();
}

void CollectionManager::SelectBug(const BugDataPtr& bug) {
    if (!CanSelectBug(bug)) {
        engine::Log::Error("Cannot select this bug!");
        return;
    }
    FightTeamList().push_back(bug);
}

void CollectionManager::UnselectBug(const BugDataPtr& bug) { Erase(FightTeamList(), bug); }
void CollectionManager::ClearTeam() { FightTeamList().clear(); }

bool CollectionManager::IsBugInFightTeam(const BugDataPtr& bug) { return Contains(FightTeam(), bug.get()); }
bool CollectionManager::IsBugInBackupTeam(const BugDataPtr& bug) { return Contains(BackupFightTeam(), bug.get()); }
bool CollectionManager::IsBugInFightTeam1(const BugData* bug) { return Contains(S().fightTeam1, bug); }
bool CollectionManager::IsBugInFightTeam2(const BugData* bug) { return Contains(S().fightTeam2, bug); }

bool CollectionManager::HasFightTeamPreviousBug(const BugDataPtr& bug) { return IndexOf(FightTeam(), bug) > 0; }

bool CollectionManager::HasFightTeamNextBug(const BugDataPtr& bug) {
    const int i = IndexOf(FightTeam(), bug);
    return i >= 0 && i < static_cast<int>(FightTeam().size()) - 1;
}

BugDataPtr CollectionManager::GetFightTeamPreviousBug(const BugDataPtr& bug) {
    const int i = IndexOf(FightTeam(), bug);
    return i > 0 ? FightTeam()[static_cast<std::size_t>(i - 1)] : nullptr;
}

BugDataPtr CollectionManager::GetFightTeamNextBug(const BugDataPtr& bug) {
    return HasFightTeamNextBug(bug) ? FightTeam()[static_cast<std::size_t>(IndexOf(FightTeam(), bug) + 1)] : nullptr;
}

FightStats CollectionManager::GetFightTeamStats() {
    FightStats sum;
    for (const BugDataPtr& bug : FightTeam()) sum = sum + bug->FightStats();
    return sum;
}

std::vector<CardDataObjectPtr> CollectionManager::GetFightTeamCards() {
    std::vector<CardDataObjectPtr> cards;
    for (const BugDataPtr& bug : FightTeam()) {
        const auto& own = bug->Cards();
        cards.insert(cards.end(), own.begin(), own.end());
    }
    return cards;
}

// ---- bulk sale -----------------------------------------------------------------------------------
bool CollectionManager::IsBugToSell(const BugDataPtr& bug) { return Contains(S().bugsToSell, bug.get()); }
void CollectionManager::AddBugToSell(BugDataPtr bug) { S().bugsToSell.push_back(std::move(bug)); }
void CollectionManager::RemoveBugToSell(const BugDataPtr& bug) { Erase(S().bugsToSell, BugDataPtr(bug)); }
void CollectionManager::ClearBugsToSell() { S().bugsToSell.clear(); }

void CollectionManager::SellAllBugsToSell() {
    const BugList toSell = S().bugsToSell;
    for (const BugDataPtr& bug : toSell) SellBug(bug, 1);
    S().bugsToSell.clear();
}

int CollectionManager::GetBugsToSellCandies() {
    int sum = 0;
    for (const BugDataPtr& bug : S().bugsToSell)
        if (bug) sum += SaleCandies(*bug);
    return sum;
}

const BugList& CollectionManager::GetTerrariumBugs(ETerrariumSpotType spotType) {
    BugList& out = S().terrariumBugs;
    out.clear();
    for (const BugDataPtr& bug : S().bugs) {
        const BugDataObjectPtr& species = bug->DataObject();
        if (bug->IsFavorite() && species && species->TerrariumSpotType() == spotType) out.push_back(bug);
    }
    return out;
}

void CollectionManager::ResetStatics() { S() = State{}; }

void CollectionManager::DumpState(nlohmann::json& out) const {
    out["bugs"] = S().bugs.size();
    out["fightTeam1"] = S().fightTeam1.size();
    out["fightTeam2"] = S().fightTeam2.size();
    out["isFightTeam1"] = S().isFightTeam1;
}
