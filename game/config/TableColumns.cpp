/*
 * Finds columns by header name: the constructor trims each name in the first line, and a lookup
 * compares exactly, so the name asked for carries no surrounding spaces. The headers are views
 * into the table's text, so the table must outlive this object.
 */
#include "game/config/TableColumns.h"

#include <algorithm>

#include "game/config/TableText.h"

TableColumns::TableColumns(const TableSource& table) : _table(table.name) {
    if (!table.lines.empty())
        for (std::string_view header : TableText::SplitFields(table.lines.front())) _headers.push_back(TableText::Trim(header));
}

int TableColumns::operator[](std::string_view header) {
    const auto it = std::find(_headers.begin(), _headers.end(), header);
    if (it != _headers.end()) return static_cast<int>(it - _headers.begin());
    if (!_error) _error = TableError{_table, 1, "表头缺少列 " + std::string(header)};
    return -1;
}
