#pragma once
// The gameplay settings in the save. IsCapturePatterns and IsMetricSystem are always written
// false and never read back: they last only as long as the process.
#include "game/persistence/SaveField.h"

struct SettingsSaveData {
    int CaptureSpeedIndex = 0;
    bool IsNoCaptureGimmicks = false;
    bool IsCapturePatterns = false;
    bool IsBigHand = false;
    bool IsMetricSystem = false;

    static constexpr auto Fields() {
        using S = SettingsSaveData;
        return std::tuple{Field("CaptureSpeedIndex", &S::CaptureSpeedIndex),
                          Field("IsNoCaptureGimmicks", &S::IsNoCaptureGimmicks),
                          Field("IsCapturePatterns", &S::IsCapturePatterns),
                          Field("IsBigHand", &S::IsBigHand),
                          Field("IsMetricSystem", &S::IsMetricSystem)};
    }
    friend bool operator==(const SettingsSaveData&, const SettingsSaveData&) = default;
};
