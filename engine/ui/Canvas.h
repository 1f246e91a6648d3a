#pragma once
// The root of a UI tree. Every canvas covers the design canvas (1920x1080 units, y up, origin
// bottom-left); the renderer letterboxes that onto the window, so layouts never see the window's
// own size. Canvases draw in order of sortingOrder (ties: the order they were found in the
// scenes); inside one canvas, objects draw in hierarchy order, a child after its parent. A nested
// canvas with overrideSorting draws on its own, by its own sortingOrder (drop-down lists do).
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/LayoutInputs.h"
#include "engine/ui/SubtreeSignature.h"

namespace engine {

class Graphic;
class RectTransform;

class Canvas : public Component {
public:
    Canvas() { MarkKinds(ComponentKinds::Canvas); }
    int sortingOrder = 0;
    bool overrideSorting = false;

    void DumpState(nlohmann::json& out) const override;

    // The design size every root canvas has, in canvas units.
    static Vec2 canvasSize();
    // Window pixels per canvas unit (the letterbox scale of the current resolution).
    float scaleFactor() const;

    RectTransform* rectTransform() const;
    bool isRootCanvas() const;
    bool isSortingCanvas() const { return overrideSorting || isRootCanvas(); }
    Canvas* rootCanvas();

    // Graphics this sorting canvas draws, back to front, leaving out nested sorting canvases
    // (appended to out). The list is kept between frames and walked again only after the scene
    // graph or a canvas or graphic changed.
    void CollectGraphics(std::vector<Graphic*>& out) const;
    // Every active sorting canvas, back to front. Valid until the next call.
    static const std::vector<Canvas*>& SortedCanvases();
    // Every graphic on screen, back to front (what the renderer draws and the raycaster walks).
    static void CollectAllGraphics(std::vector<Graphic*>& out);

    // Runs layout groups and size fitters and brings every rect up to date, for all root
    // canvases. Root canvases do it in LateUpdate; the EventSystem before its pointer tests.
    // A canvas whose rects, scene graph and layout settings are as its last pass left them skips
    // the pass: its result would be the same.
    static void ForceUpdateCanvases();
    void UpdateLayout();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    bool LayoutIsCurrent() const;
    void RunLayout();

    mutable std::vector<Graphic*> _graphics;
    mutable std::uint64_t _graphicsStamp[2] = {0, 0};
    mutable SubtreeSignature _graphicsShape;
    std::uint64_t _layoutStamp = 0;  // the layout counter after the last pass (0: due)
    SubtreeSignature _layoutShape;
    LayoutInputs _layoutInputs;
};

template <>
inline constexpr std::uint32_t kComponentKindOf<Canvas> = ComponentKinds::Canvas;

}  // namespace engine
