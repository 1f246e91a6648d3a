#pragma once
// Runs the layout of a UI branch: size fitters from the leaves up, then layout groups from the
// top down, and brings every rect's local position up to date.
namespace engine {

class RectTransform;
struct Vec2;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // What a rect asks its layout parent for: a LayoutElement's preferred size, else its layout
    // group's, else its label's, else its current size.
    static Vec2 PreferredSize(const RectTransform& rt);
};

}  // namespace engine
