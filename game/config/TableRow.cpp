/*
 * Splits one table line into cells and turns them into checked values. Reads fetch their text
 * through Cell, and failures end in Fail, which keeps the first, so a loader can read a whole row
 * and ask failed() once. The cells are views into the line, whose text must outlive the row.
 */
#include "game/config/TableRow.h"

#include "engine/core/Excerpt.h"
#include "game/config/TableText.h"

TableRow::TableRow(std::string_view table, int lineNumber, std::string_view line)
    : _table(table), _lineNumber(lineNumber), _fields(TableText::SplitFields(line)) {}

void TableRow::Fail(std::string detail) {
    if (!_error) _error = TableError{_table, _lineNumber, std::move(detail)};
}

std::string_view TableRow::Cell(int col) {
    if (col < 0 || static_cast<std::size_t>(col) >= _fields.size()) {
        Fail("缺少列" + std::to_string(col) + "（本行只有" + std::to_string(_fields.size()) + "列）");
        return {};
    }
    return _fields[static_cast<std::size_t>(col)];
}

bool TableRow::IsBlank(int col) { return TableText::IsBlank(Cell(col)); }

// A missing column still fails the row, through Cell; a cell that does not parse just gives
// nothing.
std::optional<int> TableRow::TryInt(int col) { return ConfigHelper::TryParseInt(Cell(col)); }

int TableRow::Int(int col) {
    std::string_view cell = Cell(col);
    // Also true after a failure in an earlier column, so from then on even a good cell reads as 0.
    if (failed()) return 0;
    if (auto value = ConfigHelper::TryParseInt(cell)) return *value;
    Fail("列" + std::to_string(col) + "不是整数: '" + engine::Excerpt(cell) + "'");
    return 0;
}

float TableRow::Float(int col) {
    std::string_view cell = Cell(col);
    if (failed()) return 0;
    if (auto value = ConfigHelper::TryParseFloat(cell)) return *value;
    Fail("列" + std::to_string(col) + "不是数字: '" + engine::Excerpt(cell) + "'");
    return 0;
}

void TableRow::RequireItems(int col, std::size_t have, std::size_t count) {
    if (have < count)
        Fail("列" + std::to_string(col) + "只有" + std::to_string(have) + "项，至少需要" + std::to_string(count) + "项");
}

void TableRow::FailName(int col, std::string_view cell, std::string_view typeName) {
    Fail("列" + std::to_string(col) + " '" + engine::Excerpt(cell) + "' 不是 " + std::string(typeName) + " 的成员");
}

int TableRow::IntIn(int col, int low, int high) {
    const int value = Int(col);
    // Gives low instead of Int's 0, so a failed read still lies in the range: IntIn(col, 1, 64) on
    // "abc" returns 1.
    if (failed()) return low;
    if (value < low || value > high) {
        Fail("列" + std::to_string(col) + "的值 " + std::to_string(value) + " 超出范围 " + std::to_string(low) + " 到 " +
             std::to_string(high));
        return low;
    }
    return value;
}
