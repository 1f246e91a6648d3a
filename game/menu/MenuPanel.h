#pragma once
// A panel of the main menu or the pause menu: its controls, and the trigger its opening plays.
// Opening makes the controls usable and shows the panel; closing makes them unusable and hides it.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

class MenuPanel : public engine::Component {
public:
    std::vector<engine::Ref<engine::Selectable>> _selectables;
    std::string _animationTrigger;  // may be empty
    // The object shown while the panel is open (the panel's own object when unset).
    engine::Ref<engine::GameObject> _panelObject;

    virtual void Open();
    virtual void Close();
    void SetButtonsInteractable(bool status);
    void OnButtonBackToMainClicked();
    bool IsOpen() const;

    const std::string& LastTrigger() const { return _lastTrigger; }
    void DumpState(nlohmann::json& out) const override;

protected:
    void Fire(const std::string& trigger);
    engine::GameObject& PanelObject();

private:
    std::string _lastTrigger;
};
