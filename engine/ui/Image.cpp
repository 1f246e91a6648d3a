/*
 * Sizes an image to its sprite and works out which part of its rect the picture covers. DrawRect
 * gives back the whole rect unless preserveAspect is set and both sprite and rect have positive
 * sizes; then it shrinks one side to the sprite's ratio.
 */
#include "engine/ui/Image.h"

#include <nlohmann/json.hpp>

#include "engine/ui/ColorJson.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
constexpr float kReferencePixelsPerUnit = 100.0f;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (rt == nullptr || !sprite) return;
    const float scale = sprite->pixelsPerUnit > 0 ? kReferencePixelsPerUnit / sprite->pixelsPerUnit : 1.0f;
    // With both anchors at one point the size delta is the whole size.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(sprite->size() * scale);
}

Rect Image::DrawRect() const {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return Rect{};
    Rect r = rt->rect();
    if (!preserveAspect || !sprite || sprite->rect.width <= 0 || sprite->rect.height <= 0 || r.width <= 0 ||
        r.height <= 0)
        return r;
    const float spriteRatio = sprite->rect.width / sprite->rect.height;
    const float rectRatio = r.width / r.height;
    const Vec2 pivot = rt->pivot();
    if (spriteRatio > rectRatio) {
        const float h = r.width / spriteRatio;
        // A 200 by 100 sprite in a 100 by 100 rect gets height 50, and pivot y 0.5 adds 25 to y.
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        const float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::DumpState(nlohmann::json& out) const {
    Graphic::DumpState(out);
    out["sprite"] = sprite ? sprite->name : std::string();
    static constexpr const char* kTypes[] = {"Simple", "Sliced", "Tiled", "Filled"};
    out["type"] = kTypes[static_cast<int>(type)];
    out["fillAmount"] = _fillAmount;
}

}  // namespace engine
