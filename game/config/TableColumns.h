#pragma once
// The columns of a table found by the names in its first header line, so a loader reads
// "能量消耗" wherever that column stands, and a table whose header lacks a column the loader
// reads stops loading with a message naming the table and the column (instead of reading
// another column's values under its name).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/TableError.h"
#include "game/config/TableSource.h"

class TableColumns {
public:
    explicit TableColumns(const TableSource& table);

    // The column under `header`. A missing header is remembered (the first one) and gives -1,
    // which a row reads as a missing column.
    int operator[](std::string_view header);
    const std::optional<TableError>& error() const { return _error; }

private:
    std::string _table;
    std::vector<std::string_view> _headers;
    std::optional<TableError> _error;
};
