/*
 * Keeps the owned bugs as one list in state reached through S(), with two fight teams and a sale
 * list of pointers to the same bugs. A parallel list of save stamps and the display order refer to
 * owned bugs by index, so adding, removing and loading must change all three together. Each owned
 * bug is told its own index and reports changes through two watchers, which lets a save rewrite
 * only altered records and lets the order know when to sort again. Removals go through one
 * compacting pass that also empties team slots and requests a save.
 */
#include "game/collection/CollectionManager.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/collection/CollectionOrder.h"
#include "game/collection/CollectionState.h"
#include "game/fight/FightParams.h"
#include "game/persistence/BugSaveStamp.h"
#include "game/persistence/MainSaveData.h"
#include "game/persistence/SaveRequest.h"
#include "game/player/PlayerData.h"

namespace {

using BugList = CollectionManager::BugList;

// This manager's part of the game state (game/state/GameState.h), reached through its owner.
using State = CollectionState;

State& S() { return CollectionState::Current(); }

// Compares object addresses, so two bugs with equal data still count as different. Null is never
// contained, which lets callers pass an unset pointer.
bool Contains(const BugList& list, const BugData* bug) {
    return bug && std::any_of(list.begin(), list.end(), [bug](const BugDataPtr& b) { return b.get() == bug; });
}

int IndexOf(const BugList& list, const BugDataPtr& bug) {
    if (!bug) return -1;
    auto it = std::find(list.begin(), list.end(), bug);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// Removes every occurrence, and does nothing when the bug is absent.
void Erase(BugList& list, const BugDataPtr& bug) { std::erase(list, bug); }

BugList& FightTeamList() { return S().isFightTeam1 ? S().fightTeam1 : S().fightTeam2; }

const std::string& SpeciesIdOf(const BugData& bug) {
    // Static because the function returns a reference, which must outlive the call when the
    // species is unresolved.
    static const std::string none;
    const BugDataObjectPtr& species = bug.DataObject();
    return species ? species->BugSpeciesID() : none;
}

// An owned bug's sort key changed: the order sorts again at its next refresh.
void OnOrderKeysChanged(const BugData& bug) { S().order.MarkChanged(bug); }

// An owned bug's save record changed: its stamp is kept beside it.
void OnSaveStampChanged(const BugData* bug, std::uint32_t index) {
    // The index is trusted only if that slot still holds this very bug. Otherwise the stamp list
    // is marked stale and the next stamped save reads every stamp again.
    State& s = S();
    if (bug && index < s.bugs.size() && s.bugs[index].get() == bug) s.stamps[index] = bug->SaveStamp();
    else s.stampsStale = true;
}

// Called before the bug is put at the end of the list.
void Own(const BugDataPtr& bug) {
    BugData::SetOrderWatcher(&OnOrderKeysChanged);
    BugData::SetSaveWatcher(&OnSaveStampChanged);
    State& s = S();
    // A bug object remembers a single index, so if the same object is listed twice, changes reach
    // only one of its slots. The flag makes stamped saves give up on skipping and start from blank
    // stamps.
    if (bug->IsInCollection()) s.ownedTwice = true;
    // The current size is the slot the caller's push_back will fill. Pushing first would store an
    // index one too high.
    bug->SetInCollection(true, static_cast<std::uint32_t>(s.bugs.size()));
    s.stamps.push_back(bug->SaveStamp());
    s.order.Append(*bug);
}

}  // namespace

// ---- reads ---------------------------------------------------------------------------------------
const BugList& CollectionManager::Bugs() { return S().bugs; }
bool CollectionManager::IsFightTeam1() { return S().isFightTeam1; }
const BugList& CollectionManager::FightTeam() { return FightTeamList(); }
const BugList& CollectionManager::BackupFightTeam() { return S().isFightTeam1 ? S().fightTeam2 : S().fightTeam1; }
const BugList& CollectionManager::FightTeam1() { return S().fightTeam1; }
const BugList& CollectionManager::FightTeam2() { return S().fightTeam2; }
OrderedBugList CollectionManager::OrderedBugs() { return {}; }
const BugList& CollectionManager::BugsToSell() { return S().bugsToSell; }

int CollectionManager::MaxBugsPerTeam() { return FightParams::MaxBugsPerTeam(); }

// ---- save ----------------------------------------------------------------------------------------

void CollectionManager::LoadSave(const CollectionManagerSaveData& data) {
    State& s = S();
    // Other holders may keep these bugs alive after the list is cleared, so they are told first
    // that they are no longer owned.
    for (const BugDataPtr& bug : s.bugs) bug->SetInCollection(false);
    s.bugs.clear();
    s.stamps.clear();
    s.stampsStale = false;
    s.ownedTwice = false;
    s.order.Clear();
    s.fightTeam1.clear();
    s.fightTeam2.clear();
    const std::size_t max = static_cast<std::size_t>(MaxBugsPerTeam());
    s.bugs.reserve(data.Bugs.size());
    for (const BugSaveData& record : data.Bugs) {
        auto bug = std::make_shared<BugData>();
        // The record is loaded before Own, which reads the bug's stamp and hands the bug to the
        // order; both must see the loaded values.
        bug->LoadSave(record);
        Own(bug);
        s.bugs.push_back(bug);
        // Teams are rebuilt from per-bug flags, so after a load their members stand in collection
        // order, not in the order they were selected. Flagged bugs beyond the team limit are left
        // out: with a limit of 3, a fourth flagged bug stays owned but joins no team.
        if (record.IsInFightTeam1 && s.fightTeam1.size() < max) s.fightTeam1.push_back(bug);
        if (record.IsInFightTeam2 && s.fightTeam2.size() < max) s.fightTeam2.push_back(bug);
    }
    s.isFightTeam1 = data.IsFightTeam1;
}

CollectionManagerSaveData CollectionManager::PrepareSaveData() {
    CollectionManagerSaveData out;
    PrepareSaveData(out);
    return out;
}

void CollectionManager::PrepareSaveData(CollectionManagerSaveData& out) {
    // Resizing keeps the records already there, so their buffers can be filled again.
    out.Bugs.resize(S().bugs.size());
    for (std::size_t i = 0; i < S().bugs.size(); ++i) {
        const BugData* bug = S().bugs[i].get();
        bug->PrepareSaveData(out.Bugs[i], IsBugInFightTeam1(bug), IsBugInFightTeam2(bug));
    }
    out.IsFightTeam1 = S().isFightTeam1;
}

void CollectionManager::PrepareSaveData(CollectionManagerSaveData& out, std::vector<BugSaveStamp>& stamps) {
    State& s = S();
    const BugList& bugs = s.bugs;
    // A change arrived that could not be matched to a slot, so all stamps are read anew before any
    // is compared.
    if (s.stampsStale) {
        for (std::size_t i = 0; i < bugs.size(); ++i) s.stamps[i] = bugs[i]->SaveStamp();
        s.stampsStale = false;
    }
    // Must run before the resizes below, while both sizes still describe the earlier snapshot. If
    // they differ, for example 3 records with 2 stamps, no stamp can be tied to its record and all
    // are blanked.
    if (stamps.size() != out.Bugs.size() || s.ownedTwice) stamps.assign(out.Bugs.size(), BugSaveStamp{});
    out.Bugs.resize(bugs.size());
    stamps.resize(bugs.size());
    // Two lists side by side, no bug visited unless its record must be written again.
    for (std::size_t i = 0; i < bugs.size(); ++i) {
        // The comparison is by slot, so it relies on different bugs having different stamps. When
        // A leaves A, B, C, slot 0 still has A's stamp in the snapshot but B's in the state, and
        // that mismatch is what gets the record rewritten.
        if (stamps[i].stamp == s.stamps[i]) continue;  // the record is this bug as it is now
        const BugData& bug = *bugs[i];
        bug.PrepareSaveData(out.Bugs[i], IsBugInFightTeam1(&bug), IsBugInFightTeam2(&bug));
        stamps[i].stamp = bug.SaveStamp();  // read after: filling may resolve the species
    }
    out.IsFightTeam1 = s.isFightTeam1;
}

// ---- owning, selling -----------------------------------------------------------------------------
bool CollectionManager::HasBug(const BugDataPtr& bug) { return Contains(S().bugs, bug.get()); }

void CollectionManager::AddBug(BugDataPtr bug) {
    if (!bug) return;
    // Own comes first: it needs the list size before the push, and the pointer is moved away on
    // the next line.
    Own(bug);
    S().bugs.push_back(std::move(bug));
    SaveRequest::MarkDirty(ESaveUrgency::Durable);  // a catch, an import: kept at the frame's end
}

int CollectionManager::SaleCandies(const BugData& bug) {
    // A price that cannot be read (no tables) pays nothing rather than taking candies.
    return std::max(0, bug.SellPrice());
}

void CollectionManager::SellBug(const BugDataPtr& bug, int rate) {
    if (!HasBug(bug)) return;
    // Paid while the bug is certainly still there, since the argument may refer to a list element
    // that the removal destroys. At rate 2, a bug priced 50 pays 100.
    PlayerData::ChangeCandies(rate * SaleCandies(*bug));
    RemoveBug(bug);
}

void CollectionManager::ShinyRemoveBug(const BugDataPtr& bug) {
    if (HasBug(bug)) RemoveBug(bug);
}

void CollectionManager::RemoveBug(const BugDataPtr& bug) { RemoveBugs(BugList{bug}); }

// Removes all given bugs in a single pass, closing the gaps as it goes. Bugs that are not owned
// are ignored, and if none is owned the teams stay untouched and no save is requested.
void CollectionManager::RemoveBugs(const BugList& leaving) {
    State& s = S();
    if (leaving.empty()) return;
    const BugList keep = leaving;  // the caller's references may live in one of the lists
    std::unordered_set<const BugData*> gone;
    for (const BugDataPtr& bug : keep) gone.insert(bug.get());
    // Flags by old index, collected before anything moves, because the order needs the former
    // positions to drop its entries.
    std::vector<bool> removed(s.bugs.size(), false);
    bool any = false;
    for (std::size_t i = 0; i < s.bugs.size(); ++i) {
        removed[i] = gone.contains(s.bugs[i].get());
        any = any || removed[i];
    }
    if (!any) return;
    std::size_t out = 0;
    for (std::size_t i = 0; i < s.bugs.size(); ++i) {
        if (removed[i]) {
            s.bugs[i]->SetInCollection(false);
            continue;
        }
        // Survivors slide down and learn their new index, and their stamps move along. Removing B
        // from A, B, C, D moves C from 2 to 1 and D from 3 to 2, and `out` ends at 3, the new
        // size.
        s.bugs[i]->SetInCollection(true, static_cast<std::uint32_t>(out));
        s.stamps[out] = s.stamps[i];
        s.bugs[out++] = std::move(s.bugs[i]);
    }
    s.bugs.resize(out);
    s.stamps.resize(out);
    s.order.Erase(removed);
    for (const BugDataPtr& bug : keep) {
        Erase(s.fightTeam1, bug);
        Erase(s.fightTeam2, bug);
    }
    SaveRequest::MarkDirty(ESaveUrgency::Durable);
}

// ---- shiny materials -----------------------------------------------------------------------------
bool CollectionManager::IsValidShinyUpgradeMaterial(const BugData& source, const BugData& target) {
    // The candidate must be another bug of the same species with no more shiny stars than the one
    // being upgraded: a bug with 1 star accepts candidates with 0 or 1, not 2.
    return &source != &target && SpeciesIdOf(source) == SpeciesIdOf(target) &&
           target.GetShinyStarCount() <= source.GetShinyStarCount();
}

BugList CollectionManager::GetShinyableBugsList(const BugDataPtr& bug) {
    BugList out;
    if (!bug) return out;
    for (const BugDataPtr& candidate : S().bugs)
        if (IsValidShinyUpgradeMaterial(*bug, *candidate)) out.push_back(candidate);
    // Highest rarity first, then the latest catch session. The sort is stable, so remaining ties
    // keep collection order.
    std::stable_sort(out.begin(), out.end(), [](const BugDataPtr& a, const BugDataPtr& b) {
        if (a->Rarity() != b->Rarity()) return static_cast<int>(a->Rarity()) > static_cast<int>(b->Rarity());
        return a->CaughtSession() > b->CaughtSession();
    });
    return out;
}

// ---- screen order --------------------------------------------------------------------------------
void CollectionManager::RefreshOrderedBugsList(bool shouldGroup, ECollectionSort sort) {
    S().order.Refresh(S().bugs, shouldGroup, sort);
}

std::size_t OrderedBugList::size() const {
    const CollectionOrder& order = S().order;
    // In the identity case the owned list is itself the display order and the index list is not
    // consulted.
    return order.IsIdentity() ? S().bugs.size() : order.Order().size();
}

const BugDataPtr& OrderedBugList::operator[](std::size_t i) const {
    const CollectionOrder& order = S().order;
    // Order entries are indices into the owned list: with {2, 0, 1}, place 0 shows owned bug 2.
    // The index is not checked, so callers must keep it below size().
    return order.IsIdentity() ? S().bugs[i] : S().bugs[order.Order()[i]];
}

int OrderedBugList::IndexOf(const BugDataPtr& bug) const {
    if (!bug) return -1;
    // Finds the owned index first, then where the order lists it: with {2, 0, 1}, owned bug 0 is
    // at place 1. The leading `::` is needed because this member hides the free function of the
    // same name.
    const int owned = ::IndexOf(S().bugs, bug);
    if (owned < 0 || S().order.IsIdentity()) return owned;
    const auto& order = S().order.Order();
    const auto it = std::find(order.begin(), order.end(), static_cast<std::uint32_t>(owned));
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

BugList OrderedBugList::ToList() const {
    BugList out;
    out.reserve(size());
    for (std::size_t i = 0; i < size(); ++i) out.push_back((*this)[i]);
    return out;
}

bool CollectionManager::HasNextBug(const BugDataPtr& bug) {
    const OrderedBugList ordered;
    const int i = ordered.IndexOf(bug);
    // The lower bound matters: a bug outside the order gives -1, which would otherwise pass the
    // upper test.
    return i >= 0 && i < static_cast<int>(ordered.size()) - 1;
}

bool CollectionManager::HasPreviousBug(const BugDataPtr& bug) { return OrderedBugList{}.IndexOf(bug) > 0; }

BugDataPtr CollectionManager::GetNextBug(const BugDataPtr& bug) {
    const OrderedBugList ordered;
    const int i = ordered.IndexOf(bug);
    return i >= 0 && i < static_cast<int>(ordered.size()) - 1 ? ordered[static_cast<std::size_t>(i + 1)] : nullptr;
}

BugDataPtr CollectionManager::GetPreviousBug(const BugDataPtr& bug) {
    const OrderedBugList ordered;
    const int i = ordered.IndexOf(bug);
    return i > 0 ? ordered[static_cast<std::size_t>(i - 1)] : nullptr;
}

// ---- teams ---------------------------------------------------------------------------------------
void CollectionManager::SetFightTeam(bool isTeam1) { S().isFightTeam1 = isTeam1; }

bool CollectionManager::CanSelectBug(const BugDataPtr& bug) {
    // Only the active team is checked, so a bug in the backup team can be selected here too.
    return HasBug(bug) && !IsBugInFightTeam(bug) && static_cast<int>(FightTeamList().size()) < MaxBugsPerTeam();
}

void CollectionManager::SelectBug(const BugDataPtr& bug) {
    if (!CanSelectBug(bug)) {
        engine::Log::Error("Cannot select this bug!");
        return;
    }
    FightTeamList().push_back(bug);
    bug->RenewSaveStamp();  // its record holds the team flags
}

void CollectionManager::UnselectBug(const BugDataPtr& bug) {
    // Renewed before the erase, because the argument may refer to an element of the team list and
    // would not name this bug afterwards.
    if (bug) bug->RenewSaveStamp();
    Erase(FightTeamList(), bug);
}

void CollectionManager::ClearTeam() {
    // Each member's record holds its team flags, so the stamps are renewed while the list still
    // says who the members were.
    for (const BugDataPtr& bug : FightTeamList()) bug->RenewSaveStamp();
    FightTeamList().clear();
}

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

// Cards follow team order, and a card held by several bugs appears once for each.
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
// Erases through a copy: the argument may be an element of this very list, and erasing shifts
// elements while still comparing against it.
void CollectionManager::RemoveBugToSell(const BugDataPtr& bug) { Erase(S().bugsToSell, BugDataPtr(bug)); }
void CollectionManager::ClearBugsToSell() { S().bugsToSell.clear(); }

void CollectionManager::SellAllBugsToSell() {
    // Each owned bug of the list pays once, in list order; then all leave in one pass, so a sale
    // of thousands of bugs does not walk the collection once per bug.
    const BugList toSell = S().bugsToSell;
    std::unordered_set<const BugData*> owned;
    owned.reserve(S().bugs.size());
    for (const BugDataPtr& bug : S().bugs) owned.insert(bug.get());
    BugList sold;
    for (const BugDataPtr& bug : toSell) {
        // Taking the bug out of `owned` makes a second mark of it find nothing. With marks A, B, A
        // priced 10 and 20, the sale pays 30, not 40. Marked bugs that are no longer owned are
        // skipped the same way.
        if (!bug || owned.erase(bug.get()) == 0) continue;
        PlayerData::ChangeCandies(SaleCandies(*bug));
        sold.push_back(bug);
    }
    RemoveBugs(sold);
    S().bugsToSell.clear();
}

int CollectionManager::GetBugsToSellCandies() {
    int sum = 0;
    for (const BugDataPtr& bug : S().bugsToSell)
        if (bug) sum += SaleCandies(*bug);
    return sum;
}

const BugList& CollectionManager::GetTerrariumBugs(ETerrariumSpotType spotType) {
    // The result is one shared list refilled on each call, so a later call, even for another spot
    // type, replaces what an earlier returned reference shows. Callers that need it longer must
    // copy it.
    BugList& out = S().terrariumBugs;
    out.clear();
    for (const BugDataPtr& bug : S().bugs) {
        const BugDataObjectPtr& species = bug->DataObject();
        if (bug->IsFavorite() && species && species->TerrariumSpotType() == spotType) out.push_back(bug);
    }
    return out;
}

void CollectionManager::ResetStatics() {
    // Bugs held elsewhere survive the reset, so they are released from ownership before the state
    // that lists them is replaced.
    for (const BugDataPtr& bug : S().bugs) bug->SetInCollection(false);
    S() = State{};
}

void CollectionManager::DumpState(nlohmann::json& out) const {
    out["bugs"] = S().bugs.size();
    out["fightTeam1"] = S().fightTeam1.size();
    out["fightTeam2"] = S().fightTeam2.size();
    out["isFightTeam1"] = S().isFightTeam1;
}
