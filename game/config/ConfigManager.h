#pragma once
// The configuration manager of the boot: owns every table for the whole process and reads them
// one group per frame, so the loading screen keeps drawing. Other code reads the tables through
// ConfigManager::single() and never changes them.
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/config/ConfigTables.h"

class ConfigManager : public engine::Component, public ConfigTables {
public:
    static constexpr std::string_view splitStr = "#-#";
    // Steps of LoadCfg that read tables, then the three empty ones.
    static constexpr int TABLE_STEPS = LOADER_COUNT;
    static constexpr int EMPTY_STEPS = 3;
    static constexpr float FINAL_WAIT_SECONDS = 0.1f;

    static ConfigManager* single();

    // Remembers `callback` and starts LoadCfg; the first group of tables is read at once.
    void StartLoadCfg(std::function<void()> callback);

    // True once every table is in memory; a malformed table leaves it false for good and its
    // message in loadError().
    bool loaded() const { return _loaded; }

    void DumpState(nlohmann::json& out) const override;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Coroutine LoadCfg();
    bool RunStep(int index);

    std::function<void()> callback;
    bool _loaded = false;
};
