/*
 * Picks the language at boot, finds texts by key and passes a language change on to the components
 * that show text or pictures. The choice itself is kept in LocalLanguage, which the lookups read.
 * Components add a callback while enabled, and ChangeLanguage runs those callbacks after setting
 * and storing the new language.
 */
#include "game/localization/LocalInit.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Prefs.h"
#include "game/config/ConfigManager.h"
#include "game/localization/LanguageKey.h"

namespace {

struct State {
    engine::Ref<LocalInit> instance;
    // The program's --lang option for this run.
    std::string runLanguageOverride;
};

State& S() {
    static State state;
    return state;
}

// A fresh engine (tests) starts with the language of a fresh process.
const engine::ResetHandler kReset([] { LocalLanguage::Reset(); });

}  // namespace

LocalInit* LocalInit::Instance() { return S().instance.Get(); }

void LocalInit::Awake() {
    engine::Ref<LocalInit>& instance = S().instance;
    // A second manager destroys its own object and leaves the first in place, along with the
    // callbacks registered there.
    if (instance && instance.Get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void LocalInit::Init(const std::function<void()>& action) {
    LoadLanguage();
    engine::Log::Info("本地加载完成");
    if (action) action();
}

void LocalInit::LoadLanguage() {
    std::string name = S().runLanguageOverride;
    // The override for this run wins, then the stored preference; the system's language name is
    // only the default when nothing is stored.
    if (name.empty()) {
        std::string system = engine::CurrentPlatform().SystemLanguageName();
        name = engine::Prefs::GetString(PREF_LANGUAGE_NAME, system);
    }
    LocalLanguage::Set(LanguageFromName(name));
}

SystemLanguage LocalInit::LanguageFromName(std::string_view name) {
    return EnumFromName<SystemLanguage>(name).value_or(EnumInfo<SystemLanguage>::entries.front().value);
}

void LocalInit::ChangeLanguage(SystemLanguage language) {
    // Must come before Refresh, because the callbacks read the current language to choose what
    // they show.
    LocalLanguage::Set(language);
    engine::Prefs::SetString(PREF_LANGUAGE_NAME, EnumToString(language));
    With([](auto& local) { local.Refresh(); });
}

void LocalInit::OverrideLanguageForRun(std::string languageName) { S().runLanguageOverride = std::move(languageName); }

std::shared_ptr<const ILanguage> LocalInit::GetILanguage(std::string_view key) {
    if (ConfigManager* config = ConfigManager::single()) return config->LookupName(key);
    engine::Log::Error("本地化不包含类型:" + LanguageName() + "-" + NormaliseLanguageKey(key));
    return nullptr;
}

std::string LocalInit::Get(std::string_view key) {
    auto entry = GetILanguage(key);
    if (!entry) return {};
    return IsChinese() ? entry->Chinese : entry->English;
}

int LocalInit::AddRefresh(std::function<void()> apply) {
    // Ids start at 1, which lets the components use 0 for "not registered".
    int id = _nextRefreshId++;
    actionRefresh.emplace_back(id, std::move(apply));
    return id;
}

void LocalInit::RemoveRefresh(int id) {
    std::erase_if(actionRefresh, [id](const auto& entry) { return entry.first == id; });
}

void LocalInit::Refresh() {
    auto callbacks = actionRefresh;  // a callback may unregister itself
    // A callback removed during this loop still runs from the copy, so each one must cope with its
    // component being gone.
    for (auto& [id, apply] : callbacks) apply();
}
