// The ladder's balance: every tournament opponent fought many times by the fight simulation (the
// fight's rules without the scene) with the fight bot, with the team the model player
// (BalanceMonth) fields on that day. The model player plays whole months through the game's own managers (shop, capture, collection,
// tournament), so the teams follow the rules as they are; several months (--months) give several
// teams per day, each fought over --seeds fight seeds. Reads the build's packed tables, so rebuild
// after changing a table.
//
//   balance_report [--seeds N] [--months M] [--skill S] [--opponent INDEX] [--out FILE.md] [--search]
//   balance_report --economy [--months M] [--skill S] [--out FILE.md]
//   balance_report --kinds [--months M] [--skill S] [--out FILE.md]
//   balance_report --swaps [--seeds N] [--out FILE.md]
//   balance_report --season [--seeds N] [--out FILE.md]
//
// Prints one line per opponent as it finishes and, with --out, writes the whole table as Markdown.
// Each line also names the opponent's species that the player could not have met yet (living
// only at destinations the player's boots do not reach that day, or not out yet).
// With --search it also tries the opponent's team a few levels up and down and reports the shift
// that brings the win rate closest to the ladder's aim (a tuning aid for the opponent table).
// With --economy it prints the model player's month instead: equipment, visit, catches, sales,
// coins and candies day by day (the mean over the months).
// With --kinds it plays --months months (40 unless given) for each kind of player (careful,
// casual, never fields a Honey Bee; BotChoices), every fight run by the fight simulation and a
// lost one taken again after another visit, and prints per opponent and kind the first-try win
// rate and the fights needed, the months stuck (twelve losses in a row), coins and candies day by
// day, and the bounds the ladder aims at as met or not. BALANCE_SHOW_DAY=N in the environment
// also prints, on the error stream, each month's team and fights on day N.
// With --swaps it takes fixed teams of middling values (the careful player's team on the day of
// Nora, Klem, Hugo, Farmer Bram, Captain Wren and Mabel) and swaps one bug at a time for each other
// species of its rarity with a stat sum within 15 %, printing how far the win rate moves.
// With --season it plays the season ladder with the careful player's team of day 31 and of day 15
// (the model month): win rates at each rank, the coins a fight brings there, and the weeks to
// ranks 5 to 25 at 20, 50 and 100 fights a week.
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
#include "engine/core/Random.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "game/boot/GameDataSetup.h"
#include "game/bot/BalanceMonth.h"
#include "game/bot/BalanceTool.h"
#include "game/bugs/BugsManager.h"
#include "game/bugs/BugsParams.h"
#include "game/config/ConfigManager.h"
#include "game/localization/LocalInit.h"
#include "game/persistence/SaveManager.h"
#include "game/season/SeasonTournamentManager.h"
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
    bool kinds = false;
    bool swaps = false;
    bool season = false;
    bool monthsGiven = false;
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
            o.monthsGiven = true;
            ++i;
        } else if (arg == "--kinds") {
            o.kinds = true;
        } else if (arg == "--swaps") {
            o.swaps = true;
        } else if (arg == "--season") {
            o.season = true;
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
                         "       balance_report --economy [--months M] [--skill S] [--out FILE.md]\n"
                         "       balance_report --kinds [--months M] [--skill S] [--out FILE.md]\n"
                         "       balance_report --swaps [--seeds N] [--out FILE.md]\n"
                         "       balance_report --season [--seeds N] [--out FILE.md]\n";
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


// ---- kinds of player ---------------------------------------------------------------------------


struct OpponentTally {
    int reached = 0, firstTry = 0, fights = 0, stuck = 0;
    double FirstTry() const { return reached ? static_cast<double>(firstTry) / reached : 0.0; }
};

std::string KindsReport(const std::vector<OpponentDataObjectPtr>& ladder, int monthsPerKind, float skill) {
    using BotChoices::EPlayerKind;
    std::map<EPlayerKind, std::vector<BalanceMonth::Month>> played;
    for (EPlayerKind kind : BotChoices::kPlayerKinds) {
        for (int m = 0; m < monthsPerKind; ++m) {
            played[kind].push_back(BalanceMonth::Fought(kind, skill, 5000 + static_cast<std::uint64_t>(m)));
            if (std::getenv("BALANCE_SHOW_DAY"))
                for (const auto& r : played[kind].back().days)
                    if (r.day == std::atoi(std::getenv("BALANCE_SHOW_DAY")))
                        std::cerr << "\n  day " << r.day << ": " << r.fights << " fights [" << TeamText(r.team) << "] boots " << r.bootsLevel;
            std::cerr << '.' << std::flush;
        }
        std::cerr << ' ' << BotChoices::KindName(kind) << '\n';
    }
    const std::size_t days = std::min<std::size_t>(ladder.size(), BalanceMonth::kDays);
    std::map<EPlayerKind, std::vector<OpponentTally>> tally;
    for (auto& [kind, months] : played) {
        auto& t = tally[kind];
        t.resize(days);
        for (const auto& month : months)
            for (std::size_t d = 0; d < month.days.size() && d < days; ++d) {
                const auto& row = month.days[d];
                ++t[d].reached;
                t[d].fights += row.fights;
                if (row.wonFirstTry) ++t[d].firstTry;
                if (month.stuck && d + 1 == month.days.size()) ++t[d].stuck;
            }
    }
    std::ostringstream out;
    out << "Kinds of player, " << monthsPerKind << " months each, catch skill " << Fixed(skill, 2)
        << ", every fight run by the fight simulation (a lost fight is taken again the same day after another visit)\n\n";
    out << "First-try win rate / mean fights needed (months that reached the opponent; stuck: months that lost 12 in a row there)\n\n"
        << "| # | opponent | day | boss |";
    for (EPlayerKind kind : BotChoices::kPlayerKinds) out << ' ' << BotChoices::KindName(kind) << " |";
    out << "\n|---|---|---|---|";
    for (std::size_t k = 0; k < std::size(BotChoices::kPlayerKinds); ++k) out << "---|";
    out << '\n';
    for (std::size_t d = 0; d < days; ++d) {
        const auto row = ladder[d]->OpponentData();
        out << "| " << d << " | " << (row ? row->ProfileName : "?") << " | " << d + 1 << " | "
            << (ladder[d]->IsBoss() ? "boss" : "-") << " |";
        for (EPlayerKind kind : BotChoices::kPlayerKinds) {
            const OpponentTally& t = tally[kind][d];
            if (!t.reached) {
                out << " - |";
                continue;
            }
            out << ' ' << Fixed(100.0 * t.FirstTry(), 0) << "% / " << Fixed(static_cast<double>(t.fights) / t.reached, 1)
                << " (" << t.reached << (t.stuck ? ", stuck " + std::to_string(t.stuck) : "") << ") |";
        }
        out << '\n';
    }
    // The bounds, kind by kind.
    out << "\nBounds (from day 4 every opponent 35-85% at the first try, each badge boss 30-65%, none below 25%; "
           "no five days in a row above 90% for the careful player after day 3; at least 38 of 40 months reach day 31 "
           "without 12 straight losses)\n\n"
        << "| kind | months reaching day 31 | first try from day 4 (min-max) | below 35% | above 85% | bosses | below 25% | "
           "longest run above 90% after day 3 | broke after a loss, per month | free tickets taken, per month | "
           "piggy-bank hours waited, per month |\n"
           "|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (EPlayerKind kind : BotChoices::kPlayerKinds) {
        const auto& months = played[kind];
        int reached31 = 0, broke = 0, free = 0, minutes = 0;
        for (const auto& m : months) {
            if (!m.stuck && m.days.size() >= BalanceMonth::kDays) ++reached31;
            for (const auto& row : m.days) {
                broke += row.brokeFights;
                free += row.freeTickets;
                minutes += row.minutesWaited;
            }
        }
        double lo = 1, hi = 0;
        std::string below, above, bosses, under25;
        int run = 0, longest = 0;
        for (std::size_t d = 3; d < days; ++d) {
            const OpponentTally& t = tally[kind][d];
            if (!t.reached) continue;
            const double r = t.FirstTry();
            const std::string at = std::to_string(d + 1) + " (" + Fixed(100 * r, 0) + "%)";
            lo = std::min(lo, r);
            hi = std::max(hi, r);
            if (ladder[d]->RewardBadge() > 0) bosses += (bosses.empty() ? "" : ", ") + at;
            if (r < 0.35) below += (below.empty() ? "" : ", ") + at;
            if (r > 0.85) above += (above.empty() ? "" : ", ") + at;
            if (r < 0.25) under25 += (under25.empty() ? "" : ", ") + at;
            run = r > 0.9 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        out << "| " << BotChoices::KindName(kind) << " | " << reached31 << " / " << months.size() << " | "
            << Fixed(100 * lo, 0) << "-" << Fixed(100 * hi, 0) << "% | " << (below.empty() ? "-" : below) << " | "
            << (above.empty() ? "-" : above) << " | " << bosses << " | " << (under25.empty() ? "-" : under25) << " | "
            << longest << " days | " << Fixed(static_cast<double>(broke) / months.size(), 1) << " | "
            << Fixed(static_cast<double>(free) / months.size(), 1) << " | " << Fixed(minutes / 60.0 / months.size(), 1) << " |\n";
    }
    // The destination each badge opens, visited on the day after the badge (the badge day of the
    // new boots): the share of the months that reached that day.
    out << "\nThe new destination visited on the first day its boots can be had (months that reached the day)\n\n| kind |";
    std::vector<std::size_t> badgeDays;
    for (std::size_t d = 0; d + 1 < days; ++d)
        if (ladder[d]->RewardBadge() > 0 && ladder[d]->RewardBadge() < 4) badgeDays.push_back(d + 1);
    for (std::size_t d : badgeDays) out << " day " << d + 1 << " |";
    out << "\n|---|";
    for (std::size_t i = 0; i < badgeDays.size(); ++i) out << "---|";
    out << '\n';
    for (EPlayerKind kind : BotChoices::kPlayerKinds) {
        out << "| " << BotChoices::KindName(kind) << " |";
        for (std::size_t d : badgeDays) {
            const EDestinationName opened = static_cast<EDestinationName>(static_cast<int>(EDestinationName::Farm) +
                                                                          ladder[d - 1]->RewardBadge());
            int n = 0, visited = 0;
            for (const auto& m : played[kind])
                if (d < m.days.size()) {
                    ++n;
                    if (m.days[d].visited == opened) ++visited;
                }
            out << ' ' << EnumToString(opened) << ' ' << (n ? Fixed(100.0 * visited / n, 0) + "%" : "-") << " |";
        }
        out << '\n';
    }
    // Coins and candies at the end of each day (after the day's win), and the fights it took.
    out << "\nCoins / candies held at the end of each day (mean of the months that reached it)\n\n| day |";
    for (EPlayerKind kind : BotChoices::kPlayerKinds) out << ' ' << BotChoices::KindName(kind) << " |";
    out << "\n|---|";
    for (std::size_t k = 0; k < std::size(BotChoices::kPlayerKinds); ++k) out << "---|";
    out << '\n';
    for (std::size_t d = 0; d < days; ++d) {
        out << "| " << d + 1 << " |";
        for (EPlayerKind kind : BotChoices::kPlayerKinds) {
            double coins = 0, candies = 0;
            int n = 0;
            for (const auto& m : played[kind])
                if (d < m.days.size()) {
                    coins += m.days[d].coinsAfter;
                    candies += m.days[d].candiesAfter;
                    ++n;
                }
            out << ' ' << (n ? Fixed(coins / n, 0) + " / " + Fixed(candies / n, 0) : "-") << " |";
        }
        out << '\n';
    }
    // With every bug at its cap the shop takes candies back; what the kinds sold it.
    out << "\nEvery bug at its level cap (the shop takes candies back; the bot keeps what the next badge's cap needs), "
           "per month: days / candies held on those days (mean) / coins from candies sold:";
    for (EPlayerKind kind : BotChoices::kPlayerKinds) {
        double coins = 0, capDays = 0, held = 0;
        for (const auto& m : played[kind])
            for (const auto& row : m.days) {
                coins += row.coinsFromCandies;
                if (row.allAtCap) {
                    ++capDays;
                    held += row.candiesBeforeFight;
                }
            }
        const double n = played[kind].empty() ? 1.0 : static_cast<double>(played[kind].size());
        out << ' ' << BotChoices::KindName(kind) << ' ' << Fixed(capDays / n, 1) << " / "
            << Fixed(capDays > 0 ? held / capDays : 0, 0) << " / " << Fixed(coins / n, 0) << ';';
    }
    out << '\n';
    return out.str();
}

// ---- swaps -------------------------------------------------------------------------------------

// A bug of `species` at `level` with middling individual values (half its rarity's maximum).
BugDataPtr Middling(const BugDataObjectPtr& species, int level) {
    auto bug = std::make_shared<BugData>();
    bug->Initialize(species, false);
    bug->SetLevel(level);
    const int half = BugsParams::GetIVMaxByRarity(species->Rarity()) / 2;
    bug->SetIVs({half, half, half});
    return bug;
}

int StatSum(const BugDataObject& species) {
    const FightStats s = species.BaseFightStats();
    return s.Strength + s.Defense + s.Energy;
}

std::string SwapReport(const std::vector<OpponentDataObjectPtr>& ladder, int seeds) {
    // The careful player's team on each of these days (its first month), at middling values.
    const BalanceMonth::Month month = BalanceMonth::Play(0.7f, 1000);
    std::vector<BugDataObjectPtr> allSpecies;
    for (const auto& [id, record] : ConfigManager::single()->BugsDict())
        if (auto species = BugsManager::GetBugDataObjectByID(id)) allSpecies.push_back(species);
    std::ostringstream out;
    out << "Swaps: a fixed team of middling values (the careful player's species and levels on the day), one bug "
           "swapped for each other species of its rarity whose stat sum is within 15 %; "
        << seeds << " fights each\n\n"
        << "| opponent | day | team | win rate | swap | win rate after | moves by |\n|---|---|---|---|---|---|---|\n";
    int worst = 0;
    std::string worstText;
    for (std::size_t d : {3u, 5u, 6u, 13u, 23u, 30u}) {
        if (d >= ladder.size() || d >= month.days.size()) continue;
        const auto opponent = std::make_shared<OpponentDataObject>(ladder[d]->iOpponentDataId);
        std::vector<BugDataPtr> base;
        for (const BugDataPtr& bug : month.days[d].team) base.push_back(Middling(bug->DataObject(), bug->Level()));
        const auto rate = [&](const std::vector<BugDataPtr>& team) {
            return BalanceTool::Run(team, opponent, seeds, 1).WinRate();
        };
        const float baseRate = rate(base);
        const auto row = opponent->OpponentData();
        const std::string who = row ? row->ProfileName : "?";
        bool first = true;
        for (std::size_t slot = 0; slot < base.size(); ++slot) {
            const BugDataObjectPtr& from = base[slot]->DataObject();
            for (const BugDataObjectPtr& to : allSpecies) {
                if (to == from || to->Rarity() != from->Rarity()) continue;
                if (std::abs(StatSum(*to) - StatSum(*from)) * 100 > 15 * StatSum(*from)) continue;
                std::vector<BugDataPtr> team = base;
                team[slot] = Middling(to, base[slot]->Level());
                const float swapped = rate(team);
                const int moves = static_cast<int>(std::lround(100.0 * (swapped - baseRate)));
                out << "| " << (first ? who : "") << " | " << (first ? std::to_string(d + 1) : "") << " | "
                    << (first ? TeamText(base) : "") << " | " << (first ? Fixed(100.0 * baseRate, 0) + "%" : "") << " | "
                    << SpeciesName(*base[slot]) << " → " << SpeciesName(*team[slot]) << " | " << Fixed(100.0 * swapped, 0)
                    << "% | " << (moves > 0 ? "+" : "") << moves << " |\n";
                first = false;
                if (std::abs(moves) > std::abs(worst)) {
                    worst = moves;
                    worstText = who + ": " + SpeciesName(*base[slot]) + " → " + SpeciesName(*team[slot]);
                }
            }
        }
    }
    out << "\nLargest move: " << worst << " points (" << worstText << "); the bound is 30.\n";
    return out.str();
}


// ---- the season ----------------------------------------------------------------------------------

// The season ladder played by a team week after week: each fight a matched opponent (a rank drawn
// from the player's rank's range, then one of its opponents), won with the team's measured rate
// against that opponent; the stars move by the season manager's own PreviewWinState, a loss takes
// a star (a rank down from none), the week's end drops five ranks. Prints the weeks to each rank
// and the coins a fight brings at each rank (the reward when won, less the fee).
std::string SeasonReport(const std::string& title, const std::vector<BugDataPtr>& team, int seeds, double tournamentDaily) {
    const ConfigManager* tables = ConfigManager::single();
    std::map<int, float> rate;  // opponent id -> win rate
    for (const auto& [rank, ids] : tables->SeasonRankOpponentDict())
        for (int id : ids)
            if (!rate.contains(id)) rate[id] = BalanceTool::Run(team, std::make_shared<OpponentDataObject>(id), seeds, 1).WinRate();
    const auto config = [&](int rank) { return tables->SeasonRankConfigDict().find(rank); };
    int topRank = 1;
    while (config(topRank + 1)) ++topRank;
    std::ostringstream out;
    out << title << " [" << TeamText(team) << "]\n\n| rank | win rate | fee | reward when won | coins per fight |\n|---|---|---|---|---|\n";
    double topCoins = 0;
    for (int rank = 1; rank <= topRank; ++rank) {
        const SeasonRankConfigPO* c = config(rank);
        double r = 0, reward = 0;
        int n = 0;
        for (int k = c->MinRank; k <= c->MaxRank; ++k) {
            const std::vector<int>* ids = tables->SeasonRankOpponentDict().find(k);
            if (!ids) continue;
            for (int id : *ids) {
                r += rate[id];
                reward += rate[id] * OpponentDataObject(id).RewardMoney();
                ++n;
            }
        }
        if (!n) continue;
        r /= n;
        reward /= n;
        const double coins = reward - c->EntranceFee;
        if (rank == topRank) topCoins = coins;
        if (rank % 5 == 0 || rank == 1 || rank == topRank)
            out << "| " << rank << " | " << Fixed(100 * r, 0) << "% | " << c->EntranceFee << " | "
                << Fixed(r > 0 ? reward / r : 0, 0) << " | " << Fixed(coins, 0) << " |\n";
    }
    out << "\nCoins per fight at the top rank: " << Fixed(topCoins, 0) << " (the tournament's average daily reward: "
        << Fixed(tournamentDaily, 0) << ")\n\n";
    // Weeks to each rank, the median of 21 runs of 30 weeks.
    const int marks[] = {5, 10, 15, 20, 25};
    out << "| fights a week |";
    for (int m : marks) out << " weeks to rank " << m << " |";
    out << "\n|---|---|---|---|---|---|\n";
    for (int perWeek : {20, 50, 100}) {
        std::map<int, std::vector<int>> weeks;
        for (int run = 0; run < 21; ++run) {
            engine::Random::InitState(9000 + static_cast<std::uint64_t>(run));
            int rank = 1, star = 0, streak = 0;
            std::map<int, int> reached;
            for (int week = 1; week <= 30; ++week) {
                for (int f = 0; f < perWeek; ++f) {
                    const SeasonRankConfigPO* c = config(rank);
                    const int k = engine::Random::Range(c->MinRank, c->MaxRank + 1);
                    const std::vector<int>* ids = tables->SeasonRankOpponentDict().find(k);
                    if (!ids || ids->empty()) continue;
                    const int id = (*ids)[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ids->size())))];
                    if (engine::Random::value() < rate[id]) {
                        int toRank = rank, toStar = star;
                        SeasonTournamentManager::PreviewWinState(rank, star, streak, toRank, toStar);
                        rank = toRank;
                        star = toStar;
                        streak = streak == SeasonTournamentManager::WIN_STREAK_BONUS_THRESHOLD - 1 ? 0 : streak + 1;
                    } else {
                        streak = 0;
                        if (--star < 0) {
                            if (rank > 1) {
                                --rank;
                                star = std::max(0, config(rank)->StarMax - 1);
                            } else {
                                star = 0;
                            }
                        }
                    }
                    for (int m : marks)
                        if (rank >= m && !reached.contains(m)) reached[m] = week;
                }
                rank = std::max(SeasonTournamentManager::MINIMUM_RANK, rank - SeasonTournamentManager::RANK_DECREASE);
                star = 0;
                streak = 0;
            }
            for (int m : marks) weeks[m].push_back(reached.contains(m) ? reached[m] : 99);
        }
        out << "| " << perWeek << " |";
        for (int m : marks) {
            auto& w = weeks[m];
            std::sort(w.begin(), w.end());
            const int median = w[w.size() / 2];
            out << ' ' << (median >= 99 ? std::string("not in 30") : std::to_string(median)) << " |";
        }
        out << '\n';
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

    if (options.kinds || options.swaps || options.season) {
        const TournamentManager* t = TournamentManager::Instance();
        const std::vector<OpponentDataObjectPtr> ladder = t ? t->_opponents : std::vector<OpponentDataObjectPtr>{};
        std::string text;
        if (options.kinds) text += KindsReport(ladder, options.monthsGiven ? options.months : 40, options.skill);
        if (options.swaps) text += (text.empty() ? "" : "\n") + SwapReport(ladder, options.seeds);
        if (options.season) {
            const BalanceMonth::Month month = BalanceMonth::Play(options.skill, 1000);
            double daily = 0;
            for (const auto& o : ladder) daily += o->RewardMoney();
            daily /= std::max<std::size_t>(1, ladder.size());
            text += (text.empty() ? "" : "\n") +
                    SeasonReport("Season, the careful player's team of day 31", month.days.back().team, options.seeds, daily) + "\n" +
                    SeasonReport("Season, the careful player's team of day 15", month.days[14].team, options.seeds, daily);
        }
        std::cout << text;
        const bool written = WriteOut(options.out, text);
        engine::Engine::Shutdown();
        return written ? 0 : 1;
    }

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
