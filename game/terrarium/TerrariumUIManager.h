#pragma once
// The terrarium of the map table (open after the first week): the player's favourite bugs live
// in ground, water and air places and can be petted. With more than five ground bugs, two of
// them (terrarium fighters first) spar in the sparring corner.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/bugs/BugData.h"
#include "game/bugs/ETerrariumSpotType.h"
#include "game/hud/TableScreen.h"

namespace engine {
class Transform;
}  // namespace engine
class UIBug;

class TerrariumSpot : public engine::Component {
public:
    int _animationNumber = 1;  // 1 walks, 2 hovers, 3 rests
    bool _faceLeft = false;
    void Initialize(const BugDataPtr& bug);
    void DestroyBug();
    UIBug* Bug() const { return _bug.Get(); }

private:
    engine::Ref<UIBug> _bug;
};

class TerrariumUIManager : public TableScreen {
public:
    TerrariumUIManager() { panel = ETablePanel::Terrarium; }
    static TerrariumUIManager* Instance();

    engine::Ref<engine::GameObject> _infoPanel;
    engine::Ref<engine::GameObject> _emptyHint;  // shown while no favourite lives here
    engine::Ref<engine::Text> _groundLabel, _airLabel, _waterLabel;
    std::vector<engine::Ref<TerrariumSpot>> _spotsFight, _spotsGround, _spotsWater, _spotsAir;

    void Initialize();
    void Open();
    void Close();
    void OpenScreen() override { Open(); }
    void CloseScreen() override { Close(); }

    void OnButtonTerrariumBackClicked();
    void OnButtonInfoClicked();
    void OnButtonInfoCloseClicked();
    void OnButtonInfoRefreshClosed();  // reshuffles the places

    int GroundCount() const { return _groundCount; }
    int AirCount() const { return _airCount; }
    int WaterCount() const { return _waterCount; }
    // The bugs shown, fight places first, then ground, water and air.
    std::vector<BugDataPtr> PlacedBugs() const;

    void DumpState(nlohmann::json& out) const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PlaceBugs();
    void ClearSpots();
    void FillLabels();
    bool _shown = false;
    int _groundCount = 0, _airCount = 0, _waterCount = 0;
};

void BuildTerrariumScreen(engine::Transform& table);
