#pragma once
// A face of the fight's head-up display: neutral, attack and hurt pictures; worried ("Bad") near
// its team's edge, "Attack" when its side plays a card, "Ouch" when hit.
#include "engine/core/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class FightUIFace : public engine::Component {
public:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Image> _neutralImage;
    engine::Ref<engine::Image> _attackImage;
    engine::Ref<engine::Image> _hurtImage;

    void Initialize(engine::SpriteRef neutral, engine::SpriteRef attack, engine::SpriteRef hurt);
    void SetBad(bool bad);
    bool IsBad() const { return _bad; }
    void PlayAttack();
    void PlayOuch();
    int AttackCount() const { return _attacks; }
    int OuchCount() const { return _ouches; }

    void DumpState(nlohmann::json& out) const override;

private:
    bool _bad = false;
    int _attacks = 0;
    int _ouches = 0;
};
