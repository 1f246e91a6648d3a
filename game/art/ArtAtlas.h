#pragma once
// One atlas of pictures drawn by code, the one kind every art holder of the game uses (GameArt,
// CaptureArt, MapArt, FightArt): pictures are placed on shelves in the order they are added, and their pixels
// come either from the build's packed file of the atlas ("art/<name>.bin", written by
// tools/pack_art) or from the drawing code. Painting a whole atlas takes tens of milliseconds, a
// visible stutter on the first visit of a scene, so the game loads the packed pixels when the
// file was packed from this very layout (every picture's name, place, size and border, in order)
// and paints only without the file or when the layout changed since.
//
//     MapArt::MapArt(ArtAtlas::Source source) : _atlas("map", 1024, 1024, source) {
//         farm = _atlas.Add("MapFarm", 320, 200, {}, DrawFarm);
//         ...
//         if (!_atlas.Finish()) *this = MapArt(ArtAtlas::Source::Paint);  // packed from another layout
//     }
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

class Painter;

class ArtAtlas {
public:
    // Pack: the packed file's pixels when it matches, else paint. Paint: always paint.
    enum class Source { Pack, Paint };

    ArtAtlas(std::string name, int width, int height, Source source);

    // Places a picture on the shelves and paints it (unless the packed pixels will fill it);
    // none when the atlas is full (logged).
    engine::SpriteRef Add(std::string_view name, int w, int h, engine::Vec4 border,
                          const std::function<void(Painter&)>& draw);
    // After the last Add: copies the packed pixels in. False when the packed file was made from
    // another layout: the holder then builds itself again with Source::Paint.
    bool Finish();

    // "art/<name>.bin".
    const std::string& PackedPath() const { return _packedPath; }
    // The file the build packs: a header naming the layout, then the painted pixels, compressed
    // (Zstandard) where the build has the library. Both forms load.
    std::string PackedFile() const;
    bool fromPack() const { return _fromPack; }
    const std::shared_ptr<engine::Bitmap>& bitmap() const { return _bitmap; }

private:
    std::string Header(bool compressed) const;
    // Notes on the bitmap the pictures that are opaque white all over (colour swatches).
    void NotePlainPictures();

    std::string _name, _packedPath;
    std::shared_ptr<engine::Bitmap> _bitmap;
    std::optional<std::string> _packed;  // the packed file, until Finish
    std::vector<engine::PixelRect> _pictures;  // every picture's place, in order
    int _shelfX = 0, _shelfY = 0, _shelfH = 0;
    bool _fromPack = false;
    std::uint64_t _layoutHash = 1469598103934665603ull;  // FNV-1a over every picture's name and rect
};
