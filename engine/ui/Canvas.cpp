/*
 * Decides which canvases and graphics are drawn and in what order, and when a root canvas has to
 * be laid out again. Sorting canvases come from a shared cache that Refresh rebuilds when a change
 * counter or an override flag has moved; each canvas keeps its own graphics list on top of that.
 * Layout follows a separate path: UpdateLayout pins a root canvas to the design size, then runs a
 * pass unless the stamp, shape and inputs of the last one still hold.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/core/DesignSize.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HierarchyOrder.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// A disabled nested canvas gives null here, so its graphics are drawn as part of the canvas above
// it.
const Canvas* SortingCanvasOn(const GameObject& go) {
    const Canvas* c = go.GetComponent<Canvas>();
    return (c != nullptr && c->enabled() && c->isSortingCanvas()) ? c : nullptr;
}

// Walks parent before children, which gives the back-to-front order. The starting object is not
// tested for a sorting canvas of its own, or a nested one could not collect itself. Checking
// activeSelf is enough because CollectGraphics has already checked the parents.
void Collect(const Transform& t, std::vector<Graphic*>& out) {
    const GameObject& go = t.gameObject();
    if (!go.activeSelf()) return;
    for (const auto& c : go.components())
        if (auto* g = ComponentCast<Graphic>(c.get()); g != nullptr && g->enabled()) out.push_back(g);
    for (const Transform* child : t.children()) {
        if (SortingCanvasOn(child->gameObject()) != nullptr) continue;
        Collect(*child, out);
    }
}

// The live sorting canvases in hierarchy order, redone only when the scene graph, the set of
// canvases and graphics, or a canvas's overrideSorting changed. Reused vectors: no allocation
// once the scene has settled.
struct SortingCache {
    // The two epochs start out different, so the first Refresh always builds.
    std::uint64_t hierarchy = 0, graphics = 0, overrideEpoch = 1, builtEpoch = 0;
    std::vector<char> overrides;  // overrideSorting of each live canvas, in registry order
    std::vector<Canvas*> ordered;  // sorting canvases, hierarchy order
    std::vector<Canvas*> roots;    // root canvases, hierarchy order
    std::vector<Canvas*> sorted;   // ordered, by sortingOrder (ties keep hierarchy order)
    // The copy of roots that ForceUpdateCanvases walks.
    std::vector<Canvas*> scratch;
};

SortingCache& Cache() {
    static SortingCache cache;
    return cache;
}

// Brings the cache up to date and returns it.
SortingCache& Refresh() {
    SortingCache& c = Cache();
    const auto& live = ComponentRegistry<Canvas>::items();
    // overrideSorting is a plain field that raises no counter, so its values are compared by
    // position. A canvas swapped for another with the same flag passes unnoticed here, but
    // OnEnable and OnDisable have then moved the graphics counter.
    bool overridesChanged = c.overrides.size() != live.size();
    for (std::size_t i = 0; i < live.size() && !overridesChanged; ++i)
        overridesChanged = (c.overrides[i] != 0) != live[i]->overrideSorting;
    if (overridesChanged) {
        c.overrides.clear();
        for (const Canvas* canvas : live) c.overrides.push_back(canvas->overrideSorting ? 1 : 0);
        ++c.overrideEpoch;
    }
    const std::uint64_t hierarchy = CanvasUpdateRegistry::hierarchyVersion();
    const std::uint64_t graphics = CanvasUpdateRegistry::graphicsVersion();
    if (c.hierarchy == hierarchy && c.graphics == graphics && c.builtEpoch == c.overrideEpoch) return c;
    c.hierarchy = hierarchy;
    c.graphics = graphics;
    c.builtEpoch = c.overrideEpoch;
    c.ordered.clear();
    for (Canvas* canvas : live) {
        const Scene* scene = canvas->gameObject().scene();
        if (scene != nullptr && scene->isLoaded() && canvas->isActiveAndEnabled() && canvas->isSortingCanvas())
            c.ordered.push_back(canvas);
    }
    // The registry holds canvases in the order they were enabled, so hierarchy order has to be
    // made here; the roots picked out below inherit it.
    std::sort(c.ordered.begin(), c.ordered.end(),
              [](const Canvas* a, const Canvas* b) { return HierarchyOrder::Before(a->gameObject(), b->gameObject()); });
    c.roots.clear();
    for (Canvas* canvas : c.ordered)
        if (canvas->isRootCanvas()) c.roots.push_back(canvas);
    return c;
}

}  // namespace

Vec2 Canvas::canvasSize() { return {kDesignWidth, kDesignHeight}; }

// The smaller ratio wins so that the whole design canvas fits: a 1280x1024 window gives min(0.667,
// 0.948) = 0.667. A resolution without a positive size gives 1.
float Canvas::scaleFactor() const {
    const Resolution r = CurrentPlatform().currentResolution();
    if (r.width <= 0 || r.height <= 0) return 1.0f;
    return std::min(static_cast<float>(r.width) / kDesignWidth, static_cast<float>(r.height) / kDesignHeight);
}

RectTransform* Canvas::rectTransform() const { return ComponentCast<RectTransform>(&transform()); }

// Only enabled canvases above count, so disabling an outer canvas turns the ones directly inside
// it into roots.
bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        const Canvas* c = t->gameObject().GetComponent<Canvas>();
        if (c != nullptr && c->enabled()) return false;
    }
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        Canvas* c = t->gameObject().GetComponent<Canvas>();
        // No early exit: the last enabled canvas met is the outermost one.
        if (c != nullptr && c->enabled()) root = c;
    }
    return root;
}

void Canvas::CollectGraphics(std::vector<Graphic*>& out) const {
    if (!gameObject().activeInHierarchy()) return;
    const SortingCache& cache = Refresh();
    // The scene-wide hierarchy counter is left out; this canvas's own shape is tested instead.
    const std::uint64_t stamp[2] = {cache.graphics, cache.overrideEpoch};
    // Evaluated on its own line so that the short circuit below cannot skip it.
    const bool shapeChanged = _graphicsShape.Changed(transform());
    if (shapeChanged || !std::equal(std::begin(stamp), std::end(stamp), std::begin(_graphicsStamp))) {
        _graphics.clear();
        Collect(transform(), _graphics);
        std::copy(std::begin(stamp), std::end(stamp), std::begin(_graphicsStamp));
    }
    out.insert(out.end(), _graphics.begin(), _graphics.end());
}

const std::vector<Canvas*>& Canvas::SortedCanvases() {
    SortingCache& c = Refresh();
    // sortingOrder is not tracked by the cache, so the sort is redone on each call. Being stable,
    // it keeps hierarchy order among equals: A=5, B=0, C=5 gives B, A, C.
    c.sorted.assign(c.ordered.begin(), c.ordered.end());
    std::stable_sort(c.sorted.begin(), c.sorted.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return c.sorted;
}

void Canvas::CollectAllGraphics(std::vector<Graphic*>& out) {
    out.clear();
    // CollectGraphics calls Refresh, which may rebuild the ordered and root lists but never the
    // sorted one being walked here.
    for (const Canvas* c : SortedCanvases()) c->CollectGraphics(out);
}

bool Canvas::LayoutIsCurrent() const {
    auto& shape = const_cast<SubtreeSignature&>(_layoutShape);
    const bool shapeChanged = shape.Changed(transform());
    return !shapeChanged && _layoutStamp == CanvasUpdateRegistry::layoutVersion() && _layoutInputs.Unchanged();
}

void Canvas::RunLayout() {
    RectTransform* rt = rectTransform();
    const std::uint64_t before = CanvasUpdateRegistry::layoutVersion();
    LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
    // Captured after the pass, so that values the pass itself set are not taken for a change next
    // time.
    _layoutInputs.Capture(*rt);
    // A pass that moved rects can need another to settle (a grid counts its columns from a width
    // its parent just set), so the canvas stays due until a pass changes nothing.
    const std::uint64_t after = CanvasUpdateRegistry::layoutVersion();
    // The counter starts at 1 and only grows, so 0 never matches it. A pass that moves it from 7
    // to 9 leaves 0 and the next update runs again; one that finds 9 and leaves 9 stores 9.
    _layoutStamp = after == before ? after : 0;
}

void Canvas::UpdateLayout() {
    RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    if (isRootCanvas()) {
        // A root canvas always spans the design canvas with its pivot at the centre.
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetSizeDelta(canvasSize());
        // With a centred pivot, (960, 540) puts the lower left corner of the 1920x1080 rect at the
        // origin.
        rt->SetAnchoredPosition(canvasSize() * 0.5f);
        rt->localScale = Vec3{1, 1, 1};
        rt->localRotationZ = 0;
    }
    if (LayoutIsCurrent()) return;
    RunLayout();
}

void Canvas::ForceUpdateCanvases() {
    // A copy: a layout pass may wake or stop objects, which redoes the cache.
    SortingCache& c = Refresh();
    c.scratch.assign(c.roots.begin(), c.roots.end());
    for (std::size_t i = 0; i < c.scratch.size(); ++i) {
        Canvas* canvas = c.scratch[i];
        // Tested again because the pass of an earlier canvas may have stopped this one.
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) canvas->UpdateLayout();
    }
}

void Canvas::Awake() {
    if (rectTransform() == nullptr) return;
    // The stamp is still 0 here, so a root canvas gets a real pass now instead of waiting for its
    // first LateUpdate.
    if (isRootCanvas()) UpdateLayout();
}

void Canvas::OnEnable() {
    ComponentRegistry<Canvas>::Add(this);
    CanvasUpdateRegistry::MarkGraphicsDirty();
    // Makes the next UpdateLayout run a pass even if no counter has moved since the last one.
    _layoutStamp = 0;
}

void Canvas::OnDisable() {
    ComponentRegistry<Canvas>::Remove(this);
    CanvasUpdateRegistry::MarkGraphicsDirty();
}

void Canvas::LateUpdate() {
    if (isRootCanvas()) UpdateLayout();
}

void Canvas::DumpState(nlohmann::json& out) const {
    out["sortingOrder"] = sortingOrder;
    out["overrideSorting"] = overrideSorting;
    out["isRootCanvas"] = isRootCanvas();
}

}  // namespace engine
