#pragma once
// Gameplay options: capture speed and the capture and pointer switches. Capture speed, the
// no-gimmicks switch and the big hand travel in the save; capture patterns and metric units
// last only until the process ends.
#include "game/core/SingletonMultiScene.h"
#include "game/persistence/SettingsSaveData.h"

class SettingsData : public SingletonMultiScene<SettingsData> {
public:
    static int CaptureSpeedIndex() { return _captureSpeedIndex; }
    static bool IsNoCaptureGimmicks() { return _isNoCaptureGimmicks; }
    static bool IsCapturePatterns() { return _isCapturePatterns; }
    static bool IsBigHand() { return _isBigHand; }
    static bool IsMetricSystem() { return _isMetricSystem; }

    static void SetCaptureSpeedIndex(int value) { _captureSpeedIndex = value; }
    static void SetIsNoCaptureGimmicks(bool status) { _isNoCaptureGimmicks = status; }
    static void SetIsCapturePatterns(bool status) { _isCapturePatterns = status; }
    static void SetIsBigHand(bool status) { _isBigHand = status; }
    static void SetIsMetricSystem(bool status) { _isMetricSystem = status; }

    // Reads the saved options from the record the save manager holds.
    static void LoadSave();
    static SettingsSaveData PrepareSaveData();

    // Back to the values of a new process (tests, reset of the engine).
    static void ResetState();


private:
    static inline int _captureSpeedIndex = 0;
    static inline bool _isNoCaptureGimmicks = false;
    static inline bool _isCapturePatterns = false;
    static inline bool _isBigHand = false;
    static inline bool _isMetricSystem = false;
};
