#pragma once
// Season tests: a rank table and an opponent table served from memory, loaded into a
// ConfigManager, and a save loaded so the managers may write.
#include "../config/TableFixture.h"
#include "../persistence/SaveTestEnv.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/config/ConfigManager.h"
#include "game/persistence/MainSaveData.h"
#include "game/season/SeasonTournamentManager.h"
#include "game/tournament/TournamentManager.h"

namespace seasontest {

// An opponent row of the opponent table (23 columns).
inline std::string Opponent(int id, int profileRank, int rewardBadge, int seasonRank) {
    std::string sid = std::to_string(id), rank = std::to_string(profileRank), badge = std::to_string(rewardBadge),
                season = std::to_string(seasonRank);
    return fixture::Row(23, {{0, sid}, {2, "Opp" + sid}, {3, "对手" + sid}, {4, "1"}, {5, rank}, {6, "0"}, {7, "0"}, {8, "0"}, {14, "101002"}, {15, "1"},
                             {16, "0"}, {17, "0"}, {18, "0"}, {19, "0"}, {20, "105001=50"}, {21, badge},
                             {22, season}});
}

class SeasonTest : public savetest::SaveTestEnv {
protected:
    void SetUp() override {
        SaveTestEnv::SetUp();
        // Ranks 1..8 hold 3 stars (rank 8: no limit); rank 9 has no row. Rank 3 meets nobody.
        std::vector<std::string> ranks = fixture::Header(2);
        const char* rewards[] = {"105001=60|105002=6", "105001=120|105002=8", "105001=180", "105001=240",
                                 "105001=400", "105001=460", "105001=520|105003=1|105007=2|999999=1", "105001=580"};
        for (int r = 1; r <= 8; ++r) {
            std::string stars = r == 8 ? "" : "3";
            ranks.push_back(std::to_string(r) + "#-#R" + std::to_string(r) + "#-#" + stars + "#-#" +
                            std::to_string(20 + r) + "#-#" + rewards[r - 1] + "#-##-##-#" +
                            std::to_string(std::max(r - 1, 1)) + "#-#" + std::to_string(r + 1));
        }
        std::vector<std::string> opponents = fixture::OpponentTableHeader();
        for (int i = 0; i < 6; ++i) opponents.push_back(Opponent(101 + i, 120 - 5 * i, i / 2, i < 3 ? 1 : 2));
        fixture::Tables().Set("段位配置", fixture::Table(ranks)).Set("对手配置表", fixture::Table(opponents)).Install();
        auto* go = engine::GameObject::Create("ConfigManager");
        _tables = go->AddComponent<ConfigManager>();
        ASSERT_TRUE(_tables->InitOpponentDatas()) << (_tables->loadError() ? _tables->loadError()->Message() : "");
        SaveManager::LoadMainSave(SaveManager::LoadManagers);
    }
    void TearDown() override {
        SaveTestEnv::TearDown();
        engine::Resources::Reset();
    }

    // Puts the season manager in a state through its save record.
    static void LoadSeason(int rank, int star, int streak) {
        MainSaveData save = SaveManager::GetMainSaveData();
        auto& s = save.SeasonTournamentManagerSaveData;
        s.CurrentSeasonRank = rank;
        s.CurrentSeasonStar = star;
        s.CurrentWinStreak = streak;
        SaveManager::SetDefaultSave(save);
        SaveManager::ResetMainSave();
    }

    ConfigManager* _tables = nullptr;
};

}  // namespace seasontest
