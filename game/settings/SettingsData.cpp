#include "game/settings/SettingsData.h"

#include "engine/core/Engine.h"
#include "game/persistence/SaveManager.h"

namespace {
const engine::ResetHandler kReset([] { SettingsData::ResetState(); });
}  // namespace

void SettingsData::LoadSave() {
    const SettingsSaveData& saved = SaveManager::CurrentSaveData().SettingsSaveData;
    _captureSpeedIndex = saved.CaptureSpeedIndex;
    _isNoCaptureGimmicks = saved.IsNoCaptureGimmicks;
    _isBigHand = saved.IsBigHand;
}

SettingsSaveData SettingsData::PrepareSaveData() {
    SettingsSaveData data;
    data.CaptureSpeedIndex = _captureSpeedIndex;
    data.IsNoCaptureGimmicks = _isNoCaptureGimmicks;
    data.IsCapturePatterns = false;
    data.IsBigHand = _isBigHand;
    data.IsMetricSystem = false;
    return data;
}

void SettingsData::ResetState() {
    _captureSpeedIndex = 0;
    _isNoCaptureGimmicks = false;
    _isCapturePatterns = false;
    _isBigHand = false;
    _isMetricSystem = false;
}
