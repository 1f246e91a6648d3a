#pragma once
// One individual bug: the player's caught bugs, the bug being caught and the bugs of computer
// opponents. Shared by reference (BugDataPtr) and compared by identity: two bugs with equal
// fields are still two bugs, and the collection's lists and teams hold the same objects.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/bugs/BugDataObject.h"
#include "game/bugs/EBugRarity.h"
#include "game/bugs/FightStats.h"
#include "game/config/OrderedMap.h"
#include "game/config/RarityInt.h"

struct BugSaveData;  // the save record: game/persistence/BugSaveData.h

class BugData {
public:
    BugData() = default;
    // A bug of an opponent's team, as the opponent table describes it (species by number).
    BugData(std::int32_t bugsId, std::int32_t level, ::FightStats ivs, std::string displayName,
            std::string displayNameCN, bool isShiny, std::int32_t shinyLevel)
        : BugsId(bugsId),
          _level(level),
          _iVs(ivs),
          _displayName(std::move(displayName)),
          _displayNameCN(std::move(displayNameCN)),
          _isShiny(isShiny),
          _shinyLevel(shinyLevel) {}

    std::int32_t BugsId = 0;  // species number, for bugs built from the opponent table only

    // ---- reads -----------------------------------------------------------------------------------
    // The species; resolved from BugsId on first use when the bug was built from a table row.
    const BugDataObjectPtr& DataObject() const;
    const BugDataObjectPtr& GetBugDataObject() const { return DataObject(); }
    // By language; the species' default name when that slot is empty.
    std::string DisplayName() const;
    const std::string& DisplayNameEnglish() const { return _displayName; }
    const std::string& DisplayNameChinese() const { return _displayNameCN; }
    const std::string& CaughtLocation() const { return _caughtLocation; }
    std::int32_t CaughtDay() const { return _caughtDay; }
    std::int32_t CaughtSession() const { return _caughtSession; }
    std::string CaughtDayText() const;  // "8月{0}日" in Chinese, "8/{0}" otherwise
    bool IsFavorite() const { return _isFavorite; }
    bool IsNew() const { return _isNew; }
    bool IsNewSpecies() const { return _isNewSpecies; }
    bool IsTagSell() const { return _isTagSell; }
    const std::string& Personality() const { return _personality; }
    bool IsShiny() const { return _isShiny; }
    std::int32_t ShinyLevel() const { return _shinyLevel; }
    std::int32_t Level() const { return _level; }
    const ::FightStats& IVs() const { return _iVs; }
    EBugRarity Rarity() const;  // the species' rarity (Common without a species)
    ::FightStats BaseStats() const;   // species base + individual values
    ::FightStats FightStats() const;  // BaseStats grown by level
    float SizeRatio() const;
    float Size() const;
    const std::vector<CardDataObjectPtr>& Cards() const;
    int LevelUpCost() const { return GetLevelUpCost(_level, Rarity()); }
    int SellPrice() const { return GetSellPrice(_level, Rarity()); }

    // ---- plain setters ---------------------------------------------------------------------------
    // Every setter of a field the save record holds renews the save stamp.
    void SetDisplayName(std::string name) {
        _displayName = std::move(name);
        RenewSaveStamp();
    }
    void SetFavorite(bool v) {
        _isFavorite = v;
        RenewSaveStamp();
        OrderKeysChanged();
    }
    void SetTagSell(bool v) { _isTagSell = v; }
    void SetCaughtLocation(std::string v) {
        _caughtLocation = std::move(v);
        RenewSaveStamp();
    }
    void SetCaughtDay(std::int32_t v) {
        _caughtDay = v;
        RenewSaveStamp();
    }
    void SetCaughtSession(std::int32_t v) {
        _caughtSession = v;
        RenewSaveStamp();
        OrderKeysChanged();
    }
    void SetIsNewSpecies(bool v) { _isNewSpecies = v; }
    void SetLevel(std::int32_t level) {
        _level = level;
        RenewSaveStamp();
        OrderKeysChanged();
    }
    void RemoveNew() {
        if (!_isNew) return;  // closing the collection clears every bug: unchanged ones stay unchanged
        _isNew = false;
        RenewSaveStamp();
    }
    void SetBugDataObject(BugDataObjectPtr species) {
        _dataObject = std::move(species);
        RenewSaveStamp();
        OrderKeysChanged();
    }
    // Tools and tests: individual values as given.
    void SetIVs(::FightStats ivs) {
        _iVs = ivs;
        RenewSaveStamp();
        OrderKeysChanged();
    }

    // ---- rules -----------------------------------------------------------------------------------
    // Rolls a new bug of the species: name, level 1, individual values, personality.
    void Initialize(BugDataObjectPtr species, bool isShiny);
    // How a level is paid: takes `cost` candies from the player (PlayerData::PayCandies).
    using CandyPayer = void (*)(int cost);
    // One level up to the badge's cap; pays the level-up cost through `pay` unless isFree (a
    // cost the tables cannot give is never paid).
    void LevelUp(bool isFree, CandyPayer pay);
    // Makes the bug shiny (level 0) or raises its shiny level, maxing one more stat if any is left.
    void UpgradeShiny();
    // A separate bug with the same fields.
    BugDataPtr Copy() const;
    std::string GetSizeComment() const;  // localised "tiny" .. "huge"
    std::string GetRarityDesc() const;   // the rarity word in the game's language
    int GetShinyStarCount() const { return _isShiny ? _shinyLevel + 1 : 0; }
    // Prices from the bug price tables; −1 without tables.
    static int GetSellPrice(int level, EBugRarity rarity);
    // The price of a level in one of the tables: the level's row, else the row keyed (row count
    // − 1), else the last row; −1 for an empty table.
    static int PriceFromTable(const OrderedMap<int, RarityInt>& table, int level, EBugRarity rarity);

    // ---- save ------------------------------------------------------------------------------------
    // The bug's record; the team flags are the collection's to give (false here).
    BugSaveData PrepareSaveData() const;
    // The same into an existing record, with the team flags the collection gives: its strings
    // keep their buffers (no allocation per save).
    void PrepareSaveData(BugSaveData& out, bool inFightTeam1, bool inFightTeam2) const;
    void LoadSave(const BugSaveData& record);
    // A number that changes whenever what PrepareSaveData writes may change, unique in the
    // process (no two bugs, no two states of one bug share one): a later snapshot rewrites a
    // bug's record only when its stamp moved. A copy gets its own. The collection renews it when
    // the bug joins or leaves a team (the record holds the team flags), and is told of every
    // renewal of a bug it owns (SetSaveWatcher), so it keeps the stamps of its bugs side by side.
    std::uint64_t SaveStamp() const { return _inCollection.stamp; }
    void RenewSaveStamp() const {
        _inCollection.stamp = NextSaveStamp();
        if (_inCollection.owned && saveWatcher()) saveWatcher()(this, _inCollection.index);
    }
    // Called with the bug and its place in the collection; with no bug when an owned bug changed
    // by assignment (the place is then all the watcher learns).
    using SaveWatcher = void (*)(const BugData* bug, std::uint32_t index);
    static void SetSaveWatcher(SaveWatcher watcher) { saveWatcher() = watcher; }

    // ---- the collection's order --------------------------------------------------------------------
    // The collection keeps its screen order sorted as bugs change instead of sorting every bug at
    // each page turn: a bug it owns tells the watcher when a field the order reads changes (level,
    // favourite flag, visit, individual values, species, shiny stats). A copy is not owned.
    using OrderWatcher = void (*)(const BugData& bug);
    static void SetOrderWatcher(OrderWatcher watcher) { orderWatcher() = watcher; }
    void SetInCollection(bool owned, std::uint32_t index = 0) {
        _inCollection.owned = owned;
        _inCollection.index = index;
    }
    bool IsInCollection() const { return _inCollection.owned; }

private:
    static int GetLevelUpCost(int level, EBugRarity rarity);
    static OrderWatcher& orderWatcher() {
        static OrderWatcher watcher = nullptr;
        return watcher;
    }
    void OrderKeysChanged() const {
        if (_inCollection.owned && orderWatcher()) orderWatcher()(*this);
    }
    static SaveWatcher& saveWatcher() {
        static SaveWatcher watcher = nullptr;
        return watcher;
    }
    static std::uint64_t NextSaveStamp() {
        static std::atomic<std::uint64_t> last{0};
        return last.fetch_add(1, std::memory_order_relaxed) + 1;
    }
    // Whether the collection owns this bug and where, and its save stamp. A copied bug starts
    // unowned with a stamp of its own; an assigned one keeps its place and gets a new stamp.
    struct CollectionMark {
        bool owned = false;
        std::uint32_t index = 0;
        std::uint64_t stamp = NextSaveStamp();
        CollectionMark() = default;
        CollectionMark(const CollectionMark&) {}
        CollectionMark& operator=(const CollectionMark&) {
            stamp = NextSaveStamp();
            if (owned && saveWatcher()) saveWatcher()(nullptr, index);
            return *this;
        }
    };

    mutable BugDataObjectPtr _dataObject;
    mutable bool _speciesLookupFailed = false;
    std::int32_t _level = 1;
    ::FightStats _iVs;
    std::string _displayName;
    std::string _displayNameCN;
    bool _isShiny = false;
    std::int32_t _shinyLevel = 0;
    std::string _caughtLocation;
    std::int32_t _caughtDay = 0;
    std::int32_t _caughtSession = 0;
    bool _isFavorite = false;
    bool _isNew = false;
    std::string _personality;
    // The species id a loaded bug was saved with, kept when no species has it so the next save
    // writes it back instead of losing it.
    std::string _savedSpeciesID;
    bool _isNewSpecies = false;
    bool _isTagSell = false;
    mutable CollectionMark _inCollection;
};
