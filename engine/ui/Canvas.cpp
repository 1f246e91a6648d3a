#include "engine/ui/Canvas.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr float kDesignWidth = 1920.0f;
constexpr float kDesignHeight = 1080.0f;

const Canvas* SortingCanvasOn(const GameObject& go) {
    const Canvas* c = go.GetComponent<Canvas>();
    return (c != nullptr && c->enabled() && c->isSortingCanvas()) ? c : nullptr;
}

void Collect(const Transform& t, std::vector<Graphic*>& out) {
    const GameObject& go = t.gameObject();
    if (!go.activeSelf()) return;
    for (Graphic* g : go.GetComponents<Graphic>())
        if (g->enabled()) out.push_back(g);
    for (int i = 0; i < t.childCount(); ++i) {
        const Transform* child = t.GetChild(i);
        if (SortingCanvasOn(child->gameObject()) != nullptr) continue;
        Collect(*child, out);
    }
}

}  // namespace

Vec2 Canvas::canvasSize() { return {kDesignWidth, kDesignHeight}; }

float Canvas::scaleFactor() const {
    const Resolution r = CurrentPlatform().currentResolution();
    if (r.width <= 0 || r.height <= 0) return 1.0f;
    return std::min(static_cast<float>(r.width) / kDesignWidth, static_cast<float>(r.height) / kDesignHeight);
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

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
        if (c != nullptr && c->enabled()) root = c;
    }
    return root;
}

void Canvas::CollectGraphics(std::vector<Graphic*>& out) const {
    if (!gameObject().activeInHierarchy()) return;
    Collect(transform(), out);
}

std::vector<Canvas*> Canvas::SortedCanvases() {
    std::vector<Canvas*> canvases = FindObjectsOfType<Canvas>();
    std::erase_if(canvases, [](const Canvas* c) { return !c->isActiveAndEnabled() || !c->isSortingCanvas(); });
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

void Canvas::CollectAllGraphics(std::vector<Graphic*>& out) {
    out.clear();
    for (const Canvas* c : SortedCanvases()) c->CollectGraphics(out);
}

void Canvas::UpdateLayout() {
    RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    if (isRootCanvas()) {
        // A root canvas always spans the design canvas with its pivot at the centre.
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetSizeDelta(canvasSize());
        rt->SetAnchoredPosition(canvasSize() * 0.5f);
        rt->localScale = Vec3{1, 1, 1};
        rt->localRotationZ = 0;
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : FindObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) c->UpdateLayout();
}

void Canvas::Awake() {
    if (rectTransform() == nullptr) return;
    if (isRootCanvas()) UpdateLayout();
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
