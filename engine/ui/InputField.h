#pragma once
// A one-line text entry. While it is the selected object it takes the text typed each frame,
// shows the IME composition in progress after the text, removes a character on Backspace and
// ends the edit on Return (or when it loses the selection), raising onEndEdit.
// An edit starts with the whole text selected (shown by selectionHighlight, when given, behind
// the text): the first typed text or composition replaces it, Backspace or Delete empties the
// field, and an arrow, Home, End or a click on the field keeps the text and types after it.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Graphic;
class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber };

    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  // shown while the text is empty
    // Shown behind the text while it is all selected, as wide as the text (a rect beside the
    // label under the same parent; the field sizes and places it).
    Ref<Graphic> selectionHighlight;
    int characterLimit = 0;    // characters (not bytes); 0: no limit
    ContentType contentType = ContentType::Standard;

    void DumpState(nlohmann::json& out) const override;

    const std::string& text() const { return _text; }
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
    bool isFocused() const { return _editing; }
    // Whether the whole text is selected (the next typing replaces it).
    bool allSelected() const { return _editing && _allSelected; }
    // What the label shows: the text and the composition being typed.
    std::string displayText() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Update() override;
    void OnEnable() override;

private:
    void Set(std::string text, bool notify);
    std::string Filter(std::string_view typed, std::size_t room) const;
    void EndEdit();
    void RefreshLabel();

    std::string _text;
    std::string _shownComposition;
    bool _editing = false;
    bool _allSelected = false;
    bool _editingAtPress = false;  // the last press came while the edit was on
};

}  // namespace engine
