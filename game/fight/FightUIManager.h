#pragma once
// The fight's head-up display: the speed buttons, the pusher icons, the modifier bar, and each
// side's face, energy and deck count. The fight rules call the notifications; nothing here feeds
// back into them. Each piece is its own component; this manager routes the notifications to them.
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"
#include "game/fight/FightModifier.h"

class FightUIDeckCount;
class FightUIEnergy;
class FightUIFace;
class FightUIModifierIcon;
class FightUIModifiers;
class FightUIPusherIcons;
class SpeedButtonsController;

class FightUIManager : public Singleton<FightUIManager> {
public:
    // Set in the scene.
    engine::Ref<SpeedButtonsController> _speedButtons;
    engine::Ref<FightUIPusherIcons> _pusherIcons;
    engine::Ref<FightUIModifiers> _modifiers;
    engine::Ref<FightUIFace> _playerFace;
    engine::Ref<FightUIFace> _opponentFace;
    engine::Ref<FightUIEnergy> _playerEnergy;
    engine::Ref<FightUIEnergy> _opponentEnergy;
    engine::Ref<FightUIDeckCount> _playerDeckCount;
    engine::Ref<FightUIDeckCount> _opponentDeckCount;

    static void Initialize();
    static void OnAddModifier(FightModifier& modifier, bool isLeftTeam);
    static void OnRemoveModifier(const FightModifier& modifier);
    static void ShowModifier(const FightModifier& modifier);
    static void OnPusherChanged();
    static void OnPlayerEnergyChanged(bool playUseAnimation);
    static void OnPlayerEnergyNotEnough();
    static void OnOpponentEnergyChanged();
    static void OnPlayerDeckCountChanged();
    static void OnOpponentDeckCountChanged();
    static void OnPlayerPlayedCard();
    static void OnOpponentPlayedCard();
    static void OnPlayerOuch();
    static void OnOpponentOuch();
    // The pause button of the fight screen: opens the pause menu, which stops time.
    static void OnPauseButtonClicked();
    // How many taps the player's energy display has refused in this fight.
    static int NotEnoughCount();
    static FightUIModifierIcon* IconOf(const FightModifier& modifier);


protected:
    void Update() override;
};
