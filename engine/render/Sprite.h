#pragma once
// Pictures. A Bitmap holds RGBA pixels on the CPU; a Sprite is a region of a bitmap with the
// extra data a picture element needs (pivot, nine-slice borders, pixels per world unit). The
// renderer uploads each bitmap once, keyed by its identity, so sprites are cheap to share. With no
// window (headless runs) the pixels are still there, so pictures can be checked by tests.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4, rows from the top
    std::uint64_t version = 0;       // bumped when the pixels change after upload
};

struct Sprite {
    std::string name;
    std::shared_ptr<const Bitmap> bitmap;
    Rect rect;                      // region in the bitmap, pixels, origin top-left
    Vec2 pivot{0.5f, 0.5f};         // normalised
    Vec4 border;                    // nine-slice borders in pixels: left, bottom, right, top
    float pixelsPerUnit = 100.0f;

    Vec2 size() const { return {rect.width, rect.height}; }
    bool hasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace engine
