/*
 * Writes one of two fixed texts to the object's text element, on enable and on each refresh from
 * LocalInit, without using the language table.
 */
#include "game/localization/LocalTxtSelf.h"

#include "game/localization/LocalInit.h"

void LocalTxtSelf::OnEnable() {
    LocalInit::With([this](auto& local) {
        engine::Ref<LocalTxtSelf> self(this);
        _refreshId = local.AddRefresh([self] {
            if (self) self->Apply();
        });
        if (language != LocalInit::language()) Apply();
    });
}

void LocalTxtSelf::OnDisable() {
    LocalInit::With([this](auto& local) {
        if (_refreshId != 0) local.RemoveRefresh(_refreshId);
    });
    _refreshId = 0;
}

void LocalTxtSelf::Apply() {
    // Looked up once and then kept; while no text element is found, each call looks again.
    if (!_text) _text = GetComponent<engine::Text>();
    engine::Text* element = _text.Get();
    if (!element) return;
    if (textType == TextType::Text) element->richText = true;
    element->SetText(LocalInit::IsChinese() ? _strCN : _str);
}
