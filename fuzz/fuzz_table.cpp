// The table loaders, one table at a time: the first byte picks a table, the rest replaces its
// text, and only that table's loader runs (then the data check), over the shipped tables loaded
// once at start. The table is then loaded again from its shipped text, so every input starts
// from the same tables.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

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
// table, cards for the bugs) are the shipped ones.
struct TableFuzzer {
    using Loader = bool (*)(ConfigTables&);
    struct Target {
        const char* name;
        std::string_view folder;
        Loader load;
    };
    static const Target* Targets(std::size_t& count) {
        using T = ConfigTables;
        static const Target targets[] = {
            {"其他配置", T::FOLDER_NUMBERS, [](T& t) { return t.InitConfig(); }},
            {"对话表", T::FOLDER_TEXTS, [](T& t) { return t.InitDialogue(); }},
            {"语言表", T::FOLDER_TEXTS, [](T& t) { return t.InitLanguage(); }},
            {"商店表", T::FOLDER_NUMBERS, [](T& t) { return t.InitShop(); }},
            {"昆虫书升级配置", T::FOLDER_NUMBERS,
             [](T& t) {
                 IShop book;
                 return t.LoadBookLevelCosts(book);
             }},
            {"卡片属性配置补充表(老表)", T::FOLDER_OLD, [](T& t) { return t.LoadCardConfigV1(); }},
            {"卡片属性配置", T::FOLDER_NUMBERS, [](T& t) { return t.LoadCardConfigV2(); }},
            {"卡片特效表", T::FOLDER_OLD, [](T& t) { return t.LoadCardFX(); }},
            {"捉虫数据表", T::FOLDER_OLD, [](T& t) { return t.LoadCatchData(); }},
            {"虫子配置补充表(老表)", T::FOLDER_OLD, [](T& t) { return t.LoadBugConfigV1(); }},
            {"虫子配置", T::FOLDER_NUMBERS, [](T& t) { return t.LoadBugConfigV2(); }},
            {"虫子升级消耗糖果配置表", T::FOLDER_NUMBERS,
             [](T& t) { return t.LoadRarityTable("虫子升级消耗糖果配置表", 2, t._levelUpCosts); }},
            {"虫子售价配置表", T::FOLDER_NUMBERS, [](T& t) { return t.LoadRarityTable("虫子售价配置表", 1, t._sellPrices); }},
            {"地图配置表", T::FOLDER_NUMBERS, [](T& t) { return t.LoadMapConfig(); }},
            {"夏日存钱罐配置表", T::FOLDER_NUMBERS, [](T& t) { return t.InitSummerPiggyBank(); }},
            {"每日奖励配置表", T::FOLDER_NUMBERS, [](T& t) { return t.InitDailySouvenirs(); }},
            {"段位配置", T::FOLDER_NUMBERS, [](T& t) { return t.LoadSeasonRanks(); }},
            {"对手配置表", T::FOLDER_NUMBERS, [](T& t) { return t.LoadOpponents(); }},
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
    if (target.load(world.tables)) DataCheck::Check(world.tables);
    // The shipped text again, so that every input starts from the same tables.
    world.source->Clear();
    if (!target.load(world.tables)) std::abort();
    return 0;
}
