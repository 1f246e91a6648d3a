/*
 * Routes fight notifications to the widgets that draw them. Apart from the pause button, the
 * static entry points reach the singleton's members through With or Read, check that the widget is
 * set and pass the call on, so a scene may leave a widget out. Initialize resets the widgets for a
 * fight, then pushes the current values through the same notification methods the fight uses
 * later. Modifier icons, energy and deck counts change on notification, while Update polls the
 * pusher icons and the bad faces every frame.
 */
#include "game/fight/FightUIManager.h"

#include "game/fight/Bug.h"
#include "game/fight/FightBugAnimations.h"
#include "game/fight/FightManager.h"
#include "game/fight/FightTeam.h"
#include "game/flow/PauseMenuManager.h"
#include "game/fight/FightParams.h"
#include "game/fight/FightTeamsManager.h"
#include "game/fight/FightUIDeckCount.h"
#include "game/fight/FightUIEnergy.h"
#include "game/fight/FightUIFace.h"
#include "game/fight/FightUIModifierIcon.h"
#include "game/fight/FightUIModifiers.h"
#include "game/fight/FightUIPusherIcons.h"
#include "game/fight/SpeedButtonsController.h"
#include "game/flow/GlobalData.h"
#include "game/tournament/OpponentDataObject.h"
#include "game/widgets/UIParams.h"

void FightUIManager::Initialize() {
    With([](auto& self) {
        if (self._playerFace) {
            // A boss fight takes the player's three faces from its own parameter object.
            const PlayerProfileData& player = FightManager::IsBossFight() ? UIParams::PlayerDataObjectBoss() : UIParams::PlayerDataObject();
            self._playerFace->Initialize(player.FaceNeutral, player.FaceAttack, player.FaceOuch);
        }
        // Without opponent data the opponent's face is left as it is.
        if (self._opponentFace)
            if (const auto& opponent = GlobalData::OpponentDataObject())
                self._opponentFace->Initialize(opponent->FaceNeutral(), opponent->FaceAttack(), opponent->FaceOuch());
        // Either team, and single bugs in a team, may be null here, so both are tested before
        // dressing. The side decides how a bug is dressed.
        for (FightTeam* team : {FightTeamsManager::PlayerTeam(), FightTeamsManager::OpponentTeam()})
            if (team)
                for (const auto& bug : team->Bugs())
                    if (bug) FightBugAnimations::Dress(*bug, team->IsLeftTeam());
        // The bar finds its icons by modifier address, so icons of an earlier fight must not stay
        // in it.
        if (self._modifiers) self._modifiers->Clear();
        // The resets come before the notifications below; in the other order they would undo the
        // values just refreshed.
        for (FightUIEnergy* energy : {self._playerEnergy.Get(), self._opponentEnergy.Get()})
            if (energy) energy->ResetShown();
        for (FightUIDeckCount* deck : {self._playerDeckCount.Get(), self._opponentDeckCount.Get()})
            if (deck) deck->ResetShown();
        // Filling the display at the start is not a use of energy, hence false. This call and the
        // next three are static notifications that enter With again from inside this With, so With
        // has to allow nesting.
        OnPlayerEnergyChanged(false);
        OnOpponentEnergyChanged();
        OnPlayerDeckCountChanged();
        OnOpponentDeckCountChanged();
        if (self._speedButtons) self._speedButtons->RefreshTogglesStatus();
    });
}

// The bar keys the icon by the modifier's address and the icon keeps a pointer to it. The modifier
// must therefore stay in place until OnRemoveModifier or the next Initialize.
void FightUIManager::OnAddModifier(FightModifier& modifier, bool isLeftTeam) {
    With([&](auto& self) { if (self._modifiers) self._modifiers->Add(modifier, isLeftTeam); });
}

void FightUIManager::OnRemoveModifier(const FightModifier& modifier) {
    With([&](auto& self) { if (self._modifiers) self._modifiers->Remove(modifier); });
}

void FightUIManager::ShowModifier(const FightModifier& modifier) {
    With([&](auto& self) { if (self._modifiers) self._modifiers->Show(modifier); });
}

// Gives null both when the scene has no bar and when the bar has no icon for this modifier. The
// cast gives the fallback the lambda's own return type, where a bare nullptr would be a
// std::nullptr_t.
FightUIModifierIcon* FightUIManager::IconOf(const FightModifier& modifier) {
    return Read([&modifier](const auto& self) { return self._modifiers ? self._modifiers->IconOf(modifier) : nullptr; },
                static_cast<FightUIModifierIcon*>(nullptr));
}

void FightUIManager::OnPusherChanged() {
    With([](auto& self) { if (self._pusherIcons) self._pusherIcons->OnPusherChanged(); });
}

void FightUIManager::OnPlayerEnergyChanged(bool playUseAnimation) {
    With([playUseAnimation](auto& self) { if (self._playerEnergy) self._playerEnergy->Refresh(playUseAnimation); });
}

void FightUIManager::OnPlayerEnergyNotEnough() {
    With([](auto& self) { if (self._playerEnergy) self._playerEnergy->PlayNotEnough(); });
}

int FightUIManager::NotEnoughCount() {
    return Read([](const auto& self) { return self._playerEnergy ? self._playerEnergy->NotEnoughCount() : 0; }, 0);
}

// The opponent's energy is refreshed without the use animation, so there is no flag as on the
// player's side.
void FightUIManager::OnOpponentEnergyChanged() {
    With([](auto& self) { if (self._opponentEnergy) self._opponentEnergy->Refresh(false); });
}

void FightUIManager::OnPlayerDeckCountChanged() {
    With([](auto& self) { if (self._playerDeckCount) self._playerDeckCount->Refresh(); });
}

void FightUIManager::OnOpponentDeckCountChanged() {
    With([](auto& self) { if (self._opponentDeckCount) self._opponentDeckCount->Refresh(); });
}

void FightUIManager::OnPlayerPlayedCard() {
    With([](auto& self) { if (self._playerFace) self._playerFace->PlayAttack(); });
}
void FightUIManager::OnOpponentPlayedCard() {
    With([](auto& self) { if (self._opponentFace) self._opponentFace->PlayAttack(); });
}
void FightUIManager::OnPlayerOuch() {
    With([](auto& self) { if (self._playerFace) self._playerFace->PlayOuch(); });
}
void FightUIManager::OnOpponentOuch() {
    With([](auto& self) { if (self._opponentFace) self._opponentFace->PlayOuch(); });
}

void FightUIManager::OnPauseButtonClicked() { PauseMenuManager::Open(); }

void FightUIManager::Update() {
    if (_pusherIcons) _pusherIcons->Refresh();
    // The player's team loses ground towards negative positions and the opponent's towards
    // positive ones, so the two tests mirror each other. With a threshold of 0.5, the player's
    // face is bad at -0.6 but not at exactly -0.5, and the opponent's is bad at 0.6. SetBad is
    // told the result every frame, so a face recovers once its team comes back.
    const float threshold = FightParams::BadFaceThreshold();
    if (const FightTeam* left = FightTeamsManager::PlayerTeam(); left && _playerFace)
        _playerFace->SetBad(left->FightPosition() < -threshold);
    if (const FightTeam* right = FightTeamsManager::OpponentTeam(); right && _opponentFace)
        _opponentFace->SetBad(right->FightPosition() > threshold);
}
