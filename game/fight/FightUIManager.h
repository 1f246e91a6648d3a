#pragma once
// The fight's head-up display: faces, energy, deck counts, pusher icons and the modifier bar.
// The fight rules call the notifications; nothing here feeds back into them.
#include <unordered_map>

#include "engine/core/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Singleton.h"
#include "game/fight/FightModifier.h"

class FightUIFace;
class FightUIModifierIcon;

class FightUIManager : public Singleton<FightUIManager> {
public:
    // Set in the scene.
    engine::Ref<FightUIFace> _playerFace;
    engine::Ref<FightUIFace> _opponentFace;
    engine::Ref<engine::Text> _playerEnergyText;
    engine::Ref<engine::Animator> _playerEnergyAnimator;
    engine::Ref<engine::Text> _opponentEnergyText;
    engine::Ref<engine::Text> _playerDeckText;
    engine::Ref<engine::Text> _opponentDeckText;
    engine::Ref<engine::Animator> _pusherAnimator;
    engine::Ref<engine::Image> _leftPusherFill;
    engine::Ref<engine::Image> _rightPusherFill;
    engine::Ref<engine::GameObject> _pushImage;
    engine::Ref<engine::GameObject> _holdImage;
    engine::Ref<engine::Transform> _leftModifierHolder;
    engine::Ref<engine::Transform> _rightModifierHolder;
    engine::Ref<engine::Transform> _hiddenModifierHolder;
    engine::Prefab _modifierIconTemplate;
    // The player's portraits (normal and boss fights); the opponent's come from its data.
    engine::SpriteRef _playerNeutral, _playerAttack, _playerHurt;
    engine::SpriteRef _playerBossNeutral, _playerBossAttack, _playerBossHurt;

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
    static int NotEnoughCount();
    static FightUIModifierIcon* IconOf(const FightModifier& modifier);

    const char* TypeName() const override { return "FightUIManager"; }

protected:
    void Update() override;

private:
    void RefreshPusherIcons();
    static void SetNumber(engine::Text* text, int value, int& shown);

    std::unordered_map<const FightModifier*, engine::Ref<FightUIModifierIcon>> _icons;
    int _shownPlayerEnergy = -1, _shownOpponentEnergy = -1, _shownPlayerDeck = -1, _shownOpponentDeck = -1;
    int _notEnough = 0;
};
