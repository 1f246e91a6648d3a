#pragma once
// The season lose dialog: the star about to be lost, the streak that ends, and the choice between
// trying the same opponent again (after an advertisement, nothing lost) and giving up.
#include <functional>

#include "engine/core/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class DialogSeasonFightLose : public engine::Component {
public:
    // Set in the screen.
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Button> _confirmButton;
    engine::Ref<engine::Button> _cancelButton;
    engine::Ref<engine::Text> _cancelCaption;  // "give up", or "continue" without a retry
    engine::Ref<engine::Text> _winStreakText;
    engine::Ref<engine::Text> _moneyLoseText;
    engine::Ref<engine::Text> _retryInfoText;  // the video's offer, shown with the retry

    void Open(int moneyLose, int winStreak);
    void Close();
    void SetConfirmAction(std::function<void()> action) { _confirmAction = std::move(action); }
    void SetCancelAction(std::function<void()> action) { _cancelAction = std::move(action); }
    void OnConfirmClicked() { if (_confirmAction) _confirmAction(); }
    void OnCancelClicked() { if (_cancelAction) _cancelAction(); }


private:
    std::function<void()> _confirmAction;
    std::function<void()> _cancelAction;
};
