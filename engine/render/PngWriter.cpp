/*
 * Checks that a bitmap's size and pixel buffer agree, then encodes it with stb_image_write,
 * compiled here as static functions.
 */
#include "engine/render/PngWriter.h"

#include "engine/core/Log.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace engine {

bool WritePng(const Bitmap& bitmap, const std::string& path) {
    // The encoder reads width * height * 4 bytes, so a shorter buffer would be overrun.
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.rgba.size() != static_cast<std::size_t>(bitmap.width) * bitmap.height * 4) {
        Log::Error("No picture to write to " + path);
        return false;
    }
    if (!stbi_write_png(path.c_str(), bitmap.width, bitmap.height, 4, bitmap.rgba.data(), bitmap.width * 4)) {
        Log::Error("Could not write " + path);
        return false;
    }
    return true;
}

}  // namespace engine
