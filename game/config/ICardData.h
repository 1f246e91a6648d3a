#pragma once
// A card, joined from the card table and its supplement.
#include <optional>
#include <string>
#include <vector>

#include "game/audio/ESoundName.h"
#include "game/config/CardFXData.h"
#include "game/fight/CardEffectData.h"
#include "game/fight/EAttackAnimation.h"
#include "game/fight/ECardCategory.h"

struct ICardData {
    std::string ID;    // the V1 number in decimal
    std::string V2ID;  // the V2 number in decimal
    std::string Title;
    std::string TitleCN;
    std::string Description;
    std::string DescriptionCN;
    ECardCategory eCardCategory = ECardCategory::None;
    EAttackAnimation eAttackAnimation = EAttackAnimation::None;
    float PauseDuration = 0;
    float ShakeStrength = 0;
    float ShakeDuration = 0;
    std::optional<std::vector<ESoundName>> eSoundName;  // none when the card has no sound
    std::vector<::CardFXData> CardFXData;
    bool ShouldOpponentOuch = false;
    int Cost = 0;
    bool IsQuickCast = false;
    std::vector<CardEffectData> cardEffectData;

    ICardData Copy() const { return *this; }
};
