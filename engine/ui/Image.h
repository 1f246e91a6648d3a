#pragma once
// A picture element: a sprite (or a plain colour when it has none) drawn over its rect, whole,
// nine-sliced, or partly by a fill amount (progress bars, timers, radial cool-downs).
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    Image() { MarkKinds(ComponentKinds::Image); }
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin values per method
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin360 { Origin360Bottom = 0, Origin360Right = 1, Origin360Top = 2, Origin360Left = 3 };

    SpriteRef sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    void DumpState(nlohmann::json& out) const override;

    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float v) { _fillAmount = Mathf::Clamp01(v); }

    // Sizes the rect to the sprite's pixels (one canvas unit per pixel at 100 pixels per unit).
    void SetNativeSize();

    // The part of the rect the picture covers once preserveAspect is applied (local space).
    Rect DrawRect() const;

private:
    float _fillAmount = 1.0f;
};

template <>
inline constexpr std::uint32_t kComponentKindOf<Image> = ComponentKinds::Image;

}  // namespace engine
