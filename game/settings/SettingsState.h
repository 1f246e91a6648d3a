#pragma once
// The settings' part of the game state (owned by GameState, reached through SettingsData).
struct SettingsState {
    // The current game state's part (GameState::Current()), defined with GameState.
    static SettingsState& Current();

    int captureSpeedIndex = 0;
    bool isNoCaptureGimmicks = false;
    bool isCapturePatterns = false;
    bool isBigHand = false;
    bool isMetricSystem = false;
};
