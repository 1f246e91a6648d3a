#pragma once
// The room a text takes in a label's style when it wraps at `width`: the widest line and all
// lines' height, as the label lays it out on screen.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

#include "engine/core/Math.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/TextLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SmallScreen.h"
#include "engine/ui/Text.h"

namespace TextFit {

inline engine::Vec2 WrappedSize(const engine::Text& style, const std::string& text, float width, float fontSize = 0) {
    engine::text::TextSettings settings;
    settings.fontSize = fontSize > 0 ? fontSize : static_cast<float>(style.fontSize);
    settings.lineSpacing = style.lineSpacing;
    settings.extent = {width, 100000};
    const engine::text::TextLayoutResult layout = engine::text::LayoutText(*engine::text::Font::Default(), text, settings);
    // Bold is drawn twice a little apart: its lines are that much wider.
    const float bold = style.bold ? engine::text::BoldOffset(settings.fontSize) : 0.0f;
    return {std::ceil(layout.preferredWidth + bold), std::ceil(layout.preferredHeight)};
}

// The room the label's own text takes in its rect, at the size it is drawn at now (a small
// screen's minimum included), wrapped at the rect's width when the label wraps.
inline engine::Vec2 DrawnSize(const engine::Text& label) {
    const engine::RectTransform* rt = label.rectTransform();
    const float width = rt && label.wrap ? rt->rect().width : 100000.0f;
    return WrappedSize(label, label.visibleText(), width, static_cast<float>(engine::SmallScreen::DrawnFontSize(label)));
}

// The height of one line of the label, drawn now.
inline float DrawnLineHeight(const engine::Text& label) {
    return WrappedSize(label, "Ag", 100000.0f, static_cast<float>(engine::SmallScreen::DrawnFontSize(label))).y;
}

// Whether the label's text, drawn now, lies inside its rect: no line wider than it (a word that
// cannot wrap), no more lines than it holds (one line always, as a line a little taller than a
// slim label still reads whole). Half a unit is allowed for rounding.
inline bool FitsItsLabel(const engine::Text& label) {
    const engine::RectTransform* rt = label.rectTransform();
    if (rt == nullptr || label.visibleText().empty()) return true;
    const engine::Vec2 size = DrawnSize(label);
    const float line = std::max(1.0f, DrawnLineHeight(label));
    const float lines = std::round(size.y / line);
    const float room = std::max(1.0f, std::floor((rt->rect().height + 0.5f) / line));
    return size.x <= rt->rect().width + 0.5f && lines <= room;
}

// Every active label under root whose text does not lie inside its rect, as "path: text
// (needs WxH, has WxH)".
inline std::vector<std::string> OverflowingLabels(const engine::GameObject& root) {
    std::vector<std::string> out;
    for (const engine::Text* label : root.GetComponentsInChildren<engine::Text>(false)) {
        if (!label->isActiveAndEnabled() || FitsItsLabel(*label)) continue;
        const engine::Vec2 size = DrawnSize(*label);
        const engine::Rect r = label->rectTransform()->rect();
        out.push_back(label->gameObject().Path() + ": " + label->visibleText() + " (needs " + std::to_string(static_cast<int>(size.x)) +
                      "x" + std::to_string(static_cast<int>(size.y)) + ", has " + std::to_string(static_cast<int>(r.width)) + "x" +
                      std::to_string(static_cast<int>(r.height)) + ")");
    }
    return out;
}

}  // namespace TextFit
