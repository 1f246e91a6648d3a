#pragma once
// The season win dialog: the rank widget plays the stars earned, then the dialog turns to the
// reward (money and candies) with its two buttons, the plain and the advertisement-doubled one.
#include <functional>

#include "engine/core/Animator.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/season/SeasonInfoAnimController.h"

class DialogSeasonFightWin : public engine::Component {
public:
    // Set in the screen.
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Button> _confirmButton;
    engine::Ref<engine::Button> _confirmDoubleButton;
    engine::Ref<engine::Text> _moneyText;
    engine::Ref<engine::Text> _candyText;
    engine::Ref<engine::Text> _titleText;
    engine::Ref<SeasonInfoAnimController> _seasonInfo;
    engine::Ref<engine::GameObject> _rankUpGroup;
    engine::Ref<engine::GameObject> _resultGroup;
    // Shown over the widget when the win moves the player up a rank.
    engine::Ref<engine::GameObject> _promotionLabel;
    float _switchDelay = 3;
    float _animatorSpeed = 0.5f;

    void Open(int money, int candy, int fromRank, int fromStar, int toRank, int toStar, int winStreak, int maxStar);
    void Close();
    void SetConfirmAction(std::function<void()> action) { _confirmAction = std::move(action); }
    void SetConfirmDoubleAction(std::function<void()> action) { _confirmDoubleAction = std::move(action); }
    void OnConfirmClicked();
    void OnConfirmDoubleClicked();
    // The reward part is showing (the buttons can be taken).
    bool IsShowingResult() const { return _resultGroup && _resultGroup->activeSelf(); }


private:
    engine::Coroutine ShowProgress(int fromRank, int fromStar, int toRank, int toStar, int winStreak);
    engine::Coroutine SwitchToResult();

    std::function<void()> _confirmAction;
    std::function<void()> _confirmDoubleAction;
};
