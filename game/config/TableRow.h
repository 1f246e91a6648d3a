#pragma once
// Reads the cells of one table row by column. The first failure (a missing column, a number that
// does not parse, an unknown member name) is remembered in the row so the loader can stop with
// one message naming the table and the line; later reads give neutral values.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/ConfigHelper.h"
#include "game/config/EnumNames.h"
#include "game/config/TableError.h"

class TableRow {
public:
    TableRow(std::string_view table, int lineNumber, std::string_view line);

    int lineNumber() const { return _lineNumber; }
    std::size_t fieldCount() const { return _fields.size(); }
    bool failed() const { return _error.has_value(); }
    const std::optional<TableError>& error() const { return _error; }
    void Fail(std::string detail);

    // The cell as written; a missing column fails the row and reads as empty.
    std::string_view Cell(int col);
    bool IsEmpty(int col) { return Cell(col).empty(); }
    bool IsBlank(int col);
    std::string Str(int col) { return std::string(Cell(col)); }
    int Int(int col);
    // The integer, which must lie in low..high: a count, size or rank read from a table is held
    // to a sane bound so one bad number cannot exhaust memory or overflow.
    int IntIn(int col, int low, int high);
    // The integer, or nothing when the cell is not one (the row does not fail).
    std::optional<int> TryInt(int col);
    float Float(int col);
    bool Flag(int col) { return Int(col) == 1; }
    std::vector<int> Ints(int col) { return ConfigHelper::ParseInts(Cell(col)); }
    std::vector<float> Floats(int col) { return ConfigHelper::ParseFloats(Cell(col)); }
    std::vector<std::string> Strs(int col) { return ConfigHelper::ParseStrs(Cell(col)); }

    // The member named exactly by the cell; an unknown name fails the row.
    template <class E>
    E Named(int col) {
        std::string_view cell = Cell(col);
        if (failed()) return E{};
        if (auto value = EnumFromName<E>(cell)) return *value;
        FailName(col, cell, EnumInfo<E>::typeName);
        return E{};
    }
    // The cell, after checking that it names a member.
    template <class E>
    std::string NameOf(int col) {
        Named<E>(col);
        return Str(col);
    }
    // Fails the row unless the list at `col` has at least `count` items.
    void RequireItems(int col, std::size_t have, std::size_t count);

private:
    void FailName(int col, std::string_view cell, std::string_view typeName);

    std::string _table;
    int _lineNumber;
    std::vector<std::string_view> _fields;
    std::optional<TableError> _error;
};
