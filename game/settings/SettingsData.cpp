#include "game/settings/SettingsData.h"

#include "engine/core/Engine.h"
#include "game/persistence/SaveManager.h"
#include "game/persistence/MainSaveData.h"

namespace {

struct State {
    int captureSpeedIndex = 0;
    bool isNoCaptureGimmicks = false;
    bool isCapturePatterns = false;
    bool isBigHand = false;
    bool isMetricSystem = false;
};

State& S() {
    static State state;
    return state;
}

const engine::ResetHandler kReset([] { SettingsData::ResetState(); });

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

void SettingsData::LoadSave() {
    const SettingsSaveData& saved = SaveManager::CurrentSaveData().SettingsSaveData;
    S().captureSpeedIndex = saved.CaptureSpeedIndex;
    S().isNoCaptureGimmicks = saved.IsNoCaptureGimmicks;
    S().isBigHand = saved.IsBigHand;
}

SettingsSaveData SettingsData::PrepareSaveData() {
    SettingsSaveData data;
    data.CaptureSpeedIndex = S().captureSpeedIndex;
    data.IsNoCaptureGimmicks = S().isNoCaptureGimmicks;
    data.IsCapturePatterns = false;
    data.IsBigHand = S().isBigHand;
    data.IsMetricSystem = false;
    return data;
}

void SettingsData::ResetState() { S() = State{}; }
