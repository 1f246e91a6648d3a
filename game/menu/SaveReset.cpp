/*
 * Drives the two-step reset dialog through one flag, _isSure, which decides what Yes does and,
 * through Refresh, whether the second confirmation shows.
 */
#include "game/menu/SaveReset.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/flow/SceneNames.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/persistence/SaveManager.h"

void SaveReset::OnButtonResetOpenClicked() {
    // A first Yes from an earlier visit must not count, so each opening asks twice again.
    _isSure = false;
    if (_dialog) _dialog->SetActive(true);
    Refresh();
}

void SaveReset::OnButtonYesClicked() {
    if (!_isSure) {
        // The first Yes only sets the flag and returns; the save is untouched until the next one.
        _isSure = true;
        Refresh();
        return;
    }
    engine::Log::Info("SaveReset: the save is replaced by a new game");
    SaveManager::ResetMainSave();
    // The new game starts here and now, from the main menu, as a first start does.
    _isSure = false;
    if (_dialog) _dialog->SetActive(false);
    Refresh();
    SceneTransitionManager::LoadScene(SceneNames::SCENE_MAIN_MENU, false);
}

void SaveReset::OnButtonNoClicked() {
    _isSure = false;
    if (_dialog) _dialog->SetActive(false);
}

void SaveReset::Refresh() {
    if (_secondConfirmation) _secondConfirmation->SetActive(_isSure);
}

void SaveReset::DumpState(nlohmann::json& out) const {
    out["isSure"] = _isSure;
    out["open"] = _dialog && _dialog->activeSelf();
}
