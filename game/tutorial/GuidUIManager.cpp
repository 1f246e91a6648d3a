#include "game/tutorial/GuidUIManager.h"

// Until the overlay is built no guide shows.
void GuidUIManager::Initialize() {}
void GuidUIManager::Open() {}
void GuidUIManager::Close() {}
bool GuidUIManager::IsShowGuide() { return false; }
void GuidUIManager::ShowGuid(engine::GameObject*, int, bool, bool) {}
void GuidUIManager::OnGuideClick() {}
