/*
 * Resolves the tuning in force, from the live copy or else the built-in defaults, and derives
 * values that depend on the settings or the glass.
 */
#include "game/catching/CaptureParams.h"

#include <algorithm>

#include "game/settings/SettingsData.h"

const CaptureParams& CaptureParams::P() {
    if (const CaptureParams* live = Instance()) return *live;
    static const CaptureParams defaults;
    return defaults;
}

float CaptureParams::CatchBarSpeed() {
    const std::vector<float>& speeds = CatchBarSpeeds();
    if (speeds.empty()) return 1.0f;
    const int index = std::clamp(SettingsData::CaptureSpeedIndex(), 0, static_cast<int>(speeds.size()) - 1);
    return speeds[static_cast<std::size_t>(index)];
}

// With the default maximum of 6, glass level 3 gives 4 searches and level 5 gives 6; higher levels
// stay at 6.
int CaptureParams::SearchesForGlass(int glassLevel) { return std::min(glassLevel + 1, MaxSearches()); }

ShinyTuning CaptureParams::Shiny() {
    const CaptureParams& p = P();
    return ShinyTuning{p._equipmentBonusLevel, p._bonusShinyChance, p._bonusShinyDay,
                       p._maxShinyWait,        p._firstShinyMin,    p._firstShinyMax};
}
