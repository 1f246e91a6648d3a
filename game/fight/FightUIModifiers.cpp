/*
 * Keeps the bar's icons in two structures: a map from modifier address to icon, and one ordered
 * row per side for the icons that take up a place. Add fills both, Remove empties both, and a row
 * that changed is laid out again from its order. A hidden icon is in the map only, so lookups
 * still find it.
 */
#include "game/fight/FightUIModifiers.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/fight/FightUIModifierIcon.h"

void FightUIModifiers::Clear() {
    for (auto& [modifier, icon] : _icons) {
        if (!icon) continue;
        // The icon drops its modifier pointer before it is destroyed, since the modifier itself
        // may be about to go.
        icon->Forget();
        engine::Destroy(&icon->gameObject());
    }
    _icons.clear();
    _leftRow.clear();
    _rightRow.clear();
}

void FightUIModifiers::Add(FightModifier& modifier, bool isLeftTeam) {
    if (!_iconTemplate) return;
    engine::Transform* holder = isLeftTeam ? _leftHolder.Get() : _rightHolder.Get();
    engine::GameObject* go = engine::Instantiate(_iconTemplate, holder);
    auto* icon = go ? go->GetComponentInChildren<FightUIModifierIcon>(true) : nullptr;
    if (!icon) return;
    icon->Initialize(modifier);
    _icons[&modifier] = icon;
    // A hidden icon joins no row and so takes no place in the layout. Without a hidden holder it
    // is put in the row like the others.
    if (!icon->HasIcon() && _hiddenHolder) {
        go->transform().SetParent(_hiddenHolder.Get());
        return;
    }
    Row(isLeftTeam).emplace_back(icon);
    Layout(isLeftTeam);
}

void FightUIModifiers::Remove(const FightModifier& modifier) {
    auto it = _icons.find(&modifier);
    if (it == _icons.end()) return;
    FightUIModifierIcon* icon = it->second.Get();
    if (icon) {
        icon->Forget();
        engine::Destroy(&icon->gameObject());
    }
    _icons.erase(it);
    // The caller does not say which side the modifier was on, so both rows are searched. The sweep
    // also drops references whose icon is already gone, and only a row that shrank is laid out
    // again.
    for (bool left : {true, false}) {
        auto& row = Row(left);
        const auto before = row.size();
        row.erase(std::remove_if(row.begin(), row.end(), [icon](const auto& r) { return !r || r.Get() == icon; }),
                  row.end());
        if (row.size() != before) Layout(left);
    }
}

void FightUIModifiers::Layout(bool isLeftTeam) {
    engine::Transform* holder = isLeftTeam ? _leftHolder.Get() : _rightHolder.Get();
    auto* rect = dynamic_cast<engine::RectTransform*>(holder);
    const float half = rect ? rect->sizeDelta().x / 2 : 0.0f;
    // The first icon's centre sits half a spacing in from the holder's end. For a width of 420 and
    // a spacing of 84, half is 210 and first is 168: the left row runs -168, -84, 0 and the right
    // row 168, 84, 0.
    const float first = half - _iconSpacing / 2;
    float index = 0;
    for (const auto& icon : Row(isLeftTeam)) {
        if (!icon) continue;
        auto* iconRect = dynamic_cast<engine::RectTransform*>(&icon->transform());
        const float x = isLeftTeam ? -first + index * _iconSpacing : first - index * _iconSpacing;
        if (iconRect) iconRect->SetAnchoredPosition({x, 0});
        else icon->transform().localPosition = {x, 0, 0};
        ++index;
    }
}

void FightUIModifiers::Show(const FightModifier& modifier) {
    if (FightUIModifierIcon* icon = IconOf(modifier)) icon->Show();
}

FightUIModifierIcon* FightUIModifiers::IconOf(const FightModifier& modifier) const {
    auto it = _icons.find(&modifier);
    return it == _icons.end() ? nullptr : it->second.Get();
}
