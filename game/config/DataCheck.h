#pragma once
// Checks the shipped tables as a whole, beyond what loading needs: every reference resolves, every
// text the tables use exists in both languages, every card effect and modifier effect is used by a
// card, and every season rank a player can reach finds opponents. The program's --check-data
// prints the problems.
#include <span>
#include <string>
#include <vector>

class ConfigTables;
struct DestinationInfo;

class DataCheck {
public:
    // Loads the tables from the current resources and checks them. Empty when all is well.
    static std::vector<std::string> Run();
    // Checks tables already loaded.
    static std::vector<std::string> Check(const ConfigTables& tables);
    // The destination list against the tables: each destination has gacha weights, a row in
    // 地图配置表 and its name in both languages (Check runs it on the shipped list).
    static std::vector<std::string> CheckDestinations(std::span<const DestinationInfo> destinations, const ConfigTables& tables);
};
