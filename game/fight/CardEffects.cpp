#include "game/fight/CardEffects.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/fight/FightManager.h"
#include "game/fight/FightModifiersManager.h"
#include "game/fight/FightOpponentCardsManager.h"
#include "game/fight/FightParams.h"
#include "game/fight/FightPlayerCardsManager.h"
#include "game/fight/FightPresenter.h"
#include "game/fight/FightTeamsManager.h"

namespace {

const engine::ResetHandler kReset([] { CardEffects::Initialize(); });
const std::vector<BugDataPtr> kNoBugs;

// The card rules' view of the fight scene: its managers.
class SceneFight final : public CardRules::Host {
public:
    explicit SceneFight(std::vector<FightEvent>& events) : _events(events) {}

    const std::vector<BugDataPtr>& TeamBugs(bool isPlayer) const override {
        const FightTeam* team = FightTeamsManager::Team(isPlayer);
        return team ? team->BugDatas() : kNoBugs;
    }
    float Position(bool isPlayer) const override {
        const FightTeam* team = FightTeamsManager::Team(isPlayer);
        return team ? team->FightPosition() : 0.0f;
    }
    int Energy(bool isPlayer) const override {
        return isPlayer ? FightPlayerCardsManager::Energy() : FightOpponentCardsManager::Energy();
    }
    void AddEnergy(bool isPlayer, int amount) override {
        isPlayer ? FightPlayerCardsManager::AddEnergy(amount) : FightOpponentCardsManager::AddEnergy(amount);
    }
    void UseEnergy(bool isPlayer, int amount) override {
        isPlayer ? FightPlayerCardsManager::UseEnergy(amount) : FightOpponentCardsManager::UseEnergy(amount);
    }
    bool HasModifier(EModifierEffect effect, bool isPlayer) const override {
        return FightModifiersManager::HasModifier(effect, isPlayer);
    }
    float KnockbackPower(bool isPlayer) const override { return FightModifiersManager::GetKnockbackModifiers(isPlayer); }
    int DebuffCount(bool isPlayer) const override { return FightModifiersManager::GetDebuffCount(isPlayer); }
    void AddModifier(const FightModifierData& data, bool isPlayer) override { FightModifiersManager::AddModifier(data, isPlayer); }
    void CopyModifiers(bool isPlayer) override { FightModifiersManager::CopyModifiers(isPlayer); }
    void CopyBuffs(bool isPlayer) override { FightModifiersManager::CopyBuffs(isPlayer); }
    void RemoveAllModifiers(bool isPlayer) override { FightModifiersManager::RemoveAllModifiers(isPlayer); }
    void RemoveBuffs(bool isPlayer) override { FightModifiersManager::RemoveBuffs(isPlayer); }
    void RemoveDebuffs(bool isPlayer) override { FightModifiersManager::RemoveDebuffs(isPlayer); }
    void RemoveTempModifiers() override { FightModifiersManager::RemoveTempModifiers(); }
    void RechargeModifiers(bool isPlayer) override { FightModifiersManager::RechargeModifiers(isPlayer); }
    void Knockback(bool isPlayer, float distance) override {
        if (FightTeam* team = FightTeamsManager::Team(isPlayer)) team->Knockback(distance);
    }
    void RegisterCard(bool isPlayer, const CardDataObjectPtr& card, const CardData& playing) override {
        ::Bug* bug = playing.Bug.Get();
        isPlayer ? FightPlayerCardsManager::RegisterCard(card, bug, true) : FightOpponentCardsManager::RegisterCard(card, bug, true);
    }
    void DiscardHand(bool isPlayer) override {
        if (!isPlayer) return;
        FightPlayerCardsManager::DestroyFullHand();
        FightPlayerCardsManager::DrawFullHand();
    }
    void GainPusher(bool isPlayer) override { FightManager::GainPusher(isPlayer); }
    void PauseForAttack(float seconds) override { FightManager::PauseForAttack(seconds); }
    CardDataObjectPtr WindBigCard() const override { return FightParams::CardWindBig(); }
    CardDataObjectPtr WindSmallCard() const override { return FightParams::CardWindSmall(); }
    CardDataObjectPtr KnockbackBigCard() const override { return FightParams::CardKnockbackBig(); }
    std::vector<CardDataObjectPtr> RandomCards() const override { return FightParams::RandomCards(); }
    int RandomRange(int minInclusive, int maxExclusive) override { return engine::Random::Range(minInclusive, maxExclusive); }
    void Emit(FightEvent event) override { _events.push_back(std::move(event)); }
    CardDataPtr Handle(CardData& card, bool isPlayer) override {
        // The pools hold the instance; keep a shared handle to it.
        const auto& pool = isPlayer ? FightPlayerCardsManager::CardsData() : FightOpponentCardsManager::CardsData();
        auto it = std::find_if(pool.begin(), pool.end(), [&](const CardDataPtr& c) { return c.get() == &card; });
        return it != pool.end() ? *it : std::make_shared<CardData>(card);
    }

private:
    std::vector<FightEvent>& _events;
};

}  // namespace

CardEffects::State& CardEffects::S() {
    static State state;
    return state;
}

void CardEffects::Initialize() { S() = State{}; }

void CardEffects::Present() {
    // Taken first: what the presentation does may play another card.
    std::vector<FightEvent> events;
    events.swap(S().events);
    FightPresenter::Present(events);
}

void CardEffects::ApplyEffects(CardData& cardData, bool isPlayedByPlayer) {
    SceneFight fight(S().events);
    CardRules::ApplyEffects(fight, S().play, cardData, isPlayedByPlayer);
    Present();
}

void CardEffects::ApplyAnimationsAndFX(CardData& cardData, bool isPlayedByPlayer) {
    SceneFight fight(S().events);
    CardRules::ApplyShow(fight, cardData, isPlayedByPlayer);
    Present();
}
