#pragma once
// Gameplay options: capture speed and the capture and pointer switches. Capture speed, the
// no-gimmicks switch and the big hand travel in the save; capture patterns and metric units
// last only until the process ends.
#include "game/core/SingletonMultiScene.h"

struct SettingsSaveData;  // the save record: game/persistence/SettingsSaveData.h

class SettingsData : public SingletonMultiScene<SettingsData> {
public:
    static int CaptureSpeedIndex();
    static bool IsNoCaptureGimmicks();
    static bool IsCapturePatterns();
    static bool IsBigHand();
    static bool IsMetricSystem();

    static void SetCaptureSpeedIndex(int value);
    static void SetIsNoCaptureGimmicks(bool status);
    static void SetIsCapturePatterns(bool status);
    static void SetIsBigHand(bool status);
    static void SetIsMetricSystem(bool status);

    // Reads the saved options from the record the save manager holds.
    static void LoadSave(const SettingsSaveData& saved);
    static SettingsSaveData PrepareSaveData();

    // Back to the values of a new process (tests, reset of the engine).
    static void ResetState();
};
