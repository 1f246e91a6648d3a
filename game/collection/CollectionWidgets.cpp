/*
 * Turns a bug's data into the words, colours and widgets that show it, and decides when a bug may
 * not be sold. A tile is built once by BuildParts, which leaves it hidden, and is then filled
 * again and again by Refresh, which takes its texts from CollectionText. Team and sale marks are
 * read from CollectionManager during Refresh and not watched afterwards, so a tile has to be
 * refreshed when those change. Play starts a short animation that Update carries forward frame by
 * frame and then undoes.
 */
#include "game/collection/CollectionWidgets.h"

#include "game/config/ILanguage.h"
#include "game/localization/LocalInit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/art/GameArt.h"
#include "game/bugs/BugsParams.h"
#include "game/collection/CollectionManager.h"
#include "game/localization/LocalInit.h"
#include "game/settings/SettingsData.h"
#include "game/uikit/UIKit.h"
#include "game/widgets/UIBug.h"

using engine::Vec2;

namespace CollectionText {

// The switch has no default, so a compiler can warn when a new rarity is not handled. A value
// outside the enum gives an empty string.
std::string RarityWord(EBugRarity rarity) {
    switch (rarity) {
        case EBugRarity::Common: return LocalInit::Get("common");
        case EBugRarity::Uncommon: return LocalInit::Get("uncommon");
        case EBugRarity::Rare: return LocalInit::Get("rare");
        case EBugRarity::Epic: return LocalInit::Get("epic");
        case EBugRarity::Legendary: return LocalInit::Get("legendary");
    }
    return {};
}

// Works on the number behind the enum, counted from 1. The first rarity is written in plain ink
// instead of its table colour, and 2 to 5 read the table one place lower, so 4 takes
// RarityColours[3]. Any other number gives black and never reaches the table.
engine::Color RarityColour(EBugRarity rarity) {
    const int r = static_cast<int>(rarity);
    if (r == 1) return UIStyle::Ink;
    if (r >= 2 && r <= 5) return UIStyle::RarityColours[r - 1];
    return engine::Color::Black();
}

// Takes centimetres and converts just for display, with one decimal: 10 becomes "10.0" under the
// metric setting and "3.9" otherwise. The unit itself comes from the localized format.
std::string SizeText(float centimetres) {
    const bool metric = SettingsData::IsMetricSystem();
    char number[32];
    std::snprintf(number, sizeof number, "%.1f", metric ? centimetres : centimetres / 2.54f);
    return UIKit::Format(metric ? "ui_size_cm" : "ui_size_in", {number});
}

// The saved value is a displayed word, not a key, and may be in either language. It is compared
// with both columns of each known row, and a match is looked up again by its key. A word that
// matches no row comes back unchanged, so unknown saved text is still shown.
std::string PersonalityText(const std::string& saved) {
    for (const char* key : {"Excited", "Funny", "Weird", "Calm", "Happy"}) {
        const std::shared_ptr<const ILanguage> row = LocalInit::GetILanguage(key);
        if (row && (saved == row->English || saved == row->Chinese)) return LocalInit::Get(key);
    }
    return saved;
}

// The views point at string literals, so callers may keep them. A value outside the enum falls
// back to the general sort caption.
std::string_view SortKey(ECollectionSort sort) {
    switch (sort) {
        case ECollectionSort::LastCaught: return "ui_sort_last_caught";
        case ECollectionSort::Favorite: return "ui_sort_favorite";
        case ECollectionSort::Level: return "ui_sort_level";
        case ECollectionSort::Rarity: return "ui_sort_rarity";
        case ECollectionSort::Size: return "ui_sort_size";
        case ECollectionSort::STR: return "ui_sort_str";
        case ECollectionSort::DEF: return "ui_sort_def";
        case ECollectionSort::ENG: return "ui_sort_eng";
        case ECollectionSort::baseSTR: return "ui_sort_base_str";
        case ECollectionSort::baseDEF: return "ui_sort_base_def";
        case ECollectionSort::baseENG: return "ui_sort_base_eng";
    }
    return "ui_sort";
}

// Gives the tile line that belongs to the current sort, so the player sees the value the order is
// based on. The colour pointer may be null; if given, it is set to ink first, so it is filled on
// each path and just the rarity case replaces it.
std::string InfoLine(const BugData& bug, ECollectionSort sort, engine::Color* colour) {
    if (colour) *colour = UIStyle::Ink;
    const auto n = [](int v) { return std::to_string(v); };
    switch (sort) {
        case ECollectionSort::Rarity:
            if (colour) *colour = RarityColour(bug.Rarity());
            return RarityWord(bug.Rarity());
        case ECollectionSort::Size: return SizeText(bug.Size());
        case ECollectionSort::STR: return UIKit::Format("ui_info_str", {n(bug.FightStats().Strength)});
        case ECollectionSort::DEF: return UIKit::Format("ui_info_def", {n(bug.FightStats().Defense)});
        case ECollectionSort::ENG: return UIKit::Format("ui_info_eng", {n(bug.FightStats().Energy)});
        case ECollectionSort::baseSTR: return UIKit::Format("ui_info_base_str", {n(bug.BaseStats().Strength)});
        case ECollectionSort::baseDEF: return UIKit::Format("ui_info_base_def", {n(bug.BaseStats().Defense)});
        case ECollectionSort::baseENG: return UIKit::Format("ui_info_base_eng", {n(bug.BaseStats().Energy)});
        // LastCaught, Favorite and Level end here: the first two have no number of their own, so
        // the level is shown.
        default: return UIKit::Format("ui_info_level", {n(bug.Level())});
    }
}

}  // namespace CollectionText

namespace SaleRules {

// An empty result means the sale is allowed; otherwise it is the text key of the reason. The team
// test comes first, so a player's single bug that is also in a team gets the team message. The
// size test keeps at least one bug in the collection.
std::string_view PanelRefusal(const BugDataPtr& bug) {
    if (!bug) return "ui_sell_refused_last";
    if (CollectionManager::IsBugInFightTeam1(bug) || CollectionManager::IsBugInFightTeam2(bug)) return "ui_sell_refused_team";
    if (CollectionManager::Bugs().size() <= 1) return "ui_sell_refused_last";
    return {};
}

// Stricter than PanelRefusal: shiny and favourite bugs are refused here as well. Ask before the
// bug joins the sale list, since the count adds one for it.
std::string_view MarkRefusal(const BugDataPtr& bug) {
    if (!bug) return "ui_sell_refused_last";
    if (bug->IsShiny() || bug->IsFavorite()) return "ui_sell_refused_marked";
    if (CollectionManager::IsBugInFightTeam1(bug) || CollectionManager::IsBugInFightTeam2(bug)) return "ui_sell_refused_team";
    // The one added is the bug about to be marked. With 5 bugs and 3 marked, 3 + 1 is below 5 and
    // the mark is allowed; with 4 marked, 4 + 1 reaches 5 and it is refused, so one bug stays
    // unmarked.
    if (CollectionManager::BugsToSell().size() + 1 >= CollectionManager::Bugs().size()) return "ui_sell_refused_last";
    return {};
}

}  // namespace SaleRules

// ---- StatDisplay -----------------------------------------------------------------------------------

StatDisplay* StatDisplay::Create(std::string_view name, engine::Transform& parent, Vec2 centre, std::string_view captionKey,
                                 float width, bool isTeam) {
    engine::GameObject* root = UIKit::Box(name, parent, centre, {width, 44});
    auto* stat = root->AddComponent<StatDisplay>();
    stat->_isTeam = isTeam;
    const float captionW = 160, valueW = 70;
    // The bar gets what the caption and the value leave, less a gap on either side. Child
    // positions count from the centre of the box, which is why the left edge below is -width / 2.
    stat->_maxBarSize = width - captionW - valueW - 2 * UIStyle::Gap;
    UIKit::LocalLabel("Caption", root->transform(), {-width / 2 + captionW / 2, 0}, {captionW, 44}, captionKey,
                      UIStyle::FontSmall, engine::TextAnchor::MiddleLeft);
    stat->_bar = UIKit::ProgressBar("Bar", root->transform(), {-width / 2 + captionW + UIStyle::Gap + stat->_maxBarSize / 2, 0},
                                    {stat->_maxBarSize, 20}, UIStyle::Leaf);
    stat->_value = UIKit::Label("Value", root->transform(), {width / 2 - valueW / 2, 0}, {valueW, 44}, "0", UIStyle::FontSmall,
                                engine::TextAnchor::MiddleRight);
    return stat;
}

// The bar grows with the square root of the value, so low stats remain visible: a quarter of the
// full value fills half the bar. A team's full value is three times that of one bug. Negative
// values draw an empty bar and values above full a complete one, while the number is printed as
// given.
void StatDisplay::Refresh(int value) {
    if (_value) _value->SetText(std::to_string(value));
    const float full = std::sqrt(static_cast<float>(BugsParams::StatsMax() * (_isTeam ? 3 : 1)));
    const float length = full > 0 ? std::sqrt(static_cast<float>(std::max(value, 0))) * _maxBarSize / full : 0;
    _barLength = std::min(length, _maxBarSize);
    if (_bar) _bar->SetFillAmount(_maxBarSize > 0 ? _barLength / _maxBarSize : 0);
}

void StatDisplay::DumpState(nlohmann::json& out) const {
    out["value"] = _value ? _value->text() : std::string();
    out["barLength"] = _barLength;
}

// ---- DiscoveredCountDisplay ------------------------------------------------------------------------

void DiscoveredCountDisplay::Refresh(int discovered, int total) {
    // With a total of zero there is nothing to count against, so the whole widget hides itself.
    gameObject().SetActive(total > 0);
    if (_label) _label->SetText(std::to_string(discovered) + "/" + std::to_string(total));
}

// ---- BugCollectionDisplay --------------------------------------------------------------------------

engine::GameObject* BugCollectionDisplay::MakeRoot(std::string_view name, engine::Transform& parent, Vec2 centre, Vec2 size) {
    return UIKit::Box(name, parent, centre, size);
}

// Creates the parts of a tile in one of two layouts chosen by its height. Refresh uses the parts
// without testing them for null, so this has to run before it.
void BugCollectionDisplay::BuildParts(BugCollectionDisplay& tile, Vec2 size) {
    const GameArt& art = GameArt::Get();
    engine::Transform& root = tile.transform();
    const float w = size.x, h = size.y;
    const bool compact = h < kSize.y * 0.9f;  // the material tile
    tile._back = UIKit::Picture("Back", root, {0, 0}, size, art.panel, UIStyle::Parchment);
    auto* button = tile.gameObject().AddComponent<engine::Button>();
    button->targetGraphic = tile._back.Get();
    // The listener tests its reference and looks up the tile's onClick at the moment of the click,
    // so the owner may set or replace that callback after the tile is built.
    engine::Ref<BugCollectionDisplay> self(&tile);
    button->onClick.AddListener([self] {
        if (self && self->onClick) self->onClick(*self);
    });
    tile._button = button;
    // The caption is a child of the returned panel, so switching the panel off hides both.
    const auto tag = [&](const char* name, Vec2 at, engine::Color colour, const char* key) {
        engine::Image* back = UIKit::Panel(name, root, at, {110, 34}, colour);
        UIKit::LocalLabel("Text", back->transform(), {0, 0}, {106, 32}, key, UIStyle::FontMin, engine::TextAnchor::MiddleCenter,
                          UIStyle::InkLight);
        return back;
    };
    // Star centres lie one side plus 4 units apart: with a side of 24 they stand at 0, 28 and 56
    // from the first, and so on for the size of the array.
    const auto stars = [&](Vec2 first, float side) {
        for (std::size_t i = 0; i < tile._stars.size(); ++i)
            tile._stars[i] = UIKit::Picture("Star" + std::to_string(i + 1), root, first + Vec2{(side + 4) * static_cast<float>(i), 0}, {side, side},
                                            art.starFull);
    };
    if (compact) {
        // Picture on top, name and level underneath, marks in the corners.
        tile._picture = UIBug::Create("Picture", root, {0, 26}, 104, static_cast<const BugDataObject*>(nullptr));
        tile._name = UIKit::Label("Name", root, {0, -40}, {w - 16, 34}, "", UIStyle::FontMin);
        // Refresh fits each name starting from this size, so it has to match the font the label
        // was created with.
        tile._nameFont = UIStyle::FontMin;
        tile._info = UIKit::Label("Info", root, {-w / 4, -74}, {w / 2 - 8, 32}, "", UIStyle::FontMin);
        tile._rarity = UIKit::Label("Rarity", root, {w / 4, -74}, {w / 2 - 8, 32}, "", UIStyle::FontMin);
        stars({-w / 2 + 20, h / 2 - 20}, 24);
        tile._rarityIcon = UIKit::Picture("RarityIcon", root, {w / 2 - 22, h / 2 - 22}, {32, 32}, nullptr);
        tile._favorite = UIKit::Picture("Favorite", root, {-w / 2 + 20, 34}, {28, 28}, art.heart);
        tile._teamCheck = UIKit::Picture("TeamCheck", root, {-w / 2 + 20, 4}, {30, 30}, art.checkmark, UIStyle::Grass);
        tile._backupCheck = UIKit::Picture("BackupCheck", root, {-w / 2 + 44, 4}, {26, 26}, art.checkmark, UIStyle::InkSoft);
        tile._newTag = tag("NewTag", {w / 2 - 58, 40}, UIStyle::Water, "ui_new");
        tile._shinyTag = tag("ShinyTag", {w / 2 - 58, 4}, UIStyle::Sun, "ui_shiny");
        tile._sellTag = tag("SellTag", {w / 2 - 58, -32}, UIStyle::Berry, "ui_sell");
    } else {
        // The still picture is drawn 1.5 times larger (UIBug's scale): 96 units stand 144 wide,
        // inside the tile's left edge and clear of the text column even for figures that fill
        // their square from end to end (the crayfish's tail and antennae).
        tile._picture = UIBug::Create("Picture", root, {-w / 2 + 92, -10}, 96, static_cast<const BugDataObject*>(nullptr));
        // The text column runs from 86 - 104 = -18 to 190, so a tile narrower than 380 would let
        // it pass the right edge. The first star's centre, 86 - 104 + 16 = -2, puts the left side
        // of a 32-unit star on that same -18.
        const float textX = 86, textW = 208;
        tile._name = UIKit::Label("Name", root, {textX, 52}, {textW, 34}, "", UIStyle::FontSmall, engine::TextAnchor::MiddleLeft);
        tile._info = UIKit::Label("Info", root, {textX, 16}, {textW, 34}, "", UIStyle::FontMin, engine::TextAnchor::MiddleLeft);
        tile._rarity = UIKit::Label("Rarity", root, {textX, -20}, {textW, 34}, "", UIStyle::FontMin, engine::TextAnchor::MiddleLeft);
        stars({textX - textW / 2 + 16, -60}, 32);
        tile._rarityIcon = UIKit::Picture("RarityIcon", root, {w / 2 - 28, h / 2 - 28}, {36, 36}, nullptr);
        tile._favorite = UIKit::Picture("Favorite", root, {-w / 2 + 30, h / 2 - 30}, {36, 36}, art.heart);
        tile._teamCheck = UIKit::Picture("TeamCheck", root, {-w / 2 + 30, -h / 2 + 30}, {40, 40}, art.checkmark, UIStyle::Grass);
        tile._backupCheck = UIKit::Picture("BackupCheck", root, {-w / 2 + 70, -h / 2 + 30}, {36, 36}, art.checkmark, UIStyle::InkSoft);
        tile._sellTag = tag("SellTag", {w / 2 - 64, -h / 2 + 24}, UIStyle::Berry, "ui_sell");
        tile._newTag = tag("NewTag", {-w / 2 + 118, h / 2 - 24}, UIStyle::Water, "ui_new");
        tile._shinyTag = tag("ShinyTag", {w / 2 - 120, h / 2 - 26}, UIStyle::Sun, "ui_shiny");
    }
    // Texts and marks are taken out of pointer hits so that they do not cover the background
    // picture, which is the button's target graphic.
    for (engine::Graphic* g : std::initializer_list<engine::Graphic*>{tile._name.Get(), tile._info.Get(), tile._rarity.Get()})
        g->raycastTarget = false;
    for (auto* image : {tile._rarityIcon.Get(), tile._favorite.Get(), tile._teamCheck.Get(), tile._backupCheck.Get(), tile._sellTag.Get(),
                        tile._newTag.Get(), tile._shinyTag.Get()})
        image->raycastTarget = false;
    for (auto& star : tile._stars) star->raycastTarget = false;
    tile.gameObject().SetActive(false);
}

// A null bug empties and hides the tile, which is how unused places on a page can be blanked. The
// old texts and pictures stay in the hidden parts until the next bug overwrites them.
void BugCollectionDisplay::Refresh(const BugDataPtr& bug, ECollectionSort sort) {
    _bug = bug;
    gameObject().SetActive(static_cast<bool>(bug));
    if (!bug) return;
    const GameArt& art = GameArt::Get();
    _picture->Initialize(bug, true, true, true);
    _name->SetText(bug->DisplayName());
    // The layout's own font size is passed, not the label's present one, so the fit for one long
    // name does not carry over to the next bug.
    UIKit::FitToWidth(*_name, _nameFont);
    engine::Color infoColour;
    _info->SetText(CollectionText::InfoLine(*bug, sort, &infoColour));
    _info->color = infoColour;
    _rarity->SetText(CollectionText::RarityWord(bug->Rarity()));
    _rarity->color = CollectionText::RarityColour(bug->Rarity());
    // Rarities count from 1 and the sprites from 0. A number without a sprite clears the icon, so
    // the previous bug's icon does not remain.
    const int r = static_cast<int>(bug->Rarity()) - 1;
    _rarityIcon->sprite = r >= 0 && r < static_cast<int>(art.rarities.size()) ? art.rarities[static_cast<std::size_t>(r)] : nullptr;
    _favorite->gameObject().SetActive(bug->IsFavorite());
    _teamCheck->gameObject().SetActive(CollectionManager::IsBugInFightTeam(bug));
    _backupCheck->gameObject().SetActive(CollectionManager::IsBugInBackupTeam(bug));
    _sellTag->gameObject().SetActive(CollectionManager::IsBugToSell(bug));
    _newTag->gameObject().SetActive(bug->IsNew());
    _shinyTag->gameObject().SetActive(bug->IsShiny());
    // Stars light from the first onward: a count of 2 shows the first two, and a count above the
    // array size shows them all.
    const int stars = bug->GetShinyStarCount();
    for (std::size_t i = 0; i < _stars.size(); ++i) _stars[i]->gameObject().SetActive(static_cast<int>(i) < stars);
}

// Setting the time to zero starts the animation, or restarts it if one is running. "Bounce" is the
// one name with its own motion; any other name plays the refusal shake.
void BugCollectionDisplay::Play(std::string_view animation) {
    _lastAnimation = std::string(animation);
    _animationTime = 0;
}

// A negative time means idle. Unscaled time is used, so the animation also runs while game time is
// slowed or stopped.
void BugCollectionDisplay::Update() {
    if (_animationTime < 0) return;
    _animationTime += engine::Time::unscaledDeltaTime();
    constexpr float kLength = 0.3f;
    const float t = std::min(_animationTime / kLength, 1.0f);
    auto& back = UIKit::Rect(_back->gameObject());
    if (_lastAnimation == "Bounce") {
        // Half a sine wave: the whole tile swells to 1.06 at 0.15 seconds and is back to 1 at the
        // end.
        const float s = 1 + 0.06f * std::sin(t * engine::Mathf::PI);
        transform().localScale = {s, s, 1};
    } else {  // a refusal: a short shake, red-tinted
        // Three full swings that die away, the first peaking near 9 units. Just the background
        // moves and changes colour; the texts and marks hang from the tile itself and stay still.
        back.SetAnchoredPosition({std::sin(t * engine::Mathf::PI * 6) * 10 * (1 - t), 0});
        _back->color = engine::Color::Lerp(UIStyle::Berry, UIStyle::Parchment, t);
    }
    // Scale, offset and colour are all reset whichever animation ran, so switching from one to the
    // other midway leaves nothing behind.
    if (t >= 1) {
        transform().localScale = {1, 1, 1};
        back.SetAnchoredPosition({0, 0});
        _back->color = UIStyle::Parchment;
        _animationTime = -1;
    }
}

// The animation name stays after the motion has ended, so it tells what was last played, not what
// is playing now.
void BugCollectionDisplay::DumpState(nlohmann::json& out) const {
    out["bug"] = _bug ? _bug->DisplayName() : std::string();
    out["lastAnimation"] = _lastAnimation;
}
