/*
 * Finds table texts by hashed name, runs the loaders in their order and answers lookups in the
 * filled tables. A loader gets its lines from OpenTable and reports trouble through Fail, whose
 * false result stops LoadAll. Lookups that miss log a line and return null or an empty string, so
 * callers must test the result; GetDialogues returns null without logging.
 */
#include "game/config/ConfigTables.h"

#include "engine/core/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/resources/Resources.h"
#include "game/config/EnumNames.h"
#include "game/localization/LanguageKey.h"
#include "game/localization/LocalLanguage.h"
#include "game/resources/XResourceManager.h"

using engine::Log;

// The folder is cut before the extension, so a dot in a folder name does no harm: "a.b/c.txt"
// hashes "c". Since the folder is dropped, tables of the same name in two folders map to the same
// resource.
std::string ConfigTables::GetConfigHashFileName(std::string_view name) {
    std::size_t slash = name.rfind('/');
    if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
    std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos) name = name.substr(0, dot);
    return engine::crypto::Md5Hex(name);
}

std::string ConfigTables::LoadConfigV2(std::string_view configName, std::string_view path) const {
    std::string name = path.empty() ? std::string(configName) : std::string(path) + "/" + std::string(configName);
    auto text = engine::Resources::LoadText("ConfigV2/" + GetConfigHashFileName(name));
    // A missing resource and an empty one look alike to the caller, and loadError() is not
    // touched, unlike in OpenTable.
    return text ? std::move(*text) : std::string();
}

std::string ConfigTables::LoadAssets(std::string_view path) const {
    auto asset = XResourceManager::Single().LoadTextAsset("configs/" + std::string(path));
    return asset ? asset->text : std::string();
}

std::unique_ptr<TableSource> ConfigTables::OpenTable(std::string_view name, std::string_view folder) {
    std::string qualified = std::string(folder) + "/" + std::string(name);
    std::string resource = "ConfigV2/" + GetConfigHashFileName(qualified);
    auto text = engine::Resources::LoadText(resource);
    if (!text) {
        Fail(TableError{std::string(name), 0, "找不到表的资源 " + resource});
        return nullptr;
    }
    return std::make_unique<TableSource>(std::string(name), std::move(*text));
}

// The result is false in every case, so a loader can end with "return Fail(...)". The message must
// be logged before the error is moved from, and only the first error is kept, later ones being
// just logged.
bool ConfigTables::Fail(TableError error) {
    Log::Error(error.Message());
    if (!_loadError) _loadError = std::move(error);
    return false;
}

// The array must have LOADER_COUNT real entries: a shorter list would still compile, leaving null
// member pointers that LoadAll and ConfigManager::RunStep would call.
const ConfigTables::Loader ConfigTables::LOAD_ORDER[LOADER_COUNT] = {
    &ConfigTables::InitConfig, &ConfigTables::InitDialogue,        &ConfigTables::InitLanguage,
    &ConfigTables::InitShop,   &ConfigTables::InitCards,           &ConfigTables::InitBugs,
    &ConfigTables::InitMap,    &ConfigTables::InitSummerPiggyBank, &ConfigTables::InitDailySouvenirs,
    &ConfigTables::InitOpponentDatas};

bool ConfigTables::LoadAll() {
    // Without this an error from an earlier run would stay, because Fail never overwrites one.
    _loadError.reset();
    for (Loader load : LOAD_ORDER)
        if (!(this->*load)()) return false;
    return true;
}

// ---- lookups ----------------------------------------------------------------------------------

const std::vector<IDialogue>* ConfigTables::GetDialogues(int key) const { return _dialogues.find(key); }

// The key is used as given; LookupName is the variant that normalises it. The returned pointer
// shares ownership, so the entry stays alive even if the table is cleared.
ConfigTables::Ptr<ILanguage> ConfigTables::GetLanguage(std::string_view key) const {
    const auto* found = _languages.Get(std::string(key));
    return found ? *found : nullptr;
}

// Uses find rather than Get so that a miss is logged once, under this method's name. The language
// is chosen at the time of the call, so a text kept by the caller does not follow a later switch.
std::string ConfigTables::GetLanguageDesc(std::string_view key) const {
    if (const auto* found = _languages.find(std::string(key)))
        return LocalLanguage::IsChinese() ? (*found)->Chinese : (*found)->English;
    Log::Error("GetLanguageDesc:" + std::string(key) + " 不存在");
    return {};
}

// A miss logs two lines: GetLanguage's own and one naming the current language with the normalised
// key.
ConfigTables::Ptr<ILanguage> ConfigTables::LookupName(std::string_view key) const {
    std::string normalised = NormaliseLanguageKey(key);
    auto entry = GetLanguage(normalised);
    if (!entry) Log::Error("本地化不包含类型:" + LocalLanguage::LanguageName() + "-" + normalised);
    return entry;
}

ConfigTables::Ptr<IShop> ConfigTables::GetShop(std::string_view key) const {
    const auto* found = _shops.Get(std::string(key));
    return found ? *found : nullptr;
}

ConfigTables::Ptr<IOpponentData> ConfigTables::GetOpponentData(int key) const {
    const auto* found = _opponentDatas.Get(key);
    return found ? *found : nullptr;
}

// Searches the V1 keys only; a V2 number is not tried as a fallback.
ConfigTables::Ptr<ICardData> ConfigTables::GetCardData(std::string_view key) const {
    const auto* found = _cardsByV1.Get(std::string(key));
    return found ? *found : nullptr;
}

ConfigTables::Ptr<IBugs> ConfigTables::GetBug(std::string_view key) const {
    const auto* found = _bugs.Get(std::string(key));
    return found ? *found : nullptr;
}

// The V2 numbers win: an id present in both maps gives the V2 species. The error is logged only
// after both have missed.
std::string ConfigTables::GetBugSpeciesID(int bugId) const {
    if (const auto* found = _speciesByV2.find(bugId)) return *found;
    if (const auto* found = _speciesByV1.find(bugId)) return *found;
    Log::Error("GetBugSpeciesID--bugIds--:" + std::to_string(bugId) + " 不存在");
    return {};
}

ConfigTables::Ptr<IMap> ConfigTables::GetMap(EDestinationName key) const {
    const auto* found = _maps.Get(key);
    return found ? *found : nullptr;
}
