#include "game/audio/ClickedAudio.h"

#include "game/audio/SoundsManager.h"

void ClickedAudio::Play() const {
    // None: the control plays a sound of its own (a level-up, a confirmation) or none at all.
    if (_clickSound == ESoundName::None) return;
    SoundsManager::PlaySound(_clickSound, 1.0f, 1.0f, EAudioMixer::Sounds);
}

void ClickedAudio::OnEnable() {
    if (_button) _buttonListener = _button->onClick.AddListener([this] { Play(); });
    if (_toggle)
        _toggleListener = _toggle->onValueChanged.AddListener([this](bool isOn) {
            // Switching on clicks; switching off clicks only if _clickOnUntoggle is set.
            if (isOn || _clickOnUntoggle) Play();
        });
    if (_dropdown)
        _dropdownListener = _dropdown->onValueChanged.AddListener([this](int) {
            // A value changed while the list is closed, for instance by code, stays silent.
            if (_dropdown && _dropdown->IsExpanded()) Play();
        });
}

void ClickedAudio::OnDisable() {
    // The controls may already be gone (their scene unloading with this one).
    if (_button && _buttonListener) _button->onClick.RemoveListener(_buttonListener);
    if (_toggle && _toggleListener) _toggle->onValueChanged.RemoveListener(_toggleListener);
    if (_dropdown && _dropdownListener) _dropdown->onValueChanged.RemoveListener(_dropdownListener);
    // Zero means "not listening", so a repeated disable removes nothing.
    _buttonListener = _toggleListener = _dropdownListener = 0;
}
