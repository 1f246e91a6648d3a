#pragma once
// An on/off control. A click flips it; in a ToggleGroup, switching one on switches the others off,
// and unless the group allows it, the last one on cannot be switched off by a click.
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    UIEvent<bool> onValueChanged;
    Ref<Graphic> graphic;  // the check mark, shown while on

    void DumpState(nlohmann::json& out) const override;

    bool isOn() const { return _isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    // Changes the state without raising onValueChanged (screens restoring what they show).
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void SetFromGroup(bool on, bool notify);
    void ShowGraphic();

    bool _isOn = false;
    Ref<ToggleGroup> _group;
};

}  // namespace engine
