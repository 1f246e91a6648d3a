/*
 * Plays cards from the hand without a player. While a fight is on, Update waits out a timer,
 * scores the cards at the three hand positions with CardValue plus a random extra, and taps the
 * best one the energy allows. The score only ranks cards against each other.
 */
#include "game/bot/FightBot.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/fight/FightManager.h"
#include "game/fight/FightPlayerCardsManager.h"
#include "game/fight/PlayerCard.h"

float FightBot::CardValue(const CardDataObject& card) {
    float value = 0;
    for (const CardEffectData& e : card.EffectsDatas()) {
        switch (e.Effect) {
            case ECardEffect::Knockback:
            case ECardEffect::KnockbackGrow:
            case ECardEffect::KnockbackLose:
            case ECardEffect::KnockbackDebuff:
            case ECardEffect::KnockbackSmallBugs:
            case ECardEffect::KnockbackBeetles: value += e.FloatParam1 + e.FloatParam2; break;
            // Takes the middle of the two parameters: 2 and 6 count as 4.
            case ECardEffect::KnockbackRandom: value += (e.FloatParam1 + e.FloatParam2) / 2; break;
            case ECardEffect::KnockbackX: value += e.FloatParam1 + 2 * e.FloatParam2; break;
            case ECardEffect::Modifier:
            case ECardEffect::ModifierBeetles:
            case ECardEffect::ModifierSmallBugs: {
                const FightStats& s = e.Modifier.Stats;
                const float amount = static_cast<float>(s.Strength + s.Defense + s.Energy);
                // The sign flips for the opponent, so taking 3 points off their stats is worth 1 +
                // 3 * 0.8 = 3.4, the same as adding 3 to one's own.
                value += 1.0f + (e.IsOnOpponent ? -amount : amount) * 0.8f;
                break;
            }
            case ECardEffect::EnergyGain: value += e.FloatParam1 * 0.6f; break;
            case ECardEffect::WinPush: value += 1.5f; break;
            default: value += 1.0f; break;
        }
    }
    return value;
}

void FightBot::Update() {
    if (!FightManager::IsFightOngoing()) return;
    _timer -= engine::Time::deltaTime();
    if (_timer > 0) return;
    // Reset even when nothing turns out to be affordable, so the bot looks again only after
    // another full think.
    _timer = thinkTime;
    PlayerCard* best = nullptr;
    float bestValue = 0;
    for (auto p : {ECardHandPosition::Left, ECardHandPosition::Center, ECardHandPosition::Right}) {
        PlayerCard* card = FightPlayerCardsManager::CardAt(p);
        if (!card || card->IsPlayed() || !card->Data() || !card->Data()->DataObject) continue;
        if (card->Data()->GetEnergyCost(true) > FightPlayerCardsManager::Energy()) continue;
        const float value = CardValue(*card->Data()->DataObject) + engine::Random::Range(0.0f, randomness);
        // The first playable card is taken whatever its value, as values can be negative; on a tie
        // the earlier position stays.
        if (!best || value > bestValue) {
            best = card;
            bestValue = value;
        }
    }
    if (best) {
        best->Tap();
        ++_played;
    }
}
