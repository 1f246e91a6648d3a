#pragma once
// Every configuration table in memory, with the loaders that fill them and the lookups the rest
// of the game reads. ConfigManager (the boot component) owns one and paces the loaders over
// frames; tests, tools and the data check use one directly.
//
// Loaders read the table texts through engine::Resources ("ConfigV2/" + MD5 of the table name).
// A loader that meets a malformed row logs one "配置表错误: ..." line, remembers it in loadError()
// and returns false; rows that the table rules skip or log are skipped or logged and do not fail.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/BugConfigPOV1.h"
#include "game/config/BugConfigPOV2.h"
#include "game/config/CardConfigPOV1.h"
#include "game/config/CardConfigPOV2.h"
#include "game/config/CardFXData.h"
#include "game/config/CatchDistanceData.h"
#include "game/config/ConfigTable.h"
#include "game/config/DailySouvenirsData.h"
#include "game/config/IBugs.h"
#include "game/config/ICardData.h"
#include "game/config/IConfig.h"
#include "game/config/IDialogue.h"
#include "game/config/ILanguage.h"
#include "game/config/IMap.h"
#include "game/config/IOpponentData.h"
#include "game/config/IShop.h"
#include "game/config/MapConfigPOV2.h"
#include "game/config/OrderedMap.h"
#include "game/config/RarityInt.h"
#include "game/config/SeasonRankConfigPO.h"
#include "game/config/SummerPiggyBankData.h"
#include "game/config/TableError.h"
#include "game/config/TableSource.h"

struct EnumHash {
    template <class E>
    std::size_t operator()(E e) const {
        return std::hash<long long>()(static_cast<long long>(e));
    }
};

class ConfigTables {
public:
    template <class T>
    using Ptr = std::shared_ptr<const T>;

    // Table names and folders.
    static constexpr std::string_view FOLDER_NUMBERS = "数值配置";
    static constexpr std::string_view FOLDER_TEXTS = "多语言";
    static constexpr std::string_view FOLDER_OLD = "老表";

    static constexpr int BOOK_LEVEL_COUNT = 49;

    // ---- reading tables ----------------------------------------------------------------------
    // The text of one table, "" when the resource is missing.
    std::string LoadConfigV2(std::string_view configName, std::string_view path) const;
    // MD5 (lowercase hex) of the file name without directory and extension.
    static std::string GetConfigHashFileName(std::string_view name);
    // The text resource "configs/" + path, through the resource manager; "" when missing.
    std::string LoadAssets(std::string_view path) const;

    // ---- the loaders; each clears its own tables first ---------------------------------------
    using Loader = bool (ConfigTables::*)();
    // The one loading order: languages before cards, bugs and the map (they take names from
    // it), cards before bugs (species list their cards), bugs before the map (destinations list
    // their species). The loading scene runs one a frame, LoadAll all at once.
    static constexpr int LOADER_COUNT = 10;
    static const Loader LOAD_ORDER[LOADER_COUNT];
    bool InitConfig();
    bool InitDialogue();
    bool InitLanguage();
    bool InitShop();
    bool InitCards();
    bool InitBugs();
    bool InitMap();
    bool InitSummerPiggyBank();
    bool InitDailySouvenirs();
    bool InitOpponentDatas();
    // Every loader in order, stopping at the first malformed table (tools, tests, the data check).
    bool LoadAll();

    const std::optional<TableError>& loadError() const { return _loadError; }

    // ---- lookups -------------------------------------------------------------------------------
    const IConfig& GameConfig() const { return _gameConfig; }
    const std::vector<IDialogue>* GetDialogues(int key) const;
    Ptr<ILanguage> GetLanguage(std::string_view key) const;
    std::string GetLanguageDesc(std::string_view key) const;
    Ptr<IShop> GetShop(std::string_view key) const;
    std::vector<SummerPiggyBankData> GetSummerPiggyBankDatas() const { return _summerPiggyBankDatas; }
    const std::vector<DailySouvenirsData>& GetDailySouvenirsDatas() const { return _dailySouvenirsDatas; }
    const OrderedMap<int, SeasonRankConfigPO>& SeasonRankConfigDict() const { return _seasonRankConfigs; }
    Ptr<IOpponentData> GetOpponentData(int key) const;
    const OrderedMap<int, std::vector<int>>& SeasonRankOpponentDict() const { return _seasonRankOpponents; }
    const OrderedMap<int, Ptr<IOpponentData>>& OpponentDatas() const { return _opponentDatas; }

    Ptr<ICardData> GetCardData(std::string_view key) const;
    const OrderedMap<std::string, Ptr<ICardData>>& ICardDatas() const { return _cardsByV1; }
    Ptr<IBugs> GetBug(std::string_view key) const;
    const OrderedMap<std::string, Ptr<IBugs>>& BugsDict() const { return _bugs; }
    std::string GetBugSpeciesID(int bugId) const;
    const OrderedMap<int, RarityInt>& BuglevelUpCostDict() const { return _levelUpCosts; }
    const OrderedMap<int, RarityInt>& BuglevelSellDict() const { return _sellPrices; }
    Ptr<IMap> GetMap(EDestinationName key) const;
    const OrderedMap<EDestinationName, Ptr<IMap>, EnumHash>& MapsDict() const { return _maps; }

    // The intermediate tables (the data check and tests read them).
    const OrderedMap<std::string, Ptr<ILanguage>>& Languages() const { return _languages; }
    // Rows whose key an earlier row of their table already had (the later one is dropped), by
    // table: "语言表" -> {"ui_info_lv", ...}.
    const std::map<std::string, std::vector<std::string>>& DuplicateKeys() const { return _duplicateKeys; }
    const OrderedMap<std::string, Ptr<IShop>>& Shops() const { return _shops; }
    const std::vector<int>& BookLevelCosts() const { return _bookLevelCosts; }
    const OrderedMap<int, CardConfigPOV1>& CardConfigV1() const { return _cardConfigV1; }
    const OrderedMap<int, CardConfigPOV2>& CardConfigV2() const { return _cardConfigV2; }
    const OrderedMap<int, CardFXData>& CardFXDatas() const { return _cardFX; }
    const OrderedMap<int, CatchDistanceData>& CatchDistanceDatas() const { return _catchGroups; }
    const OrderedMap<int, BugConfigPOV1>& BugConfigV1() const { return _bugConfigV1; }
    const OrderedMap<int, BugConfigPOV2>& BugConfigV2() const { return _bugConfigV2; }
    const OrderedMap<EDestinationName, MapConfigPOV2, EnumHash>& MapConfigV2() const { return _mapConfigV2; }
    const OrderedMap<EDestinationName, std::vector<int>, EnumHash>& MapBugs() const { return _mapBugs; }
    const OrderedMap<int, std::string>& SpeciesByV1() const { return _speciesByV1; }
    const OrderedMap<int, std::string>& SpeciesByV2() const { return _speciesByV2; }

    // The language lookup the loaders use for names: the key is normalised as on screens.
    Ptr<ILanguage> LookupName(std::string_view key) const;

private:
    // The table fuzzer (fuzz/fuzz_table.cpp) runs one table's loader at a time.
    friend struct TableFuzzer;

    // The table's lines; null (and the load failed) when its resource is missing.
    std::unique_ptr<TableSource> OpenTable(std::string_view name, std::string_view folder);
    bool Fail(TableError error);
    bool Fail(const std::optional<TableError>& error) { return Fail(*error); }

    bool LoadBookLevelCosts(IShop& book);
    bool LoadCardConfigV1();
    bool LoadCardConfigV2();
    bool LoadCardFX();
    bool LoadCatchData();
    bool LoadBugConfigV1();
    bool LoadBugConfigV2();
    bool LoadRarityTable(std::string_view name, int headerLines, OrderedMap<int, RarityInt>& table);
    bool LoadMapConfig();
    bool LoadSeasonRanks();
    bool LoadOpponents();

    std::optional<TableError> _loadError;
    std::map<std::string, std::vector<std::string>> _duplicateKeys;

    IConfig _gameConfig;
    OrderedMap<int, std::vector<IDialogue>> _dialogues;
    ConfigTable<std::string, Ptr<ILanguage>> _languages{"GetLanguage"};
    ConfigTable<std::string, Ptr<IShop>> _shops{"GetShop"};
    std::vector<int> _bookLevelCosts;
    std::vector<SummerPiggyBankData> _summerPiggyBankDatas;
    std::vector<DailySouvenirsData> _dailySouvenirsDatas;
    OrderedMap<int, SeasonRankConfigPO> _seasonRankConfigs;
    ConfigTable<int, Ptr<IOpponentData>> _opponentDatas{"GetOpponentData"};
    OrderedMap<int, std::vector<int>> _seasonRankOpponents;

    OrderedMap<int, CardConfigPOV1> _cardConfigV1;
    OrderedMap<int, CardConfigPOV2> _cardConfigV2;
    OrderedMap<int, CardFXData> _cardFX;
    ConfigTable<std::string, Ptr<ICardData>> _cardsByV1{"GetCardData"};
    OrderedMap<std::string, Ptr<ICardData>> _cardsByV2;

    OrderedMap<int, CatchDistanceData> _catchGroups;
    OrderedMap<int, BugConfigPOV1> _bugConfigV1;
    OrderedMap<int, BugConfigPOV2> _bugConfigV2;
    OrderedMap<int, RarityInt> _levelUpCosts;
    OrderedMap<int, RarityInt> _sellPrices;
    ConfigTable<std::string, Ptr<IBugs>> _bugs{"GetBug"};
    OrderedMap<int, std::string> _speciesByV1;
    OrderedMap<int, std::string> _speciesByV2;

    OrderedMap<EDestinationName, MapConfigPOV2, EnumHash> _mapConfigV2;
    OrderedMap<EDestinationName, std::vector<int>, EnumHash> _mapBugs;
    ConfigTable<EDestinationName, Ptr<IMap>, EnumHash> _maps{"GetMap"};
};
