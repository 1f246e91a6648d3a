#pragma once
// Shared pictures, colours and texts of the screens. Every value is scene data; until a scene
// sets them colours read as opaque black and pictures as none.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "game/bugs/EBugRarity.h"
#include "game/bugs/EBugType.h"
#include "game/core/SingletonMultiScene.h"
#include "game/fight/ECardCategory.h"
#include "game/widgets/PlayerProfileData.h"

class UIParams : public SingletonMultiScene<UIParams> {
public:
    // ---- set in the scene ----
    engine::Color _colorTextDefault = engine::Color::Black();
    engine::Color _colorTextNegative = engine::Color::Black();
    engine::Color _colorTextPositive = engine::Color::Black();
    engine::Color _colorBuff = engine::Color::Black();
    engine::Color _colorDebuff = engine::Color::Black();
    engine::Color _colorKnockback = engine::Color::Black();
    engine::Color _colorSpecial = engine::Color::Black();
    engine::Color _colorSpecialBuff = engine::Color::Black();
    engine::Color _colorRare = engine::Color::Black();
    engine::Color _colorUncommon = engine::Color::Black();
    engine::Color _colorEpic = engine::Color::Black();
    engine::Color _colorLegendary = engine::Color::Black();
    engine::Color _colorApproach = engine::Color::Black();
    engine::Color _colorCatch = engine::Color::Black();

    PlayerProfileData _playerDataObject;
    PlayerProfileData _playerDataObjectBoss;

    std::vector<engine::SpriteRef> _badgeSprites;           // badge level 1 first
    std::vector<std::string> _badgeRewardKeys;              // language-table keys, badge level 1 first
    std::vector<std::string> _badgeRewardTexts;             // English, for levels without a key
    std::vector<std::string> _badgeRewardTextsCN;           // Chinese
    std::array<engine::SpriteRef, 8> _bugTypeIcons;         // Bee .. Mantis
    engine::SpriteRef _iconFarmTicket, _iconLakeTicket, _iconForestTicket, _iconSwampTicket;
    std::vector<engine::SpriteRef> _iconTickets;  // by destination, in list order
    std::array<engine::SpriteRef, 7> _dailySouvenirsSprites;  // Sunday first
    engine::SpriteRef _iconCoin, _iconCandy, _iconHoney;
    engine::SpriteRef _spriteCommon, _spriteUncommon, _spriteRare, _spriteEpic, _spriteLegendary;

    // ---- class-wide reads ----
    static engine::Color ColorTextDefault() { return P()._colorTextDefault; }
    static engine::Color ColorTextNegative() { return P()._colorTextNegative; }
    static engine::Color ColorTextPositive() { return P()._colorTextPositive; }
    static engine::Color ColorRare() { return P()._colorRare; }
    static engine::Color ColorUncommon() { return P()._colorUncommon; }
    static engine::Color ColorEpic() { return P()._colorEpic; }
    static engine::Color ColorLegendary() { return P()._colorLegendary; }
    static engine::Color ColorApproach() { return P()._colorApproach; }
    static engine::Color ColorCatch() { return P()._colorCatch; }
    static engine::Color GetColorByCardCategory(ECardCategory cardCategory);

    static engine::SpriteRef GetRaritySprite(EBugRarity eBugRarity);
    static engine::SpriteRef SpriteCommon() { return P()._spriteCommon; }
    static engine::SpriteRef SpriteUncommon() { return P()._spriteUncommon; }
    static engine::SpriteRef SpriteRare() { return P()._spriteRare; }
    static engine::SpriteRef SpriteEpic() { return P()._spriteEpic; }
    static engine::SpriteRef SpriteLegendary() { return P()._spriteLegendary; }

    // None for level 0 or a level without a picture; level 1 is the first picture.
    static engine::SpriteRef GetBadgeSprite(int badgeLevel);
    // "" for level 0 or a level without a text; by the game language.
    static std::string GetBadgeRewardText(int badgeLevel);
    static engine::SpriteRef GetBugTypeIcon(EBugType bugType);
    static std::string GetBugTypeTooltip(EBugType bugType);
    // The tooltip in a given language (the screens showing both languages at once use it).
    static std::string BugTypeTooltip(EBugType bugType, bool chinese);
    // Today's character picture, by the local clock's day of the week.
    static engine::SpriteRef GetDailySouvenirsSprite();
    static engine::SpriteRef GetDailySouvenirsSprite(int dayOfWeek);  // Sunday = 0

    static engine::SpriteRef IconFarmTicket() { return P()._iconFarmTicket; }
    static engine::SpriteRef IconLakeTicket() { return P()._iconLakeTicket; }
    static engine::SpriteRef IconForestTicket() { return P()._iconForestTicket; }
    static engine::SpriteRef IconSwampTicket() { return P()._iconSwampTicket; }
    // A ticket's picture by its destination's place in the list; none past its end.
    static engine::SpriteRef IconTicket(int index) {
        return index >= 0 && static_cast<std::size_t>(index) < P()._iconTickets.size() ? P()._iconTickets[static_cast<std::size_t>(index)] : nullptr;
    }
    static engine::SpriteRef IconCoin() { return P()._iconCoin; }
    static engine::SpriteRef IconCandy() { return P()._iconCandy; }
    static engine::SpriteRef IconHoney() { return P()._iconHoney; }

    static const PlayerProfileData& PlayerDataObject() { return P()._playerDataObject; }
    static const PlayerProfileData& PlayerDataObjectBoss() { return P()._playerDataObjectBoss; }


private:
    // The scene's holder, or one with the construction defaults when no scene has one.
    static const UIParams& P();
};
