#include "game/collection/CollectionOrder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>

namespace {

// Keys are unsigned and sorted ascending: "larger first" flips every bit.
std::uint32_t Descending(std::int32_t v) { return ~(static_cast<std::uint32_t>(v) ^ 0x80000000u); }

std::uint32_t Descending(float f) {
    if (f == 0.0f) f = 0.0f;  // −0 and +0 compare equal
    const auto bits = std::bit_cast<std::uint32_t>(f);
    const std::uint32_t ascending = (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
    return ~ascending;
}

bool IsKnownSort(ECollectionSort sort) {
    const int v = static_cast<int>(sort);
    return v >= static_cast<int>(ECollectionSort::LastCaught) && v <= static_cast<int>(ECollectionSort::baseENG);
}

int StatOf(ECollectionSort sort, ECollectionSort first) { return static_cast<int>(sort) - static_cast<int>(first); }

// A stable least-significant-digit radix sort of keys on their bytes from firstByte up; the bytes
// below hold the owner-list index, already ascending, so they need no pass. A byte that every key
// shares needs none either: a small-number key (a level, a rarity) sorts in a single pass.
void RadixSort(std::vector<std::uint64_t>& keys, std::vector<std::uint64_t>& scratch, int firstByte) {
    const std::size_t n = keys.size();
    if (n < 2) return;
    std::array<std::array<std::uint32_t, 256>, 8> counts{};
    for (const std::uint64_t key : keys)
        for (int b = firstByte; b < 8; ++b) ++counts[static_cast<std::size_t>(b)][(key >> (8 * b)) & 0xFFu];
    scratch.resize(n);
    for (int b = firstByte; b < 8; ++b) {
        auto& count = counts[static_cast<std::size_t>(b)];
        if (std::any_of(count.begin(), count.end(), [n](std::uint32_t c) { return c == n; })) continue;
        std::uint32_t offset = 0;
        for (std::uint32_t& c : count) {
            const std::uint32_t here = c;
            c = offset;
            offset += here;
        }
        const int shift = 8 * b;
        for (const std::uint64_t key : keys) scratch[count[(key >> shift) & 0xFFu]++] = key;
        keys.swap(scratch);
    }
}

}  // namespace

// ---- keeping the keys --------------------------------------------------------------------------

void CollectionOrder::Clear() {
    _records.clear();
    _order.clear();
    _changed.clear();
    _allChanged = false;
    _valid = false;
    // The keys are read at the first refresh, not during the load: a session may never open
    // the collection.
    _stale = true;
}

void CollectionOrder::Append(const BugData& bug) {
    _valid = false;
    if (!_stale) _records.push_back(RecordOf(bug));
}

void CollectionOrder::Erase(const std::vector<bool>& removed) {
    // New index of each kept entry: its old index less the removed entries before it.
    std::vector<std::uint32_t> newIndex(removed.size());
    std::uint32_t kept = 0;
    const bool keys = !_stale && _records.size() == removed.size();
    for (std::size_t i = 0; i < removed.size(); ++i) {
        newIndex[i] = kept;
        if (!removed[i]) {
            if (keys) _records[kept] = _records[i];
            ++kept;
        }
    }
    if (keys) _records.resize(kept);
    else _stale = true;
    std::size_t out = 0;
    for (const std::uint32_t i : _order)
        if (i < removed.size() && !removed[i]) _order[out++] = newIndex[i];
    _order.resize(out);
    // The order of the kept bugs is unchanged: it stays valid if it was.
}

void CollectionOrder::MarkChanged(const BugData& bug) {
    _valid = false;
    if (_allChanged || _stale) return;
    // Many changes at once (a load, a tool) are cheaper read again in one pass.
    if (_changed.size() >= 64) {
        _allChanged = true;
        _changed.clear();
        return;
    }
    _changed.push_back(&bug);
}

std::uint16_t CollectionOrder::SpeciesSlot(const BugData& bug) {
    const BugDataObjectPtr& species = bug.DataObject();
    const auto found = _speciesSlots.find(species.get());
    if (found != _speciesSlots.end()) return found->second;
    Species s;
    s.rarity = static_cast<int>(bug.Rarity());
    if (species) {
        s.id = species->BugSpeciesID();
        s.sizeMax = species->SizeMax();
        const FightStats base = species->BaseFightStats();
        s.base[0] = base.Strength;
        s.base[1] = base.Defense;
        s.base[2] = base.Energy;
    }
    s.object = species;
    // Past 65,535 species objects (never in play) the last slot takes the rest.
    const auto slot = static_cast<std::uint16_t>(_species.size() < 0xFFFF ? _species.size() : 0xFFFE);
    if (_species.size() < 0xFFFF) _species.push_back(std::move(s));
    _speciesSlots.emplace(species.get(), slot);
    return slot;
}

CollectionOrder::Record CollectionOrder::RecordOf(const BugData& bug) {
    Record r;
    r.caughtSession = bug.CaughtSession();
    r.level = bug.Level();
    r.rarity = static_cast<int>(bug.Rarity());
    r.size = bug.Size();
    const FightStats fight = bug.FightStats();
    const FightStats base = bug.BaseStats();
    r.fight[0] = fight.Strength;
    r.fight[1] = fight.Defense;
    r.fight[2] = fight.Energy;
    r.base[0] = base.Strength;
    r.base[1] = base.Defense;
    r.base[2] = base.Energy;
    r.species = SpeciesSlot(bug);
    r.favorite = bug.IsFavorite();
    return r;
}

void CollectionOrder::ApplyChanges(const BugList& bugs) {
    if (_allChanged) {
        for (std::size_t i = 0; i < bugs.size() && i < _records.size(); ++i) _records[i] = RecordOf(*bugs[i]);
    } else {
        std::sort(_changed.begin(), _changed.end());
        for (std::size_t i = 0; i < bugs.size() && i < _records.size(); ++i)
            if (std::binary_search(_changed.begin(), _changed.end(), bugs[i].get())) _records[i] = RecordOf(*bugs[i]);
    }
    _changed.clear();
    _allChanged = false;
}

// ---- sorting -----------------------------------------------------------------------------------

void CollectionOrder::Refresh(const BugList& bugs, bool shouldGroup, ECollectionSort sort) {
    if (_stale || _records.size() != bugs.size()) {  // after a load: read every bug's keys
        _records.clear();
        _records.reserve(bugs.size());
        for (const BugDataPtr& bug : bugs) _records.push_back(RecordOf(*bug));
        _changed.clear();
        _allChanged = false;
        _stale = false;
        _valid = false;
    }
    if (_allChanged || !_changed.empty()) ApplyChanges(bugs);
    if (_valid && _group == shouldGroup && _sort == sort) return;
    _group = shouldGroup;
    _sort = sort;
    _valid = true;
    Sort(shouldGroup, sort);
}

void CollectionOrder::Sort(bool shouldGroup, ECollectionSort sort) {
    ++_sorts;
    _identity = !shouldGroup && !IsKnownSort(sort);
    if (_identity) {
        _order.clear();
        return;
    }
    const std::size_t n = _records.size();

    // One key of a bug: larger first, as the screen lists them.
    auto single = [sort](const Record& r) -> std::uint32_t {
        switch (sort) {
            case ECollectionSort::LastCaught: return Descending(r.caughtSession);
            case ECollectionSort::Favorite: return Descending(static_cast<std::int32_t>(r.favorite));
            case ECollectionSort::Level: return Descending(r.level);
            case ECollectionSort::Rarity: return Descending(r.rarity);
            case ECollectionSort::Size: return Descending(r.size);
            case ECollectionSort::STR:
            case ECollectionSort::DEF:
            case ECollectionSort::ENG: return Descending(r.fight[StatOf(sort, ECollectionSort::STR)]);
            case ECollectionSort::baseSTR:
            case ECollectionSort::baseDEF:
            case ECollectionSort::baseENG: return Descending(r.base[StatOf(sort, ECollectionSort::baseSTR)]);
            default: return 0;  // grouped by rarity alone
        }
    };

    std::vector<std::uint32_t> groupRank;
    if (shouldGroup) {
        // A grouped sort's first key belongs to the species (its rarity, largest size or base
        // stat) and its second is the species id, so the species themselves are ranked once.
        auto first = [sort](const Species& s) -> std::uint32_t {
            switch (sort) {
                case ECollectionSort::Size: return Descending(s.sizeMax);
                case ECollectionSort::STR:
                case ECollectionSort::DEF:
                case ECollectionSort::ENG: return Descending(s.base[StatOf(sort, ECollectionSort::STR)]);
                case ECollectionSort::baseSTR:
                case ECollectionSort::baseDEF:
                case ECollectionSort::baseENG: return Descending(s.base[StatOf(sort, ECollectionSort::baseSTR)]);
                default: return Descending(s.rarity);
            }
        };
        std::vector<std::uint32_t> slots(_species.size());
        std::iota(slots.begin(), slots.end(), 0u);
        auto before = [&](std::uint32_t a, std::uint32_t b) {
            const std::uint32_t fa = first(_species[a]), fb = first(_species[b]);
            if (fa != fb) return fa < fb;
            return _species[a].id < _species[b].id;
        };
        std::sort(slots.begin(), slots.end(), before);
        groupRank.assign(_species.size(), 0);
        std::uint32_t rank = 0;
        for (std::size_t k = 0; k < slots.size(); ++k) {
            if (k > 0 && before(slots[k - 1], slots[k])) ++rank;
            groupRank[slots[k]] = rank;
        }
        const bool fits = (groupRank.empty() || rank < 256) && n < (std::size_t{1} << 24);
        if (!fits) {
            SortByComparison(shouldGroup, sort, groupRank);
            return;
        }
        const bool hasThird = IsKnownSort(sort) && sort != ECollectionSort::Rarity;
        _keys.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            const Record& r = _records[i];
            const std::uint64_t third = hasThird ? single(r) : 0;
            _keys[i] = (std::uint64_t{groupRank[r.species]} << 56) | (third << 24) | i;
        }
        RadixSort(_keys, _scratch, 3);
        _order.resize(n);
        for (std::size_t k = 0; k < n; ++k) _order[k] = static_cast<std::uint32_t>(_keys[k] & 0xFFFFFFu);
        return;
    }
    _keys.resize(n);
    for (std::size_t i = 0; i < n; ++i) _keys[i] = (std::uint64_t{single(_records[i])} << 32) | i;
    RadixSort(_keys, _scratch, 4);
    _order.resize(n);
    for (std::size_t k = 0; k < n; ++k) _order[k] = static_cast<std::uint32_t>(_keys[k]);
}

// The same order by comparisons, for collections past what the packed keys hold (over 16 million
// bugs, or over 255 species groups).
void CollectionOrder::SortByComparison(bool shouldGroup, ECollectionSort sort, const std::vector<std::uint32_t>& groupRank) {
    const bool hasThird = IsKnownSort(sort) && sort != ECollectionSort::Rarity;
    std::vector<std::uint64_t> key(_records.size());
    for (std::size_t i = 0; i < _records.size(); ++i) {
        const Record& r = _records[i];
        std::uint32_t third = 0;
        if (hasThird) {
            switch (sort) {
                case ECollectionSort::LastCaught: third = Descending(r.caughtSession); break;
                case ECollectionSort::Favorite: third = Descending(static_cast<std::int32_t>(r.favorite)); break;
                case ECollectionSort::Level: third = Descending(r.level); break;
                case ECollectionSort::Size: third = Descending(r.size); break;
                case ECollectionSort::STR:
                case ECollectionSort::DEF:
                case ECollectionSort::ENG: third = Descending(r.fight[StatOf(sort, ECollectionSort::STR)]); break;
                default: third = Descending(r.base[StatOf(sort, ECollectionSort::baseSTR)]); break;
            }
        }
        key[i] = (std::uint64_t{shouldGroup ? groupRank[r.species] : 0u} << 32) | third;
    }
    _order.resize(_records.size());
    std::iota(_order.begin(), _order.end(), 0u);
    std::stable_sort(_order.begin(), _order.end(), [&](std::uint32_t a, std::uint32_t b) { return key[a] < key[b]; });
}
