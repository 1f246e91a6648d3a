#pragma once
// A row or a column of boxes laid out once, at build time: padding inside the line's box, spacing
// between neighbours, items that grow into what is left, and alignment along and across the line.
// It only computes: it gives each item its centre and size in the coordinates its box is given in
// (a centre relative to the parent's centre, y up, as the game's screen kit places things), and
// the caller builds the pieces there. For layouts that follow their content at run time, the
// layout groups (HorizontalOrVerticalLayoutGroup) remain.
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct LineLayout {
    enum class Axis { Row, Column };
    // Start is the left of a row and the top of a column; across a row Start is its top, across
    // a column its left.
    enum class Align { Start, Center, End };

    struct Item {
        Vec2 size;         // a size across of 0 fills the line's inner extent across
        float grow = 0;    // a share of the length left along the line (0: keeps its size)
    };
    struct Slot {
        Vec2 centre;
        Vec2 size;
    };

    Axis axis = Axis::Row;
    Vec2 centre{0, 0};  // the line's box
    Vec2 size{0, 0};
    float padding = 0;  // inside the box, on every side
    float spacing = 0;  // between neighbours
    Align justify = Align::Start;  // where the items sit along the line when they leave room
    Align align = Align::Center;   // where each item sits across the line

    static LineLayout Row(Vec2 centre, Vec2 size) { return {Axis::Row, centre, size}; }
    static LineLayout Column(Vec2 centre, Vec2 size) { return {Axis::Column, centre, size}; }
    LineLayout& Padding(float p) { padding = p; return *this; }
    LineLayout& Spacing(float s) { spacing = s; return *this; }
    LineLayout& Justify(Align a) { justify = a; return *this; }
    LineLayout& AlignItems(Align a) { align = a; return *this; }

    // One slot per item, in order.
    std::vector<Slot> Place(std::span<const Item> items) const;
    std::vector<Slot> Place(std::initializer_list<Item> items) const {
        return Place(std::span<const Item>(items.begin(), items.size()));
    }
    // `count` items of one size.
    std::vector<Slot> Repeat(int count, Vec2 itemSize) const;
    // The centres alone.
    static std::vector<Vec2> Centres(const std::vector<Slot>& slots);
};

}  // namespace engine
