#pragma once
// One modifier's icon in the fight's modifier bar; its foreground empties as the modifier runs
// out. A modifier without a picture keeps an invisible icon.
#include "engine/core/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/fight/FightModifier.h"

class FightUIModifierIcon : public engine::Component {
public:
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::Image> _foreground;
    engine::Ref<engine::Animator> _animator;

    void Initialize(FightModifier& modifier);
    const FightModifier* Modifier() const { return _modifier; }
    bool HasIcon() const { return _hasIcon; }
    void Show();
    void Forget() { _modifier = nullptr; }

    void DumpState(nlohmann::json& out) const override;

protected:
    void Update() override;

private:
    FightModifier* _modifier = nullptr;  // the bar removes the icon before the modifier goes
    bool _hasIcon = false;
};
