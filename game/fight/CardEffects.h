#pragma once
// What cards do. ApplyEffects runs a card's effects in order; ApplyAnimationsAndFX plays its
// presentation (pause, animation, shake, faces, effects, sounds). The state kept between plays
// lives for one fight and is cleared at fight scene start.
#include "engine/core/Ref.h"
#include "game/bugs/BugData.h"
#include "game/fight/CardData.h"

class CardEffects {
public:
    static void Initialize();
    static void ApplyEffects(CardData& cardData, bool isPlayedByPlayer);
    static void ApplyAnimationsAndFX(CardData& cardData, bool isPlayedByPlayer);

    static float EffectStrength() { return S().effectStrength; }
    static const CardDataPtr& LastPlayerCard() { return S().lastPlayerCard; }
    static const CardDataPtr& LastOpponentCard() { return S().lastOpponentCard; }

    // A small bug is one whose size is below this.
    static constexpr float SMALL_BUG_SIZE = 3.0f;

private:
    struct State {
        float effectStrength = 0;
        int cardVariable = 0;
        engine::Ref<::Bug> currentBug;
        CardDataPtr lastPlayerCard;
        CardDataPtr lastOpponentCard;
    };
    static State& S();

    static void ApplyEffect(const CardEffectData& effect, bool isPlayedByPlayer);
    static void KnockBack(float strength, bool isPlayedByPlayer);
    static int CountOwnBugs(bool isPlayedByPlayer, bool (*predicate)(const BugData&));
    static int Energy(bool isPlayer);
    static void AddEnergy(bool isPlayer, int amount);
    static void UseEnergy(bool isPlayer, int amount);
    static void RegisterCard(bool isPlayer, const CardDataObjectPtr& card);
};
