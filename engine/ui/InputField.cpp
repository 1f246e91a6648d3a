/*
 * Turns each frame's typed characters, editing keys and IME composition into changes of one UTF-8
 * string, and keeps the label, placeholder and highlight in step with it. OnSelect starts an edit;
 * while it lasts, Update builds a candidate text, filters the typed part and hands the result to
 * Set, which stores it and raises onValueChanged. Lengths and deletions work on decoded code
 * points, so a multi-byte character is not split. Return, deselection or no longer being
 * interactable leads to EndEdit.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/text/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

std::size_t CodePoints(std::string_view s) { return text::DecodeUtf8(s).size(); }

std::string Encode(const std::u32string& s) {
    std::string out;
    for (char32_t cp : s) text::AppendUtf8(out, cp);
    return out;
}

}  // namespace

// Uses _text only to learn whether anything stands before the typed part, so the caller must put
// its candidate there first. In an integer field, "-1-2" typed into an empty text gives "-12": the
// second minus has characters before it.
std::string InputField::Filter(std::string_view typed, std::size_t room) const {
    std::u32string out;
    std::size_t length = CodePoints(_text);
    for (char32_t cp : text::DecodeUtf8(typed)) {
        // Counts the characters kept, so skipped ones use up no room.
        if (out.size() >= room) break;
        if (cp < 0x20 || cp == 0x7f) continue;  // control characters, Return and Backspace among them
        if (contentType == ContentType::IntegerNumber) {
            const bool digit = cp >= U'0' && cp <= U'9';
            const bool leadingMinus = cp == U'-' && length + out.size() == 0;
            if (!digit && !leadingMinus) continue;
        }
        out.push_back(cp);
    }
    return Encode(out);
}

void InputField::Set(std::string value, bool notify) {
    // Text set from code obeys the same rules as typed text.
    std::u32string cps = text::DecodeUtf8(value);
    if (characterLimit > 0 && cps.size() > static_cast<std::size_t>(characterLimit)) cps.resize(characterLimit);
    // A minus counts as leading when nothing has been kept before it, so "a-5" becomes "-5".
    if (contentType == ContentType::IntegerNumber) {
        std::u32string kept;
        for (char32_t cp : cps)
            if ((cp >= U'0' && cp <= U'9') || (cp == U'-' && kept.empty())) kept.push_back(cp);
        cps = kept;
    }
    std::string clean = Encode(cps);
    // Compared after cleaning, so a value that cleans down to the present text raises no event.
    if (clean == _text) return;
    _text = std::move(clean);
    RefreshLabel();
    // The text and label are already updated, so a handler reading text() gets the new value.
    if (notify) onValueChanged.Invoke(_text);
}

std::string InputField::displayText() const {
    if (!_editing) return _text;
    // A composition over the selected text takes its place.
    if (_allSelected && !_shownComposition.empty()) return _shownComposition;
    return _text + _shownComposition;
}

void InputField::RefreshLabel() {
    const std::string shown = displayText();
    Text* t = textComponent.Get();
    if (t) {
        t->richText = false;  // the player's text is never markup
        t->SetText(shown);
    }
    // Tests the shown string, so a composition hides the placeholder even while _text is still
    // empty.
    if (Graphic* p = placeholder.Get()) p->SetEnabled(shown.empty());
    if (Graphic* h = selectionHighlight.Get()) {
        const bool on = allSelected() && _shownComposition.empty() && !_text.empty();
        h->SetEnabled(on);
        RectTransform* hr = h->rectTransform();
        const RectTransform* tr = t ? t->rectTransform() : nullptr;
        if (on && hr && tr) {
            // As wide as the text, where the label's alignment puts it.
            const Rect label = tr->rect();
            const float width = std::min(label.width, t->preferredWidth()) + 8;
            const TextAnchor a = t->alignment;
            const bool left = a == TextAnchor::UpperLeft || a == TextAnchor::MiddleLeft || a == TextAnchor::LowerLeft;
            const bool right = a == TextAnchor::UpperRight || a == TextAnchor::MiddleRight || a == TextAnchor::LowerRight;
            // With a label 300 wide and text 92 wide, the highlight is 100 wide and moves by -100
            // for left alignment, 100 for right and 0 for centred.
            const float shift = left ? -(label.width - width) / 2 : right ? (label.width - width) / 2 : 0;
            hr->SetSizeDelta({width, std::min(label.height, t->preferredHeight() + 4)});
            hr->SetAnchoredPosition(tr->anchoredPosition() + Vec2{shift, 0});
        }
    }
}

void InputField::OnPointerDown(PointerEventData& e) {
    // Must be read before the base handler runs, so that an edit begun during this press doesn't
    // count as already on.
    _editingAtPress = _editing;
    Selectable::OnPointerDown(e);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    // A click on the field already being edited keeps the text and types after it (the click
    // that starts the edit leaves it selected).
    if (_editing && _allSelected && _editingAtPress) {
        _allSelected = false;
        RefreshLabel();
        return;
    }
    Select();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    if (!IsInteractable()) return;
    _editing = true;
    _allSelected = !_text.empty();
    RefreshLabel();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    EndEdit();
}

void InputField::EndEdit() {
    // Keeps onEndEdit to one call per edit, as Return ends the edit and then clears the selection,
    // which can lead back here through OnDeselect.
    if (!_editing) return;
    _editing = false;
    _allSelected = false;
    _shownComposition.clear();
    RefreshLabel();
    onEndEdit.Invoke(_text);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    RefreshLabel();
}

void InputField::Update() {
    if (!_editing) return;
    EventSystem* es = EventSystem::current();
    // Checked each frame because OnSelect tests interactability only when the edit starts.
    if (es == nullptr || es->currentSelectedGameObject() != &gameObject() || !IsInteractable()) {
        EndEdit();
        return;
    }
    std::string next = _text;
    const std::string& typed = Input::inputString();
    const bool keepsText = Input::GetKeyDown(Key::Left) || Input::GetKeyDown(Key::Right) || Input::GetKeyDown(Key::Home) ||
                           Input::GetKeyDown(Key::End);
    bool selectionChanged = false;
    if (_allSelected && keepsText) {
        // Clearing the flag here makes the replace test below fail, so text typed in the same
        // frame is appended.
        _allSelected = false;
        selectionChanged = true;
    }
    if (_allSelected && (Input::GetKeyDown(Key::Backspace) || Input::GetKeyDown(Key::Delete) || !typed.empty())) {
        // The selected text goes; what is typed takes its place.
        next.clear();
        _allSelected = false;
        selectionChanged = true;
    } else if (Input::GetKeyDown(Key::Backspace) && !next.empty()) {
        std::u32string cps = text::DecodeUtf8(next);
        cps.pop_back();
        next = Encode(cps);
    }
    if (!typed.empty()) {
        const std::size_t have = CodePoints(next);
        // With a limit of 10 and 8 characters present, 2 more fit. Without a limit the byte count
        // serves, as UTF-8 text never has more characters than bytes.
        const std::size_t room = characterLimit > 0
                                     ? (have >= static_cast<std::size_t>(characterLimit) ? 0 : characterLimit - have)
                                     : typed.size();
        std::string saved = std::move(_text);
        _text = next;  // Filter reads the text typed so far for the leading minus
        next += Filter(typed, room);
        // Set must compare against the old text. If the candidate stayed in _text, a deletion with
        // no accepted typing would look like no change.
        _text = std::move(saved);
    }
    const std::string& composition = Input::compositionString();
    const bool compositionChanged = composition != _shownComposition;
    // Stored before Set, whose label refresh reads it.
    _shownComposition = composition;
    // Typing "5" over a selected "5" leaves the text equal, so only the label is refreshed, to
    // remove the highlight.
    if (next != _text) Set(std::move(next), true);
    else if (compositionChanged || selectionChanged) RefreshLabel();
    if (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::KeypadEnter)) {
        EndEdit();
        // An onEndEdit handler may already have selected something else, and that selection is
        // kept.
        if (es->currentSelectedGameObject() == &gameObject()) es->SetSelectedGameObject(nullptr);
    }
}

void InputField::DumpState(nlohmann::json& out) const {
    Selectable::DumpState(out);
    out["text"] = _text;
    out["isFocused"] = _editing;
    out["allSelected"] = allSelected();
    out["characterLimit"] = characterLimit;
}

}  // namespace engine
