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
    FightUIManager* self = Instance();
    if (!self) return;
    if (self->_playerFace) {
        const PlayerProfileData& player = FightManager::IsBossFight() ? UIParams::PlayerDataObjectBoss() : UIParams::PlayerDataObject();
        self->_playerFace->Initialize(player.FaceNeutral, player.FaceAttack, player.FaceOuch);
    }
    if (self->_opponentFace)
        if (const auto& opponent = GlobalData::OpponentDataObject())
            self->_opponentFace->Initialize(opponent->FaceNeutral(), opponent->FaceAttack(), opponent->FaceOuch());
    for (FightTeam* team : {FightTeamsManager::PlayerTeam(), FightTeamsManager::OpponentTeam()})
        if (team)
            for (const auto& bug : team->Bugs())
                if (bug) FightBugAnimations::Dress(*bug, team->IsLeftTeam());
    if (self->_modifiers) self->_modifiers->Clear();
    for (FightUIEnergy* energy : {self->_playerEnergy.Get(), self->_opponentEnergy.Get()})
        if (energy) energy->ResetShown();
    for (FightUIDeckCount* deck : {self->_playerDeckCount.Get(), self->_opponentDeckCount.Get()})
        if (deck) deck->ResetShown();
    OnPlayerEnergyChanged(false);
    OnOpponentEnergyChanged();
    OnPlayerDeckCountChanged();
    OnOpponentDeckCountChanged();
    if (self->_speedButtons) self->_speedButtons->RefreshTogglesStatus();
}

void FightUIManager::OnAddModifier(FightModifier& modifier, bool isLeftTeam) {
    if (FightUIManager* self = Instance(); self && self->_modifiers) self->_modifiers->Add(modifier, isLeftTeam);
}

void FightUIManager::OnRemoveModifier(const FightModifier& modifier) {
    if (FightUIManager* self = Instance(); self && self->_modifiers) self->_modifiers->Remove(modifier);
}

void FightUIManager::ShowModifier(const FightModifier& modifier) {
    if (FightUIManager* self = Instance(); self && self->_modifiers) self->_modifiers->Show(modifier);
}

FightUIModifierIcon* FightUIManager::IconOf(const FightModifier& modifier) {
    const FightUIManager* self = Instance();
    return self && self->_modifiers ? self->_modifiers->IconOf(modifier) : nullptr;
}

void FightUIManager::OnPusherChanged() {
    if (FightUIManager* self = Instance(); self && self->_pusherIcons) self->_pusherIcons->OnPusherChanged();
}

void FightUIManager::OnPlayerEnergyChanged(bool playUseAnimation) {
    if (FightUIManager* self = Instance(); self && self->_playerEnergy) self->_playerEnergy->Refresh(playUseAnimation);
}

void FightUIManager::OnPlayerEnergyNotEnough() {
    if (FightUIManager* self = Instance(); self && self->_playerEnergy) self->_playerEnergy->PlayNotEnough();
}

int FightUIManager::NotEnoughCount() {
    const FightUIManager* self = Instance();
    return self && self->_playerEnergy ? self->_playerEnergy->NotEnoughCount() : 0;
}

void FightUIManager::OnOpponentEnergyChanged() {
    if (FightUIManager* self = Instance(); self && self->_opponentEnergy) self->_opponentEnergy->Refresh(false);
}

void FightUIManager::OnPlayerDeckCountChanged() {
    if (FightUIManager* self = Instance(); self && self->_playerDeckCount) self->_playerDeckCount->Refresh();
}

void FightUIManager::OnOpponentDeckCountChanged() {
    if (FightUIManager* self = Instance(); self && self->_opponentDeckCount) self->_opponentDeckCount->Refresh();
}

void FightUIManager::OnPlayerPlayedCard() {
    if (FightUIManager* self = Instance(); self && self->_playerFace) self->_playerFace->PlayAttack();
}
void FightUIManager::OnOpponentPlayedCard() {
    if (FightUIManager* self = Instance(); self && self->_opponentFace) self->_opponentFace->PlayAttack();
}
void FightUIManager::OnPlayerOuch() {
    if (FightUIManager* self = Instance(); self && self->_playerFace) self->_playerFace->PlayOuch();
}
void FightUIManager::OnOpponentOuch() {
    if (FightUIManager* self = Instance(); self && self->_opponentFace) self->_opponentFace->PlayOuch();
}

void FightUIManager::OnPauseButtonClicked() { PauseMenuManager::Open(); }

void FightUIManager::Update() {
    if (_pusherIcons) _pusherIcons->Refresh();
    const float threshold = FightParams::BadFaceThreshold();
    if (const FightTeam* left = FightTeamsManager::PlayerTeam(); left && _playerFace)
        _playerFace->SetBad(left->FightPosition() < -threshold);
    if (const FightTeam* right = FightTeamsManager::OpponentTeam(); right && _opponentFace)
        _opponentFace->SetBad(right->FightPosition() > threshold);
}
