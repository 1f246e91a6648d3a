/*
 * Polls both teams' stats on each update and compares them with the pair kept from the last write,
 * so equal readings cost no formatting.
 */
#include "game/fight/FightDebugConsole.h"

#include "game/fight/FightTeamsManager.h"

namespace {
void AppendTeam(std::string& out, const char* title, const FightStats& s) {
    out += title;
    out += "STR: " + std::to_string(s.Strength) + "\n";
    out += "DEF: " + std::to_string(s.Defense) + "\n";
    out += "NRG: " + std::to_string(s.Energy) + "\n";
}

FightStats StatsOf(const FightTeam* team) { return team ? team->Stats() : FightStats{}; }
}  // namespace

std::string FightDebugConsole::Format(const FightStats& left, const FightStats& right) {
    std::string out;
    AppendTeam(out, "TEAM 1\n", left);
    AppendTeam(out, "\nTEAM 2\n", right);
    return out;
}

void FightDebugConsole::Update() {
    const FightStats left = StatsOf(FightTeamsManager::PlayerTeam());
    const FightStats right = StatsOf(FightTeamsManager::OpponentTeam());
    // An empty optional never equals a value, so the first update gets past this test and fills
    // the label even if both teams read as default stats.
    if (_shownLeft == left && _shownRight == right) return;
    _shownLeft = left;
    _shownRight = right;
    if (_text) _text->SetText(Format(left, right));
}
