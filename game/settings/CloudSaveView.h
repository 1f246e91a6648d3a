#pragma once
// What the player sees of the cloud save (CloudSave holds the logic):
// - the "Cloud save" row of the settings panel: a button, shown only when the cloud is offered,
//   that opens the cloud panel (the switch, its state, a link code for another device and the
//   field to enter one);
// - the choice between two different saves, over whatever screen is up.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/server/CloudSave.h"

namespace engine {
class GameObject;
class Transform;
struct Vec2;
}  // namespace engine

// The cloud panel and the settings row that opens it.
class CloudSavePanel : public engine::Component {
public:
    // Builds the row's button on `panel` at `at` and the panel itself on `canvas`.
    static CloudSavePanel* BuildRow(engine::Transform& panel, engine::Transform& canvas, engine::Vec2 at,
                                    int sortingOrder);

    void Update() override;
    void Open();
    void Close();
    bool IsOpen() const;
    void OnToggled(bool on);
    void OnShowCodeClicked();
    void OnLinkClicked();
    // The code as shown: "ABCD-2345".
    static std::string ShownCode(const std::string& code);
    // The message key for a ret of the link service.
    static const char* LinkMessageKey(int ret);
    void DumpState(nlohmann::json& out) const override;

    engine::Ref<engine::GameObject> _row;      // the settings row's button
    engine::Ref<engine::GameObject> _dialog;
    engine::Ref<engine::Text> _state;
    engine::Ref<engine::Toggle> _toggle;
    engine::Ref<engine::Text> _code;
    engine::Ref<engine::Text> _codeHint;
    engine::Ref<engine::InputField> _field;
    engine::Ref<engine::Text> _message;
    engine::Ref<engine::Button> _showCode;

private:
    void ShowMessage(const char* key);
    CloudSave::State _shownState = CloudSave::State::Off;
    bool _busy = false;
    std::string _shownCode;
    int _codeMinutes = 10;
};

// The choice between this device's save and the cloud's, over every screen.
class CloudConflictDialog : public engine::Component {
public:
    // Places the dialog's object (once per run) and installs the cloud save.
    static void Place();
    void Awake() override;
    void Update() override;
    bool IsShown() const;
    void DumpState(nlohmann::json& out) const override;

private:
    void Build();
    void Fill();
    engine::Ref<engine::GameObject> _dialog;
    engine::Ref<engine::Text> _localLines[3];
    engine::Ref<engine::Text> _cloudLines[3];
};
