#pragma once
// The collection screen's order, kept between page turns. Beside the owner list it holds each
// bug's sort keys as plain numbers (level, visit, size, stats, species group), so sorting reads
// one flat array instead of walking every bug and its species; it sorts again only when the
// criterion changes, bugs arrive, or an owned bug's keys change (BugData tells it). The sort
// itself is a stable radix sort over 64-bit keys that skips the bytes all bugs share, so a sort
// of 200,000 bugs takes one or two passes of a fraction of a millisecond each.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/bugs/BugData.h"
#include "game/collection/ECollectionSort.h"

class CollectionOrder {
public:
    using BugList = std::vector<BugDataPtr>;

    // The owner list was emptied, or one bug was appended to it.
    void Clear();
    void Append(const BugData& bug);
    // Entries of the owner list left it (removed[i] for entry i, as the list was before): their
    // keys go, and the order keeps the others in their places.
    void Erase(const std::vector<bool>& removed);
    // An owned bug's sort keys changed.
    void MarkChanged(const BugData& bug);

    // Sorts the owner list by the criterion when anything changed since the last sort.
    void Refresh(const BugList& bugs, bool shouldGroup, ECollectionSort sort);

    // The order shows the owner list itself (a criterion without a sort).
    bool IsIdentity() const { return _identity; }
    // Indices into the owner list, in screen order.
    const std::vector<std::uint32_t>& Order() const { return _order; }
    // How many full sorts ran (for tests and benches).
    std::uint64_t Sorts() const { return _sorts; }

private:
    struct Record {
        std::int32_t caughtSession = 0;
        std::int32_t level = 0;
        std::int32_t rarity = 0;
        float size = 0;
        std::int32_t fight[3] = {};
        std::int32_t base[3] = {};
        std::uint16_t species = 0;  // slot in _species
        bool favorite = false;
    };
    // What a grouped sort reads of a species: the first key comes from the species alone.
    struct Species {
        BugDataObjectPtr object;  // held, so no other species takes its address
        std::string id;
        std::int32_t rarity = 0;
        float sizeMax = 0;
        std::int32_t base[3] = {};
    };

    Record RecordOf(const BugData& bug);
    std::uint16_t SpeciesSlot(const BugData& bug);
    void ApplyChanges(const BugList& bugs);
    void Sort(bool shouldGroup, ECollectionSort sort);
    void SortByComparison(bool shouldGroup, ECollectionSort sort, const std::vector<std::uint32_t>& groupRank);

    std::vector<Record> _records;  // parallel to the owner list
    std::vector<Species> _species;
    std::unordered_map<const BugDataObject*, std::uint16_t> _speciesSlots;
    std::vector<const BugData*> _changed;  // compared by address only, never followed unowned
    bool _allChanged = false;
    bool _stale = false;  // _records not read since the last load

    std::vector<std::uint32_t> _order;
    bool _identity = false;
    bool _valid = false;  // _order matches the owner list and the criterion below
    bool _group = false;
    ECollectionSort _sort = ECollectionSort::LastCaught;
    std::uint64_t _sorts = 0;
    std::vector<std::uint64_t> _keys, _scratch;  // reused by the radix sort
};
