/*
 * Turns a localization key into a refusal: a fixed sound first, then a tip with the looked-up
 * text.
 */
#include "game/collection/CollectionRefusal.h"

#include "game/audio/SoundsManager.h"
#include "game/localization/LocalInit.h"
#include "game/tutorial/TipsManager.h"

namespace CollectionRefusal {
void Refuse(std::string_view key) {
    SoundsManager::PlaySound(ESoundName::ImpossibleAction);
    TipsManager::ShowTips(LocalInit::Get(key));
}
}  // namespace CollectionRefusal
