#include "game/config/ConfigManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/server/ServerAsk.h"

engine::Ref<ConfigManager> ConfigManager::_single;

void ConfigManager::Awake() { _single = this; }

void ConfigManager::Start() { engine::DontDestroyOnLoad(&gameObject()); }

void ConfigManager::StartLoadCfg(std::function<void()> cb) {
    callback = std::move(cb);
    StartCoroutine(LoadCfg());
}

bool ConfigManager::RunStep(int index) {
    switch (index) {
        case 0: return InitConfig();
        case 1: return InitDialogue();
        case 2: return InitLanguage();  // before cards, bugs and the map: they take names from it
        case 3: return InitShop();
        case 4: return InitCards();     // before bugs: species list their cards by card number
        case 5: return InitBugs();      // before the map: destinations list their species
        case 6: return InitMap();
        case 7: return InitSummerPiggyBank();
        case 8: return InitDailySouvenirs();
        case 9: return InitOpponentDatas();
        default: return true;           // the empty steps
    }
}

engine::Coroutine ConfigManager::LoadCfg() {
    for (int step = 0; step < TABLE_STEPS + EMPTY_STEPS; ++step) {
        if (step > 0) co_await engine::NextFrame{};
        if (!RunStep(step)) {
            // The message naming the table and line is logged; the loading screen shows it and
            // the main menu is never requested.
            co_return;
        }
        co_await engine::EndOfFrame{};
    }
    co_await engine::WaitForSeconds{FINAL_WAIT_SECONDS};
    _loaded = true;
    engine::Log::Info("配置表初始化完成！");
    ServerAsk::Single().isInitConfigSuccess = true;
    if (callback) callback();
}

void ConfigManager::DumpState(nlohmann::json& out) const {
    out["loaded"] = _loaded;
    if (loadError()) out["error"] = loadError()->Message();
}
