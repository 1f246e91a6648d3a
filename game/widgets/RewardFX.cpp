#include "game/widgets/RewardFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Tween.h"
#include "engine/ui/Image.h"
#include "game/art/GameArt.h"
#include "game/uikit/UIKit.h"

namespace RewardFX {

void Burst(engine::Transform& parent, engine::Vec2 centre, float size, engine::Color colour) {
    engine::Image* burst = UIKit::Picture("RewardBurst", parent, centre, {size, size}, GameArt::Get().starFull, colour);
    burst->raycastTarget = false;
    burst->transform().SetSiblingIndex(0);
    burst->transform().localScale = {0.33f, 0.33f, 1};
    engine::Ref<engine::Image> image(burst);
    engine::Ref<engine::GameObject> go(&burst->gameObject());
    const float alpha = colour.a;
    engine::Tween::Float(0, 1, kBurstTime, [image, alpha](float t) {
        if (!image) return;
        const float s = 0.33f + 0.67f * t;
        image->transform().localScale = {s, s, 1};
        engine::Color c = image->color;
        c.a = alpha * (1 - t);
        image->color = c;
    })
        .SetEase(engine::Ease::OutSine)
        .SetUpdate(true)
        .SetTarget(burst->gameObject())
        .OnComplete([go] {
            if (go) engine::Destroy(go.Get());
        });
}

void Pop(engine::Transform& target, float scale) {
    // Always back to its own size, so pops that overlap do not make it grow.
    engine::Sequence::Create()
        .Append(engine::Tween::Scale(target, {scale, scale, 1}, kPopTime / 2).SetEase(engine::Ease::OutSine))
        .Append(engine::Tween::Scale(target, engine::Vec3::One(), kPopTime / 2).SetEase(engine::Ease::OutSine))
        .SetUpdate(true)
        .SetTarget(target.gameObject());
}

}  // namespace RewardFX
