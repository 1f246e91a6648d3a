/*
 * Runs the shiny upgrade from picking materials to showing the result. Opening the area builds one
 * tile per candidate bug; each click on a tile ends in OnItemSelected, which recounts the
 * selection in whole units and enables the confirm button once there is enough. Confirming goes
 * through a warning if a levelled material is selected, then raises the target's star, removes the
 * materials, requests a save and opens the before-and-after view. RefreshRightPanelState clears
 * the tiles, selection and totals on both opening and closing, so no selection carries over to
 * another target.
 */
#include "game/shiny/ShinyUpgrade.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/art/GameArt.h"
#include "game/audio/SoundsManager.h"
#include "game/bugs/BugsParams.h"
#include "game/collection/CollectionManager.h"
#include "game/collection/CollectionRefusal.h"
#include "game/localization/LocalInit.h"
#include "game/persistence/SaveManager.h"
#include "game/uikit/UIKit.h"
#include "game/widgets/RewardFX.h"

using engine::Vec2;
using UIKit::ButtonKind;

// There is no default case, so a value outside the five listed falls through to the 2 below, the
// same fallback that Weight and SaneFactor use for a factor of zero or less.
int ShinyUpgradeFactorSO::GetFactorByRarity(EBugRarity rarity) const {
    switch (rarity) {
        case EBugRarity::Common: return FactorCommon;
        case EBugRarity::Uncommon: return FactorUncommon;
        case EBugRarity::Rare: return FactorRare;
        case EBugRarity::Epic: return FactorEpic;
        case EBugRarity::Legendary: return FactorLegendary;
    }
    return 2;
}

// ---- tiles -----------------------------------------------------------------------------------------

namespace {
// ShowPage places tiles 262 apart across and 220 down, which leaves gaps of 12 and 20 around this
// size. Changing it means changing those steps too.
constexpr Vec2 kItemSize{250, 200};
}  // namespace

BugCollectionDisplay4ShinyItem* BugCollectionDisplay4ShinyItem::Create(std::string_view name, engine::Transform& parent, Vec2 centre) {
    auto* tile = MakeRoot(name, parent, centre, kItemSize)->AddComponent<BugCollectionDisplay4ShinyItem>();
    BuildParts(*tile, kItemSize);
    // The selection frame sits behind the parts, around the tile.
    engine::Image* frame = UIKit::Picture("Selection", tile->transform(), {0, 0}, kItemSize + Vec2{12, 12}, GameArt::Get().panel, UIStyle::Grass);
    // The frame takes no pointer hits, so it cannot catch clicks meant for the tile.
    frame->raycastTarget = false;
    frame->transform().SetSiblingIndex(0);
    frame->gameObject().SetActive(false);
    tile->_selection = frame;
    return tile;
}

// The base Refresh runs first so that the level text and rarity colour set here are the ones that
// remain. A null bug still reaches the base, but the info line is then left alone.
void BugCollectionDisplay4ShinyItem::Refresh(const BugDataPtr& bug) {
    BugCollectionDisplay::Refresh(bug, ECollectionSort::Level);
    if (!bug) return;
    _info->SetText(UIKit::Format("ui_info_lv", {std::to_string(bug->Level())}));
    _info->color = CollectionText::RarityColour(bug->Rarity());
}

// Changes the flag and the frame without calling onClick, so the controller can undo a refused
// selection through it without starting another round of selection handling.
void BugCollectionDisplay4ShinyItem::SetSelected(bool selected) {
    _selected = selected;
    if (_selection) _selection->gameObject().SetActive(selected);
}

// A null bug is handed to the tile, while the stat rows and stars keep what they showed before. A
// star marks each stat whose IV has reached the maximum for the bug's rarity.
void BugCollectionDisplay4ShinyResult::Refresh(const BugDataPtr& bug) {
    if (_tile) _tile->Refresh(bug, ECollectionSort::Level);
    if (!bug) return;
    const ::FightStats stats = bug->FightStats();
    // The order strength, defense, energy must match the IV array below and the label keys in
    // Build, since all three are matched by index.
    const int values[] = {stats.Strength, stats.Defense, stats.Energy};
    const int ivs[] = {bug->IVs().Strength, bug->IVs().Defense, bug->IVs().Energy};
    const int ivMax = BugsParams::GetIVMaxByRarity(bug->Rarity());
    for (std::size_t i = 0; i < 3; ++i) {
        if (_stats[i]) _stats[i]->Refresh(values[i]);
        if (_statStars[i]) _statStars[i]->gameObject().SetActive(ivs[i] >= ivMax);
    }
}

void BugPanelShinyUpgradeResult::Refresh(const BugDataPtr& before, const BugDataPtr& after) {
    if (_before) _before->Refresh(before);
    if (_after) _after->Refresh(after);
}

// Call Refresh first: this shows whatever the two sides already hold. The burst uses the tile's
// anchored position because the tile is a direct child of the After column that the burst is
// attached to.
void BugPanelShinyUpgradeResult::Open() {
    if (_root) _root->SetActive(true);
    SoundsManager::PlaySound(ESoundName::ShinyGling);
    // The success's sparkle: a golden burst behind the shiny bug.
    if (_after && _after->_tile)
        RewardFX::Burst(_after->transform(), UIKit::Rect(_after->_tile->gameObject()).anchoredPosition(), 420, UIStyle::Sun);
}

void BugPanelShinyUpgradeResult::OnCloseClicked() {
    if (_root) _root->SetActive(false);
}

bool BugPanelShinyUpgradeResult::IsOpen() const { return _root && _root->activeSelf(); }

// ---- the controller --------------------------------------------------------------------------------

double ShinyUpgradeController::Weight(int f, int s, int k) {
    // With f = 2 and s = 1, a normal bug weighs 1 / (3 × 2) = 1/6 and a one-star bug 1 / (1 × 2) =
    // 1/2. The selection logic does not use this fraction; it compares the whole units below.
    if (f <= 0) f = 2;
    return 1.0 / (std::pow(static_cast<double>(f + 1), static_cast<double>(s - k)) * f);
}

namespace {
// Multiplies in integers because std::pow would bring rounding back in. An exponent of zero or
// less gives 1, and the caller must keep the result within long long.
long long Power(long long base, int exponent) {
    long long out = 1;
    for (int i = 0; i < exponent; ++i) out *= base;
    return out;
}
int SaneFactor(int f) { return f <= 0 ? 2 : f; }
}  // namespace

// The target's star count does not change a material's units, only how many are needed, so s is
// ignored. With f = 2, materials of 0, 1 and 2 stars are worth 1, 3 and 9 units; a negative k
// counts as 0.
long long ShinyUpgradeController::WeightUnits(int f, int s, int k) {
    (void)s;
    return Power(SaneFactor(f) + 1, std::max(k, 0));
}

// With f = 2 and s = 1 this is 2 × 3 = 6, so a normal bug's 1 unit and a one-star bug's 3 units
// give the same 1/6 and 1/2 as Weight. The result is at least 1 for any star count that fits,
// which lets TipText divide by it.
long long ShinyUpgradeController::UnitsNeeded(int f, int s) {
    f = SaneFactor(f);
    return f * Power(f + 1, std::max(s, 0));
}

std::string ShinyUpgradeController::TipText(long long units, int f, int s, bool noCandidates) {
    const auto materialLine = [](int stars, long long count) {
        const std::string what = stars == 0 ? LocalInit::Get("shiny_upgrade_normal") : std::to_string(stars) + LocalInit::Get("shiny_upgrade_star");
        // "Normal bugs: 2 more" / "普通虫子：2 只": each language its own colon.
        return UIKit::FormatText(LocalInit::Get("ui_label_value"),
                                 {what, "<color=#00B52F>" + std::to_string(count) + LocalInit::Get("shiny_upgrade_count") + "</color>"});
    };
    // With nothing to choose from, the tip names the simplest full recipe: f bugs with the
    // target's own star count, each weighing 1/f.
    if (noCandidates)
        return LocalInit::Get("shiny_upgrade_no_material") + "\n" + LocalInit::Get("shiny_upgrade_required_conditions") + "\n" +
               materialLine(s, std::max(f, 1));
    const long long needed = UnitsNeeded(f, s);
    // Integer division rounds down, so 5 of 6 units shows 83% and 100% appears only once the need
    // is met. The colour turns orange at 50 and green at 100.
    const long long percent = units * 100 / needed;
    const char* colour = percent >= 100 ? "#00B52F" : percent >= 50 ? "#FFA500" : "#FF0000";
    std::string text = UIKit::FormatText(LocalInit::Get("ui_label_value"), {LocalInit::Get("shiny_upgrade_progress"),
                                                                           std::string("<color=") + colour + ">" + std::to_string(percent) + "%</color>"});
    if (units >= needed) return text + "\n" + LocalInit::Get("shiny_upgrade_material_enough");
    text += "\n" + LocalInit::Get("shiny_upgrade_required_conditions");
    // What is still missing, the fewest bugs first: as many of the target's own star count as fit,
    // then the next lower ones. A normal bug is worth one unit, so the count always comes out even.
    long long missing = needed - units;
    // Example with f = 2, s = 1 and one normal bug chosen: 6 - 1 = 5 units are missing. At k = 1 a
    // bug is worth 3, so one is listed and 2 remain; at k = 0 a bug is worth 1, so two normal bugs
    // are listed and nothing remains.
    for (int k = s; k >= 0 && missing > 0; --k) {
        const long long w = WeightUnits(f, s, k);
        const long long n = missing / w;
        if (n <= 0) continue;
        text += "\n" + materialLine(k, n);
        missing -= n * w;
    }
    return text;
}

// The host's dialogLayer must be set, as it is dereferenced here; the host's callbacks are each
// checked before use and may be empty.
ShinyUpgradeController* ShinyUpgradeController::Build(engine::Transform& p, ShinyUpgradeHost host, engine::GameObject& normalSide) {
    engine::GameObject* area = UIKit::Box("ShinyUpgradePart", p, {360, 0}, {800, 900});
    auto* shiny = area->AddComponent<ShinyUpgradeController>();
    shiny->ShinyUpgradePart = area;
    shiny->_normalSide = &normalSide;
    shiny->_host = std::move(host);
    // The button handlers hold this Ref and test it, so a click that arrives after the controller
    // is gone does nothing.
    engine::Ref<ShinyUpgradeController> self(shiny);
    engine::Transform& a = area->transform();
    UIKit::LocalLabel("Title", a, {0, 400}, {760, 64}, "ui_shiny_upgrade", UIStyle::FontSubheading);
    shiny->_itemsParent = &UIKit::Box("Materials", a, {0, 150}, {800, 440})->transform();
    const GameArt& art = GameArt::Get();
    shiny->_pageLeft = UIKit::IconButton("MaterialPrev", a, {-80, -128}, {72, 56}, art.arrowLeft, [self] { if (self) self->OnPageLeftClicked(); },
                                         ButtonKind::Primary, ESoundName::BookPage);
    shiny->_pageRight = UIKit::IconButton("MaterialNext", a, {80, -128}, {72, 56}, art.arrowRight, [self] { if (self) self->OnPageRightClicked(); },
                                          ButtonKind::Primary, ESoundName::BookPage);
    shiny->_tip = UIKit::Label("Tip", a, {0, -260}, {760, 170}, "", UIStyle::FontSmall, engine::TextAnchor::UpperLeft);
    UIKit::Button("ButtonShinyClose", a, {-200, -400}, {240, 76}, "ui_close", [self] { if (self) self->OnButtonShinyUpgradeCloseClicked(); },
                  ButtonKind::Secondary);
    shiny->_confirm = UIKit::Button("ButtonShinyConfirm", a, {170, -400}, {340, 76}, "ui_shiny_confirm",
                                    [self] { if (self) self->OnButtonShinyUpgradeConfirmClicked(); }, ButtonKind::Primary, ESoundName::None);
    // Stays off until OnItemSelected finds enough units.
    shiny->_confirm->interactable = false;

    // The before-and-after view and the warning sit above the panel.
    engine::Transform& layer = *shiny->_host.dialogLayer;
    {
        UIKit::Dialog d = UIKit::MakeDialog("ShinyResult", layer, {1200, 720}, "ui_shiny_upgrade_result", UIStyle::LayerDialog);
        auto* result = d.root->AddComponent<BugPanelShinyUpgradeResult>();
        result->_root = d.root;
        // Both sides share one layout, the bug before at the left and after at the right. The stat
        // rows fall at y = -100, -152 and -204, each with its star at the right end.
        for (int side = 0; side < 2; ++side) {
            const float x = side == 0 ? -290.0f : 290.0f;
            engine::GameObject* col = UIKit::Box(side == 0 ? "Before" : "After", *d.body, {x, 0}, {540, 560});
            auto* view = col->AddComponent<BugCollectionDisplay4ShinyResult>();
            UIKit::LocalLabel("Caption", col->transform(), {0, 220}, {500, 50}, side == 0 ? "ui_before" : "ui_after", UIStyle::FontBody);
            view->_tile = BugCollectionDisplay::Create("Tile", col->transform(), {0, 70});
            const char* keys[] = {"ui_strength", "ui_defense", "ui_energy"};
            for (std::size_t i = 0; i < 3; ++i) {
                const float y = -100 - 52 * static_cast<float>(i);
                view->_stats[i] = StatDisplay::Create("Stat" + std::to_string(i + 1), col->transform(), {-20, y}, keys[i], 460);
                view->_statStars[i] = UIKit::Picture("StatStar" + std::to_string(i + 1), col->transform(), {240, y}, {32, 32}, art.starFull, UIStyle::Sun);
            }
            (side == 0 ? result->_before : result->_after) = view;
        }
        engine::Ref<BugPanelShinyUpgradeResult> r(result);
        UIKit::Button("ButtonResultClose", *d.body, {0, -300}, {240, 72}, "ui_close", [r] { if (r) r->OnCloseClicked(); });
        shiny->_result = result;
    }
    {
        UIKit::Dialog d = UIKit::MakeDialog("ShinyHighLevelTip", layer, {820, 420}, "", UIStyle::LayerDialog);
        auto* tip = d.root->AddComponent<BugPanelShinyHighLevelTip>();
        UIKit::LocalLabel("Text", *d.body, {0, 60}, {740, 180}, "ui_shiny_high_level_warning", UIStyle::FontBody);
        // Neither button gets a handler here; the confirm action is set each time, just before the
        // warning opens.
        tip->_confirmButton = UIKit::Button("ButtonWarningConfirm", *d.body, {160, -120}, {260, 76}, "ui_confirm", {}, ButtonKind::Danger);
        tip->_closeButton = UIKit::Button("ButtonWarningClose", *d.body, {-160, -120}, {260, 76}, "ui_cancel", {}, ButtonKind::Secondary);
        shiny->_warning = tip;
    }
    // Built hidden; RefreshRightPanelState(true) brings it up in place of the normal side.
    area->SetActive(false);
    return shiny;
}

// Asks the host afresh on each call, so the answer follows the bug the panel shows. Callers must
// handle an empty result.
BugDataPtr ShinyUpgradeController::Target() const { return _host.target ? _host.target() : BugDataPtr(); }

// Swaps the area with the panel's normal side and resets everything tied to the last target. The
// tile objects are destroyed before the lists are cleared, because those Refs are what leads to
// them. Setting _neededUnits to 0 makes IsEnough false until a tile is picked.
void ShinyUpgradeController::RefreshRightPanelState(bool openShinyUpgrade) {
    if (ShinyUpgradePart) ShinyUpgradePart->SetActive(openShinyUpgrade);
    if (_normalSide) _normalSide->SetActive(!openShinyUpgrade);
    if (openShinyUpgrade && _host.hideArrows) _host.hideArrows();
    for (auto& item : _items)
        if (item) engine::Destroy(&item->gameObject());
    _items.clear();
    _selectedItems.clear();
    _selectedStarCounts.clear();
    _totalUnits = 0;
    _neededUnits = 0;
    _page = 0;
    if (_confirm) _confirm->interactable = false;
    if (_tip) _tip->SetText("");
    if (_pageLeft) _pageLeft->gameObject().SetActive(false);
    if (_pageRight) _pageRight->gameObject().SetActive(false);
}

void ShinyUpgradeController::OnButtonShinyUpgradeOpenClicked() {
    const BugDataPtr target = Target();
    if (!target) return;
    if (_host.upgradeAllowed && !_host.upgradeAllowed()) {
        engine::Log::Info("Shiny upgrade refused: boots or star limit");
        CollectionRefusal::Refuse("shiny_upgrade_tooltip");
        return;
    }
    // Must come before the tiles are made, since it destroys every tile in _items.
    RefreshRightPanelState(true);
    const auto candidates = CollectionManager::GetShinyableBugsList(target);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        auto* item = BugCollectionDisplay4ShinyItem::Create("Material" + std::to_string(i), *_itemsParent, {0, 0});
        item->Refresh(candidates[i]);
        item->SetSelected(false);
        engine::Ref<ShinyUpgradeController> self(this);
        // The tile flips its own look first and then reports; OnItemSelected may flip it back. The
        // downcast holds because this handler is attached only to tiles created just above.
        item->onClick = [self](BugCollectionDisplay& tile) {
            if (!self) return;
            auto& material = static_cast<BugCollectionDisplay4ShinyItem&>(tile);
            material.SetSelected(!material.IsSelected());
            self->OnItemSelected(material, material.IsSelected());
        };
        _items.emplace_back(item);
    }
    // All tiles were created at the same spot, so this call is what spreads them out and hides
    // those beyond the first page.
    ShowPage();
    RefreshTip(candidates.empty());
}

void ShinyUpgradeController::ShowPage() {
    // Rounds up: 7 tiles give (7 + 5) / 6 = 2 pages. An empty list still counts as one page, which
    // keeps the clamp's upper bound at 0 or more.
    const int pages = std::max(1, (static_cast<int>(_items.size()) + kPageSize - 1) / kPageSize);
    _page = std::clamp(_page, 0, pages - 1);
    for (std::size_t i = 0; i < _items.size(); ++i) {
        // The tile's place on the current page; outside 0 to 5 it belongs to another page. On page
        // 1, tile 10 has slot 4, column 1 of row 1, and so sits at (0, -110).
        const int slot = static_cast<int>(i) - _page * kPageSize;
        const bool shown = slot >= 0 && slot < kPageSize;
        _items[i]->gameObject().SetActive(shown);
        if (shown)
            UIKit::Rect(_items[i]->gameObject()).SetAnchoredPosition({-262.0f + 262.0f * static_cast<float>(slot % 3), 110.0f - 220.0f * static_cast<float>(slot / 3)});
    }
    _pageLeft->gameObject().SetActive(_page > 0);
    _pageRight->gameObject().SetActive(_page + 1 < pages);
}

// Steps without checking the range, as does the right button, because ShowPage clamps the page.
void ShinyUpgradeController::OnPageLeftClicked() {
    --_page;
    ShowPage();
}

void ShinyUpgradeController::OnPageRightClicked() {
    ++_page;
    ShowPage();
}

void ShinyUpgradeController::OnItemSelected(BugCollectionDisplay4ShinyItem& item, bool selected) {
    const BugDataPtr target = Target();
    if (!target) return;
    const BugDataPtr& material = item.Bug();
    // The second test covers a bug that has left the collection since the tiles were built. The
    // tile has already marked itself selected, so the mark is taken back before returning.
    if (selected && (material == target || !CollectionManager::HasBug(material))) {
        engine::Log::Info("Shiny upgrade refused: a bug cannot be its own material");
        CollectionRefusal::Refuse("ui_shiny_refused_self");
        item.SetSelected(false);
        return;
    }
    engine::Ref<BugCollectionDisplay4ShinyItem> ref(&item);
    const auto at = std::find(_selectedItems.begin(), _selectedItems.end(), ref);
    if (selected) {
        // The totals still describe the selection before this click. On the first pick
        // _neededUnits is 0, so IsEnough is false and the pick goes through. Deselecting skips
        // this test, so a full selection can still be changed.
        if (IsEnough()) {  // enough already: nothing beyond what is needed
            item.SetSelected(false);
            return;
        }
        // A tile already in the list is not added twice, which would count its units double.
        if (at == _selectedItems.end()) _selectedItems.push_back(ref);
    } else if (at != _selectedItems.end()) {
        _selectedItems.erase(at);
    }
    const int f = _factor.GetFactorByRarity(target->Rarity());
    const int s = target->GetShinyStarCount();
    _neededUnits = UnitsNeeded(f, s);
    // Recounted from the whole selection rather than adjusted, so the totals cannot drift. With f
    // = 2 and s = 1, two normal bugs and a one-star bug make 1 + 1 + 3 = 5 of 6; another one-star
    // bug is still accepted and makes 8, and the surplus of 2 gains nothing.
    _totalUnits = 0;
    _selectedStarCounts.clear();
    for (const auto& chosen : _selectedItems) {
        const int k = chosen->Bug()->GetShinyStarCount();
        _totalUnits += WeightUnits(f, s, k);
        ++_selectedStarCounts[k];
    }
    RefreshTip(false);
    if (_confirm) _confirm->interactable = IsEnough();
    SoundsManager::PlaySound(selected ? ESoundName::ClicHigh : ESoundName::ClicLow);
}

void ShinyUpgradeController::RefreshTip(bool noCandidates) {
    const BugDataPtr& target = Target();
    if (!_tip || !target) return;
    _tip->SetText(TipText(_totalUnits, _factor.GetFactorByRarity(target->Rarity()), target->GetShinyStarCount(), noCandidates));
}

void ShinyUpgradeController::OnButtonShinyUpgradeConfirmClicked() {
    if (!Target()) return;
    // Checked here as well as through the button's state, because this method is public and can be
    // called without the button.
    if (!IsEnough() || _selectedItems.empty()) {
        engine::Log::Info("Shiny upgrade refused: not enough material");
        CollectionRefusal::Refuse("ui_shiny_refused_weight");
        return;
    }
    // A material of level 2 or more needs the player's agreement before it is used up.
    const bool levelled = std::any_of(_selectedItems.begin(), _selectedItems.end(),
                                      [](const auto& item) { return item && item->Bug() && item->Bug()->Level() >= 2; });
    if (levelled && _warning) {
        engine::Ref<ShinyUpgradeController> self(this);
        // Nothing is spent yet: the upgrade runs from this action if the player confirms. Without
        // a warning dialog the code goes straight to the upgrade.
        _warning->SetConfirmAction([self] { if (self) self->DoShinyUpgradeConfirm(); });
        _warning->Open();
        return;
    }
    DoShinyUpgradeConfirm();
}

void ShinyUpgradeController::DoShinyUpgradeConfirm() {
    const BugDataPtr target = Target();
    // Checked again because time may pass while the warning is open, and the target or the
    // selection may have changed by then.
    if (!target || !IsEnough()) return;
    // The bugs are gathered apart from the tiles, which RefreshRightPanelState destroys further
    // down. The target is left out so that it cannot be removed as its own material.
    std::vector<BugDataPtr> materials;
    for (const auto& item : _selectedItems)
        if (item && item->Bug() && item->Bug() != target) materials.push_back(item->Bug());
    // Copied before UpgradeShiny, or the Before side would show the new star count.
    const BugDataPtr before = target->Copy();
    target->UpgradeShiny();
    for (const BugDataPtr& material : materials)
        if (CollectionManager::HasBug(material)) CollectionManager::ShinyRemoveBug(material);
    // Requested after both the new star and the removals, so the save does not catch one without
    // the other.
    SaveRequest::MarkDirty(ESaveUrgency::Durable);
    engine::Log::Info("Shiny upgrade: " + target->DisplayName() + " shines with " + std::to_string(target->GetShinyStarCount()) +
                      " stars, " + std::to_string(materials.size()) + " bugs used");
    if (_host.refresh) _host.refresh();
    RefreshRightPanelState(false);
    // The result lives on the dialog layer, so closing the upgrade area above does not hide it.
    if (_result) {
        _result->Refresh(before, target);
        _result->Open();
    }
}

// Takes the same path as a confirmed upgrade but removes no bugs, and leaves the upgrade area and
// its selection as they are.
void ShinyUpgradeController::ForceUpgradeShiny() {
    const BugDataPtr target = Target();
    if (!target) return;
    const BugDataPtr before = target->Copy();
    target->UpgradeShiny();
    SaveRequest::MarkDirty(ESaveUrgency::Durable);
    if (_host.refresh) _host.refresh();
    if (_result) {
        _result->Refresh(before, target);
        _result->Open();
    }
}

// A fraction for reporting: 3 of 6 units gives 0.5, a surplus goes above 1, and 0 means no tile
// has been picked yet. IsEnough compares the whole units instead.
double ShinyUpgradeController::TotalWeight() const {
    return _neededUnits > 0 ? static_cast<double>(_totalUnits) / static_cast<double>(_neededUnits) : 0.0;
}

void ShinyUpgradeController::DumpState(nlohmann::json& out) const {
    out["open"] = IsOpen();
    // Counts the tiles of all pages, not just those on screen.
    out["materials"] = _items.size();
    out["selected"] = _selectedItems.size();
    out["totalWeight"] = TotalWeight();
}
