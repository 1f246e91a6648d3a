#include "TableFixture.h"

#include "engine/crypto/Crypto.h"
#include "engine/resources/MemorySource.h"

namespace fixture {

std::string Table(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

std::string Table(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

std::string Row(int columns, std::initializer_list<std::pair<int, std::string_view>> cells) {
    std::vector<std::string> fields(static_cast<std::size_t>(columns));
    for (const auto& [col, value] : cells) fields.at(static_cast<std::size_t>(col)) = std::string(value);
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) row += "#-#";
        row += fields[i];
    }
    return row;
}

std::vector<std::string> Header(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back("h" + std::to_string(i));
    return lines;
}

Tables& Tables::Set(std::string_view name, std::string text) {
    _texts[std::string(name)] = std::move(text);
    return *this;
}

Tables& Tables::Remove(std::string_view name) {
    _texts.erase(std::string(name));
    return *this;
}

void Tables::Install() const {
    auto source = std::make_unique<engine::MemorySource>();
    for (const auto& [name, text] : _texts) source->Add("ConfigV2/" + engine::crypto::Md5Hex(name) + ".txt", text);
    engine::Resources::SetSource(std::move(source));
}

namespace {

std::string WithHeader(int headerLines, std::initializer_list<std::string> rows) {
    std::vector<std::string> lines = Header(headerLines);
    lines.insert(lines.end(), rows.begin(), rows.end());
    return Table(lines);
}

}  // namespace

Tables Tables::Minimal() {
    Tables t;
    t.Set("其他配置", WithHeader(1, {"DailySouvenirsWatchTimes#-#3", "costCandies#-#100", "candiesNum#-#5"}));
    t.Set("对话表", WithHeader(2, {"1#-#Face1#-#Ann#-#安#-#Hello#-#你好#-#100",
                                   "2#-#Face1#-#Ann#-#安#-#Good luck#-#祝你好运#-#100"}));
    t.Set("语言表", WithHeader(2, {"tips2#-#Tip two#-#提示二", "farm#-#Farm#-#农场", "lake#-#Lake#-#湖泊",
                                   "201#-#Kick#-#飞踢", "202#-#Guard#-#守护", "301#-#Ant#-#蚂蚁",
                                   "302#-#Bee#-#蜜蜂", "ui_game_title#-#Bug Summer#-#虫虫夏日",
                                   "ui_continue#-#Continue#-#继续",
                                   "common#-#Common#-#普通", "uncommon#-#Uncommon#-#少见", "rare#-#Rare#-#稀有",
                                   "epic#-#Epic#-#史诗", "legendary#-#Legendary#-#传说", "tiny#-#tiny#-#迷你",
                                   "small#-#small#-#小巧", "average#-#average#-#中等", "big#-#big#-#大个",
                                   "huge#-#huge#-#巨无霸"}));
    t.Set("商店表",
          WithHeader(2, {R"(Boots#-#Boots#-#Boots#-#靴子#-#Walk far#-#走得远#-#{"items":["Lake","Forest"]}#-#{"items":["湖泊","森林"]}#-#Max#-#满级#-#10|20)",
                         "Book#-#Book#-#Book#-#图鉴#-#Read#-#读#-##-##-#Max#-#满级#-#1|2"}));
    t.Set("昆虫书升级配置", WithHeader(1, {"1#-#100", "2#-#200"}));
    t.Set("卡片属性配置补充表(老表)",
          WithHeader(2, {Row(17, {{0, "1001"}, {3, "Push hard"}, {4, "用力推"}, {6, "Attack1"}, {7, "0.5"},
                                  {8, "1"}, {9, "0.2"}, {10, "FightKick|FightBuff"}, {11, "1"}, {16, "201"}}),
                         Row(17, {{0, "1002"}, {3, "Stand firm"}, {4, "站稳"}, {6, "Attack2"}, {7, "0"},
                                  {8, "0"}, {9, "0"}, {10, ""}, {11, "2"}, {16, "202"}})}));
    t.Set("卡片属性配置",
          WithHeader(3, {Row(21, {{0, "201"}, {4, "2"}, {5, "0"}, {6, "3"}, {7, "1"}, {8, "1"}, {9, "103005"},
                                  {11, "0"}, {13, "0"}, {14, "0"}, {15, "0"}, {16, "0"}, {17, "0"}, {18, "0.3"}}),
                         Row(21, {{0, "202"}, {4, "1"}, {5, "1"}, {6, "1"}, {7, "0"}, {8, "0"}, {9, "103001"},
                                  {11, "1"}, {13, "0"}, {14, "2"}, {15, "0"}, {16, "0"}, {17, "5"}, {20, "0"}})}));
    t.Set("卡片特效表", WithHeader(2, {"1#-#Kick#-#1", "2#-#Buff#-#0"}));
    t.Set("捉虫数据表", WithHeader(2, {"1#-#3#-#0#-#0.2#-#0.3#-#2#-#0", "1#-#3#-#1#-#0.6#-#0.1#-#2#-#1"}));
    t.Set("虫子配置补充表(老表)",
          WithHeader(2, {Row(21, {{0, "11"}, {1, "ant"}, {4, "Formica"}, {5, "蚁属"}, {6, "Small"}, {7, "小"},
                                  {10, "1"}, {17, "Ground"}, {18, "1"}, {20, "301"}}),
                         Row(21, {{0, "12"}, {1, "bee"}, {4, "Apis"}, {5, "蜜蜂属"}, {6, "Busy"}, {7, "忙"},
                                  {10, "1"}, {17, "Air"}, {18, "0"}, {20, "302"}})}));
    t.Set("虫子配置",
          WithHeader(3, {Row(15, {{0, "301"}, {4, "2"}, {5, "1"}, {6, "10"}, {7, "8"}, {8, "6"}, {10, "1"},
                                  {11, "102001"}, {12, "1.0"}, {13, "2.0"}, {14, "201|202"}}),
                         Row(15, {{0, "302"}, {4, "1"}, {5, "2"}, {6, "12"}, {7, "9"}, {8, "7"}, {10, "1"},
                                  {11, "102001"}, {12, "1.5"}, {13, "2.5"}, {14, "202|201"}})}));
    t.Set("虫子升级消耗糖果配置表", WithHeader(2, {"1#-#10#-#20#-#30#-#40#-#50"}));
    t.Set("虫子售价配置表", WithHeader(1, {"1#-#1#-#2#-#3#-#4#-#5"}));
    t.Set("地图配置表",
          WithHeader(2, {"102001#-#Farm#-#农场#-#1#-#1#-#3#-#1#-#50#-#0#-#0#-#0#-#Farm#-#FarmTicket#-#Farm#-#3#-#4"}));
    t.Set("夏日存钱罐配置表", WithHeader(2, {"1#-#10#-#100#-#500"}));
    t.Set("每日奖励配置表", WithHeader(2, {"Coin#-#100#-#0"}));
    t.Set("段位配置", WithHeader(2, {"1#-#Bronze#-#3#-#0#-#105001=10#-##-##-#1#-#2"}));
    t.Set("对手配置表",
          WithHeader(3, {Row(23, {{0, "1"}, {2, "Klem"}, {3, "克莱姆"}, {4, "3"}, {5, "30"}, {6, "0"}, {7, "100"},
                                  {8, "100"}, {9, "Tiny"}, {10, "小不点"}, {14, "11"}, {15, "1"}, {16, "1"},
                                  {17, "2"}, {18, "3"}, {19, "0"}, {20, "105001=50|105002=2"}, {21, "0"},
                                  {22, "1"}})}));
    return t;
}

}  // namespace fixture
