#pragma once
// Small table texts for tests, served from memory under their packed names
// ("ConfigV2/" + MD5 of the table name), as the build packs the shipped tables.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fixture {

// Lines joined with CR LF, with the trailing CR LF a spreadsheet export writes.
std::string Table(std::initializer_list<std::string_view> lines);
std::string Table(const std::vector<std::string>& lines);
// One row of `columns` fields ("#-#" separated), the given cells set, the others empty.
std::string Row(int columns, std::initializer_list<std::pair<int, std::string_view>> cells);
// `count` header lines ("h0", "h1", ...).
std::vector<std::string> Header(int count);
// The three header lines of the cards table ("卡片属性配置"), the first with the column names its
// loader looks up.
std::vector<std::string> CardTableHeader();
// The same for the species table ("虫子配置").
std::vector<std::string> BugTableHeader();
// The same for the opponents table ("对手配置表").
std::vector<std::string> OpponentTableHeader();
// The two header lines of the destinations table ("地图配置表").
std::vector<std::string> MapTableHeader();

class Tables {
public:
    // Adds or replaces a table text by its readable name.
    Tables& Set(std::string_view name, std::string text);
    Tables& Remove(std::string_view name);
    // Installs the tables as the process-wide resource source.
    void Install() const;

    // A small but complete set of every table the loading reads: two cards, two species, one
    // destination, one opponent and one of everything else.
    static Tables Minimal();

private:
    std::map<std::string, std::string> _texts;  // by readable name
};

}  // namespace fixture
