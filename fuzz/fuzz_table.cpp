// The table loaders, one table at a time: the first byte picks a table, the rest replaces its
// text, and only the loading step that reads it runs (then the data check), on top of the
// shipped tables loaded once at start. Afterwards the step is run again on the shipped text, so
// every input starts from the same tables.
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

// The shipped tables, with one resource replaced by the input.
class OverrideSource : public engine::ResourceSource {
public:
    explicit OverrideSource(std::unique_ptr<engine::ResourceSource> base) : _base(std::move(base)) {}
    std::optional<std::string> Read(std::string_view path) const override {
        if (_active && path == _path) return _text;
        return _base->Read(path);
    }
    void Set(std::string path, std::string text) {
        _path = std::move(path);
        _text = std::move(text);
        _active = true;
    }
    void Clear() { _active = false; }

private:
    std::unique_ptr<engine::ResourceSource> _base;
    bool _active = false;
    std::string _path;
    std::string _text;
};

struct Target {
    const char* name;
    std::string_view folder;
    bool (ConfigTables::*step)();
};

const Target kTargets[] = {
    {"其他配置", ConfigTables::FOLDER_NUMBERS, &ConfigTables::InitConfig},
    {"对话表", ConfigTables::FOLDER_TEXTS, &ConfigTables::InitDialogue},
    {"语言表", ConfigTables::FOLDER_TEXTS, &ConfigTables::InitLanguage},
    {"商店表", ConfigTables::FOLDER_NUMBERS, &ConfigTables::InitShop},
    {"昆虫书升级配置", ConfigTables::FOLDER_NUMBERS, &ConfigTables::InitShop},
    {"卡片属性配置补充表(老表)", ConfigTables::FOLDER_OLD, &ConfigTables::InitCards},
    {"卡片属性配置", ConfigTables::FOLDER_NUMBERS, &ConfigTables::InitCards},
    {"卡片特效表", ConfigTables::FOLDER_OLD, &ConfigTables::InitCards},
    {"捉虫数据表", ConfigTables::FOLDER_OLD, &ConfigTables::InitBugs},
    {"虫子配置补充表(老表)", ConfigTables::FOLDER_OLD, &ConfigTables::InitBugs},
    {"虫子配置", ConfigTables::FOLDER_NUMBERS, &ConfigTables::InitBugs},
    {"虫子升级消耗糖果配置表", ConfigTables::FOLDER_NUMBERS, &ConfigTables::InitBugs},
    {"虫子售价配置表", ConfigTables::FOLDER_NUMBERS, &ConfigTables::InitBugs},
    {"地图配置表", ConfigTables::FOLDER_NUMBERS, &ConfigTables::InitMap},
    {"夏日存钱罐配置表", ConfigTables::FOLDER_NUMBERS, &ConfigTables::InitSummerPiggyBank},
    {"每日奖励配置表", ConfigTables::FOLDER_NUMBERS, &ConfigTables::InitDailySouvenirs},
    {"段位配置", ConfigTables::FOLDER_NUMBERS, &ConfigTables::InitOpponentDatas},
    {"对手配置表", ConfigTables::FOLDER_NUMBERS, &ConfigTables::InitOpponentDatas},
};
constexpr std::size_t kTargetCount = sizeof kTargets / sizeof kTargets[0];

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
    const Target& target = kTargets[data[0] % kTargetCount];
    const std::string path = "ConfigV2/" + ConfigTables::GetConfigHashFileName(std::string(target.folder) + "/" + target.name);
    world.source->Set(path, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    if ((world.tables.*target.step)()) DataCheck::Check(world.tables);
    world.source->Clear();
    if (!(world.tables.*target.step)()) std::abort();  // the shipped text loads again
    return 0;
}
