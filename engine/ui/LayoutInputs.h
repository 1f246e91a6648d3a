#pragma once
// What a canvas's last layout pass depended on beyond rects and the scene graph: the settings of
// its layout groups, size fitters and layout elements, and the text and style of the labels whose
// preferred size a layout read. Those are plain fields that code may assign at any time, so the
// canvas compares their values each frame (a few numbers per component) instead of relying on a
// setter to tell it.
#include <cstdint>
#include <vector>

namespace engine {

class Component;
class RectTransform;

class LayoutInputs {
public:
    // Notes every layout component under root (active branches only) and their current values.
    void Capture(const RectTransform& root);
    // True when every noted component still holds the values Capture saw.
    bool Unchanged() const;
    void Clear();

private:
    enum class Kind { Group, Fitter, Element, Label };
    struct Entry {
        Kind kind;
        const Component* component;
    };
    void Collect(const RectTransform& rt, bool parentHasGroup);
    static void Append(const Entry& e, std::vector<std::uint64_t>& out);

    std::vector<Entry> _entries;
    std::vector<std::uint64_t> _values;
    mutable std::vector<std::uint64_t> _scratch;
};

}  // namespace engine
