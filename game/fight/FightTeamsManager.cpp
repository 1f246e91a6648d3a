#include "game/fight/FightTeamsManager.h"

#include <nlohmann/json.hpp>

#include "game/collection/CollectionManager.h"
#include "game/fight/FightManager.h"
#include "game/fight/FightModifiersManager.h"
#include "game/fight/FightParams.h"
#include "game/fight/ScreenShakeManager.h"
#include "game/flow/GlobalData.h"
#include "game/tournament/OpponentDataObject.h"

FightTeam* FightTeamsManager::PlayerTeam() {
    return Read([](const auto& self) { return self._leftTeam.Get(); }, static_cast<FightTeam*>(nullptr));
}

FightTeam* FightTeamsManager::OpponentTeam() {
    return Read([](const auto& self) { return self._rightTeam.Get(); }, static_cast<FightTeam*>(nullptr));
}

bool FightTeamsManager::AreTeamsInContact() {
    const FightTeam* left = PlayerTeam();
    const FightTeam* right = OpponentTeam();
    return left && right && left->FightPosition() == right->FightPosition();
}

FightTeam* FightTeamsManager::PusherTeam() { return FightManager::IsPusherLeft() ? PlayerTeam() : OpponentTeam(); }
FightTeam* FightTeamsManager::DefenderTeam() { return FightManager::IsPusherLeft() ? OpponentTeam() : PlayerTeam(); }

void FightTeamsManager::Initialize() {
    FightTeam* left = PlayerTeam();
    FightTeam* right = OpponentTeam();
    if (!left || !right) return;
    left->Initialize(CollectionManager::FightTeam());
    const auto& opponent = GlobalData::OpponentDataObject();
    const std::vector<BugDataPtr> opponentTeam = opponent ? opponent->FightTeam() : std::vector<BugDataPtr>{};
    right->Initialize(opponentTeam);
    left->MoveToPosition(-FightParams::StartingFightPosition());
    right->MoveToPosition(FightParams::StartingFightPosition());
    With([](auto& self) { self._areTeamsInContact = AreTeamsInContact(); });
}

void FightTeamsManager::MoveWithoutContact(float dt) {
    FightTeam* left = PlayerTeam();
    FightTeam* right = OpponentTeam();
    left->MoveNoContact(dt);
    right->MoveNoContact(dt);
    if (left->FightPosition() >= right->FightPosition()) {
        const float mean = (left->FightPosition() + right->FightPosition()) / 2;
        left->MoveToPosition(mean);
        right->MoveToPosition(mean);
        ScreenShakeManager::SetTempShake(0.2f, 0.15f);
    }
}

void FightTeamsManager::MoveWithContact(float dt) {
    FightTeam* pusher = PusherTeam();
    FightTeam* defender = DefenderTeam();
    const float step = FightLine::ContactStep(pusher->Stats(), defender->Stats(),
                                              FightModifiersManager::HasModifier(EModifierEffect::SlowPush, pusher->IsLeftTeam()), dt);
    const float position = pusher->IsLeftTeam() ? defender->FightPosition() + step : defender->FightPosition() - step;
    PlayerTeam()->MoveToPosition(position);
    OpponentTeam()->MoveToPosition(position);
}

void FightTeamsManager::MoveTeams(float dt) {
    if (!PlayerTeam() || !OpponentTeam()) return;
    if (AreTeamsInContact())
        MoveWithContact(dt);
    else
        MoveWithoutContact(dt);
}

void FightTeamsManager::CheckEndOfFight() {
    FightTeam* left = PlayerTeam();
    FightTeam* right = OpponentTeam();
    if (!left || !right || !FightManager::IsFightOngoing()) return;
    const int loser = FightLine::Loser(left->FightPosition(), right->FightPosition());
    if (loser < 0) {
        left->Lose();
        FightManager::LoseFight();
    } else if (loser > 0) {
        right->Lose();
        FightManager::WinFight();
    }
}

void FightTeamsManager::Step(float dt) {
    With([dt](auto& self) {
        if (!FightManager::IsFightOngoing()) return;
        if (!FightManager::IsFightPaused()) MoveTeams(dt);
        self._areTeamsInContact = AreTeamsInContact();
        CheckEndOfFight();
    });
}

void FightTeamsManager::StepTeams(float dt) {
    if (FightTeam* left = PlayerTeam()) left->Step(dt);
    if (FightTeam* right = OpponentTeam()) right->Step(dt);
}

void FightTeamsManager::DumpState(nlohmann::json& out) const {
    out["inContact"] = _areTeamsInContact;
    if (_leftTeam) out["left"] = _leftTeam->FightPosition();
    if (_rightTeam) out["right"] = _rightTeam->FightPosition();
}
