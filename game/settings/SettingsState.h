#pragma once
// The settings' part of the game state (owned by GameState, reached through SettingsData).
struct SettingsState {
    int captureSpeedIndex = 0;
    bool isNoCaptureGimmicks = false;
    bool isCapturePatterns = false;
    bool isBigHand = false;
    bool isMetricSystem = false;
};
