#pragma once
// What a played card does, written once for the fight scene and the fight simulation: each runs
// the same effects through a Host that gives the rules their side of the fight. The card's show
// (its attack pause aside) is only told as FightEvents; the host decides what becomes of them.
#include <vector>

#include "game/bugs/BugData.h"
#include "game/fight/CardData.h"
#include "game/fight/FightModifierData.h"
#include "game/fight/sim/FightEvent.h"

namespace CardRules {

// A fight as the card effects see it. `isPlayer` names a side: the player's (left) team or the
// opponent's (right).
class Host {
public:
    virtual ~Host() = default;

    virtual const std::vector<BugDataPtr>& TeamBugs(bool isPlayer) const = 0;
    virtual float Position(bool isPlayer) const = 0;
    virtual int Energy(bool isPlayer) const = 0;
    virtual void AddEnergy(bool isPlayer, int amount) = 0;
    virtual void UseEnergy(bool isPlayer, int amount) = 0;

    virtual bool HasModifier(EModifierEffect effect, bool isPlayer) const = 0;
    virtual float KnockbackPower(bool isPlayer) const = 0;  // the side's knockback-power modifiers
    virtual int DebuffCount(bool isPlayer) const = 0;
    virtual void AddModifier(const FightModifierData& data, bool isPlayer) = 0;
    // Every modifier of the other side added to this one, from a snapshot of the other's list.
    virtual void CopyModifiers(bool isPlayer) = 0;
    virtual void CopyBuffs(bool isPlayer) = 0;
    virtual void RemoveAllModifiers(bool isPlayer) = 0;
    virtual void RemoveBuffs(bool isPlayer) = 0;
    virtual void RemoveDebuffs(bool isPlayer) = 0;
    virtual void RemoveTempModifiers() = 0;
    virtual void RechargeModifiers(bool isPlayer) = 0;

    // `distance` in fight positions, on the team of `isPlayer`.
    virtual void Knockback(bool isPlayer, float distance) = 0;
    // Adds `card` to the side's pool and draw pile, played by the bug of `playing`.
    virtual void RegisterCard(bool isPlayer, const CardDataObjectPtr& card, const CardData& playing) = 0;
    virtual void DiscardHand(bool isPlayer) = 0;
    virtual void GainPusher(bool isPlayer) = 0;
    virtual void PauseForAttack(float seconds) = 0;

    virtual CardDataObjectPtr WindBigCard() const = 0;
    virtual CardDataObjectPtr WindSmallCard() const = 0;
    virtual CardDataObjectPtr KnockbackBigCard() const = 0;
    virtual std::vector<CardDataObjectPtr> RandomCards() const = 0;
    // [minInclusive, maxExclusive), from the fight's generator.
    virtual int RandomRange(int minInclusive, int maxExclusive) = 0;

    virtual void Emit(FightEvent event) = 0;
    // The shared handle of `card` in its side's pool (a copy when it is in none).
    virtual CardDataPtr Handle(CardData& card, bool isPlayer) = 0;
};

// What the effects keep between plays, for one fight.
struct PlayState {
    float effectStrength = 0;
    int cardVariable = 0;
    CardDataPtr lastPlayerCard;
    CardDataPtr lastOpponentCard;
};

// One effect of a played card, as its rule (CardRules::Apply, named by the effect's entry in
// CardEffectList.h) sees it.
struct EffectPlay {
    Host& host;
    PlayState& state;
    const CardEffectData& effect;
    const CardData& playing;
    bool isPlayer;  // the side that plays the card

    bool Target() const { return isPlayer != effect.IsOnOpponent; }  // side of modifier and energy effects
    float P1() const { return effect.FloatParam1; }
    float P2() const { return effect.FloatParam2; }
};

// A small bug is one whose size is below this.
inline constexpr float kSmallBugSize = 3.0f;

// Runs the card's effects in order (a copied card's show runs where the copy happens).
void ApplyEffects(Host& host, PlayState& state, CardData& card, bool isPlayer);
// The card's show: the attack pause, then its animation, shake, hurt face, effects and sounds as
// events.
void ApplyShow(Host& host, const CardData& card, bool isPlayer);

}  // namespace CardRules
