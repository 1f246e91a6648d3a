#pragma once
// Shared pictures looked up by name: the characters' portraits and the card-effect pictures, plus
// the season rank icons and the star pictures. The name maps are built the first time they are
// needed, from the scene's picture lists (each picture is known by its sprite name).
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/core/SingletonMultiScene.h"

class SpriteParams : public SingletonMultiScene<SpriteParams> {
public:
    // ---- set in the scene ----
    std::vector<engine::SpriteRef> _portraits;
    std::vector<engine::SpriteRef> _cardEffectSprites;
    std::vector<engine::SpriteRef> _rankIcons;  // rank 1 first
    engine::SpriteRef _starFull;
    engine::SpriteRef _starEmpty;

    // The portrait names the game knows: "Face1".."Face20", "Face1Boss", "Face5b", "Face10Boss",
    // "Face11Boss", each also with "_attack" and "_hit".
    static const std::vector<std::string>& PortraitNames();
    // The card-effect picture names the cards use.
    static const std::vector<std::string>& CardEffectNames();

    // None when the name is not one of the portrait names or the scene has no such picture.
    static engine::SpriteRef GetSpriteByName(std::string_view spriteName);
    static engine::SpriteRef GetCardEffectSpriteByName(std::string_view spriteName);
    // Icon number `rank` (1 first); out of range logs "段位图标索引越界：{rank}" and gives none.
    static engine::SpriteRef GetRankIcon(int rank);
    static engine::SpriteRef GetStarFull();
    static engine::SpriteRef GetStarEmpty();

    // Drops the name maps so they are rebuilt from the lists (after a scene changed them).
    void RebuildMaps() { _mapsBuilt = false; }


private:
    void BuildMaps();
    static engine::SpriteRef Lookup(std::string_view name, bool cardEffect);

    std::unordered_map<std::string, engine::SpriteRef> _portraitMap;
    std::unordered_map<std::string, engine::SpriteRef> _cardEffectMap;
    bool _mapsBuilt = false;
};
