/*
 * Connects the optional buttons to confirming or closing, and shows or hides the dialog by
 * animator trigger where the parameter exists, otherwise by activity alone.
 */
#include "game/tutorial/DialogTip.h"

namespace {

// Returns 0 when there is no button, which Unlisten takes as nothing to remove.
int Listen(engine::Ref<engine::Button>& button, std::function<void()> fn) {
    return button ? button->onClick.AddListener(std::move(fn)) : 0;
}

void Unlisten(engine::Ref<engine::Button>& button, int id) {
    if (button && id != 0) button->onClick.RemoveListener(id);
}

}  // namespace

void DialogTip::Start() {
    engine::Ref<DialogTip> self(this);
    _confirmListener = Listen(_confirmButton, [self] { if (self) self->OnConfirmClick(); });
    _cancelListener = Listen(_cancelButton, [self] { if (self) self->OnCloseClick(); });
    _closeListener = Listen(_closeButton, [self] { if (self) self->OnCloseClick(); });
}

void DialogTip::OnDestroy() {
    Unlisten(_confirmButton, _confirmListener);
    Unlisten(_cancelButton, _cancelListener);
    Unlisten(_closeButton, _closeListener);
}

// The action runs before the dialog closes and stays set, so confirming again after reopening
// repeats it.
void DialogTip::OnConfirmClick() {
    if (_onConfirm) _onConfirm();
    OnCloseClick();
}

void DialogTip::OnCloseClick() {
    if (_animator && _animator->HasParameter("Close")) _animator->SetTrigger("Close");
    else gameObject().SetActive(false);
}

void DialogTip::Open() {
    gameObject().SetActive(true);
    if (_animator && _animator->HasParameter("Open")) _animator->SetTrigger("Open");
}
