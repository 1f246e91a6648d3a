// The ladder's balance: every tournament opponent fought many times through the real fight scene,
// headless, by the fight bot with the team a player has on that day (BalancePlayerModel), with
// the win rate and the mean fight time of each. Reads the build's packed tables, so rebuild after
// changing the opponent table.
//
//   balance_report [--seeds N] [--opponent INDEX] [--out FILE.md] [--search]
//   balance_report --economy [--skill S] [--out FILE.md]
//
// Prints one line per opponent as it finishes and, with --out, writes the whole table as Markdown.
// With --search it also tries the opponent's team a few levels up and down and reports the shift
// that brings the win rate closest to the ladder's aim (a tuning aid for the opponent table).
// With --economy it plays the month's economy instead (BalanceEconomy): a player of catch skill S
// (default 0.7, the chance that a press lands inside the zone) who visits once a day and wins each
// day's fight, without advertisements; it prints the day each destination is first affordable,
// money, candies and tickets day by day, and whether the month can be finished without ads.
// Exit code 1 when the tables do not load.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "game/boot/GameDataSetup.h"
#include "game/bot/BalanceEconomy.h"
#include "game/bot/BalancePlayerModel.h"
#include "game/bot/BalanceTool.h"
#include "game/config/ConfigManager.h"
#include "game/localization/LocalInit.h"
#include "game/persistence/SaveManager.h"
#include "game/scenes/FightScene.h"
#include "game/scenes/SceneCatalog.h"
#include "game/tournament/TournamentManager.h"
#include "support/BenchTempDir.h"

namespace {

struct Options {
    int seeds = 50;
    int only = -1;
    std::string out;
    bool search = false;
    bool economy = false;
    float skill = 0.7f;
};

// What the ladder aims at: the first fights teach, bosses are a real test, the rest a fair win.
float TargetWinRate(std::size_t index, bool boss) {
    if (boss) return 0.5f;
    return index < 3 ? 0.9f : 0.75f;
}

// The opponent with every bug `shift` levels up (down when negative), never below level 1.
OpponentDataObjectPtr Shifted(int id, int shift) {
    auto opponent = std::make_shared<OpponentDataObject>(id);
    if (shift == 0) return opponent;
    auto row = std::make_shared<IOpponentData>(*opponent->OpponentData());
    for (BugDataPtr& bug : row->bugDatas) {
        bug = bug->Copy();
        bug->SetLevel(std::max(1, bug->Level() + shift));
    }
    opponent->SetOpponentData(row);
    return opponent;
}

std::string Levels(const OpponentDataObject& opponent) {
    std::string text;
    for (const BugDataPtr& bug : opponent.FightTeam()) {
        if (!text.empty()) text += '|';
        text += std::to_string(bug->Level());
    }
    return text;
}

bool ParseInt(std::string_view text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--seeds" && hasValue && ParseInt(argv[i + 1], o.seeds) && o.seeds > 0) {
            ++i;
        } else if (arg == "--opponent" && hasValue && ParseInt(argv[i + 1], o.only) && o.only >= 0) {
            ++i;
        } else if (arg == "--economy") {
            o.economy = true;
        } else if (arg == "--skill" && hasValue) {
            o.skill = std::strtof(argv[++i], nullptr);
            if (!(o.skill >= 0 && o.skill <= 1)) {
                std::cerr << "balance_report: --skill takes a chance from 0 to 1\n";
                return false;
            }
        } else if (arg == "--search") {
            o.search = true;
        } else if (arg == "--out" && hasValue) {
            o.out = argv[++i];
        } else {
            std::cerr << "usage: balance_report [--seeds N] [--opponent INDEX] [--out FILE.md] [--search]\n"
                         "       balance_report --economy [--skill S] [--out FILE.md]\n";
            return false;
        }
    }
    return true;
}

std::string TeamText(const std::vector<BugDataPtr>& team) {
    std::string text;
    for (const BugDataPtr& bug : team) {
        if (!text.empty()) text += ", ";
        const BugDataObjectPtr& species = bug->DataObject();
        std::string name = species ? species->BugSpeciesID() : "?";
        if (name.starts_with("Bug_")) name = name.substr(4);
        text += name + " " + std::to_string(bug->Level());
    }
    return text;
}

std::string Fixed(double value, int digits) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, value);
    return buffer;
}

std::string EconomyTable(const ConfigTables& tables, float skill) {
    const BalanceEconomy::Month month = BalanceEconomy::Simulate(tables, skill);
    std::ostringstream out;
    out << "Economy without advertisements, catch skill " << Fixed(skill, 2) << " (one visit a day, every fight won)\n\n";
    out << "| destination | first affordable day |\n|---|---|\n";
    const char* const names[] = {"Farm", "Lake", "Forest", "Swamp"};
    for (int i = 0; i < 4; ++i) {
        const int day = month.firstAffordableDay[static_cast<std::size_t>(i)];
        out << "| " << names[i] << " | " << (day > 0 ? std::to_string(day) : std::string("never")) << " |\n";
    }
    out << "\n| day | boots | visit | tickets bought | coins after | candies after | tickets F/L/Fo/S | catches (expected) |\n"
        << "|---|---|---|---|---|---|---|---|\n";
    for (const auto& d : month.days) {
        out << "| " << d.day << " | " << d.bootsLevel << " | "
            << (d.visited == EDestinationName::None ? std::string("-") : std::string(EnumToString(d.visited))) << " | "
            << d.ticketsBought << " | " << d.moneyAfter << " | " << d.candiesAfter << " | " << d.tickets[0] << '/'
            << d.tickets[1] << '/' << d.tickets[2] << '/' << d.tickets[3] << " | " << Fixed(d.expectedCatches, 2) << " |\n";
    }
    out << "\nBugs caught in the month (expected): " << Fixed(month.totalCatches, 1)
        << "; days without a visit: " << month.daysWithoutVisit
        << "; the month can be finished without advertisements: " << (month.finishableWithoutAds ? "yes" : "no") << "\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) return 2;

    engine::Log::SetEcho(false);
    // A fresh directory per run, so several runs (one per opponent) can go side by side; removed
    // when the run ends.
    const bench::TempDir dir("bugsummer-balance-report");
    engine::DataDir::SetPath(dir.path());
    engine::Prefs::ResetForTests(dir.path());
    engine::Engine::Init({});
    LocalInit::OverrideLanguageForRun("English");

    auto* config = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
    if (!config->LoadAll()) {
        std::cerr << "balance_report: " << (config->loadError() ? config->loadError()->Message() : "tables did not load")
                  << '\n';
        return 1;
    }
    GameDataSetup::Ensure(*config);
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
    if (options.economy) {
        const std::string text = EconomyTable(*config, options.skill);
        std::cout << text;
        if (!options.out.empty()) {
            std::ofstream file(options.out);
            file << text;
            if (!file) {
                std::cerr << "balance_report: could not write " << options.out << '\n';
                return 1;
            }
        }
        engine::Engine::Shutdown();
        return 0;
    }
    engine::SceneManager::RegisterScene(std::string(SceneNames::SCENE_LOADING), [](engine::Scene&) {});
    engine::SceneManager::RegisterScene(std::string(SceneNames::SCENE_FIGHT), FightScene::Build);

    const TournamentManager* tournament = TournamentManager::Instance();
    const std::vector<OpponentDataObjectPtr> ladder = tournament ? tournament->_opponents : std::vector<OpponentDataObjectPtr>{};
    std::ostringstream table;
    table << "| # | opponent | day | badge / boss | player team (species level) | win rate | mean fight s | unfinished |\n"
          << "|---|---|---|---|---|---|---|---|\n";
    std::cout << "index id name day boss badge win% meanTime unfinished team\n";
    for (std::size_t i = 0; i < ladder.size(); ++i) {
        if (options.only >= 0 && static_cast<std::size_t>(options.only) != i) continue;
        const int day = static_cast<int>(i) + 1;
        const auto progress = BalancePlayerModel::ProgressOnDay(*config, day);
        const auto team = BalancePlayerModel::Team(*config, progress);
        const auto opponent = std::make_shared<OpponentDataObject>(ladder[i]->iOpponentDataId);
        const BalanceTool::Summary s = BalanceTool::Run(team, opponent, options.seeds);
        if (options.search) {
            // Walk the shift towards the aim while it gets closer; a quarter of the seeds per try.
            const float aim = TargetWinRate(i, opponent->IsBoss());
            const int trySeeds = std::max(8, options.seeds / 2);
            int best = 0;
            float bestRate = s.WinRate();
            const int step = bestRate > aim ? 1 : -1;
            for (int shift = step; std::abs(shift) <= 8; shift += step) {
                const auto candidate = Shifted(opponent->iOpponentDataId, shift);
                if (candidate->FightTeam().empty() || Levels(*candidate) == Levels(*Shifted(opponent->iOpponentDataId, shift - step))) break;
                const float rate = BalanceTool::Run(team, candidate, trySeeds, 1000).WinRate();
                // Through a plateau (a sure win stays sure for a level or two), stop once it is worse.
                if (std::abs(rate - aim) > std::abs(bestRate - aim) + 0.1f) break;
                if (std::abs(rate - aim) < std::abs(bestRate - aim)) {
                    best = shift;
                    bestRate = rate;
                }
            }
            std::cout << "search " << i << ' ' << opponent->iOpponentDataId << " shift " << best << " levels "
                      << Levels(*Shifted(opponent->iOpponentDataId, best)) << " win " << Fixed(100.0 * bestRate, 0)
                      << "% (aim " << Fixed(100.0 * aim, 0) << "%)" << std::endl;
        }
        const auto row = opponent->OpponentData();
        const std::string name = row ? row->ProfileName : std::to_string(opponent->iOpponentDataId);
        const std::string role = std::string(opponent->IsBoss() ? "boss" : "-") +
                                 (opponent->RewardBadge() > 0 ? ", badge " + std::to_string(opponent->RewardBadge()) : "");
        std::cout << i << ' ' << opponent->iOpponentDataId << ' ' << name << ' ' << day << ' ' << opponent->IsBoss() << ' '
                  << opponent->RewardBadge() << ' ' << Fixed(100.0 * s.WinRate(), 0) << "% " << Fixed(s.meanFightTime, 1)
                  << "s " << s.unfinished << "  [" << TeamText(team) << "]" << std::endl;
        table << "| " << i << " | " << name << " | " << day << " | " << role << " | " << TeamText(team) << " | "
              << Fixed(100.0 * s.WinRate(), 0) << "% | " << Fixed(s.meanFightTime, 1) << " | " << s.unfinished << " |\n";
    }
    if (!options.out.empty()) {
        std::ofstream file(options.out);
        file << table.str();
        if (!file) {
            std::cerr << "balance_report: could not write " << options.out << '\n';
            return 1;
        }
    }
    engine::Engine::Shutdown();
    return 0;
}
