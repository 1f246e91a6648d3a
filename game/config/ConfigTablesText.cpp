// Loaders of the general settings, dialogue, language and shop tables.
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/config/ConfigTables.h"
#include "game/config/TableLoop.h"

using engine::Log;

namespace {

// A level-description cell: a JSON object {"items": ["...", ...]}. A blank cell has no items.
std::vector<std::string> ParseDescriptionItems(TableRow& row, int col) {
    // Every failure path marks the row through row.Fail and hands back an empty list, so the
    // caller has to test row.failed() before it stores the record, as InitShop does.
    std::vector<std::string> items;
    std::string_view cell = row.Cell(col);
    // A row that has already failed is not parsed any further.
    if (row.failed() || TableText::IsBlank(cell)) return items;
    // With exceptions switched off, malformed text comes back as a discarded value, which the next
    // test turns into a row error.
    nlohmann::json json = nlohmann::json::parse(cell, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        row.Fail("列" + std::to_string(col) + "不是 {\"items\": [...]} 形式的 JSON");
        return items;
    }
    auto it = json.find("items");
    // An object without "items", or with a null there, counts as having no descriptions and is no
    // error.
    if (it == json.end() || it->is_null()) return items;
    if (!it->is_array()) {
        row.Fail("列" + std::to_string(col) + "的 items 不是数组");
        return items;
    }
    for (const auto& item : *it) {
        if (!item.is_string()) {
            row.Fail("列" + std::to_string(col) + "的 items 含有非文本项");
            // Drops the items gathered so far instead of returning a partial list.
            return {};
        }
        items.push_back(item.get<std::string>());
    }
    return items;
}

}  // namespace

bool ConfigTables::InitConfig() {
    // Starts from the defaults of IConfig, so a setting the table leaves out does not keep a value
    // from an earlier load.
    _gameConfig = IConfig{};
    auto table = OpenTable("其他配置", FOLDER_NUMBERS);
    if (!table) return false;
    auto error = ForEachRow(*table, 1, [&](TableRow& row) {
        if (row.IsEmpty(0) || row.IsEmpty(1)) return;
        std::string name = row.Str(0);
        int value = row.Int(1);
        // Leaves before the write below, so a cell that does not parse cannot change the setting.
        if (row.failed()) return;
        // The pointer leads into _gameConfig itself. An unknown name only logs a warning and
        // loading goes on.
        if (int* field = _gameConfig.FieldByName(name)) {
            *field = value;
        } else {
            Log::Warning("其他配置 第" + std::to_string(row.lineNumber()) + "行: 没有名为 " + name + " 的设置，已忽略");
        }
    });
    return error ? Fail(error) : true;
}

bool ConfigTables::InitDialogue() {
    _dialogues.clear();
    auto table = OpenTable("对话表", FOLDER_TEXTS);
    if (!table) return false;
    auto error = ForEachRow(*table, 2, [&](TableRow& row) {
        if (row.IsEmpty(0)) return;
        IDialogue line;
        line.Id = row.Int(0);
        line.Face = row.Str(1);
        line.Name = row.Str(2);
        line.NameCN = row.Str(3);
        line.Dialogue = row.Str(4);
        line.DialogueCN = row.Str(5);
        line.Type = row.Int(6);
        if (row.failed()) return;
        // The first line of a group creates it; later lines are appended, so a group keeps the
        // order of its rows.
        _dialogues[line.Type].push_back(std::move(line));
    });
    return error ? Fail(error) : true;
}

bool ConfigTables::InitLanguage() {
    _languages.clear();
    // Without this, a reload would report the duplicates of the previous load again.
    _duplicateKeys.erase("语言表");
    auto table = OpenTable("语言表", FOLDER_TEXTS);
    if (!table) return false;
    auto error = ForEachRow(*table, 2, [&](TableRow& row) {
        if (row.IsEmpty(0)) return;
        std::string key = row.Str(0);
        // The first row with a key wins. The key of a later one is recorded in _duplicateKeys,
        // because the language map itself shows no trace of the dropped row.
        if (_languages.contains(key)) {
            Log::Error("InitLanguage--Key重复" + key);
            _duplicateKeys["语言表"].push_back(key);
            return;
        }
        auto entry = std::make_shared<ILanguage>();
        entry->Id = key;
        entry->English = row.Str(1);
        entry->Chinese = row.Str(2);
        if (row.failed()) return;
        _languages.insert(std::move(key), std::move(entry));
    });
    return error ? Fail(error) : true;
}

bool ConfigTables::InitShop() {
    _shops.clear();
    _bookLevelCosts.clear();
    auto table = OpenTable("商店表", FOLDER_NUMBERS);
    if (!table) return false;
    // A table this short gives an empty shop and still counts as loaded; the book's price table is
    // then not opened.
    if (table->lines.size() < 3) return true;
    std::shared_ptr<IShop> book;
    auto error = ForEachRow(*table, 2, [&](TableRow& row) {
        if (row.IsEmpty(0)) return;
        std::string key = row.Str(0);
        if (_shops.contains(key)) {
            Log::Error("InitShop--Key重复" + key);
            return;
        }
        auto shop = std::make_shared<IShop>();
        shop->Id = key;
        shop->Type = row.Named<EPlayerEquipment>(1);
        shop->Name = row.Str(2);
        shop->NameCN = row.Str(3);
        shop->Description = row.Str(4);
        shop->DescriptionCN = row.Str(5);
        shop->LevelUpDescriptions = ParseDescriptionItems(row, 6);
        shop->LevelUpDescriptionsCN = ParseDescriptionItems(row, 7);
        shop->MaxLevelDescription = row.Str(8);
        shop->MaxLevelDescriptionCN = row.Str(9);
        if (!row.IsBlank(10)) shop->LevelUpCosts = row.Ints(10);
        if (row.failed()) return;
        // Shares the record with the _shops entry, so the prices LoadBookLevelCosts writes later
        // show up in the shop too.
        if (key == "Book") book = shop;
        _shops.insert(std::move(key), std::move(shop));
    });
    if (error) return Fail(error);
    // The book's prices come from a table of their own and replace whatever column 10 gave.
    // Without a "Book" row, _bookLevelCosts stays empty.
    return book ? LoadBookLevelCosts(*book) : true;
}

bool ConfigTables::LoadBookLevelCosts(IShop& book) {
    auto table = OpenTable("昆虫书升级配置", FOLDER_NUMBERS);
    if (!table) return false;
    // A level whose price cell is empty keeps the price 0.
    std::vector<int> costs(BOOK_LEVEL_COUNT, 0);
    // The last line is never a data row: a table ending in CR LF has an empty one there.
    const std::size_t end = table->lines.empty() ? 0 : table->lines.size() - 1;
    auto error = ForEachRow(
        *table, 1,
        [&](TableRow& row) {
            if (row.IsEmpty(1)) return;
            std::size_t index = static_cast<std::size_t>(row.lineNumber() - 2);
            if (index >= costs.size()) {
                row.Fail("最多只有" + std::to_string(BOOK_LEVEL_COUNT) + "个等级");
                return;
            }
            costs[index] = row.Int(1);
        },
        end);
    if (error) return Fail(error);
    // Stored only after the whole table was read without error. The copy has to come before the
    // move below, which empties costs.
    _bookLevelCosts = costs;
    book.LevelUpCosts = std::move(costs);
    return true;
}
