/*
 * Keeps a label's string, splits it into styled runs when they are first needed, and measures it
 * for layouts. The runs are cached and rebuilt only when the text, the bold flag or the rich-text
 * flag changes; a new colour is painted into the existing runs. Widths come from the runs and
 * heights from the raw string, both with the default font at the size SmallScreen says the label
 * is drawn at, so the measurements follow the small-screen minimum.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/render/text/Font.h"
#include "engine/render/text/Utf8.h"
#include "engine/ui/ColorJson.h"
#include "engine/ui/SmallScreen.h"

namespace engine {

const char* TextAnchorName(TextAnchor a) {
    static constexpr const char* kNames[] = {"UpperLeft", "UpperCenter", "UpperRight",
                                             "MiddleLeft", "MiddleCenter", "MiddleRight",
                                             "LowerLeft", "LowerCenter", "LowerRight"};
    // The enum's value is the index, so the names must stay in the enum's order.
    return kNames[static_cast<int>(a)];
}

void Text::SetText(std::string text) {
    // An equal text keeps the revision and the parsed runs, so setting the same string every frame
    // costs only the comparison.
    if (text == _text) return;
    _text = std::move(text);
    ++_revision;
    _runsValid = false;
}

namespace {
// Stands for the label's own colour while parsing; markup colours are never negative.
constexpr Color kOwnColor{-1, -1, -1, -1};
}  // namespace

const std::vector<TextRun>& Text::runs() const {
    // The flags are compared with the ones the runs were built from, so changing a field directly
    // is noticed at the next call.
    if (_runsValid && _runsRevision == _revision && _runsBold == bold && _runsRich == richText) {
        // Only the colour differs, so the runs that follow the label are repainted without
        // parsing; a label that fades every frame stays cheap.
        if (!(_runsColor == color)) {
            for (std::size_t i = 0; i < _runs.size(); ++i)
                if (_runUsesColor[i]) _runs[i].color = color;
            _runsColor = color;
        }
        return _runs;
    }
    const RichTextStyle base{kOwnColor, bold, false, 0};
    if (richText) {
        _runs = ParseRichText(_text, base);
    } else {
        _runs.clear();
        if (!_text.empty()) _runs.push_back(TextRun{_text, kOwnColor, bold, false, 0});
    }
    _runUsesColor.assign(_runs.size(), false);
    for (std::size_t i = 0; i < _runs.size(); ++i) {
        if (!(_runs[i].color == kOwnColor)) continue;
        // The marker colour is overwritten on the next line, so this is the only record of which
        // runs follow the label. Without it, a markup colour that happened to equal the label's
        // would change along with it later.
        _runUsesColor[i] = true;
        _runs[i].color = color;
    }
    _runsValid = true;
    _runsRevision = _revision;
    _runsColor = color;
    _runsBold = bold;
    _runsRich = richText;
    return _runs;
}

std::string Text::visibleText() const {
    std::string out;
    for (const TextRun& r : runs()) out += r.text;
    return out;
}

float Text::preferredWidth() const {
    const auto font = text::Font::Default();
    float widest = 0, line = 0;
    const int drawn = SmallScreen::DrawnFontSize(*this);
    // The line width carries on from run to run, since a change of style does not break a line;
    // only a newline does. A run with its own size is measured at that size, the others at the
    // drawn one.
    for (const TextRun& r : runs()) {
        const float size = static_cast<float>(r.size > 0 ? r.size : drawn);
        for (char32_t cp : text::DecodeUtf8(r.text)) {
            if (cp == U'\n') {
                widest = std::max(widest, line);
                line = 0;
                continue;
            }
            line += font->Advance(cp, size);
        }
    }
    // The last line has no newline to close it, so it is compared here.
    return std::max(widest, line);
}

float Text::preferredHeight() const {
    if (_text.empty()) return 0;
    const auto font = text::Font::Default();
    // A trailing newline counts as one more line: "a\n" is two lines high. Sizes set by markup do
    // not enter into the height.
    const int lines = 1 + static_cast<int>(std::count(_text.begin(), _text.end(), '\n'));
    return static_cast<float>(lines) * font->LineHeight(static_cast<float>(SmallScreen::DrawnFontSize(*this))) * lineSpacing;
}

void Text::DumpState(nlohmann::json& out) const {
    Graphic::DumpState(out);
    out["text"] = _text;
    // This is the size as set on the label, which can be smaller than the one it is drawn at.
    out["fontSize"] = fontSize;
    out["alignment"] = TextAnchorName(alignment);
}

}  // namespace engine
