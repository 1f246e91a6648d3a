#pragma once
// The first problem found in a table that does not have the shape the loaders need: a missing
// column, a number that does not parse, a name that is no member, a reference that leads nowhere.
#include <string>

struct TableError {
    std::string table;
    int line = 0;  // 1-based line of the table text; 0 for the table as a whole
    std::string detail;

    // "配置表错误: 虫子配置 第12行: ..." (or without the line for the table as a whole).
    std::string Message() const {
        std::string message = "配置表错误: " + table;
        if (line > 0) message += " 第" + std::to_string(line) + "行";
        return message + ": " + detail;
    }
};
