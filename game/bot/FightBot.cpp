/*
 * Picks which card of the hand to play, for the live fight and for the simulation. Both bots wait
 * out thinkTime, copy the hand into HandCard slots and let FightBot::Choose rank them by CardValue
 * plus a random extra. They differ in where the clock, the random numbers and the tap come from,
 * so a change to the ranking alters both.
 */
#include "game/bot/FightBot.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/fight/FightManager.h"
#include "game/fight/FightPlayerCardsManager.h"
#include "game/fight/PlayerCard.h"
#include "game/fight/sim/CardEffectInfo.h"
#include "game/fight/sim/FightSim.h"

float FightBot::CardValue(const CardDataObject& card) {
    float value = 0;
    for (const CardEffectData& e : card.EffectsDatas()) {
        const CardEffectInfo* info = FindCardEffect(e.Effect);
        switch (info ? info->botValue : CardBotValue::One) {  // an unknown number from the table: 1
            case CardBotValue::KnockbackSum: value += e.FloatParam1 + e.FloatParam2; break;
            case CardBotValue::KnockbackAverage: value += (e.FloatParam1 + e.FloatParam2) / 2; break;
            // The second parameter counts double: 2 and 3 give 8, where the plain sum would give
            // 5.
            case CardBotValue::KnockbackX: value += e.FloatParam1 + 2 * e.FloatParam2; break;
            case CardBotValue::Modifier: {
                const FightStats& s = e.Modifier.Stats;
                const float amount = static_cast<float>(s.Strength + s.Defense + s.Energy);
                // Weakening the opponent is worth as much as strengthening oneself: a total of 2
                // on oneself or -2 on the opponent gives 2.6, while 2 on the opponent gives -0.6.
                value += 1.0f + (e.IsOnOpponent ? -amount : amount) * 0.8f;
                break;
            }
            case CardBotValue::EnergyGain: value += e.FloatParam1 * 0.6f; break;
            case CardBotValue::WinPush: value += 1.5f; break;
            case CardBotValue::One: value += 1.0f; break;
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
        // Testing best first lets a card of negative value be chosen when it is the only
        // affordable one. On a tie the earlier slot stays.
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
        // A skipped slot keeps its null card, which Choose passes over, so views[best] below is
        // never null.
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
    // The overshoot is dropped, not carried over: with steps of 0.25 and a think time of 0.6,
    // decisions come every third step.
    _timer = thinkTime;
    FightBot::HandCard hand[FightSim::kHandSize];
    for (int i = 0; i < FightSim::kHandSize; ++i) {
        const CardDataPtr& card = sim.Hand(i);
        if (!card || !card->DataObject) continue;
        hand[i] = {card->DataObject.get(), sim.EnergyCost(*card, true), sim.IsPlaying(i)};
    }
    const int best = FightBot::Choose(hand, sim.Energy(true), [this, &sim] { return sim.Random().Range(0.0f, randomness); });
    // Counts only plays the simulation accepts, whereas FightBot counts each tap.
    if (best >= 0 && sim.PlayCard(best)) ++_played;
}
