#include "engine/ui/LineLayout.h"

#include <algorithm>

namespace engine {

std::vector<LineLayout::Slot> LineLayout::Place(std::span<const Item> items) const {
    std::vector<Slot> slots;
    if (items.empty()) return slots;
    const bool row = axis == Axis::Row;
    const auto along = [row](Vec2 v) { return row ? v.x : v.y; };
    const auto across = [row](Vec2 v) { return row ? v.y : v.x; };
    const float innerAlong = std::max(0.0f, along(size) - 2 * padding);
    const float innerAcross = std::max(0.0f, across(size) - 2 * padding);

    float used = spacing * static_cast<float>(items.size() - 1);
    float grow = 0;
    for (const Item& item : items) {
        used += along(item.size);
        grow += std::max(0.0f, item.grow);
    }
    const float left = std::max(0.0f, innerAlong - used);
    // Growing items take what is left, so there is nothing to justify.
    float cursor = 0;
    if (grow <= 0) {
        if (justify == Align::Center) cursor = left / 2;
        if (justify == Align::End) cursor = left;
    }

    // `cursor` runs from the start of the inner extent: rightwards in a row, downwards in a column.
    const float startAlong = row ? centre.x - innerAlong / 2 : centre.y + innerAlong / 2;
    const float direction = row ? 1.0f : -1.0f;
    // Across: Start is up in a row (y grows upwards) and left in a column.
    const float acrossCentre = across(centre);
    const float acrossStartSign = row ? 1.0f : -1.0f;
    slots.reserve(items.size());
    for (const Item& item : items) {
        float length = along(item.size);
        if (grow > 0 && item.grow > 0) length += left * item.grow / grow;
        float thickness = across(item.size) > 0 ? across(item.size) : innerAcross;
        float offset = 0;  // from the line's centre across, towards Start
        if (align == Align::Start) offset = (innerAcross - thickness) / 2;
        if (align == Align::End) offset = -(innerAcross - thickness) / 2;
        const float a = startAlong + direction * (cursor + length / 2);
        const float c = acrossCentre + acrossStartSign * offset;
        slots.push_back(row ? Slot{{a, c}, {length, thickness}} : Slot{{c, a}, {thickness, length}});
        cursor += length + spacing;
    }
    return slots;
}

std::vector<LineLayout::Slot> LineLayout::Repeat(int count, Vec2 itemSize) const {
    std::vector<Item> items(static_cast<std::size_t>(std::max(0, count)), Item{itemSize});
    return Place(items);
}

std::vector<Vec2> LineLayout::Centres(const std::vector<Slot>& slots) {
    std::vector<Vec2> centres;
    centres.reserve(slots.size());
    for (const Slot& s : slots) centres.push_back(s.centre);
    return centres;
}

}  // namespace engine
