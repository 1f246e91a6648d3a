#pragma once
// The free-money offer of the season setup: shown when the player cannot pay the entry fee. It
// tells how many free-money videos are left today; confirming only works while some are.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/tutorial/DialogTip.h"

class DialogEntranceFee : public DialogTip {
public:
    engine::Ref<engine::Text> _freeMoneyCountText;

    void Open() override;
    void OnConfirmClick() override;

};
