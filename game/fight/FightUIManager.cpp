#include "game/fight/FightUIManager.h"

#include <climits>

#include "engine/core/GameObject.h"
#include "game/fight/FightManager.h"
#include "game/fight/FightOpponentCardsManager.h"
#include "game/fight/FightParams.h"
#include "game/fight/FightPlayerCardsManager.h"
#include "game/fight/FightTeamsManager.h"
#include "game/fight/FightUIFace.h"
#include "game/fight/FightUIModifierIcon.h"
#include "game/flow/GlobalData.h"
#include "game/tournament/OpponentDataObject.h"

void FightUIManager::SetNumber(engine::Text* text, int value, int& shown) {
    if (value == shown) return;
    shown = value;
    if (text) text->SetText(std::to_string(value));
}

void FightUIManager::Initialize() {
    FightUIManager* self = Instance();
    if (!self) return;
    const bool boss = FightManager::IsBossFight();
    if (self->_playerFace) {
        if (boss)
            self->_playerFace->Initialize(self->_playerBossNeutral, self->_playerBossAttack, self->_playerBossHurt);
        else
            self->_playerFace->Initialize(self->_playerNeutral, self->_playerAttack, self->_playerHurt);
    }
    if (self->_opponentFace)
        if (const auto& opponent = GlobalData::OpponentDataObject())
            self->_opponentFace->Initialize(opponent->FaceNeutral(), opponent->FaceAttack(), opponent->FaceOuch());
    for (auto& [modifier, icon] : self->_icons)
        if (icon) engine::Destroy(&icon->gameObject());
    self->_icons.clear();
    self->_shownPlayerEnergy = self->_shownOpponentEnergy = self->_shownPlayerDeck = self->_shownOpponentDeck = INT_MIN;
    OnPlayerEnergyChanged(false);
    OnOpponentEnergyChanged();
    OnPlayerDeckCountChanged();
    OnOpponentDeckCountChanged();
}

void FightUIManager::OnAddModifier(FightModifier& modifier, bool isLeftTeam) {
    FightUIManager* self = Instance();
    if (!self || !self->_modifierIconTemplate) return;
    engine::Transform* holder = isLeftTeam ? self->_leftModifierHolder.Get() : self->_rightModifierHolder.Get();
    engine::GameObject* go = engine::Instantiate(self->_modifierIconTemplate, holder);
    auto* icon = go ? go->GetComponentInChildren<FightUIModifierIcon>(true) : nullptr;
    if (!icon) return;
    icon->Initialize(modifier);
    if (!icon->HasIcon() && self->_hiddenModifierHolder) go->transform().SetParent(self->_hiddenModifierHolder.Get());
    self->_icons[&modifier] = icon;
}

void FightUIManager::OnRemoveModifier(const FightModifier& modifier) {
    FightUIManager* self = Instance();
    if (!self) return;
    auto it = self->_icons.find(&modifier);
    if (it == self->_icons.end()) return;
    if (it->second) {
        it->second->Forget();
        engine::Destroy(&it->second->gameObject());
    }
    self->_icons.erase(it);
}

FightUIModifierIcon* FightUIManager::IconOf(const FightModifier& modifier) {
    FightUIManager* self = Instance();
    if (!self) return nullptr;
    auto it = self->_icons.find(&modifier);
    return it == self->_icons.end() ? nullptr : it->second.Get();
}

void FightUIManager::ShowModifier(const FightModifier& modifier) {
    if (FightUIModifierIcon* icon = IconOf(modifier)) icon->Show();
}

void FightUIManager::RefreshPusherIcons() {
    const bool ongoing = FightManager::IsFightOngoing();
    const bool left = FightManager::IsPusherLeft();
    const float ratio = FightManager::PusherTimerRatio();
    if (_leftPusherFill) _leftPusherFill->SetFillAmount(ongoing && left ? ratio : 0.0f);
    if (_rightPusherFill) _rightPusherFill->SetFillAmount(ongoing && !left ? ratio : 0.0f);
    if (ongoing) {
        if (_pushImage && _pushImage->activeSelf() != left) _pushImage->SetActive(left);
        if (_holdImage && _holdImage->activeSelf() == left) _holdImage->SetActive(!left);
    }
}

void FightUIManager::OnPusherChanged() {
    FightUIManager* self = Instance();
    if (!self) return;
    self->RefreshPusherIcons();
    if (self->_pusherAnimator) self->_pusherAnimator->SetTrigger("Change");
}

void FightUIManager::OnPlayerEnergyChanged(bool playUseAnimation) {
    FightUIManager* self = Instance();
    if (!self) return;
    SetNumber(self->_playerEnergyText.Get(), FightPlayerCardsManager::Energy(), self->_shownPlayerEnergy);
    if (playUseAnimation && self->_playerEnergyAnimator) self->_playerEnergyAnimator->SetTrigger("Use");
}

void FightUIManager::OnPlayerEnergyNotEnough() {
    FightUIManager* self = Instance();
    if (!self) return;
    ++self->_notEnough;
    if (self->_playerEnergyAnimator) self->_playerEnergyAnimator->SetTrigger("No");
}

int FightUIManager::NotEnoughCount() {
    const FightUIManager* self = Instance();
    return self ? self->_notEnough : 0;
}

void FightUIManager::OnOpponentEnergyChanged() {
    if (FightUIManager* self = Instance())
        SetNumber(self->_opponentEnergyText.Get(), FightOpponentCardsManager::Energy(), self->_shownOpponentEnergy);
}
void FightUIManager::OnPlayerDeckCountChanged() {
    if (FightUIManager* self = Instance())
        SetNumber(self->_playerDeckText.Get(), FightPlayerCardsManager::DeckCount(), self->_shownPlayerDeck);
}
void FightUIManager::OnOpponentDeckCountChanged() {
    if (FightUIManager* self = Instance())
        SetNumber(self->_opponentDeckText.Get(), FightOpponentCardsManager::DeckCount(), self->_shownOpponentDeck);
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

void FightUIManager::Update() {
    RefreshPusherIcons();
    const float threshold = FightParams::BadFaceThreshold();
    if (const FightTeam* left = FightTeamsManager::PlayerTeam(); left && _playerFace)
        _playerFace->SetBad(left->FightPosition() < -threshold);
    if (const FightTeam* right = FightTeamsManager::OpponentTeam(); right && _opponentFace)
        _opponentFace->SetBad(right->FightPosition() > threshold);
}
