#include "game/config/ConfigManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Coroutine.h"
#include "engine/core/Log.h"
#include "game/server/ServerAsk.h"

namespace {

struct State {
    engine::Ref<ConfigManager> single;  // the boot's manager, kept for the whole process
};

State& S() {
    static State state;
    return state;
}

}  // namespace

ConfigManager* ConfigManager::single() { return S().single.Get(); }

void ConfigManager::Awake() { S().single = this; }

void ConfigManager::Start() { engine::DontDestroyOnLoad(&gameObject()); }

void ConfigManager::StartLoadCfg(std::function<void()> cb) {
    callback = std::move(cb);
    StartCoroutine(LoadCfg());
}

bool ConfigManager::RunStep(int index) {
    // The tables in their one loading order, then the empty steps.
    if (index < 0 || index >= LOADER_COUNT) return true;
    return (this->*LOAD_ORDER[index])();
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
