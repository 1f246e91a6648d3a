#pragma once
// The fight's modifier bar: one icon per running modifier, in its team's holder; modifiers
// without a picture keep their icon in a hidden holder so the bar shows no gap.
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "game/fight/FightModifier.h"

class FightUIModifierIcon;

class FightUIModifiers : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Transform> _leftHolder;
    engine::Ref<engine::Transform> _rightHolder;
    engine::Ref<engine::Transform> _hiddenHolder;
    engine::Prefab _iconTemplate;
    // Distance between neighbouring icons. The player's icons line up from the left end of their
    // holder, the opponent's from the right end, so both rows grow towards the middle.
    float _iconSpacing = 84;

    // Removes every icon (a new fight).
    void Clear();
    void Add(FightModifier& modifier, bool isLeftTeam);
    void Remove(const FightModifier& modifier);
    void Show(const FightModifier& modifier);
    FightUIModifierIcon* IconOf(const FightModifier& modifier) const;
    std::size_t IconCount() const { return _icons.size(); }


private:
    void Layout(bool isLeftTeam);
    std::vector<engine::Ref<FightUIModifierIcon>>& Row(bool isLeftTeam) { return isLeftTeam ? _leftRow : _rightRow; }

    std::vector<engine::Ref<FightUIModifierIcon>> _leftRow, _rightRow;
    std::unordered_map<const FightModifier*, engine::Ref<FightUIModifierIcon>> _icons;
};
