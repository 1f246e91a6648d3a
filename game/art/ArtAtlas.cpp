#include "game/art/ArtAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/resources/Compression.h"
#include "engine/resources/Resources.h"
#include "game/art/Painter.h"

namespace {

// Raw pixels after the header ("1"), or one Zstandard frame of them ("2z").
constexpr std::string_view kPackMagic = "BugSummerArt1 ";
constexpr std::string_view kPackedMagic = "BugSummerArt2z ";
constexpr int kPackLevel = 19;
constexpr int kGap = 2;  // keeps filtering from bleeding between neighbours

void Mix(std::uint64_t& h, std::string_view bytes) {
    for (char ch : bytes) h = (h ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
}

}  // namespace

ArtAtlas::ArtAtlas(std::string name, int width, int height, Source source)
    : _name(std::move(name)), _packedPath("art/" + _name + ".bin"), _bitmap(std::make_shared<engine::Bitmap>()) {
    _bitmap->width = width;
    _bitmap->height = height;
    const std::size_t bytes = static_cast<std::size_t>(width) * height * 4;
    if (source == Source::Pack) _packed = engine::Resources::LoadText(_packedPath);
    if (_packed) {
        _bitmap->rgba.resize(bytes);
    } else {
        _bitmap->rgba.assign(bytes, 0);
        if (source == Source::Pack) engine::Log::Debug("Art: no packed " + _name + " atlas, painting it");
    }
}

engine::SpriteRef ArtAtlas::Add(std::string_view name, int w, int h, engine::Vec4 border,
                                const std::function<void(Painter&)>& draw) {
    if (_shelfX + w + kGap > _bitmap->width) {
        _shelfX = 0;
        _shelfY += _shelfH + kGap;
        _shelfH = 0;
    }
    if (_shelfY + h > _bitmap->height) {
        engine::Log::Error("Art atlas " + _name + " is full; picture left out: " + std::string(name));
        return nullptr;
    }
    if (!_packed) {
        _bitmap->RestorePixels();  // a picture added after the atlas went to the GPU
        Painter painter(*_bitmap, _shelfX, _shelfY, w, h);
        draw(painter);
    }
    Mix(_layoutHash, name);
    Mix(_layoutHash, std::to_string(_shelfX) + "," + std::to_string(_shelfY) + "," + std::to_string(w) + "," +
                         std::to_string(h) + "," + std::to_string(border.x) + "," + std::to_string(border.y) + "," +
                         std::to_string(border.z) + "," + std::to_string(border.w) + ";");
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = std::string(name);
    sprite->bitmap = _bitmap;
    sprite->rect = {static_cast<float>(_shelfX), static_cast<float>(_shelfY), static_cast<float>(w), static_cast<float>(h)};
    sprite->border = border;
    _pictures.push_back({_shelfX, _shelfY, w, h});
    _shelfX += w + kGap;
    _shelfH = std::max(_shelfH, h);
    return sprite;
}

std::string ArtAtlas::Header(bool compressed) const {
    return std::string(compressed ? kPackedMagic : kPackMagic) + _name + " " + std::to_string(_bitmap->width) + "x" +
           std::to_string(_bitmap->height) + " " + std::to_string(_layoutHash) + "\n";
}

void ArtAtlas::NotePlainPictures() {
    // For each picture, the largest block of opaque white texels in it (a swatch is one whole;
    // a panel's or a hill's filled middle is most of it), found with the largest rectangle under
    // a histogram of white runs, row by row. Pictures whose middle texel is not white are skipped:
    // most pictures, at the cost of one look.
    const std::uint8_t* px = _bitmap->rgba.data();
    const std::size_t stride = static_cast<std::size_t>(_bitmap->width) * 4;
    auto white = [&](int x, int y) {
        const std::uint8_t* t = px + static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x) * 4;
        return (t[0] & t[1] & t[2] & t[3]) == 255;
    };
    std::vector<int> heights, stack;
    for (const engine::PixelRect& r : _pictures) {
        if (r.width < 4 || r.height < 4 || !white(r.x + r.width / 2, r.y + r.height / 2)) continue;
        heights.assign(static_cast<std::size_t>(r.width) + 1, 0);  // a zero at the end empties the stack
        engine::PixelRect best;
        for (int y = 0; y < r.height; ++y) {
            for (int x = 0; x < r.width; ++x) heights[x] = white(r.x + x, r.y + y) ? heights[x] + 1 : 0;
            stack.clear();
            for (int x = 0; x <= r.width; ++x) {
                while (!stack.empty() && heights[stack.back()] >= heights[x]) {
                    const int h = heights[stack.back()];
                    stack.pop_back();
                    const int left = stack.empty() ? 0 : stack.back() + 1;
                    if (h * (x - left) > best.width * best.height) best = {r.x + left, r.y + y - h + 1, x - left, h};
                }
                stack.push_back(x);
            }
        }
        if (best.width >= 4 && best.height >= 4) _bitmap->plain.push_back(best);
    }
}

bool ArtAtlas::Finish() {
    if (!_packed) {
        NotePlainPictures();
        return true;
    }
    const std::string packed = std::move(*_packed);
    _packed.reset();
    // The layout is known only once every picture is placed; the pixels count only if the file
    // was packed from this very layout.
    const std::size_t bytes = _bitmap->rgba.size();
    const std::string raw = Header(false), compressed = Header(true);
    bool filled = false;
    if (packed.compare(0, compressed.size(), compressed) == 0) {
        filled = engine::Compression::UnpackInto(std::string_view(packed).substr(compressed.size()), _bitmap->rgba.data(), bytes);
    } else if (packed.size() == raw.size() + bytes && packed.compare(0, raw.size(), raw) == 0) {
        std::memcpy(_bitmap->rgba.data(), packed.data() + raw.size(), bytes);
        filled = true;
    }
    if (!filled) {
        engine::Log::Debug("Art: the packed " + _name + " atlas is from another layout or damaged, painting it");
        return false;
    }
    _fromPack = true;
    NotePlainPictures();
    // The pixels can be read again from the pack: the window's renderer keeps them on the GPU only.
    _bitmap->reload = [path = _packedPath, raw, compressed](std::vector<std::uint8_t>& out) {
        const std::optional<std::string> file = engine::Resources::LoadText(path);
        if (!file) return false;
        if (file->compare(0, compressed.size(), compressed) == 0)
            return engine::Compression::UnpackInto(std::string_view(*file).substr(compressed.size()), out.data(), out.size());
        if (file->size() != raw.size() + out.size() || file->compare(0, raw.size(), raw) != 0) return false;
        std::memcpy(out.data(), file->data() + raw.size(), out.size());
        return true;
    };
    return true;
}

std::string ArtAtlas::PackedFile() const {
    const std::string_view pixels(reinterpret_cast<const char*>(_bitmap->rgba.data()), _bitmap->rgba.size());
    if (std::optional<std::string> packed = engine::Compression::Pack(pixels, kPackLevel)) return Header(true) + *packed;
    std::string out = Header(false);
    out.append(pixels);
    return out;
}
