#pragma once
// Writes a bitmap as a PNG file (screenshots, the widget gallery). False, with a log line, when
// the bitmap is empty or the file cannot be written.
#include <string>

#include "engine/render/Sprite.h"

namespace engine {

bool WritePng(const Bitmap& bitmap, const std::string& path);

}  // namespace engine
