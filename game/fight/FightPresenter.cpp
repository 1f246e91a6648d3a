/*
 * Routes each fight event, by its type, to the part of the scene that shows or plays it. A list of
 * events is worked through front to back, so what appears follows the order of the list. Nothing
 * is remembered between events: the bug, team, slot or modifier is taken from the event each time.
 * An event whose bug, team or modifier can't be found is passed over without a message.
 */
#include "game/fight/FightPresenter.h"

#include "game/achievements/AchievementsManager.h"
#include "game/fight/Bug.h"
#include "game/fight/FightAudio.h"
#include "game/fight/FightFXManager.h"
#include "game/fight/FightManager.h"
#include "game/fight/FightModifiersManager.h"
#include "game/fight/FightOpponentCardsManager.h"
#include "game/fight/FightPlayerCardsManager.h"
#include "game/fight/FightTeamsManager.h"
#include "game/fight/FightUIManager.h"
#include "game/fight/ScreenShakeManager.h"

namespace {

// The figure an event names: its own, or the team's bug in that place.
Bug* Figure(const FightEvent& e) {
    // A figure carried by the event wins over the index. Otherwise `bug` counts within the side's
    // Bugs(), which holds the figures actually built, as empty team entries get none. With two
    // figures 0 and 1 are valid, while -1 and 2 give null, so callers must test the result.
    if (e.figure) return e.figure.Get();
    const FightTeam* team = FightTeamsManager::Team(e.isPlayer);
    if (!team || e.bug < 0 || static_cast<std::size_t>(e.bug) >= team->Bugs().size()) return nullptr;
    return team->Bugs()[static_cast<std::size_t>(e.bug)].Get();
}

// The buff kinds play on the side's whole team, Special and Kick on the one bug the event names,
// and Wind and AddCard belong to no bug, so they go to the FX manager with the side.
void PresentEffect(const FightEvent& e) {
    switch (e.fx) {
        case EAttackFX::Buff:
        case EAttackFX::Debuff:
        case EAttackFX::SpecialBuff: {
            const FightTeam* team = FightTeamsManager::Team(e.isPlayer);
            if (!team) break;
            for (const auto& bug : team->Bugs()) {
                if (!bug) continue;
                if (e.fx == EAttackFX::Buff) bug->SpawnBuffFX();
                else if (e.fx == EAttackFX::Debuff) bug->SpawnDebuffFX();
                else bug->SpawnSpecialBuffFX();
            }
            break;
        }
        case EAttackFX::Special:
            if (Bug* bug = Figure(e)) bug->SpawnSpecialFX();
            break;
        case EAttackFX::Kick:
            if (Bug* bug = Figure(e)) bug->SpawnKickFX(e.strength);
            break;
        case EAttackFX::Wind: FightFXManager::SpawnWindFx(e.strength, e.isPlayer); break;
        case EAttackFX::AddCard: FightFXManager::SpawnAddCardFX(e.isPlayer); break;
        case EAttackFX::None: break;
    }
}

}  // namespace

void FightPresenter::Present(const FightEvent& e) {
    using Type = FightEvent::Type;
    // There is no default branch: a type added to FightEvent without a case here does nothing at
    // run time.
    switch (e.type) {
        case Type::Shake: ScreenShakeManager::SetTempShake(e.strength, e.duration); break;
        case Type::Ouch: e.isPlayer ? FightUIManager::OnPlayerOuch() : FightUIManager::OnOpponentOuch(); break;
        case Type::BugAnimation:
            if (Bug* bug = Figure(e)) bug->PlayAnimation(e.trigger);
            break;
        case Type::Effect: PresentEffect(e); break;
        case Type::Sound: FightAudio::PlaySound(e.sound); break;
        case Type::ModifierAdded:
            // Leaving here skips the achievement check as well as the icon.
            if (!e.modifier) break;
            FightUIManager::OnAddModifier(*e.modifier, e.isPlayer);
            // The achievement counts the player's modifiers alone, so the opponent's additions
            // don't trigger the check.
            if (e.isPlayer) AchievementsManager::CheckFightModifiers(FightModifiersManager::PlayerModifierCount());
            break;
        case Type::ModifierRemoved:
            if (e.modifier) FightUIManager::OnRemoveModifier(*e.modifier);
            break;
        case Type::ModifierShown:
            if (e.modifier) FightUIManager::ShowModifier(*e.modifier);
            break;
        case Type::CardDrawn: FightPlayerCardsManager::OnCardDrawn(e.slot, e.card); break;
        case Type::CardPlayed: e.isPlayer ? FightPlayerCardsManager::OnCardPlayed(e.slot) : FightOpponentCardsManager::OnCardPlayed(); break;
        case Type::CardResolved:
            e.isPlayer ? FightPlayerCardsManager::OnCardResolved(e.slot, e.card) : FightOpponentCardsManager::OnCardResolved();
            break;
        case Type::HandDiscarded: FightPlayerCardsManager::DestroyFullHand(); break;
        case Type::OpponentCardShown: FightOpponentCardsManager::OnCardShown(e.card); break;
        case Type::EnergyChanged:
            e.isPlayer ? FightUIManager::OnPlayerEnergyChanged(e.used) : FightUIManager::OnOpponentEnergyChanged();
            break;
        case Type::EnergyNotEnough: FightUIManager::OnPlayerEnergyNotEnough(); break;
        case Type::DeckCountChanged:
            e.isPlayer ? FightUIManager::OnPlayerDeckCountChanged() : FightUIManager::OnOpponentDeckCountChanged();
            break;
        case Type::PusherChanged: FightUIManager::OnPusherChanged(); break;
        case Type::Hit:
            // Only hits with isPlayer false count towards the knockback achievement; the others
            // have nothing to do here.
            if (!e.isPlayer) AchievementsManager::CheckKnockback(e.strength);
            break;
        case Type::FightEnded: FightManager::OnFightEnded(e.won); break;
        // Neither type needs anything from here: the start banners are run by the coroutine of
        // FightStartEndManager, which itself starts the fight.
        case Type::FightStarted:
        case Type::OpponentCardChosen: break;
    }
}

void FightPresenter::Present(const std::vector<FightEvent>& events) {
    for (const FightEvent& e : events) Present(e);
}
