#pragma once
// Gives a button, toggle or drop-down its click sound (None: silent). It listens only while enabled.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "game/audio/ESoundName.h"

class ClickedAudio : public engine::Component {
public:
    ESoundName _clickSound = ESoundName::ClicMid;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Toggle> _toggle;
    engine::Ref<engine::Dropdown> _dropdown;
    // When false, a toggle clicks only as it turns on.
    bool _clickOnUntoggle = false;


protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Play() const;

    // Listener ids kept from enable to disable, 0 while there is none.
    int _buttonListener = 0;
    int _toggleListener = 0;
    int _dropdownListener = 0;
};
