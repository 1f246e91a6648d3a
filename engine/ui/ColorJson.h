#pragma once
// Colours in state dumps, written as "#RRGGBBAA".
#include <cstdio>
#include <string>

#include "engine/core/Math.h"

namespace engine {

inline std::string ColorToHex(const Color& c) {
    auto byte = [](float v) { return static_cast<unsigned>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buf;
}

}  // namespace engine
