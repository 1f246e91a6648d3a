/*
 * Turns the layout settings under a root into a flat list of numbers and later checks whether they
 * still match. Capture has Collect list the components and Append write their values; Unchanged
 * runs Append over the same list into a scratch buffer and compares. Entries are plain pointers,
 * so a new Capture or a Clear is needed before the next check once a listed component is
 * destroyed. Components added later are not seen until the next Capture.
 */
#include "engine/ui/LayoutInputs.h"

#include <algorithm>
#include <bit>

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SmallScreen.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

std::uint64_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

}  // namespace

void LayoutInputs::Clear() {
    _entries.clear();
    _values.clear();
}

void LayoutInputs::Collect(const RectTransform& rt, bool parentHasGroup) {
    const GameObject& go = rt.gameObject();
    bool hasGroup = false, hasFitter = false;
    for (const auto& c : go.components()) {
        // Disabled components are listed too. Append writes their enabled flag, so switching one
        // on shows up as a change.
        if (ComponentCast<const LayoutGroup>(c.get())) {
            _entries.push_back({Kind::Group, c.get()});
            hasGroup = true;
        } else if (ComponentCast<const ContentSizeFitter>(c.get())) {
            _entries.push_back({Kind::Fitter, c.get()});
            hasFitter = true;
        } else if (ComponentCast<const LayoutElement>(c.get())) {
            _entries.push_back({Kind::Element, c.get()});
        }
    }
    // A label's size only matters where a layout asks for it: as a layout child or under a fitter.
    if (parentHasGroup || hasFitter)
        if (const Text* t = go.GetComponent<Text>()) _entries.push_back({Kind::Label, t});
    for (const Transform* child : rt.children())
        if (const auto* crt = ComponentCast<const RectTransform>(child); crt && crt->gameObject().activeSelf())
            Collect(*crt, hasGroup);
}

void LayoutInputs::Capture(const RectTransform& root) {
    Clear();
    Collect(root, false);
    for (const Entry& e : _entries) Append(e, _values);
}

// With nothing captured both lists are empty and the result is true.
bool LayoutInputs::Unchanged() const {
    _scratch.clear();
    for (const Entry& e : _entries) Append(e, _scratch);
    return _scratch == _values;
}

// The static casts rely on Collect having chosen each kind by a cast to the matching type.
void LayoutInputs::Append(const Entry& e, std::vector<std::uint64_t>& out) {
    out.push_back(e.component->enabled() ? 1 : 0);
    switch (e.kind) {
        case Kind::Group: static_cast<const LayoutGroup*>(e.component)->AppendLayoutInputs(out); break;
        case Kind::Fitter: {
            const auto* f = static_cast<const ContentSizeFitter*>(e.component);
            out.push_back(static_cast<std::uint64_t>(f->horizontalFit) * 2 + static_cast<std::uint64_t>(f->verticalFit));
            break;
        }
        case Kind::Element: {
            const auto* le = static_cast<const LayoutElement*>(e.component);
            out.push_back(le->ignoreLayout ? 1 : 0);
            out.push_back(Bits(le->preferredWidth) << 32 | Bits(le->preferredHeight));
            break;
        }
        case Kind::Label: {
            const auto* t = static_cast<const Text*>(e.component);
            out.push_back(t->revision());
            // Takes the size DrawnFontSize returns, so a change in that result counts even if the
            // label's own fields stay the same.
            out.push_back(static_cast<std::uint64_t>(static_cast<std::uint32_t>(SmallScreen::DrawnFontSize(*t))) << 32 | Bits(t->lineSpacing));
            out.push_back((t->bold ? 1u : 0u) | (t->richText ? 2u : 0u) | (t->wrap ? 4u : 0u));
            break;
        }
    }
}

}  // namespace engine
