#pragma once
// Rich-text markup of labels: "<color=#00FFFF>..</color>", "<color=red>..</color>", "<b>..</b>",
// "<i>..</i>" and "<size=40>..</size>". The label and the renderer both read a text as a list of
// runs, so the markup is parsed in one place. A tag without its partner, or one we do not know, is
// not markup: it stays in the text as typed, so a stray "<" never swallows part of a line.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
    bool italic = false;
    int size = 0;  // 0: the label's own font size
};

struct RichTextStyle {
    Color color;
    bool bold = false;
    bool italic = false;
    int size = 0;
};

// Splits text into runs of one style each. Neighbouring runs always differ in style; an empty text
// gives no runs.
std::vector<TextRun> ParseRichText(std::string_view text, const RichTextStyle& base);

// The visible characters only (what the runs hold, joined).
std::string StripRichText(std::string_view text);

// Named colours the markup accepts besides "#RRGGBB" and "#RRGGBBAA". False for an unknown name.
bool ParseMarkupColor(std::string_view value, Color& out);

}  // namespace engine
