#pragma once
// The main menu's demo-import panel: shows the demo's bugs one at a time and lets the player take
// one over (DemoBugImport holds the rules). The panel's pieces are set where the scene is built;
// any of them may be missing.
#include "engine/core/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/Singleton.h"
#include "game/demo/DemoBugImport.h"

class DemoBugManager : public Singleton<DemoBugManager> {
public:
    static constexpr const char* ANIMATOR_TRIGGER_OPEN = "Open";
    static constexpr const char* ANIMATOR_TRIGGER_CLOSE = "Close";

    // The main menu calls both when it opens.
    void Initialize();
    void CheckDemoSave();

    void OnButtonLeftClicked();
    void OnButtonRightClicked();
    void OnButtonOkClicked();

    const DemoBugImport& Import() const { return _import; }

    // Set in the scene.
    engine::Ref<engine::Transform> _bugHolder;
    engine::Ref<engine::Text> _nameText;
    engine::Ref<engine::Text> _sizeText;
    engine::Ref<engine::GameObject> _favoriteStar;
    engine::Ref<engine::GameObject> _shinyStar;
    engine::Ref<engine::GameObject> _buttonLeft;
    engine::Ref<engine::GameObject> _buttonRight;
    engine::Ref<engine::Animator> _animator;

    void DumpState(nlohmann::json& out) const override;

private:
    // Shows the import's current bug on the panel.
    void Refresh();
    void Trigger(const char* name);

    DemoBugImport _import;
};
