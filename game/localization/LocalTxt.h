#pragma once
// Fills the text element on its object with the language-table text of `key`, in the current
// language, whenever it is enabled and the language differs from the one it last applied.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/localization/SystemLanguage.h"

class LocalTxt : public engine::Component {
public:
    // Which element it drives. All three are the engine's Text; a plain UI text also gets its
    // rich-text display switched on.
    enum class TextType : int { Text = 0, RichUiText = 1, RichWorldText = 2 };

    TextType textType = TextType::RichUiText;
    std::string key;
    bool uper = false;
    SystemLanguage language = SystemLanguage::Afrikaans;  // the language it last applied

    void Apply();

    void DumpState(nlohmann::json& out) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Text* FindText();

    engine::Ref<engine::Text> _text;
    int _refreshId = 0;
};
