// The table loaders, one table at a time: the first byte picks a table, the rest replaces its
// text, and only that table's loader runs (then the data check), over the shipped tables loaded
// once at start.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/config/ConfigTables.h"
#include "game/config/DataCheck.h"

namespace {

// The shipped tables, read from disk once and kept, with one resource replaced by the input.
class OverrideSource : public engine::ResourceSource {
public:
    explicit OverrideSource(std::unique_ptr<engine::ResourceSource> base) : _base(std::move(base)) {}
    std::optional<std::string> Read(std::string_view path) const override {
        if (_active && path == _path) return _text;
        auto it = _cache.find(path);
        if (it == _cache.end()) it = _cache.emplace(std::string(path), _base->Read(path)).first;
        return it->second;
    }
    void Set(std::string path, std::string text) {
        _path = std::move(path);
        _text = std::move(text);
        _active = true;
    }
    void Clear() { _active = false; }

private:
    std::unique_ptr<engine::ResourceSource> _base;
    mutable std::map<std::string, std::optional<std::string>, std::less<>> _cache;
    bool _active = false;
    std::string _path;
    std::string _text;
};

}  // namespace

// One loader per table; the tables the loader reads besides its own (names from the language
// table, card effects for the cards) are the shipped ones. The tables a loader fills are moved
// out before it runs and moved back after the data check, so every input starts from the shipped
// tables without loading anything twice.
struct TableFuzzer {
    using T = ConfigTables;
    struct Target {
        const char* name;
        std::string_view folder;
        void (*fuzz)(T&);
    };

    template <auto... Members, class Load>
    static void Isolated(T& t, Load load) {
        auto saved = std::make_tuple(std::exchange(t.*Members, {})...);
        if (load(t)) DataCheck::Check(t);
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            ((t.*Members = std::move(std::get<I>(saved))), ...);
        }(std::index_sequence_for<decltype(Members)...>{});
        t._loadError.reset();
    }

    static const Target* Targets(std::size_t& count) {
        static const Target targets[] = {
            {"其他配置", T::FOLDER_NUMBERS, [](T& t) { Isolated<&T::_gameConfig>(t, [](T& x) { return x.InitConfig(); }); }},
            {"对话表", T::FOLDER_TEXTS, [](T& t) { Isolated<&T::_dialogues>(t, [](T& x) { return x.InitDialogue(); }); }},
            {"语言表", T::FOLDER_TEXTS, [](T& t) { Isolated<&T::_languages>(t, [](T& x) { return x.InitLanguage(); }); }},
            {"商店表", T::FOLDER_NUMBERS,
             [](T& t) { Isolated<&T::_shops, &T::_bookLevelCosts>(t, [](T& x) { return x.InitShop(); }); }},
            {"昆虫书升级配置", T::FOLDER_NUMBERS,
             [](T& t) {
                 Isolated<&T::_bookLevelCosts>(t, [](T& x) {
                     IShop book;
                     return x.LoadBookLevelCosts(book);
                 });
             }},
            {"卡片属性配置补充表(老表)", T::FOLDER_OLD,
             [](T& t) { Isolated<&T::_cardConfigV1>(t, [](T& x) { return x.LoadCardConfigV1(); }); }},
            {"卡片属性配置", T::FOLDER_NUMBERS,
             [](T& t) { Isolated<&T::_cardConfigV2>(t, [](T& x) { return x.LoadCardConfigV2(); }); }},
            {"卡片特效表", T::FOLDER_OLD, [](T& t) { Isolated<&T::_cardFX>(t, [](T& x) { return x.LoadCardFX(); }); }},
            {"捉虫数据表", T::FOLDER_OLD,
             [](T& t) { Isolated<&T::_catchGroups>(t, [](T& x) { return x.LoadCatchData(); }); }},
            {"虫子配置补充表(老表)", T::FOLDER_OLD,
             [](T& t) { Isolated<&T::_bugConfigV1>(t, [](T& x) { return x.LoadBugConfigV1(); }); }},
            {"虫子配置", T::FOLDER_NUMBERS,
             [](T& t) { Isolated<&T::_bugConfigV2>(t, [](T& x) { return x.LoadBugConfigV2(); }); }},
            {"虫子升级消耗糖果配置表", T::FOLDER_NUMBERS,
             [](T& t) {
                 Isolated<&T::_levelUpCosts>(
                     t, [](T& x) { return x.LoadRarityTable("虫子升级消耗糖果配置表", 2, x._levelUpCosts); });
             }},
            {"虫子售价配置表", T::FOLDER_NUMBERS,
             [](T& t) {
                 Isolated<&T::_sellPrices>(t, [](T& x) { return x.LoadRarityTable("虫子售价配置表", 1, x._sellPrices); });
             }},
            {"地图配置表", T::FOLDER_NUMBERS,
             [](T& t) { Isolated<&T::_mapConfigV2>(t, [](T& x) { return x.LoadMapConfig(); }); }},
            {"夏日存钱罐配置表", T::FOLDER_NUMBERS,
             [](T& t) { Isolated<&T::_summerPiggyBankDatas>(t, [](T& x) { return x.InitSummerPiggyBank(); }); }},
            {"每日奖励配置表", T::FOLDER_NUMBERS,
             [](T& t) { Isolated<&T::_dailySouvenirsDatas>(t, [](T& x) { return x.InitDailySouvenirs(); }); }},
            {"段位配置", T::FOLDER_NUMBERS,
             [](T& t) { Isolated<&T::_seasonRankConfigs>(t, [](T& x) { return x.LoadSeasonRanks(); }); }},
            {"对手配置表", T::FOLDER_NUMBERS,
             [](T& t) {
                 Isolated<&T::_opponentDatas, &T::_seasonRankOpponents>(t, [](T& x) { return x.LoadOpponents(); });
             }},
        };
        count = sizeof targets / sizeof targets[0];
        return targets;
    }
};

namespace {

struct World {
    OverrideSource* source = nullptr;
    ConfigTables tables;
};

World& TheWorld() {
    static World* world = [] {
        engine::Log::SetEcho(false);
        auto* w = new World;
        auto source = std::make_unique<OverrideSource>(engine::MakeDirectorySource(engine::Resources::AssetDirectory()));
        w->source = source.get();
        engine::Resources::SetSource(std::move(source));
        if (!w->tables.LoadAll()) std::abort();  // the shipped tables must load
        return w;
    }();
    return *world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    World& world = TheWorld();
    std::size_t count = 0;
    const TableFuzzer::Target& target = TableFuzzer::Targets(count)[data[0] % count];
    const std::string path = "ConfigV2/" + ConfigTables::GetConfigHashFileName(std::string(target.folder) + "/" + target.name);
    world.source->Set(path, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    target.fuzz(world.tables);
    world.source->Clear();
    return 0;
}
