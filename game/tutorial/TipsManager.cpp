#include "game/tutorial/TipsManager.h"

#include "engine/core/Log.h"

// Until the tip panel is built the tip goes to the log.
void TipsManager::ShowTips(const std::string& str) { engine::Log::Info("Tip: " + str); }
