#include "game/fight/sim/CardRules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/fight/FightParams.h"

namespace CardRules {
namespace {

using Type = FightEvent::Type;

int Round(float x) { return static_cast<int>(std::nearbyint(x)); }

bool IsSmall(const BugData& bug) { return bug.Size() < kSmallBugSize; }
bool IsBeetle(const BugData& bug) { return bug.DataObject() && bug.DataObject()->IsBeetle(); }
bool IsBee(const BugData& bug) { return bug.DataObject() && bug.DataObject()->IsBee(); }

int CountOwnBugs(const Host& host, bool isPlayer, bool (*predicate)(const BugData&)) {
    const auto& bugs = host.TeamBugs(isPlayer);
    return static_cast<int>(std::count_if(bugs.begin(), bugs.end(), [predicate](const BugDataPtr& b) { return b && predicate(*b); }));
}

void KnockBack(Host& host, PlayState& state, float strength, bool isPlayer) {
    state.effectStrength = std::max(strength + host.KnockbackPower(isPlayer), 1.0f);
    host.Knockback(!isPlayer, state.effectStrength * FightParams::BaseKnockback());
}

void RegisterCard(Host& host, bool isPlayer, const CardDataObjectPtr& card, const CardData& playing) {
    if (!card) {
        engine::Log::Warning("CardEffects: 要加入的卡片不存在");
        return;
    }
    host.RegisterCard(isPlayer, card, playing);
}

void ApplyEffect(Host& host, PlayState& state, const CardEffectData& effect, const CardData& playing, bool isPlayer) {
    const bool target = isPlayer != effect.IsOnOpponent;  // side of modifier and energy effects
    const bool self = isPlayer;
    const float p1 = effect.FloatParam1;
    const float p2 = effect.FloatParam2;
    switch (effect.Effect) {
        case ECardEffect::Modifier: host.AddModifier(effect.Modifier, target); break;
        case ECardEffect::RandomBuff: {
            const auto& pool = FightParams::RandomModifiers();
            if (pool.empty()) {
                engine::Log::Warning("CardEffects: RandomModifiers 为空");
                break;
            }
            host.AddModifier(pool[static_cast<std::size_t>(host.RandomRange(0, static_cast<int>(pool.size())))], target);
            break;
        }
        case ECardEffect::ModifierSmallBugs:
            for (int i = CountOwnBugs(host, self, IsSmall); i > 0; --i) host.AddModifier(effect.Modifier, target);
            break;
        case ECardEffect::ModifierBeetles:
            for (int i = CountOwnBugs(host, self, IsBeetle); i > 0; --i) host.AddModifier(effect.Modifier, target);
            break;
        case ECardEffect::Knockback: KnockBack(host, state, p1, self); break;
        case ECardEffect::KnockbackRandom: {
            const float s = host.HasModifier(EModifierEffect::WindMax, self)
                                ? p2
                                : static_cast<float>(host.RandomRange(Round(p1), Round(p2)));
            KnockBack(host, state, s, self);
            break;
        }
        case ECardEffect::KnockbackGrow:
            KnockBack(host, state, p1 + p2 * static_cast<float>(state.cardVariable), self);
            state.cardVariable += 1;
            break;
        case ECardEffect::KnockbackLose: {
            const float position = host.Position(self);
            const float d = self ? 0.7f - position : position + 0.7f;
            KnockBack(host, state, p1 + p2 * std::max(d, 0.0f), self);
            break;
        }
        case ECardEffect::KnockbackDebuff:
            KnockBack(host, state, p1 + p2 * static_cast<float>(host.DebuffCount(self)), self);
            break;
        case ECardEffect::KnockbackSmallBugs:
            KnockBack(host, state, p1 + p2 * static_cast<float>(CountOwnBugs(host, self, IsSmall)), self);
            break;
        case ECardEffect::KnockbackBeetles:
            KnockBack(host, state, p1 + p2 * static_cast<float>(CountOwnBugs(host, self, IsBeetle)), self);
            break;
        case ECardEffect::KnockbackX: {
            const int energy = host.Energy(self);
            host.UseEnergy(self, energy);
            KnockBack(host, state, p1 + p2 * static_cast<float>(energy), self);
            break;
        }
        case ECardEffect::AddWindBig: RegisterCard(host, self, host.WindBigCard(), playing); break;
        case ECardEffect::AddWindSmall: RegisterCard(host, self, host.WindSmallCard(), playing); break;
        case ECardEffect::AddKnockbackBig: RegisterCard(host, self, host.KnockbackBigCard(), playing); break;
        case ECardEffect::AddRandomCard: {
            const auto cards = host.RandomCards();
            if (cards.empty()) {
                engine::Log::Warning("CardEffects: RandomCards 为空");
                break;
            }
            RegisterCard(host, self, cards[static_cast<std::size_t>(host.RandomRange(0, static_cast<int>(cards.size())))], playing);
            break;
        }
        case ECardEffect::CopyEnergy: host.AddEnergy(self, host.Energy(!self) - host.Energy(self)); break;
        case ECardEffect::CopyLastCard: {
            const CardDataPtr& last = self ? state.lastOpponentCard : state.lastPlayerCard;
            if (last) RegisterCard(host, self, last->DataObject, playing);
            break;
        }
        case ECardEffect::CopyModifiers:
            host.RemoveAllModifiers(self);
            host.CopyModifiers(self);
            break;
        case ECardEffect::StealBuffs:
            host.CopyBuffs(self);
            host.RemoveBuffs(!self);
            break;
        case ECardEffect::RechargeTempModifiers: host.RechargeModifiers(self); break;
        case ECardEffect::RemoveTempModifiers: host.RemoveTempModifiers(); break;
        case ECardEffect::RemoveDebuff: host.RemoveDebuffs(self); break;
        case ECardEffect::DiscardHand:
            if (self) host.DiscardHand(self);
            break;
        case ECardEffect::EnergyGain: host.AddEnergy(target, Round(p1)); break;
        case ECardEffect::EnergyGainBees: host.AddEnergy(target, CountOwnBugs(host, self, IsBee)); break;
        case ECardEffect::RemoveOpponentsModifiers: host.RemoveAllModifiers(!self); break;
        case ECardEffect::WinPush: host.GainPusher(self); break;
        case ECardEffect::None:
        case ECardEffect::NOTHING1: break;  // as does a number outside the list
    }
}

FightEvent Event(Type type, bool isPlayer, const CardData& card) {
    FightEvent e;
    e.type = type;
    e.isPlayer = isPlayer;
    e.bug = card.BugIndex;
    e.figure = card.Bug;
    return e;
}

}  // namespace

void ApplyEffects(Host& host, PlayState& state, CardData& card, bool isPlayer) {
    state.cardVariable = card.IntVariable;
    bool copied = false;
    if (card.DataObject) {
        // The effect list belongs to the card's table record, which outlives the play.
        for (const CardEffectData& effect : card.DataObject->EffectsDatas()) {
            ApplyEffect(host, state, effect, card, isPlayer);
            if (effect.Effect == ECardEffect::CopyLastCard) {
                // The other side's card stays in its pool, bound to its own bug: the copy's show
                // runs on a stand-in played by this card's bug.
                if (const CardDataPtr& last = isPlayer ? state.lastOpponentCard : state.lastPlayerCard) {
                    CardData shown = *last;
                    shown.Bug = card.Bug;
                    shown.BugIndex = card.BugIndex;
                    ApplyShow(host, shown, isPlayer);
                }
                copied = true;
            }
        }
    }
    card.EffectStrength = state.effectStrength;
    card.IntVariable = state.cardVariable;
    if (!copied) (isPlayer ? state.lastPlayerCard : state.lastOpponentCard) = host.Handle(card, isPlayer);
}

void ApplyShow(Host& host, const CardData& card, bool isPlayer) {
    const CardDataObject* object = card.DataObject.get();
    if (!object) return;
    host.PauseForAttack(object->PauseDuration());
    const bool hasBug = card.Bug || card.BugIndex >= 0;
    if (hasBug) {
        FightEvent e = Event(Type::BugAnimation, isPlayer, card);
        e.trigger = card.GetAnimationTrigger();
        host.Emit(std::move(e));
    }
    FightEvent shake = Event(Type::Shake, isPlayer, card);
    shake.strength = object->ShakeStrength();
    shake.duration = object->ShakeDuration();
    host.Emit(std::move(shake));
    if (object->ShouldOpponentOuch()) host.Emit(Event(Type::Ouch, !isPlayer, card));
    for (const CardFXData& fx : object->FXDatas()) {
        const bool target = isPlayer != fx.IsOnOpponent;
        switch (fx.AttackFX) {
            case EAttackFX::Buff:
            case EAttackFX::Debuff:
            case EAttackFX::SpecialBuff: {
                // Every bug of the target team (the host knows its figures by their places).
                FightEvent e;
                e.type = Type::Effect;
                e.isPlayer = target;
                e.fx = fx.AttackFX;
                host.Emit(std::move(e));
                break;
            }
            case EAttackFX::Special:
            case EAttackFX::Kick:
                if (hasBug) {
                    FightEvent e = Event(Type::Effect, isPlayer, card);
                    e.fx = fx.AttackFX;
                    e.strength = card.EffectStrength;
                    host.Emit(std::move(e));
                }
                break;
            case EAttackFX::Wind:
            case EAttackFX::AddCard: {
                FightEvent e = Event(Type::Effect, isPlayer, card);
                e.bug = -1;
                e.figure.Reset();
                e.fx = fx.AttackFX;
                e.strength = card.EffectStrength;
                host.Emit(std::move(e));
                break;
            }
            default: break;
        }
    }
    for (ESoundName sound : object->Sounds()) {
        FightEvent e;
        e.type = Type::Sound;
        e.isPlayer = isPlayer;
        e.sound = sound;
        host.Emit(std::move(e));
    }
}

}  // namespace CardRules
