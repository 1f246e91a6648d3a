#pragma once
// The data check's reading of the card texts: a card must print the numbers its effects really
// give, in both languages — knockback strengths and random ranges (with the Tailwind value),
// stat changes as percentages of the team's stat, and how long they last.
#include <string>
#include <vector>

class ConfigTables;

void CheckCardTexts(const ConfigTables& tables, std::vector<std::string>& problems);

// The percentage a stat level gives, as a card prints it: "+25%" for one level up, "-20%" for one
// level down (levels down multiply, levels up add).
std::string StatLevelPercent(int level, float multiplier);
