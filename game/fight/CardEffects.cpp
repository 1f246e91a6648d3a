#include "game/fight/CardEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/fight/Bug.h"
#include "game/fight/FightAudio.h"
#include "game/fight/FightFXManager.h"
#include "game/fight/FightManager.h"
#include "game/fight/FightModifiersManager.h"
#include "game/fight/FightOpponentCardsManager.h"
#include "game/fight/FightParams.h"
#include "game/fight/FightPlayerCardsManager.h"
#include "game/fight/FightTeamsManager.h"
#include "game/fight/FightUIManager.h"
#include "game/fight/ScreenShakeManager.h"

namespace {

int Round(float x) { return static_cast<int>(std::nearbyint(x)); }

bool IsSmall(const BugData& bug) { return bug.Size() < CardEffects::SMALL_BUG_SIZE; }
bool IsBeetle(const BugData& bug) { return bug.DataObject() && bug.DataObject()->IsBeetle(); }
bool IsBee(const BugData& bug) { return bug.DataObject() && bug.DataObject()->IsBee(); }

const engine::ResetHandler kReset([] { CardEffects::Initialize(); });

}  // namespace

CardEffects::State& CardEffects::S() {
    static State state;
    return state;
}

void CardEffects::Initialize() { S() = State{}; }

int CardEffects::Energy(bool isPlayer) {
    return isPlayer ? FightPlayerCardsManager::Energy() : FightOpponentCardsManager::Energy();
}
void CardEffects::AddEnergy(bool isPlayer, int amount) {
    isPlayer ? FightPlayerCardsManager::AddEnergy(amount) : FightOpponentCardsManager::AddEnergy(amount);
}
void CardEffects::UseEnergy(bool isPlayer, int amount) {
    isPlayer ? FightPlayerCardsManager::UseEnergy(amount) : FightOpponentCardsManager::UseEnergy(amount);
}
void CardEffects::RegisterCard(bool isPlayer, const CardDataObjectPtr& card) {
    if (!card) {
        engine::Log::Warning("CardEffects: 要加入的卡片不存在");
        return;
    }
    ::Bug* bug = S().currentBug.Get();
    isPlayer ? FightPlayerCardsManager::RegisterCard(card, bug, true)
             : FightOpponentCardsManager::RegisterCard(card, bug, true);
}

int CardEffects::CountOwnBugs(bool isPlayedByPlayer, bool (*predicate)(const BugData&)) {
    const FightTeam* team = FightTeamsManager::Team(isPlayedByPlayer);
    if (!team) return 0;
    const auto& bugs = team->BugDatas();
    return static_cast<int>(std::count_if(bugs.begin(), bugs.end(), [predicate](const BugDataPtr& b) { return b && predicate(*b); }));
}

void CardEffects::KnockBack(float strength, bool isPlayedByPlayer) {
    S().effectStrength = std::max(strength + FightModifiersManager::GetKnockbackModifiers(isPlayedByPlayer), 1.0f);
    if (FightTeam* other = FightTeamsManager::Team(!isPlayedByPlayer))
        other->Knockback(S().effectStrength * FightParams::BaseKnockback());
}

void CardEffects::ApplyEffect(const CardEffectData& effect, bool isPlayedByPlayer) {
    const bool target = isPlayedByPlayer != effect.IsOnOpponent;  // side of modifier and energy effects
    const bool self = isPlayedByPlayer;
    const float p1 = effect.FloatParam1;
    const float p2 = effect.FloatParam2;
    switch (effect.Effect) {
        case ECardEffect::Modifier: FightModifiersManager::AddModifier(effect.Modifier, target); break;
        case ECardEffect::RandomBuff: {
            const auto& pool = FightParams::RandomModifiers();
            if (pool.empty()) {
                engine::Log::Warning("CardEffects: RandomModifiers 为空");
                break;
            }
            FightModifiersManager::AddModifier(pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))], target);
            break;
        }
        case ECardEffect::ModifierSmallBugs:
            for (int i = CountOwnBugs(self, IsSmall); i > 0; --i) FightModifiersManager::AddModifier(effect.Modifier, target);
            break;
        case ECardEffect::ModifierBeetles:
            for (int i = CountOwnBugs(self, IsBeetle); i > 0; --i) FightModifiersManager::AddModifier(effect.Modifier, target);
            break;
        case ECardEffect::Knockback: KnockBack(p1, self); break;
        case ECardEffect::KnockbackRandom: {
            float s = FightModifiersManager::HasModifier(EModifierEffect::WindMax, self)
                          ? p2
                          : static_cast<float>(engine::Random::Range(Round(p1), Round(p2)));
            KnockBack(s, self);
            break;
        }
        case ECardEffect::KnockbackGrow:
            KnockBack(p1 + p2 * static_cast<float>(S().cardVariable), self);
            S().cardVariable += 1;
            break;
        case ECardEffect::KnockbackLose: {
            const FightTeam* own = FightTeamsManager::Team(self);
            const float position = own ? own->FightPosition() : 0.0f;
            const float d = self ? 0.7f - position : position + 0.7f;
            KnockBack(p1 + p2 * std::max(d, 0.0f), self);
            break;
        }
        case ECardEffect::KnockbackDebuff:
            KnockBack(p1 + p2 * static_cast<float>(FightModifiersManager::GetDebuffCount(self)), self);
            break;
        case ECardEffect::KnockbackSmallBugs: KnockBack(p1 + p2 * static_cast<float>(CountOwnBugs(self, IsSmall)), self); break;
        case ECardEffect::KnockbackBeetles: KnockBack(p1 + p2 * static_cast<float>(CountOwnBugs(self, IsBeetle)), self); break;
        case ECardEffect::KnockbackX: {
            const int energy = Energy(self);
            UseEnergy(self, energy);
            KnockBack(p1 + p2 * static_cast<float>(energy), self);
            break;
        }
        case ECardEffect::AddWindBig: RegisterCard(self, FightParams::CardWindBig()); break;
        case ECardEffect::AddWindSmall: RegisterCard(self, FightParams::CardWindSmall()); break;
        case ECardEffect::AddKnockbackBig: RegisterCard(self, FightParams::CardKnockbackBig()); break;
        case ECardEffect::AddRandomCard: {
            const auto cards = FightParams::RandomCards();
            if (cards.empty()) {
                engine::Log::Warning("CardEffects: RandomCards 为空");
                break;
            }
            RegisterCard(self, cards[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(cards.size())))]);
            break;
        }
        case ECardEffect::CopyEnergy: AddEnergy(self, Energy(!self) - Energy(self)); break;
        case ECardEffect::CopyLastCard: {
            const CardDataPtr& last = self ? S().lastOpponentCard : S().lastPlayerCard;
            if (last) RegisterCard(self, last->DataObject);
            break;
        }
        case ECardEffect::CopyModifiers:
            FightModifiersManager::RemoveAllModifiers(self);
            FightModifiersManager::CopyModifiers(self);
            break;
        case ECardEffect::StealBuffs:
            FightModifiersManager::CopyBuffs(self);
            FightModifiersManager::RemoveBuffs(!self);
            break;
        case ECardEffect::RechargeTempModifiers: FightModifiersManager::RechargeModifiers(self); break;
        case ECardEffect::RemoveTempModifiers: FightModifiersManager::RemoveTempModifiers(); break;
        case ECardEffect::RemoveDebuff: FightModifiersManager::RemoveDebuffs(self); break;
        case ECardEffect::DiscardHand:
            if (self) {
                FightPlayerCardsManager::DestroyFullHand();
                FightPlayerCardsManager::DrawFullHand();
            }
            break;
        case ECardEffect::EnergyGain: AddEnergy(target, Round(p1)); break;
        case ECardEffect::EnergyGainBees: AddEnergy(target, CountOwnBugs(self, IsBee)); break;
        case ECardEffect::RemoveOpponentsModifiers: FightModifiersManager::RemoveAllModifiers(!self); break;
        case ECardEffect::WinPush: FightManager::GainPusher(self); break;
        case ECardEffect::None:
        case ECardEffect::NOTHING1: break;  // as does a number outside the list
    }
}

void CardEffects::ApplyEffects(CardData& cardData, bool isPlayedByPlayer) {
    State& s = S();
    s.cardVariable = cardData.IntVariable;
    s.currentBug = cardData.Bug;
    bool copied = false;
    if (cardData.DataObject) {
        // The effect list belongs to the card's table record, which outlives the play.
        for (const CardEffectData& effect : cardData.DataObject->EffectsDatas()) {
            ApplyEffect(effect, isPlayedByPlayer);
            if (effect.Effect == ECardEffect::CopyLastCard) {
                // The other side's card stays in its pool, bound to its own bug: the copy's show
                // runs on a stand-in played by this card's bug.
                if (const CardDataPtr& last = isPlayedByPlayer ? s.lastOpponentCard : s.lastPlayerCard) {
                    CardData shown = *last;
                    shown.Bug = cardData.Bug;
                    ApplyAnimationsAndFX(shown, isPlayedByPlayer);
                }
                copied = true;
            }
        }
    }
    cardData.EffectStrength = s.effectStrength;
    cardData.IntVariable = s.cardVariable;
    if (!copied) {
        // The pools hold the instance; keep a shared handle to it.
        const auto& pool = isPlayedByPlayer ? FightPlayerCardsManager::CardsData() : FightOpponentCardsManager::CardsData();
        auto it = std::find_if(pool.begin(), pool.end(), [&](const CardDataPtr& c) { return c.get() == &cardData; });
        CardDataPtr handle = it != pool.end() ? *it : std::make_shared<CardData>(cardData);
        (isPlayedByPlayer ? s.lastPlayerCard : s.lastOpponentCard) = std::move(handle);
    }
}

void CardEffects::ApplyAnimationsAndFX(CardData& cardData, bool isPlayedByPlayer) {
    const CardDataObject* card = cardData.DataObject.get();
    if (!card) return;
    FightManager::PauseForAttack(card->PauseDuration());
    if (cardData.Bug) cardData.Bug->PlayAnimation(cardData.GetAnimationTrigger());
    ScreenShakeManager::SetTempShake(card->ShakeStrength(), card->ShakeDuration());
    if (card->ShouldOpponentOuch()) isPlayedByPlayer ? FightUIManager::OnOpponentOuch() : FightUIManager::OnPlayerOuch();
    for (const CardFXData& fx : card->FXDatas()) {
        const FightTeam* target = FightTeamsManager::Team(isPlayedByPlayer != fx.IsOnOpponent);
        switch (fx.AttackFX) {
            case EAttackFX::Buff:
            case EAttackFX::Debuff:
            case EAttackFX::SpecialBuff:
                if (!target) break;
                for (const auto& bug : target->Bugs()) {
                    if (!bug) continue;
                    if (fx.AttackFX == EAttackFX::Buff) bug->SpawnBuffFX();
                    else if (fx.AttackFX == EAttackFX::Debuff) bug->SpawnDebuffFX();
                    else bug->SpawnSpecialBuffFX();
                }
                break;
            case EAttackFX::Special:
                if (cardData.Bug) cardData.Bug->SpawnSpecialFX();
                break;
            case EAttackFX::Kick:
                if (cardData.Bug) cardData.Bug->SpawnKickFX(cardData.EffectStrength);
                break;
            case EAttackFX::Wind: FightFXManager::SpawnWindFx(cardData.EffectStrength, isPlayedByPlayer); break;
            case EAttackFX::AddCard: FightFXManager::SpawnAddCardFX(isPlayedByPlayer); break;
            default: break;
        }
    }
    for (ESoundName sound : card->Sounds()) FightAudio::PlaySound(sound);
}
