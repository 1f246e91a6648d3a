#pragma once
// The common walk of a table loader: every line after the header lines, empty lines skipped,
// one TableRow per line; stops at the first row that fails.
#include <algorithm>
#include <limits>
#include <optional>

#include "game/config/TableError.h"
#include "game/config/TableRow.h"
#include "game/config/TableSource.h"

template <class Fn>
std::optional<TableError> ForEachRow(const TableSource& table, std::size_t firstLine, Fn&& fn,
                                     std::size_t endLine = std::numeric_limits<std::size_t>::max()) {
    const std::size_t end = std::min(endLine, table.lines.size());
    for (std::size_t i = firstLine; i < end; ++i) {
        if (table.lines[i].empty()) continue;
        TableRow row(table.name, static_cast<int>(i + 1), table.lines[i]);
        fn(row);
        if (row.failed()) return row.error();
    }
    return std::nullopt;
}
