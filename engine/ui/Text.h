#pragma once
// A label. With richText on, colour and bold tags are markup (see RichText.h); the renderer draws
// runs(), which are parsed once per change of the text or its style, not per frame. A change of
// `color` alone only recolours the runs that use it: no parse, no new layout.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Text : public Graphic {
public:
    Text() { MarkKinds(ComponentKinds::Text); }
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;        // wrap at the rect's width; off: lines run past it
    bool richText = true;
    bool bold = false;
    float lineSpacing = 1.0f;

    void DumpState(nlohmann::json& out) const override;

    const std::string& text() const { return _text; }
    // Grows with every change of the text (layouts that measured it compare it).
    std::uint64_t revision() const { return _revision; }
    void SetText(std::string text);

    // The text split into styled runs (one run of the whole text when richText is off).
    const std::vector<TextRun>& runs() const;
    // The visible characters, markup removed.
    std::string visibleText() const;

    // Size the text wants, unwrapped: widest line by the default font's advances, and the line
    // count times the line height.
    float preferredWidth() const;
    float preferredHeight() const;

private:
    std::string _text;
    std::uint64_t _revision = 0;
    mutable std::vector<TextRun> _runs;
    mutable std::vector<bool> _runUsesColor;  // per run: coloured by `color`, not by markup
    mutable bool _runsValid = false;
    mutable std::uint64_t _runsRevision = 0;
    mutable Color _runsColor;
    mutable bool _runsBold = false;
    mutable bool _runsRich = true;
};

template <>
inline constexpr std::uint32_t kComponentKindOf<Text> = ComponentKinds::Text;

}  // namespace engine
