/*
 * Start builds one endless sequence of two eased scalings, each taking half of tapDuration: with
 * 0.5 and a tapScale of 0.9 the finger shrinks to 0.9 in 0.25 and is back at full size after
 * another 0.25.
 */
#include "game/widgets/FingerTapAnim.h"

#include "engine/core/GameObject.h"

void FingerTapAnim::Start() {
    transform().localScale = engine::Vec3::One();
    const float half = tapDuration * 0.5f;
    _tap = engine::Sequence::Create()
               .Append(engine::Tween::Scale(transform(), {tapScale, tapScale, 1}, half).SetEase(engine::Ease::OutSine))
               .Append(engine::Tween::Scale(transform(), engine::Vec3::One(), half).SetEase(engine::Ease::OutSine))
               .SetLoops(-1, engine::LoopType::Restart)
               .SetTarget(gameObject());
}
