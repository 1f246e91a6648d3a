#include "game/bot/FightBot.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/fight/FightManager.h"
#include "game/fight/FightPlayerCardsManager.h"
#include "game/fight/PlayerCard.h"
#include "game/fight/sim/FightSim.h"

namespace {

// How the bot values each card effect. Every effect is listed: one that a new entry of
// BUGSUMMER_CARD_EFFECTS leaves out stops the build at the static_assert below.
enum class BotValue { KnockbackSum, KnockbackAverage, KnockbackX, Modifier, EnergyGain, WinPush, One, Unlisted };

constexpr BotValue ValueOf(ECardEffect effect) {
    switch (effect) {
        case ECardEffect::Knockback:
        case ECardEffect::KnockbackGrow:
        case ECardEffect::KnockbackLose:
        case ECardEffect::KnockbackDebuff:
        case ECardEffect::KnockbackSmallBugs:
        case ECardEffect::KnockbackBeetles: return BotValue::KnockbackSum;
        case ECardEffect::KnockbackRandom: return BotValue::KnockbackAverage;
        case ECardEffect::KnockbackX: return BotValue::KnockbackX;
        case ECardEffect::Modifier:
        case ECardEffect::ModifierBeetles:
        case ECardEffect::ModifierSmallBugs: return BotValue::Modifier;
        case ECardEffect::EnergyGain: return BotValue::EnergyGain;
        case ECardEffect::WinPush: return BotValue::WinPush;
        case ECardEffect::None:
        case ECardEffect::RandomBuff:
        case ECardEffect::NOTHING1:
        case ECardEffect::AddWindBig:
        case ECardEffect::AddWindSmall:
        case ECardEffect::AddKnockbackBig:
        case ECardEffect::AddRandomCard:
        case ECardEffect::CopyEnergy:
        case ECardEffect::CopyLastCard:
        case ECardEffect::CopyModifiers:
        case ECardEffect::StealBuffs:
        case ECardEffect::RechargeTempModifiers:
        case ECardEffect::RemoveTempModifiers:
        case ECardEffect::RemoveDebuff:
        case ECardEffect::DiscardHand:
        case ECardEffect::EnergyGainBees:
        case ECardEffect::RemoveOpponentsModifiers: return BotValue::One;
    }
    return BotValue::Unlisted;
}

constexpr bool EveryEffectHasABotValue() {
    for (const auto& entry : EnumInfo<ECardEffect>::entries)
        if (ValueOf(entry.value) == BotValue::Unlisted) return false;
    return true;
}
static_assert(EveryEffectHasABotValue(), "a card effect has no bot value: list it in ValueOf");

}  // namespace

float FightBot::CardValue(const CardDataObject& card) {
    float value = 0;
    for (const CardEffectData& e : card.EffectsDatas()) {
        switch (ValueOf(e.Effect)) {
            case BotValue::KnockbackSum: value += e.FloatParam1 + e.FloatParam2; break;
            case BotValue::KnockbackAverage: value += (e.FloatParam1 + e.FloatParam2) / 2; break;
            case BotValue::KnockbackX: value += e.FloatParam1 + 2 * e.FloatParam2; break;
            case BotValue::Modifier: {
                const FightStats& s = e.Modifier.Stats;
                const float amount = static_cast<float>(s.Strength + s.Defense + s.Energy);
                value += 1.0f + (e.IsOnOpponent ? -amount : amount) * 0.8f;
                break;
            }
            case BotValue::EnergyGain: value += e.FloatParam1 * 0.6f; break;
            case BotValue::WinPush: value += 1.5f; break;
            case BotValue::One:
            case BotValue::Unlisted: value += 1.0f; break;  // an unknown number from the table
        }
    }
    return value;
}

int FightBot::Choose(std::span<const HandCard> hand, int energy, const std::function<float()>& jitter) {
    int best = -1;
    float bestValue = 0;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        const HandCard& card = hand[i];
        if (!card.card || card.playing || card.cost > energy) continue;
        const float value = CardValue(*card.card) + jitter();
        if (best < 0 || value > bestValue) {
            best = static_cast<int>(i);
            bestValue = value;
        }
    }
    return best;
}

void FightBot::Update() {
    if (!FightManager::IsFightOngoing()) return;
    _timer -= engine::Time::deltaTime();
    if (_timer > 0) return;
    _timer = thinkTime;
    constexpr ECardHandPosition kSlots[] = {ECardHandPosition::Left, ECardHandPosition::Center, ECardHandPosition::Right};
    HandCard hand[3];
    PlayerCard* views[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        PlayerCard* card = FightPlayerCardsManager::CardAt(kSlots[i]);
        if (!card || !card->Data() || !card->Data()->DataObject) continue;
        views[i] = card;
        hand[i] = {card->Data()->DataObject.get(), card->Data()->GetEnergyCost(true), card->IsPlayed()};
    }
    const int best = Choose(hand, FightPlayerCardsManager::Energy(), [this] { return engine::Random::Range(0.0f, randomness); });
    if (best >= 0) {
        views[best]->Tap();
        ++_played;
    }
}

void FightSimBot::Decide(FightSim& sim, float dt) {
    if (!sim.IsOngoing()) return;
    _timer -= dt;
    if (_timer > 0) return;
    _timer = thinkTime;
    FightBot::HandCard hand[FightSim::kHandSize];
    for (int i = 0; i < FightSim::kHandSize; ++i) {
        const CardDataPtr& card = sim.Hand(i);
        if (!card || !card->DataObject) continue;
        hand[i] = {card->DataObject.get(), sim.EnergyCost(*card, true), sim.IsPlaying(i)};
    }
    const int best = FightBot::Choose(hand, sim.Energy(true), [this, &sim] { return sim.Random().Range(0.0f, randomness); });
    if (best >= 0 && sim.PlayCard(best)) ++_played;
}
