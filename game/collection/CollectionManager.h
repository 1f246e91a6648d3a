#pragma once
// The player's bugs: every bug owned (the one owner list: a bug leaves the game when it leaves
// it), the two prepared fight teams (the fight team and the backup team), the collection screen's
// order, the bulk-sale list and the terrarium's favourites. All state is class-wide; membership is
// by identity.
#include <vector>

#include "game/bugs/BugData.h"
#include "game/bugs/ETerrariumSpotType.h"
#include "game/bugs/FightStats.h"
#include "game/collection/ECollectionSort.h"
#include "game/core/SingletonMultiScene.h"

struct CollectionManagerSaveData;  // the save record: game/persistence/CollectionManagerSaveData.h
struct BugSaveStamp;               // game/persistence/BugSaveStamp.h

// The collection screen's order: a view of the owned bugs in the order of the last
// RefreshOrderedBugsList. Bugs that arrived since are not in it yet; a bug that left is gone from
// it at once (the order never hands out a sold bug).
class OrderedBugList {
public:
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    const BugDataPtr& operator[](std::size_t i) const;
    // The bug's place in the order, −1 when it is not in it.
    int IndexOf(const BugDataPtr& bug) const;
    std::vector<BugDataPtr> ToList() const;
};

class CollectionManager : public SingletonMultiScene<CollectionManager> {
public:
    using BugList = std::vector<BugDataPtr>;

    static const BugList& Bugs();
    static bool IsFightTeam1();
    static const BugList& FightTeam();        // team 1 when IsFightTeam1, else team 2
    static const BugList& BackupFightTeam();  // the other team
    static const BugList& FightTeam1();
    static const BugList& FightTeam2();
    static OrderedBugList OrderedBugs();
    static const BugList& BugsToSell();

    // Team size limit (the fight's MaxBugsPerTeam).
    static int MaxBugsPerTeam();

    static void Initialize() {}
    static void LoadSave(const CollectionManagerSaveData& data);
    static CollectionManagerSaveData PrepareSaveData();
    // The same into an existing record: the bug records already there are overwritten in place,
    // so a save reuses the buffers of an earlier one instead of allocating 200,000 new ones.
    static void PrepareSaveData(CollectionManagerSaveData& out);
    // The same into a list an earlier snapshot filled, `stamps` saying what each of its records
    // holds (BugSaveStamp): only records whose bug changed since are written again, so a save of
    // a big collection copies what changed. Stamps that do not match the list are ignored (every
    // record written); on return they describe `out`.
    static void PrepareSaveData(CollectionManagerSaveData& out, std::vector<BugSaveStamp>& stamps);

    static bool HasBug(const BugDataPtr& bug);
    static void AddBug(BugDataPtr bug);
    // Owned: candies += rate × sell price, then the bug leaves the collection and both teams.
    static void SellBug(const BugDataPtr& bug, int rate);
    // Owned: removed without payment (used up as shiny material).
    static void ShinyRemoveBug(const BugDataPtr& bug);

    static BugList GetShinyableBugsList(const BugDataPtr& bug);

    // Brings the screen order up to the collection screen's current criterion. The order is kept
    // from one call to the next and sorted again only when the criterion, the bugs or one of
    // their sort keys changed since, so a page turn costs the same with any number of bugs.
    static void RefreshOrderedBugsList(bool shouldGroup, ECollectionSort sort);
    static bool HasNextBug(const BugDataPtr& bug);
    static bool HasPreviousBug(const BugDataPtr& bug);
    static BugDataPtr GetNextBug(const BugDataPtr& bug);
    static BugDataPtr GetPreviousBug(const BugDataPtr& bug);

    static void SetFightTeam(bool isTeam1);
    static bool CanSelectBug(const BugDataPtr& bug);
    static void SelectBug(const BugDataPtr& bug);
    static void UnselectBug(const BugDataPtr& bug);
    static void ClearTeam();

    static bool IsBugInFightTeam(const BugDataPtr& bug);
    static bool IsBugInBackupTeam(const BugDataPtr& bug);
    static bool IsBugInFightTeam1(const BugData* bug);
    static bool IsBugInFightTeam2(const BugData* bug);
    static bool IsBugInFightTeam1(const BugDataPtr& bug) { return IsBugInFightTeam1(bug.get()); }
    static bool IsBugInFightTeam2(const BugDataPtr& bug) { return IsBugInFightTeam2(bug.get()); }
    static bool HasFightTeamPreviousBug(const BugDataPtr& bug);
    static bool HasFightTeamNextBug(const BugDataPtr& bug);
    static BugDataPtr GetFightTeamPreviousBug(const BugDataPtr& bug);
    static BugDataPtr GetFightTeamNextBug(const BugDataPtr& bug);
    static FightStats GetFightTeamStats();
    static std::vector<CardDataObjectPtr> GetFightTeamCards();

    static bool IsBugToSell(const BugDataPtr& bug);
    static void AddBugToSell(BugDataPtr bug);
    static void RemoveBugToSell(const BugDataPtr& bug);
    static void ClearBugsToSell();
    static void SellAllBugsToSell();
    // What the bulk sale pays: the sum of SaleCandies over the marked bugs.
    static int GetBugsToSellCandies();
    // The candies one sale of the bug pays at rate 1: its sell price, 0 when none can be read.
    static int SaleCandies(const BugData& bug);

    static const BugList& GetTerrariumBugs(ETerrariumSpotType spotType);

    static void ResetStatics();

    void DumpState(nlohmann::json& out) const override;

private:
    static void RemoveBug(const BugDataPtr& bug);
    // One pass over the collection for many bugs (a bulk sale).
    static void RemoveBugs(const BugList& bugs);
    static bool IsValidShinyUpgradeMaterial(const BugData& source, const BugData& target);
};
