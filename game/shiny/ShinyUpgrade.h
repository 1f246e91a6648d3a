#pragma once
// The shiny upgrade of the bug panel: the player gives up other bugs of the shown bug's species
// as material. Each material weighs 1 ÷ ((f + 1)^(S − k) × f), with S the shown bug's star count,
// k the material's and f the factor of the bug's rarity; a selection weighing 1 in total makes the
// bug shine one star more. The materials leave the collection only when the upgrade is confirmed,
// and the result is saved at once.
//
// Weights are counted in whole units of 1 ÷ (f × (f + 1)^S): a material of star count k is worth
// (f + 1)^k units and the upgrade needs f × (f + 1)^S. Summing the fractions in floating point
// made six sixths come out a hair below one, which left the confirm button off.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/bugs/BugData.h"
#include "game/collection/CollectionWidgets.h"
#include "game/tutorial/DialogTip.h"

// What the upgrade area asks of the bug panel it sits in; the panel fills it when it builds the
// area, so the upgrade knows nothing of the panel's buttons.
struct ShinyUpgradeHost {
    std::function<BugDataPtr()> target;    // the bug the panel shows (none once the panel is gone)
    std::function<bool()> upgradeAllowed;  // the panel's upgrade button takes clicks
    std::function<void()> hideArrows;      // the panel's previous and next buttons
    std::function<void()> refresh;         // the panel shows the upgraded bug
    engine::Transform* dialogLayer = nullptr;  // the result and the warning open here, above the panel
};

// The factors by rarity (a data asset; these are its defaults).
struct ShinyUpgradeFactorSO {
    int FactorCommon = 2;
    int FactorUncommon = 2;
    int FactorRare = 2;
    int FactorEpic = 1;
    int FactorLegendary = 1;
    int GetFactorByRarity(EBugRarity rarity) const;
};

// A material tile: a compact bug tile that can be selected.
class BugCollectionDisplay4ShinyItem : public BugCollectionDisplay {
public:
    static BugCollectionDisplay4ShinyItem* Create(std::string_view name, engine::Transform& parent, engine::Vec2 centre);
    void Refresh(const BugDataPtr& bug);
    void SetSelected(bool selected);
    bool IsSelected() const { return _selected; }

private:
    bool _selected = false;
    engine::Ref<engine::Image> _selection;
};

// One side of the result view: the bug with its stats.
class BugCollectionDisplay4ShinyResult : public engine::Component {
public:
    engine::Ref<BugCollectionDisplay> _tile;
    std::array<engine::Ref<StatDisplay>, 3> _stats;
    std::array<engine::Ref<engine::Image>, 3> _statStars;
    void Refresh(const BugDataPtr& bug);
};

// The before-and-after view of an upgrade.
class BugPanelShinyUpgradeResult : public engine::Component {
public:
    engine::Ref<engine::GameObject> _root;
    engine::Ref<BugCollectionDisplay4ShinyResult> _before, _after;
    void Refresh(const BugDataPtr& before, const BugDataPtr& after);
    void Open();
    void OnCloseClicked();
    bool IsOpen() const;
};

// The warning before levelled-up materials are used up.
class BugPanelShinyHighLevelTip : public DialogTip {
public:
};

class ShinyUpgradeController : public engine::Component {
public:
    static constexpr int kPageSize = 6;

    engine::Ref<engine::GameObject> ShinyUpgradePart;  // the upgrade area
    engine::Ref<engine::GameObject> _normalSide;       // the panel's right side it replaces
    engine::Ref<engine::Transform> _itemsParent;
    ShinyUpgradeHost _host;
    ShinyUpgradeFactorSO _factor;
    engine::Ref<engine::Text> _tip;
    engine::Ref<engine::Button> _confirm, _pageLeft, _pageRight;
    engine::Ref<BugPanelShinyUpgradeResult> _result;
    engine::Ref<BugPanelShinyHighLevelTip> _warning;

    // Builds the area inside the bug panel `p`, beside its right side `normalSide`.
    static ShinyUpgradeController* Build(engine::Transform& p, ShinyUpgradeHost host, engine::GameObject& normalSide);

    // The weight of a material of star count k for a target of star count s with factor f.
    static double Weight(int f, int s, int k);
    // The same weight in exact units, and the units a whole upgrade needs.
    static long long WeightUnits(int f, int s, int k);
    static long long UnitsNeeded(int f, int s);
    // The tip's lines for a selection worth `units` (and, with no candidates, the "no material" lines).
    static std::string TipText(long long units, int f, int s, bool noCandidates);

    void RefreshRightPanelState(bool openShinyUpgrade);
    void OnItemSelected(BugCollectionDisplay4ShinyItem& item, bool selected);
    void OnButtonShinyUpgradeOpenClicked();
    void OnButtonShinyUpgradeCloseClicked() { RefreshRightPanelState(false); }
    void OnButtonShinyUpgradeConfirmClicked();
    void OnPageLeftClicked();
    void OnPageRightClicked();
    // A test entry: upgrades the target without materials, saves and shows the result.
    void ForceUpgradeShiny();

    bool IsOpen() const { return ShinyUpgradePart && ShinyUpgradePart->activeSelf(); }
    double TotalWeight() const;
    bool IsEnough() const { return _neededUnits > 0 && _totalUnits >= _neededUnits; }
    const std::vector<engine::Ref<BugCollectionDisplay4ShinyItem>>& Items() const { return _items; }
    std::size_t SelectedCount() const { return _selectedItems.size(); }

    void DumpState(nlohmann::json& out) const override;

private:
    void DoShinyUpgradeConfirm();
    void RefreshTip(bool noCandidates);
    void ShowPage();
    BugDataPtr Target() const;

    std::vector<engine::Ref<BugCollectionDisplay4ShinyItem>> _items;
    std::vector<engine::Ref<BugCollectionDisplay4ShinyItem>> _selectedItems;
    std::map<int, int> _selectedStarCounts;
    long long _totalUnits = 0;
    long long _neededUnits = 0;  // 0 until a target's upgrade is open
    int _page = 0;
};
