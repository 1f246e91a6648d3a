/*
 * Passes the big-hand setting to the platform, keeping no copy.
 */
#include "game/widgets/CursorManager.h"

#include "engine/platform/Platform.h"
#include "game/settings/SettingsData.h"

void CursorManager::RefreshCursor() { engine::CurrentPlatform().SetLargeCursor(SettingsData::IsBigHand()); }
