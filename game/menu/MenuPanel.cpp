/*
 * Opens and closes a menu panel, and remembers the last trigger fired as part of its state.
 * Nothing here plays an animation: Fire only stores the name, which IsOpen and the state dump read
 * back.
 */
#include "game/menu/MenuPanel.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/SceneNames.h"
#include "game/flow/SceneTransitionManager.h"

engine::GameObject& MenuPanel::PanelObject() { return _panelObject ? *_panelObject : gameObject(); }

bool MenuPanel::IsOpen() const {
    const engine::GameObject* go = _panelObject ? _panelObject.Get() : &gameObject();
    // A panel without _panelObject stays active after Close, so the "Main" trigger is what marks
    // it closed.
    return go->activeSelf() && _lastTrigger != "Main";
}

void MenuPanel::Open() {
    PanelObject().SetActive(true);
    SetButtonsInteractable(true);
    engine::Log::Info(_animationTrigger);
    if (!_animationTrigger.empty()) Fire(_animationTrigger);
    else _lastTrigger = "Open";
}

void MenuPanel::Close() {
    SetButtonsInteractable(false);
    Fire("Main");
    // The main panel stays on screen behind the others; every other panel goes.
    if (_panelObject) _panelObject->SetActive(false);
}

void MenuPanel::SetButtonsInteractable(bool status) {
    for (auto& selectable : _selectables)
        if (selectable) selectable->interactable = status;
    // The layout is rebuilt at once on opening and closing; a panel whose transform is not a
    // RectTransform skips this.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&PanelObject().transform()))
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void MenuPanel::OnButtonBackToMainClicked() {
    Close();
    // Close has just stored "Main"; in the main menu scene, a panel with a trigger of its own
    // replaces it with "SettingsEnd".
    if (SceneTransitionManager::CurrentScene() == SceneNames::SCENE_MAIN_MENU && !_animationTrigger.empty())
        Fire("SettingsEnd");
}

void MenuPanel::Fire(const std::string& trigger) { _lastTrigger = trigger; }

void MenuPanel::DumpState(nlohmann::json& out) const {
    out["trigger"] = _lastTrigger;
    out["open"] = IsOpen();
}
