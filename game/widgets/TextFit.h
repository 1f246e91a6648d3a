#pragma once
// The room a text takes in a label's style when it wraps at `width`: the widest line and all
// lines' height, as the label lays it out on screen.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/TextLayout.h"
#include "engine/ui/Text.h"

namespace TextFit {

inline engine::Vec2 WrappedSize(const engine::Text& style, const std::string& text, float width) {
    engine::text::TextSettings settings;
    settings.fontSize = static_cast<float>(style.fontSize);
    settings.lineSpacing = style.lineSpacing;
    settings.extent = {width, 100000};
    const engine::text::TextLayoutResult layout = engine::text::LayoutText(*engine::text::Font::Default(), text, settings);
    // Bold is drawn twice a little apart: its lines are that much wider.
    const float bold = style.bold ? engine::text::BoldOffset(settings.fontSize) : 0.0f;
    return {std::ceil(layout.preferredWidth + bold), std::ceil(layout.preferredHeight)};
}

}  // namespace TextFit
