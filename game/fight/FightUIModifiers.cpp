/*
 * Keeps a map from each running modifier to the icon created for it. The key is the modifier's
 * address, so a modifier must not move in memory between Add and Remove.
 */
#include "game/fight/FightUIModifiers.h"

#include "engine/core/GameObject.h"
#include "game/fight/FightUIModifierIcon.h"

void FightUIModifiers::Clear() {
    for (auto& [modifier, icon] : _icons) {
        if (!icon) continue;
        // Forget comes before Destroy so that the icon no longer points at a modifier that may
        // soon be gone.
        icon->Forget();
        engine::Destroy(&icon->gameObject());
    }
    _icons.clear();
}

void FightUIModifiers::Add(FightModifier& modifier, bool isLeftTeam) {
    if (!_iconTemplate) return;
    engine::Transform* holder = isLeftTeam ? _leftHolder.Get() : _rightHolder.Get();
    engine::GameObject* go = engine::Instantiate(_iconTemplate, holder);
    auto* icon = go ? go->GetComponentInChildren<FightUIModifierIcon>(true) : nullptr;
    // A template without an icon component leaves the modifier unmapped, and Show and Remove then
    // ignore it.
    if (!icon) return;
    icon->Initialize(modifier);
    if (!icon->HasIcon() && _hiddenHolder) go->transform().SetParent(_hiddenHolder.Get());
    _icons[&modifier] = icon;
}

void FightUIModifiers::Remove(const FightModifier& modifier) {
    auto it = _icons.find(&modifier);
    if (it == _icons.end()) return;
    if (it->second) {
        it->second->Forget();
        engine::Destroy(&it->second->gameObject());
    }
    _icons.erase(it);
}

void FightUIModifiers::Show(const FightModifier& modifier) {
    if (FightUIModifierIcon* icon = IconOf(modifier)) icon->Show();
}

FightUIModifierIcon* FightUIModifiers::IconOf(const FightModifier& modifier) const {
    auto it = _icons.find(&modifier);
    return it == _icons.end() ? nullptr : it->second.Get();
}
