#pragma once
// Every picture of the game, drawn by code into one shared atlas so whole screens draw in a few
// batches. Built once on first use and never changed afterwards; every picture is also
// reachable by its sprite name.
// The drawing code below is the source of every pixel, but painting the whole atlas takes tens
// of milliseconds, too long for the first frame of the loading screen. So the build paints it
// once (tools/pack_art) into the packed asset "art/atlas.bin", and the game loads those pixels
// when the packed file was made from the same layout (ArtAtlas); else, or without the file, it
// paints as before. A test checks the packed file against a painting.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/art/ArtAtlas.h"
#include "game/bugs/EBugRarity.h"
#include "game/bugs/EBugType.h"

class BugDataObject;

class GameArt {
public:
    static constexpr int kAtlasWidth = 2048;
    static constexpr int kAtlasHeight = 2048;
    static constexpr int kBadgeCount = 8;
    static constexpr int kRankIconCount = 25;
    static constexpr int kSettingBarSteps = 6;
    static constexpr int kBugTypeCount = 8;
    static constexpr int kRarityCount = 5;

    static const GameArt& Get();

    // The packed atlas file as the build writes it: a header with the layout's signature, then
    // the freshly painted pixels.
    static std::string PackedFile();
    static constexpr std::string_view kPackedPath = "art/atlas.bin";
    // Whether Get() took its pixels from the packed file (false: it painted them).
    bool fromPack() const { return _fromPack; }

    // The picture of that sprite name, or none.
    engine::SpriteRef Find(std::string_view name) const;
    const std::shared_ptr<const engine::Bitmap>& atlas() const { return _atlas; }
    std::size_t count() const { return _byName.size(); }
    // The species picture every bug of that type and rarity shares (side view, facing right);
    // none for a value outside the enums.
    engine::SpriteRef BugPicture(EBugType type, EBugRarity rarity) const;
    // The drawn figure of one species (side view, facing right), in its normal or shiny look;
    // none for a species id without a figure of its own.
    engine::SpriteRef SpeciesPicture(std::string_view speciesId, bool shiny) const;
    // The figure a species shows everywhere: its own figure, else (a species the game does not
    // ship) the picture of its type and rarity.
    engine::SpriteRef SpeciesPicture(const BugDataObject& species, bool shiny) const;
    // A species' normal figure painted half as large again, for the few the title screens show large
    // (the main menu and the intro); the usual figure for any other species.
    engine::SpriteRef LargeSpeciesPicture(std::string_view speciesId) const;

    // Groups in the order the parameter holders list them.
    std::vector<engine::SpriteRef> portraits;        // every portrait name with its endings
    std::vector<engine::SpriteRef> cardEffects;      // every card-effect picture name
    std::vector<engine::SpriteRef> badges;           // badge level 1 first
    std::vector<engine::SpriteRef> rankIcons;        // rank 1 first
    std::vector<engine::SpriteRef> bugTypeIcons;     // Bee .. Mantis
    std::vector<engine::SpriteRef> rarities;         // Common .. Legendary
    std::vector<engine::SpriteRef> bugPictures;      // Bee .. Mantis, each Common .. Legendary (96 px: only
                                                     // species the game does not ship show them)
    std::vector<engine::SpriteRef> speciesPictures;  // in the bug table's order, each normal then shiny
    std::vector<engine::SpriteRef> tickets;          // by destination, in list order
    std::vector<engine::SpriteRef> dailyCharacters;  // Sunday first
    std::vector<engine::SpriteRef> settingBars;      // 0 .. kSettingBarSteps-1 bars lit
    engine::SpriteRef coin, candy, honey, starFull, starEmpty;
    // Frames: a white square (plain colour areas that still batch with the pictures), a rounded
    // panel and a button (both nine-sliced), a bar's track and fill, a check mark, a knob.
    engine::SpriteRef white, panel, button, barTrack, barFill, checkmark, knob, finger;
    // A soft ground shadow (an ellipse fading to its edge) and a pet heart.
    engine::SpriteRef shadow, heart;
    engine::SpriteRef disc, glow;
    // The player's own portrait in its three moods, in ordinary fights and in boss fights.
    struct Faces {
        engine::SpriteRef neutral, attack, hit;
    };
    Faces playerFaces, playerBossFaces;  // a large plain disc (sun, moon) and a soft round glow
    // Page and browse arrows, pointing left and right (white, tinted by the button).
    engine::SpriteRef arrowLeft, arrowRight;

private:
    explicit GameArt(ArtAtlas::Source source);
    void AddEverything();
    struct Slot;
    engine::SpriteRef Add(std::string name, int w, int h, engine::Vec4 border, const std::function<void(class Painter&)>& draw);

    ArtAtlas _art;
    std::shared_ptr<const engine::Bitmap> _atlas;
    std::unordered_map<std::string, engine::SpriteRef> _byName;
    std::unordered_map<std::string, engine::SpriteRef> _largeSpecies;
    bool _fromPack = false;
};
