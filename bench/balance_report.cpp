// The ladder's balance: every tournament opponent fought many times through the real fight scene,
// headless, by the fight bot with the team the model player (BalanceMonth) fields on that day. The
// model player plays whole months through the game's own managers (shop, capture, collection,
// tournament), so the teams follow the rules as they are; several months (--months) give several
// teams per day, each fought over --seeds fight seeds. Reads the build's packed tables, so rebuild
// after changing a table.
//
//   balance_report [--seeds N] [--months M] [--skill S] [--opponent INDEX] [--out FILE.md] [--search]
//   balance_report --economy [--months M] [--skill S] [--out FILE.md]
//
// Prints one line per opponent as it finishes and, with --out, writes the whole table as Markdown.
// Each line also names the opponent's species that the player could not have met yet (living
// only at destinations the player's boots do not reach that day, or not out yet).
// With --search it also tries the opponent's team a few levels up and down and reports the shift
// that brings the win rate closest to the ladder's aim (a tuning aid for the opponent table).
// With --economy it prints the model player's month instead: equipment, visit, catches, sales,
// coins and candies day by day (the mean over the months).
// Skill S (default 0.7) is the chance that one press of the catch bar lands inside its zone.
// Exit code 1 when the tables do not load.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "game/boot/GameDataSetup.h"
#include "game/bot/BalanceMonth.h"
#include "game/bot/BalanceTool.h"
#include "game/bugs/BugsManager.h"
#include "game/config/ConfigManager.h"
#include "game/localization/LocalInit.h"
#include "game/persistence/SaveManager.h"
#include "game/scenes/FightScene.h"
#include "game/scenes/SceneCatalog.h"
#include "game/tournament/TournamentManager.h"
#include "support/BenchDataDir.h"

namespace {

struct Options {
    int seeds = 25;
    int months = 4;
    int only = -1;
    std::string out;
    bool search = false;
    bool economy = false;
    float skill = 0.7f;
};

// What the ladder aims at: the first fights teach, bosses are a real test, the rest a fair win.
float TargetWinRate(std::size_t index, bool boss) {
    if (boss) return 0.52f;
    return index < 3 ? 0.9f : 0.65f;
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
        } else if (arg == "--months" && hasValue && ParseInt(argv[i + 1], o.months) && o.months > 0) {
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
            std::cerr << "usage: balance_report [--seeds N] [--months M] [--skill S] [--opponent INDEX] [--out FILE.md] [--search]\n"
                         "       balance_report --economy [--months M] [--skill S] [--out FILE.md]\n";
            return false;
        }
    }
    return true;
}

std::string SpeciesName(const BugData& bug) {
    const BugDataObjectPtr& species = bug.DataObject();
    std::string name = species ? species->BugSpeciesID() : "?";
    if (name.starts_with("Bug_")) name = name.substr(4);
    return name;
}

std::string TeamText(const std::vector<BugDataPtr>& team) {
    std::string text;
    for (const BugDataPtr& bug : team) {
        if (!text.empty()) text += ", ";
        text += SpeciesName(*bug) + " " + std::to_string(bug->Level());
    }
    return text;
}

std::string Fixed(double value, int digits) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, value);
    return buffer;
}

// The opponent's species the player cannot have met on that day with those boots: not out yet, or
// living only where the boots do not reach.
std::string Unmet(const ConfigTables& tables, const OpponentDataObject& opponent, int day, int bootsLevel) {
    std::string text;
    for (const BugDataPtr& bug : opponent.FightTeam()) {
        const BugDataObjectPtr& species = bug->DataObject();
        if (!species) continue;
        bool met = false;
        for (const auto& [name, map] : tables.MapsDict())
            if (map && map->RequiredBootLevel <= bootsLevel)
                for (int id : map->BugIds)
                    if (tables.GetBugSpeciesID(id) == species->BugSpeciesID()) met = true;
        if (species->DayLocked() > day) met = false;
        if (!met) text += (text.empty() ? "" : ", ") + SpeciesName(*bug);
    }
    return text;
}

std::string EconomyTable(const std::vector<BalanceMonth::Month>& months) {
    std::ostringstream out;
    const double n = static_cast<double>(months.size());
    out << "Model player's month, catch skill " << Fixed(months.front().skill, 2) << ", mean of " << months.size()
        << " months (no advertisements; every tournament fight won)\n\n"
        << "| day | boots/glass/net/book | badge | visit | caught | sold | candies from sales | candies bought | "
           "candies on levels | coins on tools | coins on tickets | coins on candies | coins before fight | "
           "candies before fight | coins after | candies after | team (first month) |\n"
        << "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (std::size_t d = 0; d < months.front().days.size(); ++d) {
        double caught = 0, sold = 0, sales = 0, bought = 0, levels = 0, tools = 0, tickets = 0, candyCoins = 0,
               coinsBefore = 0, candiesBefore = 0, coins = 0, candies = 0;
        std::map<std::string, int> visits;
        for (const auto& m : months) {
            const auto& r = m.days[d];
            caught += r.caught;
            sold += r.sold;
            sales += r.candiesFromSales;
            bought += r.candiesFromShop;
            levels += r.candiesOnLevels;
            tools += r.coinsOnTools;
            tickets += r.coinsOnTickets;
            candyCoins += r.coinsOnCandies;
            coinsBefore += r.coinsBeforeFight;
            candiesBefore += r.candiesBeforeFight;
            coins += r.coinsAfter;
            candies += r.candiesAfter;
            ++visits[r.visited == EDestinationName::None ? std::string("-") : std::string(EnumToString(r.visited))];
        }
        std::string visit;
        for (const auto& [name, count] : visits) visit += (visit.empty() ? "" : "/") + name;
        const auto& first = months.front().days[d];
        out << "| " << first.day << " | " << first.bootsLevel << '/' << first.glassLevel << '/' << first.netLevel << '/'
            << first.bookLevel << " | " << first.badge << " | " << visit << " | " << Fixed(caught / n, 1) << " | "
            << Fixed(sold / n, 1) << " | " << Fixed(sales / n, 0) << " | " << Fixed(bought / n, 0) << " | "
            << Fixed(levels / n, 0) << " | " << Fixed(tools / n, 0) << " | " << Fixed(tickets / n, 0) << " | "
            << Fixed(candyCoins / n, 0) << " | " << Fixed(coinsBefore / n, 0) << " | " << Fixed(candiesBefore / n, 0)
            << " | " << Fixed(coins / n, 0) << " | " << Fixed(candies / n, 0) << " | " << TeamText(first.team) << " |\n";
    }
    return out.str();
}

bool WriteOut(const std::string& path, const std::string& text) {
    if (path.empty()) return true;
    std::ofstream file(path);
    file << text;
    if (!file) {
        std::cerr << "balance_report: could not write " << path << '\n';
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) return 2;

    engine::Log::SetEcho(false);
    // A fresh directory per run, so several runs (one per opponent) can go side by side; removed
    // when the run ends.
    // Waits for the save writer before the directory goes: the report's months save as they play.
    const bench::DataDir dir("bugsummer-balance-report");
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

    std::vector<BalanceMonth::Month> months;
    for (int m = 0; m < options.months; ++m)
        months.push_back(BalanceMonth::Play(options.skill, 1000 + static_cast<std::uint64_t>(m)));

    if (options.economy) {
        const std::string text = EconomyTable(months);
        std::cout << text;
        const bool written = WriteOut(options.out, text);
        engine::Engine::Shutdown();
        return written ? 0 : 1;
    }
    engine::SceneManager::RegisterScene(std::string(SceneNames::SCENE_LOADING), [](engine::Scene&) {});
    engine::SceneManager::RegisterScene(std::string(SceneNames::SCENE_FIGHT), FightScene::Build);

    const TournamentManager* tournament = TournamentManager::Instance();
    const std::vector<OpponentDataObjectPtr> ladder = tournament ? tournament->_opponents : std::vector<OpponentDataObjectPtr>{};
    std::ostringstream table;
    table << "| # | opponent | day | badge / boss | opponent team (species level) | player team, first month (species level) | win rate | fights | mean fight s | unfinished | not met yet |\n"
          << "|---|---|---|---|---|---|---|---|---|---|---|\n";
    std::cout << "index id name day boss badge win% meanTime unfinished team | opponent | unmet\n";
    auto runAll = [&](std::size_t day, const OpponentDataObjectPtr& opponent, int seeds) {
        BalanceTool::Summary total;
        double time = 0;
        for (const auto& month : months) {
            const BalanceTool::Summary s = BalanceTool::Run(month.days[day].team, opponent, seeds);
            total.fights += s.fights;
            total.wins += s.wins;
            total.unfinished += s.unfinished;
            time += s.meanFightTime * s.fights;
        }
        total.meanFightTime = total.fights ? static_cast<float>(time / total.fights) : 0.0f;
        return total;
    };
    for (std::size_t i = 0; i < ladder.size() && i < months.front().days.size(); ++i) {
        if (options.only >= 0 && static_cast<std::size_t>(options.only) != i) continue;
        const int day = static_cast<int>(i) + 1;
        const auto opponent = std::make_shared<OpponentDataObject>(ladder[i]->iOpponentDataId);
        const BalanceTool::Summary s = runAll(i, opponent, options.seeds);
        if (options.search) {
            // Walk the shift towards the aim while it gets closer; half the seeds per try.
            const float aim = TargetWinRate(i, opponent->IsBoss());
            const int trySeeds = std::max(4, options.seeds / 2);
            int best = 0;
            float bestRate = s.WinRate();
            const int step = bestRate > aim ? 1 : -1;
            for (int shift = step; std::abs(shift) <= 8; shift += step) {
                const auto candidate = Shifted(opponent->iOpponentDataId, shift);
                if (candidate->FightTeam().empty() || Levels(*candidate) == Levels(*Shifted(opponent->iOpponentDataId, shift - step))) break;
                const float rate = runAll(i, candidate, trySeeds).WinRate();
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
        int boots = 99;
        for (const auto& month : months) boots = std::min(boots, month.days[i].bootsLevel);
        const std::string unmet = Unmet(*config, *opponent, day, boots);
        const auto& team = months.front().days[i].team;
        std::cout << i << ' ' << opponent->iOpponentDataId << ' ' << name << ' ' << day << ' ' << opponent->IsBoss() << ' '
                  << opponent->RewardBadge() << ' ' << Fixed(100.0 * s.WinRate(), 0) << "% " << Fixed(s.meanFightTime, 1)
                  << "s " << s.unfinished << "  [" << TeamText(team) << "] vs [" << TeamText(opponent->FightTeam())
                  << "]" << (unmet.empty() ? "" : " UNMET " + unmet) << std::endl;
        table << "| " << i << " | " << name << " | " << day << " | " << role << " | " << TeamText(opponent->FightTeam())
              << " | " << TeamText(team) << " | " << Fixed(100.0 * s.WinRate(), 0) << "% | " << s.fights << " | "
              << Fixed(s.meanFightTime, 1) << " | " << s.unfinished << " | " << (unmet.empty() ? "-" : unmet) << " |\n";
    }
    const bool written = WriteOut(options.out, table.str());
    engine::Engine::Shutdown();
    return written ? 0 : 1;
}
