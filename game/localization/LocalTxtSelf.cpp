/*
 * Writes one of the element's own two texts to its text element, on enable and on refresh, with no
 * table lookup.
 */
#include "game/localization/LocalTxtSelf.h"

#include "game/localization/LocalInit.h"

void LocalTxtSelf::OnEnable() {
    LocalInit* local = LocalInit::Instance();
    if (!local) return;
    engine::Ref<LocalTxtSelf> self(this);
    _refreshId = local->AddRefresh([self] {
        if (self) self->Apply();
    });
    // `language` stays as set on the element, so with the default Afrikaans this runs for any
    // other current language.
    if (language != LocalInit::language()) Apply();
}

void LocalTxtSelf::OnDisable() {
    if (LocalInit* local = LocalInit::Instance(); local && _refreshId != 0) local->RemoveRefresh(_refreshId);
    _refreshId = 0;
}

void LocalTxtSelf::Apply() {
    if (!_text) _text = GetComponent<engine::Text>();
    engine::Text* element = _text.Get();
    if (!element) return;
    if (textType == TextType::Text) element->richText = true;
    element->SetText(LocalInit::IsChinese() ? _strCN : _str);
}
