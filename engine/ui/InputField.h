#pragma once
// A one-line text entry. While it is the selected object it takes the text typed each frame,
// shows the IME composition in progress after the text, removes a character on Backspace and
// ends the edit on Return (or when it loses the selection), raising onEndEdit.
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
    int characterLimit = 0;    // characters (not bytes); 0: no limit
    ContentType contentType = ContentType::Standard;

    void DumpState(nlohmann::json& out) const override;

    const std::string& text() const { return _text; }
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
    bool isFocused() const { return _editing; }
    // What the label shows: the text and the composition being typed.
    std::string displayText() const;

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
};

}  // namespace engine
