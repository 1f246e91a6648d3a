#pragma once
// The collection screen of the map table: the player's bugs as a paged grid of tiles in a chosen
// order, with the found-species count, the team-editing and bulk-sale modes, and the doors to the
// bug panel, the terrarium and the bug book. Only one page of tiles exists; paging refills them,
// so a collection of any size opens and pages at the same cost.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/bugs/BugData.h"
#include "game/collection/ECollectionSort.h"
#include "game/core/InstanceAccess.h"
#include "game/hud/TableScreen.h"

namespace engine {
class Transform;
}  // namespace engine
class BugCollectionDisplay;
class BugPanel;
class DiscoveredCountDisplay;
class SellConfirmation;
class PokedexPanel;

class CollectionUIManager : public TableScreen, public InstanceAccess<CollectionUIManager> {
public:
    static constexpr int kColumns = 4;
    static constexpr int kRows = 3;
    static constexpr int kPageSize = kColumns * kRows;

    CollectionUIManager() { panel = ETablePanel::Collection; }
    static CollectionUIManager* Instance();

    // ---- editor data ------------------------------------------------------------------------------
    std::vector<ECollectionSort> _sortOptions;
    std::vector<engine::Ref<BugCollectionDisplay>> _bugDisplays;
    engine::Ref<engine::GameObject> _mainBar, _teamBar, _sellBar, _emptyNote, _terrariumNew;
    engine::Ref<engine::Text> _sortName, _teamCount, _sellCount, _sellCandies, _pageLabel;
    engine::Ref<engine::Toggle> _groupToggle;
    engine::Ref<engine::Button> _pageLeft, _pageRight, _sellAll, _team1, _team2, _terrarium;
    engine::Ref<DiscoveredCountDisplay> _discovered;
    engine::Ref<BugPanel> _bugPanel;
    engine::Ref<SellConfirmation> _sellConfirmation;
    engine::Ref<PokedexPanel> _book;

    // ---- screen life ------------------------------------------------------------------------------
    void Initialize();
    void Open();
    void Close();
    void Refresh();
    void OpenBugPanel(const BugDataPtr& bug);
    void AnimateTeamFull();
    void StopSell();
    static void SetComingFromFightSetup();
    static ECollectionSort CurrentSort();
    static bool IsQuickActionTeam();
    static bool IsQuickActionSell();
    static bool ShouldGroupSpecies();
    int PageIndex() const { return _pageIndex; }
    int PageCount() const;

    void OpenScreen() override { Open(); }
    void CloseScreen() override { Close(); }
    // From a fight setup the collection edits the team, and its Back goes back there.
    void OnTableShows(ETablePanel shown, ETablePanel from) override {
        if (shown == ETablePanel::Collection && IsFightSetup(from)) SetComingFromFightSetup();
    }

    // ---- handlers ---------------------------------------------------------------------------------
    void OnToggleGroupSpecies(bool value);
    void OnDropdownSortValueSelected(int index);
    void OnButtonSortPreviousClicked();
    void OnButtonSortNextClicked();
    void OnButtonLeftPageClicked();
    void OnButtonRightPageClicked();
    void OnButtonQuickTeamClicked();
    void OnButtonQuickSellClicked();
    void OnButtonTeamStopClicked();
    void OnButtonSellStopClicked();
    void OnButtonTeamResetClicked();
    void OnButtonTeamReadyClicked();
    void OnToggleTeam1Clicked();
    void OnToggleTeam2Clicked();
    void OnButtonSellResetClicked();
    void OnButtonSellAllClicked();
    void OnTerrariumClicked();
    void OnButtonBackClicked();
    void OnButtonBookClicked();
    void OnTileClicked(BugCollectionDisplay& tile);

    static void ResetStatics();
    void DumpState(nlohmann::json& out) const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend void BuildCollectionScreen(engine::Transform& table);
    void RefreshBugs();
    void RefreshQuickValues();
    void RefreshTerrariumButton();
    void ShowBar(const engine::Ref<engine::GameObject>& bar);
    void StartTeam();
    void EndTeam();
    void MoveInPanel(const BugDataPtr& from, bool next);

    std::vector<BugDataPtr> _savedFightTeam;
    int _pageIndex = 0;
    bool _shown = false;
};

// Builds the collection screen (with its bug panel, sale confirmation and bug book) under the
// map table.
void BuildCollectionScreen(engine::Transform& table);
