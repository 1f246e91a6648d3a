/*
 * Checks the arithmetic that turns a box, given by its centre and size, and a list of items into
 * slots along a row or a column. A table of layouts goes through Place and is compared slot by
 * slot with literal positions, with y growing upwards. A second test covers Repeat, Centres and
 * inputs that do not fit their box. No engine or scene is started, since a layout is built from
 * its arguments alone.
 */
#include "engine/ui/LineLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using Align = LineLayout::Align;
using Item = LineLayout::Item;
using Slot = LineLayout::Slot;

void ExpectSlots(const std::vector<Slot>& got, const std::vector<Slot>& want, const std::string& what) {
    // The loop indexes got by want's length, so a wrong count has to stop here. ASSERT leaves only
    // this helper, so the table's remaining cases still run.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].centre.x, want[i].centre.x, 1e-3) << what << ", item " << i << " x";
        EXPECT_NEAR(got[i].centre.y, want[i].centre.y, 1e-3) << what << ", item " << i << " y";
        EXPECT_NEAR(got[i].size.x, want[i].size.x, 1e-3) << what << ", item " << i << " width";
        EXPECT_NEAR(got[i].size.y, want[i].size.y, 1e-3) << what << ", item " << i << " height";
    }
}

TEST(LineLayoutTest, RowsAndColumnsPlaceTheirItems) {
    struct Case {
        const char* what;
        LineLayout line;
        // An item is its size, then an optional weight for its share of the leftover length. A
        // zero size across the line fills the inner extent.
        std::vector<Item> items;
        std::vector<Slot> want;
    };
    // In the weights case the 700 wide row has 700 - 2 * 100 - 100 = 400 left, split 1 to 3 into
    // 100 and 300. In the centred case two 260 wide items and a 20 gap take 540, so the run starts
    // at -270 and the first centre is -140.
    const std::vector<Case> cases = {
        {"a row from the left, padded, spaced",
         LineLayout::Row({0, 130}, {1880, 420}).Padding(80).Spacing(40),
         {{{400, 420}}, {{400, 420}}, {{400, 420}}, {{400, 420}}},
         {{{-660, 130}, {400, 420}}, {{-220, 130}, {400, 420}}, {{220, 130}, {400, 420}}, {{660, 130}, {400, 420}}}},
        {"the last item grows into the rest of the row",
         LineLayout::Row({0, -280}, {1880, 250}).Padding(80).Spacing(40),
         {{{400, 250}}, {{400, 250}}, {{0, 250}, 1}},
         {{{-660, -280}, {400, 250}}, {{-220, -280}, {400, 250}}, {{440, -280}, {840, 250}}}},
        {"two growing items share the rest by their weights",
         LineLayout::Row({100, 0}, {700, 50}).Spacing(100),
         {{{0, 50}, 1}, {{100, 50}}, {{0, 50}, 3}},
         {{{-200, 0}, {100, 50}}, {{0, 0}, {100, 50}}, {{300, 0}, {300, 50}}}},
        {"a row in the middle and one at the end",
         LineLayout::Row({0, 0}, {1000, 100}).Spacing(20).Justify(Align::Center),
         {{{260, 88}}, {{260, 88}}},
         {{{-140, 0}, {260, 88}}, {{140, 0}, {260, 88}}}},
        {"a row at the end, padded",
         LineLayout::Row({0, 450}, {1880, 80}).Padding(40).Spacing(20).Justify(Align::End),
         {{{240, 80}}, {{200, 80}}},
         {{{560, 450}, {240, 80}}, {{800, 450}, {200, 80}}}},
        {"a column from the top",
         LineLayout::Column({0, -46}, {500, 332}).Spacing(8),
         {{{500, 60}}, {{500, 60}}, {{500, 60}}, {{500, 60}}, {{500, 60}}},
         {{{0, 90}, {500, 60}}, {{0, 22}, {500, 60}}, {{0, -46}, {500, 60}}, {{0, -114}, {500, 60}}, {{0, -182}, {500, 60}}}},
        {"across a row: top, bottom and filled",
         LineLayout::Row({0, 0}, {300, 120}).Padding(10).Spacing(10).AlignItems(Align::Start),
         {{{80, 40}}, {{80, 0}}},
         {{{-100, 30}, {80, 40}}, {{-10, 0}, {80, 100}}}},
        {"across a column: right",
         LineLayout::Column({0, 0}, {300, 200}).AlignItems(Align::End),
         {{{100, 50}}, {{300, 50}}},
         {{{100, 75}, {100, 50}}, {{0, 25}, {300, 50}}}},
        {"a column at its bottom",
         LineLayout::Column({0, 0}, {100, 400}).Padding(20).Spacing(10).Justify(Align::End),
         {{{60, 50}}, {{60, 50}}},
         {{{0, -95}, {60, 50}}, {{0, -155}, {60, 50}}}},
    };
    for (const Case& c : cases) ExpectSlots(c.line.Place(c.items), c.want, c.what);
}

TEST(LineLayoutTest, RepeatAndEdgeCases) {
    // Repeat is Place with one size many times.
    const LineLayout slots = LineLayout::Row({0, -10}, {840, 150}).Padding(15).Spacing(10);
    // The first centre is -420 + 15 + 65 = -340 and each next one lies 130 + 10 further right; the
    // unused width stays at the end.
    ExpectSlots(slots.Repeat(4, {130, 150}),
                {{{-340, -10}, {130, 150}}, {{-200, -10}, {130, 150}}, {{-60, -10}, {130, 150}}, {{80, -10}, {130, 150}}},
                "four slots");
    EXPECT_TRUE(slots.Repeat(0, {130, 150}).empty());
    EXPECT_TRUE(slots.Repeat(-2, {130, 150}).empty());
    // Items longer than the line overflow from its start; growing items get no negative length.
    ExpectSlots(LineLayout::Row({0, 0}, {100, 20}).Place({{{80, 20}}, {{80, 20}}, {{0, 20}, 1}}),
                {{{-10, 0}, {80, 20}}, {{70, 0}, {80, 20}}, {{110, 0}, {0, 20}}}, "overflow");
    // Padding wider than the box leaves an empty inner extent, not a negative one.
    ExpectSlots(LineLayout::Column({5, 5}, {10, 10}).Padding(20).Place({{{0, 4}}}), {{{5, 3}, {0, 4}}}, "padding");
    const std::vector<Vec2> centres = LineLayout::Centres(slots.Repeat(2, {130, 150}));
    ASSERT_EQ(centres.size(), 2u);
    // The second centre, -340 + 140, is compared exactly, without the tolerance used for slots.
    EXPECT_EQ(centres[1], Vec2(-200, -10));
}

}  // namespace
}  // namespace engine
