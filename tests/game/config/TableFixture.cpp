/*
 * Builds spreadsheet-style table texts for tests and serves them from memory in place of packed
 * files. Table joins lines, Row lays out cells by column number, and the header builders supply
 * the lines that stand above the data. A Tables object collects the texts by readable name, and
 * Install hashes those names into resource paths and hands a new source to the engine. Minimal
 * fills such an object with rows that refer to each other by id, so an id changed in one table has
 * to be changed in the tables that mention it.
 */
#include "TableFixture.h"

#include "engine/crypto/Crypto.h"
#include "engine/resources/MemorySource.h"

namespace fixture {

// The line end goes after each line, not between lines: {"a", "b"} gives a, CR LF, b, CR LF, and
// an empty list gives an empty text.
std::string Table(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

// Same layout as the overload above, for lines collected at run time; WithHeader ends here.
std::string Table(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// Starts from `columns` empty strings, overwrites the cells named, then joins the lot. Row(3, {{0,
// "a"}, {2, "b"}}) gives "a#-##-#b": the unset middle cell still takes up its place, so later
// cells keep their column numbers.
std::string Row(int columns, std::initializer_list<std::pair<int, std::string_view>> cells) {
    std::vector<std::string> fields(static_cast<std::size_t>(columns));
    // at() throws std::out_of_range for a column past the end, and for a negative one too, since
    // the cast turns it into a huge index. A mistyped column therefore stops the test instead of
    // writing outside the row. If a column is given twice, the later value wins.
    for (const auto& [col, value] : cells) fields.at(static_cast<std::size_t>(col)) = std::string(value);
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The separator is written before each field but the first, so a row of n columns has n -
        // 1 separators even when its last cells are empty.
        if (i > 0) row += "#-#";
        row += fields[i];
    }
    return row;
}

// A count of zero or less gives no header lines.
std::vector<std::string> Header(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back("h" + std::to_string(i));
    return lines;
}

std::vector<std::string> CardTableHeader() {
    // Columns count from 0 and there are 21, the width the card rows in Minimal pass to Row. The
    // names and those cell numbers have to stay in step: column 4 is the energy cost, 9 the card
    // effect, 11 the modifier effect and 17 the duration.
    return {"卡片编号V2#-#资源名#-#中文标题(备注)#-#英文标题(备注)#-#能量消耗#-#快速施放#-#卡片类别#-#对方受击#-#效果作用于对方#-#卡片效果#-#卡片效果(备注)#-#修正效果#-#修正效果(备注)#-#力量#-#防御#-#能量#-#是否永久#-#持续时间#-#参数1#-#参数2#-#图标",
            "h1", "h2"};
}

// Fifteen columns, counted from 0. Column 9 has an empty name, which shows as two separators in a
// row; it must stay, or the unlock day (10), place (11), sizes (12 and 13) and cards (14) would
// all move one to the left of the cells set in Minimal.
std::vector<std::string> BugTableHeader() { return {"虫子编号V2#-#资源名#-#中文名(备注)#-#英文名(备注)#-#类型#-#稀有度#-#力量#-#防御#-#能量#-##-#解锁天数#-#出没地点#-#最小尺寸#-#最大尺寸#-#卡片", "h1", "h2"}; }

std::vector<std::string> OpponentTableHeader() {
    // Twenty-three columns, 0 to 22, matching the Row(23, ...) of the opponent in Minimal. Columns
    // 14 to 19 describe the opponent's bug, 20 and 21 the rewards and 22 the season rank.
    return {"对手ID#-#备注#-#名称#-#中文名称#-#资料胜场#-#资料排名#-#是否首领#-#开场对话组#-#胜利对话组#-#虫子昵称#-#虫子中文昵称#-#头像(备注)#-#虫子(备注)#-#分类(备注)#-#虫子编号V1#-#虫子等级#-#力量个体值#-#防御个体值#-#能量个体值#-#闪光等级#-#战斗奖励#-#奖励徽章#-#赛季段位",
            "h1", "h2"};
}

std::vector<std::string> MapTableHeader() {
    // Sixteen columns and a single extra line, where the other three named headers have two. The
    // row in Minimal is written out by hand, so its sixteen fields have to be counted against
    // these names.
    return {"地点编号#-#名称(备注)#-#中文名(备注)#-#所需靴子等级#-#虫子最低等级#-#虫子最高等级#-#每次消耗门票#-#门票兑换价格#-#区域移动#-#区域缩放#-#区域闪现#-#地点枚举(备注)#-#门票类型#-#环境音#-#广告门票上限#-#广告冷却(小时)",
            "h1"};
}

// Returns the object itself, so a test can chain changes, for example replace one table, remove
// another and then install.
Tables& Tables::Set(std::string_view name, std::string text) {
    _texts[std::string(name)] = std::move(text);
    return *this;
}

// Removing a name that is not there does nothing, as erase by key allows.
Tables& Tables::Remove(std::string_view name) {
    _texts.erase(std::string(name));
    return *this;
}

// The names are hashed here and not in Set, so the map stays keyed by readable names. Each call
// builds a new source from the tables held at that moment; a table added by a later Set is not
// served until Install runs again.
void Tables::Install() const {
    auto source = std::make_unique<engine::MemorySource>();
    for (const auto& [name, text] : _texts) source->Add("ConfigV2/" + engine::crypto::Md5Hex(name) + ".txt", text);
    engine::Resources::SetSource(std::move(source));
}

namespace {

// Takes the header by value because the rows are appended to that copy. The header lines come
// first, so the data begins at the line whose index equals the header count.
std::string WithHeader(std::vector<std::string> lines, std::initializer_list<std::string> rows) {
    lines.insert(lines.end(), rows.begin(), rows.end());
    return Table(lines);
}

// For tables that get numbered placeholder lines instead of column names; the number must equal
// the count of lines that stand above the data.
std::string WithHeader(int headerLines, std::initializer_list<std::string> rows) { return WithHeader(Header(headerLines), rows); }

}  // namespace

// The ids form chains across the tables. The opponent's bug number 11 is the first cell of an old
// species row, whose column 20 gives species 301; that species lists cards 201 and 202 in column
// 14, and the language table has names under 201, 202, 301 and 302. The order of the Set calls
// does not matter, as the texts are held in a map.
Tables Tables::Minimal() {
    Tables t;
    t.Set("其他配置", WithHeader(1, {"DailySouvenirsWatchTimes#-#3", "costCandies#-#100", "candiesNum#-#5"}));
    // Both rows end in 100, the number the opponent row below gives for its opening and its
    // victory dialogue group.
    t.Set("对话表", WithHeader(2, {"1#-#Face1#-#Ann#-#安#-#Hello#-#你好#-#100",
                                   "2#-#Face1#-#Ann#-#安#-#Good luck#-#祝你好运#-#100"}));
    // Each row is a key, the English text and the Chinese text. The value of ui_step_down is a
    // bare minus sign in both languages, so that row is the key, a separator, "-", a separator and
    // "-"; it only looks like a run of separators.
    t.Set("语言表", WithHeader(2, {"tips2#-#Tip two#-#提示二", "farm#-#Farm#-#农场", "lake#-#Lake#-#湖泊",
                                   "201#-#Kick#-#飞踢", "202#-#Guard#-#守护", "301#-#Ant#-#蚂蚁",
                                   "302#-#Bee#-#蜜蜂", "ui_game_title#-#Bug Summer#-#虫虫夏日",
                                   "ui_continue#-#Continue#-#继续",
                                   "common#-#Common#-#普通", "uncommon#-#Uncommon#-#少见", "rare#-#Rare#-#稀有",
                                   "epic#-#Epic#-#史诗", "legendary#-#Legendary#-#传说", "tiny#-#tiny#-#迷你",
                                   "small#-#small#-#小巧", "average#-#average#-#中等", "big#-#big#-#大个",
                                   "huge#-#huge#-#巨无霸",
                                   // The menus, the curtain, the dialogue and the guide.
                                   "ui_back#-#Back#-#返回",
                                   "ui_big_hand#-#Big cursor#-#大号光标",
                                   "ui_capture_patterns#-#Patterned catch zones#-#捕捉区花纹",
                                   "ui_capture_speed#-#Catch speed#-#捕捉速度",
                                   "ui_cloud_save#-#Cloud save#-#云存档",
                                   "ui_cloud_on#-#Keep my progress in the cloud#-#把进度保存在云端",
                                   "cloud_state_off#-#Off: your progress stays on this device.#-#已关闭：进度只保存在这台设备上。",
                                   "ui_cloud_show_code#-#Link another device#-#关联另一台设备",
                                   "ui_cloud_enter_code#-#Code from another device#-#另一台设备上的代码",
                                   "ui_cloud_link#-#Link#-#关联",
                                   "ui_confirm#-#OK#-#确定",
                                   "ui_credits#-#Credits#-#制作人员",
                                   "ui_credits_benchmark#-#Speed checks: Google Benchmark#-#性能测试：Google Benchmark",
                                   "ui_credits_font#-#Font licence: SIL Open Font License#-#字体许可：SIL 开放字体许可",
                                   "ui_credits_googletest#-#Tests: GoogleTest#-#测试：GoogleTest",
                                   "ui_credits_json#-#Save files: JSON for Modern C++#-#存档：JSON for Modern C++",
                                   "ui_credits_made_by#-#Made with love for bugs and long summer days.#-#献给虫子和漫长的夏日。",
                                   "ui_credits_sdl#-#Window and sound: SDL2#-#窗口与声音：SDL2",
                                   "ui_day#-#Day#-#日期",
                                   "ui_demo_import_info#-#Pick one bug from your demo collection. You can only do this once.#-#从试玩版的收藏里挑一只虫子，只能挑一次哦。",
                                   "ui_demo_import_pick#-#Take this one#-#就选它了",
                                   "ui_demo_import_title#-#Bring a friend from the demo!#-#把试玩版的伙伴带过来吧！",
                                   "ui_fullscreen#-#Full screen#-#全屏",
                                   "ui_lang_en#-#English#-#English",
                                   "ui_lang_zh#-#中文#-#中文",
                                   "ui_language#-#Language#-#语言",
                                   "ui_loading#-#Loading...#-#加载中……",
                                   "ui_main_menu#-#Main menu#-#主菜单",
                                   "ui_metric#-#Metric units#-#公制单位",
                                   "ui_music#-#Music#-#音乐",
                                   "ui_no#-#No#-#否",
                                   "ui_no_capture_gimmicks#-#Calm catch zones#-#捕捉区不移动",
                                   "ui_outro_back#-#Back to the map#-#回到地图",
                                   "ui_outro_thanks#-#Thank you for playing Bug Summer!#-#感谢游玩《虫虫夏日》！",
                                   "ui_pause#-#Paused#-#暂停",
                                   "ui_quit#-#Quit#-#退出",
                                   "ui_reset_question#-#This replaces all your progress with a new game. The game closes afterwards.#-#这会用新游戏替换你的全部进度，之后游戏会关闭。",
                                   "ui_reset_save#-#Reset save#-#重置存档",
                                   "ui_reset_sure#-#Are you sure? Press Yes again to start over.#-#真的要这样吗？再按一次“是”就重新开始。",
                                   "ui_reset_title#-#Start over?#-#重新开始？",
                                   "ui_resolution#-#Resolution#-#分辨率",
                                   "ui_save_notice_title#-#About your save#-#关于你的存档",
                                   "ui_save_restored_backup#-#Your save was damaged, so the copy from the start of your last day was loaded. The damaged file was kept.#-#你的存档损坏了，已经载入上一天开始时的备份。损坏的文件已保留。",
                                   "ui_save_restored_new#-#Your save could not be read, so a new game was started. The old files were kept.#-#你的存档无法读取，已经开始新游戏。旧文件已保留。",
                                   "ui_settings#-#Settings#-#设置",
                                   "ui_skip#-#Skip#-#跳过",
                                   "ui_sounds#-#Sounds#-#音效",
                                   "ui_step_down#-#-#-#-",
                                   "ui_step_up#-#+#-#+",
                                   "ui_version#-#Version {0}#-#版本 {0}",
                                   "ui_yes#-#Yes#-#是",
                                   "guide_1#-#Tap the Farm to see what lives there.#-#点一下农场，看看那里住着什么虫子。",
                                   "guide_2#-#Press Go and head to the Farm!#-#点“出发”，去农场吧！",
                                   "guide_3#-#Search here: something is rustling in the grass!#-#搜搜这里，草丛里好像有动静！",
                                   "guide_4#-#Press Catch when the cursor is in a catch zone!#-#光标进入捕捉区时，点“捕捉”！"}));
    // The Boots row is a raw string so that the quotes of its JSON lists need no escapes. The Book
    // row leaves those two list fields empty, and both rows still have eleven fields. The last
    // field holds numbers split by a bar.
    t.Set("商店表",
          WithHeader(2, {R"(Boots#-#Boots#-#Boots#-#靴子#-#Walk far#-#走得远#-#{"items":["Lake","Forest"]}#-#{"items":["湖泊","森林"]}#-#Max#-#满级#-#10|20)",
                         "Book#-#Book#-#Book#-#图鉴#-#Read#-#读#-##-##-#Max#-#满级#-#1|2"}));
    t.Set("昆虫书升级配置", WithHeader(1, {"1#-#100", "2#-#200"}));
    // Column 0 is the old card number and column 16 the new one: 1001 leads to 201 and 1002 to
    // 202. The empty text given for column 10 of the second row is the same as leaving that cell
    // out.
    t.Set("卡片属性配置补充表(老表)",
          WithHeader(2, {Row(17, {{0, "1001"}, {3, "Push hard"}, {4, "用力推"}, {6, "Attack1"}, {7, "0.5"},
                                  {8, "1"}, {9, "0.2"}, {10, "FightKick|FightBuff"}, {11, "1"}, {16, "201"}}),
                         Row(17, {{0, "1002"}, {3, "Stand firm"}, {4, "站稳"}, {6, "Attack2"}, {7, "0"},
                                  {8, "0"}, {9, "0"}, {10, ""}, {11, "2"}, {16, "202"}})}));
    // The two cards differ on purpose in what they fill in. Card 201 costs 2, is not quick and has
    // effect 103005 with parameter 0.3; card 202 costs 1, is quick and has effect 103001 with
    // modifier 1, defence 2 and a duration of 5.
    t.Set("卡片属性配置",
          WithHeader(CardTableHeader(), {Row(21, {{0, "201"}, {4, "2"}, {5, "0"}, {6, "3"}, {7, "1"}, {8, "1"}, {9, "103005"},
                                  {11, "0"}, {13, "0"}, {14, "0"}, {15, "0"}, {16, "0"}, {17, "0"}, {18, "0.3"}}),
                         Row(21, {{0, "202"}, {4, "1"}, {5, "1"}, {6, "1"}, {7, "0"}, {8, "0"}, {9, "103001"},
                                  {11, "1"}, {13, "0"}, {14, "2"}, {15, "0"}, {16, "0"}, {17, "5"}, {20, "0"}})}));
    t.Set("卡片特效表", WithHeader(2, {"1#-#Kick#-#1", "2#-#Buff#-#0"}));
    t.Set("捉虫数据表", WithHeader(2, {"1#-#3#-#0#-#0.2#-#0.3#-#2#-#0", "1#-#3#-#1#-#0.6#-#0.1#-#2#-#1"}));
    // Column 20 ties the old species numbers to the new ones, 11 to 301 and 12 to 302.
    t.Set("虫子配置补充表(老表)",
          WithHeader(2, {Row(21, {{0, "11"}, {1, "ant"}, {4, "Formica"}, {5, "蚁属"}, {6, "Small"}, {7, "小"},
                                  {10, "1"}, {17, "Ground"}, {18, "1"}, {20, "301"}}),
                         Row(21, {{0, "12"}, {1, "bee"}, {4, "Apis"}, {5, "蜜蜂属"}, {6, "Busy"}, {7, "忙"},
                                  {10, "1"}, {17, "Air"}, {18, "0"}, {20, "302"}})}));
    // Both species unlock on day 1 at place 102001, the one destination in the map table, and
    // carry the same two cards in opposite order.
    t.Set("虫子配置",
          WithHeader(BugTableHeader(), {Row(15, {{0, "301"}, {4, "2"}, {5, "1"}, {6, "10"}, {7, "8"}, {8, "6"}, {10, "1"},
                                  {11, "102001"}, {12, "1.0"}, {13, "2.0"}, {14, "201|202"}}),
                         Row(15, {{0, "302"}, {4, "1"}, {5, "2"}, {6, "12"}, {7, "9"}, {8, "7"}, {10, "1"},
                                  {11, "102001"}, {12, "1.5"}, {13, "2.5"}, {14, "202|201"}})}));
    t.Set("虫子升级消耗糖果配置表", WithHeader(2, {"1#-#10#-#20#-#30#-#40#-#50"}));
    t.Set("虫子售价配置表", WithHeader(1, {"1#-#1#-#2#-#3#-#4#-#5"}));
    // The id 102001 has to match column 11 of the species rows above. Its bug levels run from 1 to
    // 3.
    t.Set("地图配置表",
          WithHeader(MapTableHeader(), {"102001#-#Farm#-#农场#-#1#-#1#-#3#-#1#-#50#-#0#-#0#-#0#-#Farm#-#FarmTicket#-#Farm#-#3#-#4"}));
    t.Set("夏日存钱罐配置表", WithHeader(2, {"1#-#10#-#100#-#500"}));
    t.Set("每日奖励配置表", WithHeader(2, {"Coin#-#100#-#0"}));
    t.Set("段位配置", WithHeader(2, {"1#-#Bronze#-#3#-#0#-#105001=10#-##-##-#1#-#2"}));
    // Columns 1, 11, 12 and 13 stay empty; their headings mark them as remarks. Column 14 takes
    // the old species number, 11, and not 301. The reward cell holds id=amount pairs split by a
    // bar, here 50 of 105001 and 2 of 105002.
    t.Set("对手配置表",
          WithHeader(OpponentTableHeader(), {Row(23, {{0, "1"}, {2, "Klem"}, {3, "克莱姆"}, {4, "3"}, {5, "30"}, {6, "0"}, {7, "100"},
                                  {8, "100"}, {9, "Tiny"}, {10, "小不点"}, {14, "11"}, {15, "1"}, {16, "1"},
                                  {17, "2"}, {18, "3"}, {19, "0"}, {20, "105001=50|105002=2"}, {21, "0"},
                                  {22, "1"}})}));
    return t;
}

}  // namespace fixture
