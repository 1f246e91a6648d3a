#pragma once
// Change counters the canvases use to skip work when nothing moved. The UI keeps, per canvas, the
// list of graphics it draws and the result of its layout pass; both are redone only when one of
// these counters (or the scene graph's own) has moved since:
//   - graphics: a canvas or graphic started or stopped (enable, disable, activation, destroy);
//   - layout: a rect's anchors, pivot or size changed, a layout child was moved, or a layout
//     component started or stopped.
// Public fields of layout components and label styles are compared by value instead (see
// LayoutInputs), so plain assignments are noticed too.
#include <cstdint>

namespace engine {

class CanvasUpdateRegistry {
public:
    static void MarkGraphicsDirty() { ++State().graphics; }
    static void MarkLayoutDirty() { ++State().layout; }
    static std::uint64_t graphicsVersion() { return State().graphics; }
    static std::uint64_t layoutVersion() { return State().layout; }
    // The scene graph's shape counter (objects, parents, sibling order, active flags, components).
    static std::uint64_t hierarchyVersion();

private:
    struct Counters {
        std::uint64_t graphics = 1;
        std::uint64_t layout = 1;
    };
    static Counters& State() {
        static Counters counters;
        return counters;
    }
};

}  // namespace engine
