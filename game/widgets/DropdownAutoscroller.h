#pragma once
// Keeps a drop-down from holding the selection after the frame it was chosen in.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"
#include "game/widgets/SelectionClearer.h"

class DropdownAutoscroller : public engine::Component {
public:
    engine::Ref<engine::Dropdown> _dropdown;


protected:
    void Update() override;
    void OnDisable() override { _clearer = {}; }

private:
    SelectionClearer _clearer;
};
