#pragma once
// The localisation manager of the loading scene: decides the language once at boot (the stored
// "LanguageName" preference, else the device's system language) and looks texts up in the
// language table. Lives for the whole process.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/config/ILanguage.h"
#include "game/core/InstanceAccess.h"
#include "game/localization/LocalLanguage.h"
#include "game/localization/SystemLanguage.h"

class LocalInit : public engine::Component, public InstanceAccess<LocalInit> {
public:
    static constexpr std::string_view PREF_LANGUAGE_NAME = "LanguageName";

    struct LanguageItem {
        std::string name;
        SystemLanguage language = SystemLanguage::English;
    };

    static LocalInit* Instance();

    // LoadLanguage, log "本地加载完成", then `action` (at once, in this call).
    void Init(const std::function<void()>& action);
    void LoadLanguage();
    void SaveLanguage() {}

    static SystemLanguage language() { return LocalLanguage::Current(); }
    static bool IsChinese() { return LocalLanguage::IsChinese(); }
    static const std::string& LanguageName() { return LocalLanguage::LanguageName(); }

    // The text of `key` in the current language ("" when missing); the key is normalised first
    // (backslash-n to a line break, spaces removed, lower case).
    static std::string Get(std::string_view key);
    static std::shared_ptr<const ILanguage> GetILanguage(std::string_view key);

    static int GetLanguageIndex(SystemLanguage language) { return IsChineseLanguage(language) ? 1 : 0; }
    static SystemLanguage GetLanguageIndex(int index) {
        return index == 1 ? SystemLanguage::Chinese : SystemLanguage::English;
    }
    // The language named (exact member name); the first of the platform's list for any other name.
    static SystemLanguage LanguageFromName(std::string_view name);

    // The program's --lang option: the language name LoadLanguage uses this run in place of the
    // stored preference. Not saved. An empty name clears it.
    static void OverrideLanguageForRun(std::string languageName);

    // The player's choice in the settings: shown at once by every text and picture component,
    // and stored under "LanguageName" for the next runs.
    static void ChangeLanguage(SystemLanguage language);

    // Refresh callbacks of the text and picture components.
    int AddRefresh(std::function<void()> apply);
    void RemoveRefresh(int id);
    void Refresh();

protected:
    void Awake() override;

private:
    std::vector<std::pair<int, std::function<void()>>> actionRefresh;
    int _nextRefreshId = 1;
};
