#pragma once
// The text of one table split into its lines, kept together so the lines stay valid.
#include <string>
#include <string_view>
#include <vector>

#include "game/config/TableText.h"

struct TableSource {
    TableSource(std::string tableName, std::string tableText) : name(std::move(tableName)), text(std::move(tableText)) {
        lines = TableText::SplitLines(text);
    }
    TableSource(const TableSource&) = delete;
    TableSource& operator=(const TableSource&) = delete;

    std::string name;
    std::string text;
    std::vector<std::string_view> lines;
};
