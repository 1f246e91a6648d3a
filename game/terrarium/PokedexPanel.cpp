/*
 * Shows the species of one destination in a book, grouped by rarity, with the chance of each
 * rarity at the player's book level. Build makes the fixed frame once: the tabs, the close button
 * and one section per rarity. Refresh then replaces the entries for the chosen destination, and
 * each PokedexBug shows either its picture or a mask. Opening and closing only switch the root
 * object, so the contents survive while the book is hidden.
 */
#include "game/terrarium/PokedexPanel.h"

#include <algorithm>

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "game/art/ArtParams.h"
#include "game/art/GameArt.h"
#include "game/bugs/BugsManager.h"
#include "game/catching/GachaManager.h"
#include "game/economy/Destinations.h"
#include "game/config/ConfigManager.h"
#include "game/localization/LocalInit.h"
#include "game/player/PlayerData.h"
#include "game/shop/BookChances.h"
#include "game/uikit/UIKit.h"

using engine::Vec2;

namespace BookChances {

RarityChances ForDestination(EDestinationName destination, int bookLevel) {
    const auto chances = GachaManager::CalculateGachaChances(bookLevel);
    const auto it = chances.find(destination);
    // Returned by value because the table is a local. A destination without an entry gets a
    // default RarityChances.
    return it == chances.end() ? RarityChances{} : it->second;
}

float Common(const RarityChances& c) { return CommonChance(c); }

float Of(const RarityChances& c, EBugRarity rarity) {
    switch (rarity) {
        case EBugRarity::Common: return Common(c);
        case EBugRarity::Uncommon: return c.Uncommon;
        case EBugRarity::Rare: return c.Rare;
        case EBugRarity::Epic: return c.Epic;
        case EBugRarity::Legendary: return c.Legendary;
    }
    // Reached only by a value outside the five rarities.
    return 0;
}

}  // namespace BookChances

// ---- PokedexBug ------------------------------------------------------------------------------------

void PokedexBug::Initialize(const BugDataObjectPtr& species) {
    _species = species;
    // The null test comes first so that a missing species counts as undiscovered and its id is not
    // read.
    _discovered = species && BugsManager::IsBugDiscovered(species->BugSpeciesID());
    const engine::SpriteRef picture = ArtParams::GetBugSprite(species.get());
    if (_picture) {
        // Picture and mask share one sprite and are switched in opposition, so exactly one shows:
        // the plain picture once discovered, the tinted mask before that.
        _picture->sprite = picture;
        _picture->gameObject().SetActive(_discovered);
    }
    if (_mask) {
        _mask->sprite = picture;
        _mask->color = _maskColor;
        _mask->gameObject().SetActive(!_discovered);
    }
    if (_name) _name->SetText(_discovered && species ? species->DefaultName() : "???");
}

void PokedexBug::DumpState(nlohmann::json& out) const {
    out["species"] = _species ? _species->BugSpeciesID() : std::string();
    out["discovered"] = _discovered;
    out["name"] = _name ? _name->text() : std::string();
}

// ---- PokedexPanel ----------------------------------------------------------------------------------

namespace {
engine::Ref<PokedexPanel> gBook;
constexpr const char* kRarityKeys[] = {"common", "uncommon", "rare", "epic", "legendary"};
constexpr float kEntryStep = 150;
}  // namespace

PokedexPanel* PokedexPanel::Instance() { return gBook.Get(); }

void PokedexPanel::Awake() {}

void PokedexPanel::OnDestroy() {
    // Clears the shared reference only if it still points here. If a newer book has been built
    // meanwhile, destroying the old one must not unregister it.
    if (gBook.Get() == this) gBook = nullptr;
}

PokedexPanel* PokedexPanel::Build(engine::Transform& parent) {
    UIKit::Dialog d = UIKit::MakeDialog("BugBook", parent, {1720, 980}, "ui_bug_book", UIStyle::LayerPopup + 2);
    auto* book = d.root->AddComponent<PokedexPanel>();
    book->_root = d.root;
    gBook = book;  // the book starts closed, so it never wakes before it is first asked for
    // The button callbacks hold this reference instead of a raw pointer and test it before use, so
    // a click after the book is gone does nothing.
    engine::Ref<PokedexPanel> self(book);
    engine::Transform& b = *d.body;
    // One tab per destination, 280 apart (closer when more would not fit the 1120 of the row).
    const auto& destinations = Destinations::All();
    const float n = static_cast<float>(destinations.size());
    // Four tabs fit at the full 280; five get 1120 / 5 = 224. An empty list divides by zero in
    // floating point, which is harmless here: the minimum is 280 and the loop does not run.
    const float step = std::min(280.0f, 1120.0f / n);
    for (std::size_t i = 0; i < destinations.size(); ++i) {
        const EDestinationName destination = destinations[i].id;
        const std::string key(destinations[i].nameKey);
        const std::string name = "Tab" + std::string(destinations[i].name);
        // Centres the row on x = 0: four tabs sit at -420, -140, 140 and 420. The button is 30
        // narrower than the step, which leaves the gap between neighbours.
        UIKit::Button(name, b, {-(n - 1) * step / 2 + step * static_cast<float>(i), 330}, {step - 30, 68}, key,
                      [self, destination] {
                          if (self) self->Refresh(destination);
                      },
                      UIKit::ButtonKind::Secondary, ESoundName::BookPage);
    }
    UIKit::Button("ButtonBookClose", b, {740, 420}, {170, 64}, "ui_close", [self] { if (self) self->OnCloseClicked(); },
                  UIKit::ButtonKind::Secondary);
    for (int r = 0; r < kRarities; ++r) {
        // Rows start at y = 200 and go down by 150, leaving a little space between sections 146
        // high. Refresh uses the same two numbers when it restacks them, so change both together.
        engine::GameObject* section = UIKit::Box(std::string("Section") + kRarityKeys[r], b, {0, 200 - 150.0f * static_cast<float>(r)}, {1640, 146});
        engine::Image* band = UIKit::Panel("Band", section->transform(), {0, 0}, {1640, 140}, UIStyle::Parchment);
        band->raycastTarget = false;
        book->_sectionTitles[static_cast<std::size_t>(r)] =
            UIKit::Label("Title", section->transform(), {-640, 0}, {330, 60}, "", UIStyle::FontBody, engine::TextAnchor::MiddleLeft,
                         r == 0 ? UIStyle::Ink : UIStyle::RarityColours[r]);
        book->_sectionEntries[static_cast<std::size_t>(r)] = &UIKit::Box("Entries", section->transform(), {0, 0}, {1640, 140})->transform();
        book->_sections[static_cast<std::size_t>(r)] = section;
    }
    // Comes last because it hides the root that was stored above, leaving the finished book
    // closed.
    book->Initialize();
    return book;
}

void PokedexPanel::Initialize() {
    _isOpened = false;
    if (_root) _root->SetActive(false);
}

void PokedexPanel::Refresh(EDestinationName destination) {
    _destination = destination;
    const RarityChances chances = BookChances::ForDestination(destination, PlayerData::BookLevel());
    // The old entry objects are destroyed before the list is emptied, since clearing the
    // references alone would leave them on the page. An entry that is already gone is skipped.
    for (auto& entry : _bugs)
        if (entry) engine::Destroy(&entry->gameObject());
    _bugs.clear();

    // The place's species that are out by today, in the place's order.
    std::vector<BugDataObjectPtr> unlocked;
    const ConfigManager* tables = ConfigManager::single();
    const std::vector<int>* ids = tables ? tables->MapBugs().find(destination) : nullptr;
    const auto& all = BugsManager::BugsData();
    // The outer loop runs over the place's ids, which is what gives the list the place's order.
    // Without tables or an entry for the destination the list stays empty and all sections end up
    // hidden. A species locked until day 5 is included from day 5 on.
    if (ids)
        for (int id : *ids)
            for (const auto& species : all)
                if (species && species->Id() == id && species->DayLocked() <= PlayerData::Day()) unlocked.push_back(species);

    int counts[kRarities] = {};
    for (const auto& species : unlocked) {
        // Rarity values start at 1 and the section arrays at 0. Species with a value outside the
        // sections are left out, which also keeps the array accesses in range.
        const int r = static_cast<int>(species->Rarity()) - 1;
        if (r < 0 || r >= kRarities) continue;
        engine::Transform& parent = *_sectionEntries[static_cast<std::size_t>(r)];
        // Each rarity has its own counter, so its entries run from x = -400 to -250, -100 and so
        // on, whatever order the rarities arrive in.
        const float x = -400 + kEntryStep * static_cast<float>(counts[r]++);
        engine::GameObject* go = UIKit::Box("Entry" + species->BugSpeciesID(), parent, {x, 0}, {kEntryStep - 6, 140});
        auto* entry = go->AddComponent<PokedexBug>();
        entry->_picture = UIKit::Picture("Picture", go->transform(), {0, 18}, {100, 100}, nullptr);
        entry->_mask = UIKit::Picture("Mask", go->transform(), {0, 18}, {100, 100}, nullptr);
        entry->_name = UIKit::Label("Name", go->transform(), {0, -46}, {kEntryStep - 6, 48}, "", UIStyle::FontMin);
        // Needs the picture, mask and name to be assigned already, because it skips the ones that
        // are null and is not called again for this entry.
        entry->Initialize(species);
        _bugs.emplace_back(entry);
    }
    // Sections with species stack from the top.
    int shown = 0;
    for (int r = 0; r < kRarities; ++r) {
        const bool has = counts[r] > 0;
        _sections[static_cast<std::size_t>(r)]->SetActive(has);
        if (!has) continue;
        // `shown` advances only for sections that have species, so no gaps remain. If only common
        // and rare have any, rare moves from y = -100 up to y = 50.
        UIKit::Rect(*_sections[static_cast<std::size_t>(r)]).SetAnchoredPosition({0, 200 - 150.0f * static_cast<float>(shown++)});
        char percent[32];
        // Chances are fractions, so 0.0525 reads "5.25%". Adding 1 turns the section index back
        // into the rarity value.
        std::snprintf(percent, sizeof percent, "%.2f%%", BookChances::Of(chances, static_cast<EBugRarity>(r + 1)) * 100.0f);
        _sectionTitles[static_cast<std::size_t>(r)]->SetText(UIKit::FormatText("{0} {1}", {LocalInit::Get(kRarityKeys[r]), percent}));
    }
}

// Does not rebuild anything: the page is what the last Refresh made. A new day or a higher book
// level shows only after another Refresh.
void PokedexPanel::Open() {
    if (_root) _root->SetActive(true);
    _isOpened = true;
}

void PokedexPanel::Close() {
    if (_root) _root->SetActive(false);
    _isOpened = false;
}

void PokedexPanel::DumpState(nlohmann::json& out) const {
    out["opened"] = _isOpened;
    out["destination"] = EnumToString(_destination);
    out["entries"] = _bugs.size();
    nlohmann::json titles = nlohmann::json::array();
    // Only active sections report a title, so after a Refresh the rarities without species are
    // absent from the list.
    for (int r = 0; r < kRarities; ++r)
        if (_sections[static_cast<std::size_t>(r)] && _sections[static_cast<std::size_t>(r)]->activeSelf())
            titles.push_back(_sectionTitles[static_cast<std::size_t>(r)]->text());
    out["sections"] = titles;
}
