/*
 * Plays brief reward effects by creating pictures through the UI kit and letting tweens move,
 * scale and fade them. Burst and Fly own the pictures they make and destroy them when the tween
 * completes. Pop only scales an object that belongs to the caller, and Fly calls it on the target
 * at each landing.
 */
#include "game/widgets/RewardFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Tween.h"
#include "engine/ui/Image.h"
#include "game/art/GameArt.h"
#include "game/audio/SoundsManager.h"
#include "game/uikit/UIKit.h"
#include "game/uikit/UIStyle.h"

namespace RewardFX {

void Burst(engine::Transform& parent, engine::Vec2 centre, float size, engine::Color colour) {
    engine::Image* burst = UIKit::Picture("RewardBurst", parent, centre, {size, size}, GameArt::Get().starFull, colour);
    burst->raycastTarget = false;
    // First among its siblings, so the burst is drawn behind the parent's other children.
    burst->transform().SetSiblingIndex(0);
    burst->transform().localScale = {0.33f, 0.33f, 1};
    // The picture can go before its tween ends, for example with its parent, so the callbacks test
    // these references first.
    engine::Ref<engine::Image> image(burst);
    engine::Ref<engine::GameObject> go(&burst->gameObject());
    const float alpha = colour.a;
    engine::Tween::Float(0, 1, kBurstTime, [image, alpha](float t) {
        if (!image) return;
        const float s = 0.33f + 0.67f * t;
        image->transform().localScale = {s, s, 1};
        engine::Color c = image->color;
        // Fades from the alpha passed in, not the current one: 0.8 is down to 0.4 at t = 0.5.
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

// Ends at scale 1 whatever the target's scale was before.
void Pop(engine::Transform& target, float scale) {
    // Always back to its own size, so pops that overlap do not make it grow.
    engine::Sequence::Create()
        .Append(engine::Tween::Scale(target, {scale, scale, 1}, kPopTime / 2).SetEase(engine::Ease::OutSine))
        .Append(engine::Tween::Scale(target, engine::Vec3::One(), kPopTime / 2).SetEase(engine::Ease::OutSine))
        .SetUpdate(true)
        .SetTarget(target.gameObject());
}

void Fly(engine::Transform& from, engine::Transform& to, engine::SpriteRef sprite, int count) {
    // A layer of their own over the dialogs and the HUD (under the tips, the pause menu and the
    // curtain), so they pass over a claim's dialog and stay when it closes.
    engine::Transform& root = from.root() ? *from.root() : from;
    // The first flight under this root creates the layer; later ones find it by name and share it.
    engine::Transform* found = root.Find("RewardFlyLayer");
    engine::Transform& layer = found ? *found : UIKit::Layer("RewardFlyLayer", root, UIStyle::LayerGuide + 5)->transform();
    // Both ends are fixed at launch in the layer's space, so a target that moves meanwhile is not
    // followed.
    const engine::Vec3 start = layer.InverseTransformPoint(from.position());
    const engine::Vec3 end = layer.InverseTransformPoint(to.position());
    engine::Ref<engine::Transform> target(&to);
    for (int i = 0; i < count; ++i) {
        engine::Image* coin = UIKit::Picture("RewardFlying", layer, {0, 0}, {64, 64}, sprite);
        coin->raycastTarget = false;
        coin->transform().localPosition = start;
        coin->transform().SetAsLastSibling();
        engine::Ref<engine::Transform> moving(&coin->transform());
        engine::Ref<engine::GameObject> go(&coin->gameObject());
        // A small arc, each picture on its own side, so they read as several.
        const float lift = 80.0f + 30.0f * static_cast<float>(i % 3);
        // Sideways offsets for i = 0 to 3 are 0, 25, -50 and 75.
        const float side = (i % 2 ? 1.0f : -1.0f) * 25.0f * static_cast<float>(i);
        engine::Tween::Float(0, 1, kFlyTime, [moving, start, end, lift, side](float t) {
            if (!moving) return;
            // Zero at both ends and 1 at t = 0.5, so the bend never shifts the start or the
            // landing point.
            const float arc = 4 * t * (1 - t);
            moving->localPosition = {start.x + (end.x - start.x) * t + side * arc,
                                     start.y + (end.y - start.y) * t + lift * arc, start.z};
        })
            .SetEase(engine::Ease::InOutQuad)
            .SetDelay(kFlyGap * static_cast<float>(i))
            .SetUpdate(true)
            .SetTarget(coin->gameObject())
            .OnComplete([go, target] {
                if (go) engine::Destroy(go.Get());
                // Sounds once per picture, even when the target is gone and the pop is skipped.
                SoundsManager::PlaySound(ESoundName::CoinBuy, 0.6f, 1.0f, EAudioMixer::Sounds);
                if (target) Pop(*target, 1.15f);
            });
    }
}

}  // namespace RewardFX
