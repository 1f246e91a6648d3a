#pragma once
// Fills the text element on its object with one of two texts set on the element: `_strCN` when
// the game shows Chinese, `_str` otherwise. It never remembers the language it applied, so it
// applies again on every enable.
// The game's texts come from the language table (LocalTxt), so no scene places one; it is kept
// for a text that has no key, and the localisation test covers it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/localization/SystemLanguage.h"

class LocalTxtSelf : public engine::Component {
public:
    enum class TextType : int { Text = 0, RichUiText = 1, RichWorldText = 2 };

    TextType textType = TextType::RichUiText;
    std::string _str;
    std::string _strCN;
    SystemLanguage language = SystemLanguage::Afrikaans;

    void Apply();


protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Text> _text;
    int _refreshId = 0;
};
