/*
 * Shows the table text of a key on the object's text element, on enable if the language has
 * changed and on each refresh from LocalInit.
 */
#include "game/localization/LocalTxt.h"

#include <nlohmann/json.hpp>

#include "game/localization/LocalInit.h"

namespace {

std::string UpperCase(std::string text) {
    // Changes only the letters a to z; the bytes of Chinese characters in UTF-8 pass through
    // untouched.
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

void LocalTxt::OnEnable() {
    LocalInit::With([this](auto& local) {
        engine::Ref<LocalTxt> self(this);
        _refreshId = local.AddRefresh([self] {
            if (self) self->Apply();
        });
        if (language != LocalInit::language()) Apply();
    });
}

void LocalTxt::OnDisable() {
    LocalInit::With([this](auto& local) {
        if (_refreshId != 0) local.RemoveRefresh(_refreshId);
    });
    _refreshId = 0;
}

engine::Text* LocalTxt::FindText() {
    if (!_text) _text = GetComponent<engine::Text>();
    return _text.Get();
}

void LocalTxt::Apply() {
    if (key.empty()) return;
    // Noted before the lookup, so a key without text also counts as applied and is not tried again
    // on the next enable in the same language.
    language = LocalInit::language();
    std::string text = LocalInit::Get(key);
    if (text.empty()) return;
    engine::Text* element = FindText();
    if (!element) return;
    if (textType == TextType::Text) element->richText = true;
    element->SetText(uper ? UpperCase(std::move(text)) : std::move(text));
}

void LocalTxt::DumpState(nlohmann::json& out) const {
    out["key"] = key;
    out["uper"] = uper;
}
