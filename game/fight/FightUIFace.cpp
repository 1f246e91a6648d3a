/*
 * Sets a face's three pictures and passes fight events on to its animator, counting attacks and
 * hits even when no animator is set.
 */
#include "game/fight/FightUIFace.h"

#include <nlohmann/json.hpp>

void FightUIFace::Initialize(engine::SpriteRef neutral, engine::SpriteRef attack, engine::SpriteRef hurt) {
    if (_neutralImage) _neutralImage->sprite = std::move(neutral);
    if (_attackImage) _attackImage->sprite = std::move(attack);
    if (_hurtImage) _hurtImage->sprite = std::move(hurt);
}

void FightUIFace::SetBad(bool bad) {
    // FightUIManager calls this every frame, so the animator is told only when the state flips.
    if (bad == _bad) return;
    _bad = bad;
    if (_animator) _animator->SetBool("Bad", bad);
}

void FightUIFace::PlayAttack() {
    ++_attacks;
    if (_animator) _animator->SetTrigger("Attack");
}

void FightUIFace::PlayOuch() {
    ++_ouches;
    if (_animator) _animator->SetTrigger("Ouch");
}

void FightUIFace::DumpState(nlohmann::json& out) const {
    out["bad"] = _bad;
    out["attacks"] = _attacks;
    out["ouches"] = _ouches;
}
