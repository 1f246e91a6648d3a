/*
 * Creates the bug registry and the tournament manager where no instance exists yet and fills them
 * from the config tables. An existing instance is left as it is, even if its lists are empty.
 */
#include "game/boot/GameDataSetup.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/bugs/BugsManager.h"
#include "game/config/ConfigManager.h"
#include "game/tournament/TournamentManager.h"

void GameDataSetup::Ensure(const ConfigTables& tables) {
    if (!BugsManager::Instance()) {
        engine::GameObject::Create("BugsManager")->AddComponent<BugsManager>()->SetupFromTables(tables);
    }
    if (!TournamentManager::Instance()) {
        auto* tournament = engine::GameObject::Create("TournamentManager")->AddComponent<TournamentManager>();
        for (const auto& [id, row] : tables.OpponentDatas()) {
            if (!row || row->SeasonRank != 0) continue;
            // With the limit at 200, row 199 joins the ladder and row 200 the post-game list. Rows
            // with a season rank were skipped above.
            auto& list = id < POST_GAME_FIRST_ID ? tournament->_opponents : tournament->_postGameOpponents;
            list.push_back(std::make_shared<OpponentDataObject>(id));
        }
        engine::Log::Info("锦标赛对手: " + std::to_string(tournament->_opponents.size()) + " 场, 赛后 " +
                          std::to_string(tournament->_postGameOpponents.size()) + " 场");
    }
}

void GameDataSetup::Ensure() {
    const ConfigManager* tables = ConfigManager::single();
    if (tables) Ensure(*tables);
}
