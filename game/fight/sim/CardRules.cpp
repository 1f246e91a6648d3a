/*
 * Plays a card in two halves: ApplyEffects changes the fight through the Host, and ApplyShow emits
 * the pause, animation, shake, effect and sound events. Each effect is looked up in the descriptor
 * table, which leads to one function in Apply. PlayState carries the knockback strength, the
 * card's counter and each side's last card between those functions. ApplyShow reads the strength
 * that ApplyEffects stores on the card, so the effects have to be applied first.
 */
#include "game/fight/sim/CardRules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/fight/FightParams.h"
#include "game/fight/sim/CardEffectInfo.h"

namespace CardRules {
namespace {

using Type = FightEvent::Type;

// In the default rounding mode ties go to the even number: 2.5 gives 2 and 3.5 gives 4.
int Round(float x) { return static_cast<int>(std::nearbyint(x)); }

// The limit itself is not small. For the two tests below, a bug without a data record is neither
// beetle nor bee.
bool IsSmall(const BugData& bug) { return bug.Size() < kSmallBugSize; }
bool IsBeetle(const BugData& bug) { return bug.DataObject() && bug.DataObject()->IsBeetle(); }
bool IsBee(const BugData& bug) { return bug.DataObject() && bug.DataObject()->IsBee(); }

int CountOwnBugs(const Host& host, bool isPlayer, bool (*predicate)(const BugData&)) {
    const auto& bugs = host.TeamBugs(isPlayer);
    return static_cast<int>(std::count_if(bugs.begin(), bugs.end(), [predicate](const BugDataPtr& b) { return b && predicate(*b); }));
}

// isPlayer is the striking side, so the host is told to knock back the other one. The strength has
// a floor of 1: 3 with a power of -5 still strikes with 1. The state keeps the strength before the
// base factor, and that is the number the show uses.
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

}  // namespace

// The rules of the effects, one each (the list of effects names which one plays an effect).
namespace Apply {

void Nothing(const EffectPlay&) {}

void Modifier(const EffectPlay& p) { p.host.AddModifier(p.effect.Modifier, p.Target()); }

void RandomBuff(const EffectPlay& p) {
    const auto& pool = FightParams::RandomModifiers();
    if (pool.empty()) {
        engine::Log::Warning("CardEffects: RandomModifiers 为空");
        return;
    }
    // The pool's size is passed as the upper bound, so RandomRange has to exclude it: a pool of 4
    // needs indexes 0 to 3.
    p.host.AddModifier(pool[static_cast<std::size_t>(p.host.RandomRange(0, static_cast<int>(pool.size())))], p.Target());
}

// Adds the modifier once per small bug of the playing side, even when the target is the other
// side. The count is taken once before the loop, so modifiers added on the way cannot change it.
void ModifierSmallBugs(const EffectPlay& p) {
    for (int i = CountOwnBugs(p.host, p.isPlayer, IsSmall); i > 0; --i) p.host.AddModifier(p.effect.Modifier, p.Target());
}

void ModifierBeetles(const EffectPlay& p) {
    for (int i = CountOwnBugs(p.host, p.isPlayer, IsBeetle); i > 0; --i) p.host.AddModifier(p.effect.Modifier, p.Target());
}

void Knockback(const EffectPlay& p) { KnockBack(p.host, p.state, p.P1(), p.isPlayer); }

void KnockbackRandom(const EffectPlay& p) {
    // WindMax replaces the draw by P2 itself. Since the upper bound is excluded, P1 = 2 and P2 = 6
    // draw 2 to 5, while WindMax gives 6.
    const float s = p.host.HasModifier(EModifierEffect::WindMax, p.isPlayer)
                        ? p.P2()
                        : static_cast<float>(p.host.RandomRange(Round(p.P1()), Round(p.P2())));
    KnockBack(p.host, p.state, s, p.isPlayer);
}

// Grows by P2 with each play. With P1 = 2, P2 = 1 and a counter of 0 the strength is 2, and the
// next play gives 3, because ApplyEffects stores the raised counter back on the card.
void KnockbackGrow(const EffectPlay& p) {
    KnockBack(p.host, p.state, p.P1() + p.P2() * static_cast<float>(p.state.cardVariable), p.isPlayer);
    p.state.cardVariable += 1;
}

void KnockbackLose(const EffectPlay& p) {
    const float position = p.host.Position(p.isPlayer);
    // Measures how far the side is from 0.7 on its forward side, mirrored for the opponent: the
    // player at -0.3 and the opponent at 0.3 both get 1. With P1 = 2 and P2 = 4 that strikes with
    // 6 before the side's power. Beyond 0.7 the distance counts as 0, so ground gained never
    // lowers the strength below P1.
    const float d = p.isPlayer ? 0.7f - position : position + 0.7f;
    KnockBack(p.host, p.state, p.P1() + p.P2() * std::max(d, 0.0f), p.isPlayer);
}

void KnockbackDebuff(const EffectPlay& p) {
    KnockBack(p.host, p.state, p.P1() + p.P2() * static_cast<float>(p.host.DebuffCount(p.isPlayer)), p.isPlayer);
}

void KnockbackSmallBugs(const EffectPlay& p) {
    KnockBack(p.host, p.state, p.P1() + p.P2() * static_cast<float>(CountOwnBugs(p.host, p.isPlayer, IsSmall)), p.isPlayer);
}

void KnockbackBeetles(const EffectPlay& p) {
    KnockBack(p.host, p.state, p.P1() + p.P2() * static_cast<float>(CountOwnBugs(p.host, p.isPlayer, IsBeetle)), p.isPlayer);
}

void KnockbackX(const EffectPlay& p) {
    // The energy is read before it is spent, since the strength depends on it. With 3 energy, P1 =
    // 1 and P2 = 2, all 3 are used and the strength is 7 before the side's power.
    const int energy = p.host.Energy(p.isPlayer);
    p.host.UseEnergy(p.isPlayer, energy);
    KnockBack(p.host, p.state, p.P1() + p.P2() * static_cast<float>(energy), p.isPlayer);
}

void AddWindBig(const EffectPlay& p) { RegisterCard(p.host, p.isPlayer, p.host.WindBigCard(), p.playing); }
void AddWindSmall(const EffectPlay& p) { RegisterCard(p.host, p.isPlayer, p.host.WindSmallCard(), p.playing); }
void AddKnockbackBig(const EffectPlay& p) { RegisterCard(p.host, p.isPlayer, p.host.KnockbackBigCard(), p.playing); }

void AddRandomCard(const EffectPlay& p) {
    const auto cards = p.host.RandomCards();
    if (cards.empty()) {
        engine::Log::Warning("CardEffects: RandomCards 为空");
        return;
    }
    RegisterCard(p.host, p.isPlayer, cards[static_cast<std::size_t>(p.host.RandomRange(0, static_cast<int>(cards.size())))], p.playing);
}

// Adds the difference between the two sides, which can be negative: 2 against 5 adds 3, while 6
// against 2 adds -4.
void CopyEnergy(const EffectPlay& p) { p.host.AddEnergy(p.isPlayer, p.host.Energy(!p.isPlayer) - p.host.Energy(p.isPlayer)); }

void CopyLastCard(const EffectPlay& p) {
    // The card to copy is the other side's last one. Before that side has played a recorded card
    // this is null and nothing is added.
    const CardDataPtr& last = p.isPlayer ? p.state.lastOpponentCard : p.state.lastPlayerCard;
    if (last) RegisterCard(p.host, p.isPlayer, last->DataObject, p.playing);
}

void CopyModifiers(const EffectPlay& p) {
    // The side's own modifiers go first; removing them after the copy would take the copies away
    // too.
    p.host.RemoveAllModifiers(p.isPlayer);
    p.host.CopyModifiers(p.isPlayer);
}

void StealBuffs(const EffectPlay& p) {
    // Copying has to come before the removal, which would leave nothing to copy.
    p.host.CopyBuffs(p.isPlayer);
    p.host.RemoveBuffs(!p.isPlayer);
}

void RechargeTempModifiers(const EffectPlay& p) { p.host.RechargeModifiers(p.isPlayer); }
void RemoveTempModifiers(const EffectPlay& p) { p.host.RemoveTempModifiers(); }
void RemoveDebuff(const EffectPlay& p) { p.host.RemoveDebuffs(p.isPlayer); }

void DiscardHand(const EffectPlay& p) {
    // Has an effect only when the player plays it; for the opponent it does nothing.
    if (p.isPlayer) p.host.DiscardHand(p.isPlayer);
}

void EnergyGain(const EffectPlay& p) { p.host.AddEnergy(p.Target(), Round(p.P1())); }
// Bees are counted on the playing side, but the energy goes to the effect's target.
void EnergyGainBees(const EffectPlay& p) { p.host.AddEnergy(p.Target(), CountOwnBugs(p.host, p.isPlayer, IsBee)); }
void RemoveOpponentsModifiers(const EffectPlay& p) { p.host.RemoveAllModifiers(!p.isPlayer); }
void WinPush(const EffectPlay& p) { p.host.GainPusher(p.isPlayer); }

}  // namespace Apply

namespace {

// A number outside the list does nothing.
void ApplyEffect(Host& host, PlayState& state, const CardEffectData& effect, const CardData& playing, bool isPlayer) {
    if (const CardEffectInfo* info = FindCardEffect(effect.Effect)) info->apply({host, state, effect, playing, isPlayer});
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
    // The counter is lent to the state so that rules can read and raise it, and is written back to
    // the card after the last effect.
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
                    // Runs while this card's effects are still being applied, so the copied show
                    // is emitted before this card's own.
                    ApplyShow(host, shown, isPlayer);
                }
                copied = true;
            }
        }
    }
    card.EffectStrength = state.effectStrength;
    card.IntVariable = state.cardVariable;
    // A card that copies is not recorded as its side's last card, even when there was nothing to
    // copy. The earlier entry stays, so the other side's copy effect never picks up a copying
    // card.
    if (!copied) (isPlayer ? state.lastPlayerCard : state.lastOpponentCard) = host.Handle(card, isPlayer);
}

void ApplyShow(Host& host, const CardData& card, bool isPlayer) {
    const CardDataObject* object = card.DataObject.get();
    if (!object) return;
    host.PauseForAttack(object->PauseDuration());
    // A figure or a place in the team is enough. With neither, the bug animation and the Special
    // and Kick effects are left out, while the rest of the show still runs.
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
    // The event names the other side as the one that is hurt, but still carries this card's bug
    // and figure.
    if (object->ShouldOpponentOuch()) host.Emit(Event(Type::Ouch, !isPlayer, card));
    for (const CardFXData& fx : object->FXDatas()) {
        // The flag is relative to whoever plays. A player's card on the opponent gives true !=
        // true, so false, the opponent's side; an opponent's card with the same flag gives true,
        // the player's side.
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
                // Wind and added cards belong to the side as a whole, so the bug and figure that
                // Event filled in are cleared again.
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
