/*
 * Copies the palette and the drawn pictures of GameArt into the two holders, and chooses the
 * picture that stands for a bug. Both Fill overloads overwrite the fields they name, so they can
 * run again on the same holder. The GetBugSprite overloads form a chain: the one for a bug handles
 * the shiny look and otherwise hands over to the one for its species.
 */
#include "game/art/ArtParams.h"

#include "game/art/GameArt.h"
#include "game/bugs/BugData.h"
#include "game/bugs/BugDataObject.h"
#include "game/widgets/SpriteParams.h"
#include "game/widgets/UIParams.h"

namespace {
engine::Color Hex(const char* hex) { return engine::Color::FromHex(hex); }
}  // namespace

void ArtParams::Fill(UIParams& p) {
    const GameArt& art = GameArt::Get();
    p._colorTextDefault = Hex("#3A2E25");
    p._colorTextNegative = Hex("#D8433A");
    p._colorTextPositive = Hex("#3E9B4F");
    p._colorBuff = Hex("#5DBB63");
    p._colorDebuff = Hex("#D8433A");
    p._colorKnockback = Hex("#9B59B6");
    p._colorSpecial = Hex("#F2A93B");
    p._colorSpecialBuff = Hex("#3FA7C9");
    p._colorUncommon = Hex("#5DBB63");
    p._colorRare = Hex("#4A90E2");
    p._colorEpic = Hex("#A45DD6");
    p._colorLegendary = Hex("#F2A93B");
    p._colorApproach = Hex("#F6D55C");
    p._colorCatch = Hex("#5DBB63");

    // The player has a face of its own: the portraits of the table belong to the village's people.
    p._playerDataObject = {"You", "你", art.playerFaces.neutral, art.playerFaces.attack, art.playerFaces.hit};
    p._playerDataObjectBoss = {"You", "你", art.playerBossFaces.neutral, art.playerBossFaces.attack,
                               art.playerBossFaces.hit};

    p._badgeSprites = art.badges;
    // The badges the tournament gives, 1 to 4: their texts are the shop's badge tips.
    p._badgeRewardKeys = {"tips9", "tips8", "tips7", "tips6"};
    // Only the keys are set here; both text lists are left empty.
    p._badgeRewardTexts.clear();
    p._badgeRewardTextsCN.clear();
    // Stops at the shorter of the two lists, so icon slots beyond the drawn ones keep what they
    // held.
    for (std::size_t i = 0; i < p._bugTypeIcons.size() && i < art.bugTypeIcons.size(); ++i)
        p._bugTypeIcons[i] = art.bugTypeIcons[i];
    // The order of art.tickets is farm, lake, forest, swamp; another order there would swap these
    // four icons.
    p._iconFarmTicket = art.tickets[0];
    p._iconLakeTicket = art.tickets[1];
    p._iconForestTicket = art.tickets[2];
    p._iconSwampTicket = art.tickets[3];
    p._iconTickets = art.tickets;
    for (std::size_t i = 0; i < p._dailySouvenirsSprites.size() && i < art.dailyCharacters.size(); ++i)
        p._dailySouvenirsSprites[i] = art.dailyCharacters[i];
    p._iconCoin = art.coin;
    p._iconCandy = art.candy;
    p._iconHoney = art.honey;
    p._spriteCommon = art.rarities[0];
    p._spriteUncommon = art.rarities[1];
    p._spriteRare = art.rarities[2];
    p._spriteEpic = art.rarities[3];
    p._spriteLegendary = art.rarities[4];
}

void ArtParams::Fill(SpriteParams& p) {
    const GameArt& art = GameArt::Get();
    p._portraits = art.portraits;
    p._cardEffectSprites = art.cardEffects;
    p._rankIcons = art.rankIcons;
    p._starFull = art.starFull;
    p._starEmpty = art.starEmpty;
    // Comes last, when the lists above already hold the new pictures.
    p.RebuildMaps();
}

engine::SpriteRef ArtParams::GetBugSprite(const BugDataObject* species) {
    if (!species) return nullptr;
    if (species->FullSprite()) return species->FullSprite();
    return GameArt::Get().SpeciesPicture(*species, false);
}

engine::SpriteRef ArtParams::GetBugSprite(const BugData* bug) {
    if (!bug || !bug->DataObject()) return nullptr;
    const BugDataObject& species = *bug->DataObject();
    // A shiny bug asks for the drawn shiny figure first, even when its species has a full picture
    // of its own. Without a shiny figure it looks like an ordinary one.
    if (!bug->IsShiny()) return GetBugSprite(&species);
    if (engine::SpriteRef own = GameArt::Get().SpeciesPicture(species.BugSpeciesID(), true)) return own;
    return GetBugSprite(&species);
}
