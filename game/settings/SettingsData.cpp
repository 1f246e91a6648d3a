/*
 * Passes the gameplay options through to the SettingsState of the current game state and converts
 * them to and from the save record. No value lives in this class, so whatever replaces the current
 * state also replaces what the getters return.
 */
#include "game/settings/SettingsData.h"

#include "engine/core/Engine.h"
#include "game/persistence/MainSaveData.h"
#include "game/settings/SettingsState.h"

namespace {

// This manager's part of the game state (game/state/GameState.h), reached through its owner.
using State = SettingsState;

// Looked up on each call rather than cached, so the result follows the current state.
State& S() { return SettingsState::Current(); }

}  // namespace

int SettingsData::CaptureSpeedIndex() { return S().captureSpeedIndex; }
bool SettingsData::IsNoCaptureGimmicks() { return S().isNoCaptureGimmicks; }
bool SettingsData::IsCapturePatterns() { return S().isCapturePatterns; }
bool SettingsData::IsBigHand() { return S().isBigHand; }
bool SettingsData::IsMetricSystem() { return S().isMetricSystem; }

void SettingsData::SetCaptureSpeedIndex(int value) { S().captureSpeedIndex = value; }
void SettingsData::SetIsNoCaptureGimmicks(bool status) { S().isNoCaptureGimmicks = status; }
void SettingsData::SetIsCapturePatterns(bool status) { S().isCapturePatterns = status; }
void SettingsData::SetIsBigHand(bool status) { S().isBigHand = status; }
void SettingsData::SetIsMetricSystem(bool status) { S().isMetricSystem = status; }

// Capture patterns and metric units are not copied, so loading a save leaves their present values
// in place.
void SettingsData::LoadSave(const SettingsSaveData& saved) {
    S().captureSpeedIndex = saved.CaptureSpeedIndex;
    S().isNoCaptureGimmicks = saved.IsNoCaptureGimmicks;
    S().isBigHand = saved.IsBigHand;
}

SettingsSaveData SettingsData::PrepareSaveData() {
    SettingsSaveData data;
    data.CaptureSpeedIndex = S().captureSpeedIndex;
    data.IsNoCaptureGimmicks = S().isNoCaptureGimmicks;
    // Written as false whatever the live switch says, as is IsMetricSystem below; the record does
    // not carry these two.
    data.IsCapturePatterns = false;
    data.IsBigHand = S().isBigHand;
    data.IsMetricSystem = false;
    return data;
}

// Assigning a fresh State also clears the two switches that LoadSave leaves alone.
void SettingsData::ResetState() { S() = State{}; }
