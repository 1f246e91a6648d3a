/*
 * Fills the terrarium screen with the bugs the collection reports for each spot type, in a fresh
 * random order at every opening or shuffle. Open clears the spots, places the bugs and then writes
 * the labels from the counts that placing left behind, so that order matters. Close and Initialize
 * hide the screen and empty the spots. BuildTerrariumScreen creates the object tree in code and
 * hands the manager its spots, labels and panels; other code reaches the manager through one
 * global reference that Awake sets.
 */
#include "game/terrarium/TerrariumUIManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/art/CaptureArt.h"
#include "game/art/GameArt.h"
#include "game/collection/CollectionManager.h"
#include "game/hud/TableHUDManager.h"
#include "game/uikit/UIKit.h"
#include "game/widgets/UIBug.h"

using engine::Vec2;
using UIKit::ButtonKind;

namespace {

engine::Ref<TerrariumUIManager> gTerrarium;

// The bugs in a random order: each gets an independent uniform key, sorted ascending.
std::vector<BugDataPtr> Shuffled(const std::vector<BugDataPtr>& bugs) {
    // Each key is drawn once, before sorting. A comparator that drew random numbers itself would
    // break the consistent ordering std::stable_sort requires.
    std::vector<std::pair<float, BugDataPtr>> keyed;
    keyed.reserve(bugs.size());
    for (const BugDataPtr& bug : bugs) keyed.emplace_back(engine::Random::value(), bug);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<BugDataPtr> out;
    out.reserve(keyed.size());
    for (auto& [key, bug] : keyed) out.push_back(std::move(bug));
    return out;
}

// Fills the spots from the front and returns how many were used. Surplus bugs are dropped (6 spots
// and 9 bugs give 6), and surplus spots are left untouched, so callers clear them beforehand.
int Place(const std::vector<engine::Ref<TerrariumSpot>>& spots, const std::vector<BugDataPtr>& bugs) {
    const std::size_t n = std::min(spots.size(), bugs.size());
    for (std::size_t i = 0; i < n; ++i) spots[i]->Initialize(bugs[i]);
    return static_cast<int>(n);
}

}  // namespace

// ---- TerrariumSpot ---------------------------------------------------------------------------------

void TerrariumSpot::Initialize(const BugDataPtr& bug) {
    // A spot holds at most one picture, so the previous one goes before the new one is created.
    DestroyBug();
    UIBug* picture = UIBug::Create("Bug", transform(), {0, 0}, 170, bug);
    picture->TerrariumInitialize(bug, _animationNumber);
    // A negative x scale mirrors the whole picture.
    if (_faceLeft) picture->transform().localScale = {-1, 1, 1};
    _bug = picture;
}

void TerrariumSpot::DestroyBug() {
    if (_bug) engine::Destroy(&_bug->gameObject());
    // Cleared right away so that Bug() reports an empty spot without depending on when the engine
    // carries out the destruction.
    _bug = nullptr;
}

// ---- TerrariumUIManager ----------------------------------------------------------------------------

TerrariumUIManager* TerrariumUIManager::Instance() { return gTerrarium.Get(); }

void TerrariumUIManager::Awake() {
    TableScreen::Awake();
    gTerrarium = this;
    Initialize();  // the table starts on the map
}

void TerrariumUIManager::OnDestroy() {
    // Only the registered manager clears the reference; an older one destroyed late must not
    // unregister its successor.
    if (gTerrarium.Get() == this) gTerrarium = nullptr;
    TableScreen::OnDestroy();
}

void TerrariumUIManager::Initialize() {
    gameObject().SetActive(false);
    if (_infoPanel) _infoPanel->SetActive(false);
    _shown = false;
    ClearSpots();
}

void TerrariumUIManager::Open() {
    if (_infoPanel) _infoPanel->SetActive(false);
    gameObject().SetActive(true);
    _shown = true;
    // Place overwrites only the spots it uses, so pictures from an earlier visit would stay in the
    // others without this.
    ClearSpots();
    PlaceBugs();
    FillLabels();
}

void TerrariumUIManager::Close() {
    // Already closed: the spots were emptied earlier, so hiding the object is enough.
    if (!_shown) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(false);
    _shown = false;
    ClearSpots();
}

void TerrariumUIManager::ClearSpots() {
    for (const auto* spots : {&_spotsFight, &_spotsGround, &_spotsWater, &_spotsAir})
        for (const auto& spot : *spots)
            if (spot) spot->DestroyBug();
    // Reset together with the pictures so the counts never describe bugs that are gone.
    _groundCount = _airCount = _waterCount = 0;
}

// Picks the sparring pair out of the ground bugs when there are enough, then fills each group of
// spots and records how many bugs it shows. It expects the spots to have been cleared by the
// caller.
void TerrariumUIManager::PlaceBugs() {
    std::vector<BugDataPtr> ground = Shuffled(CollectionManager::GetTerrariumBugs(ETerrariumSpotType::Ground));
    std::vector<BugDataPtr> fighters;
    // With five ground bugs or fewer the fight spots stay empty. With six, two spar and four go to
    // the ground spots; with nine, two spar, six fill the ground spots and one is not shown.
    if (ground.size() > 5) {
        // First pass: terrarium fighters only. The list is already shuffled, so with more than two
        // fighters the pair varies; a bug without a data object is passed over here.
        for (const BugDataPtr& bug : ground)
            if (fighters.size() < 2 && bug->DataObject() && bug->DataObject()->IsTerrariumFighter()) fighters.push_back(bug);
        // Second pass: tops the pair up with other ground bugs when there were fewer than two
        // fighters. The search keeps a bug from being picked twice.
        for (const BugDataPtr& bug : ground)
            if (fighters.size() < 2 && std::find(fighters.begin(), fighters.end(), bug) == fighters.end()) fighters.push_back(bug);
        // The pair leaves the ground list, otherwise the same bug would appear in two places.
        std::erase_if(ground, [&](const BugDataPtr& bug) { return std::find(fighters.begin(), fighters.end(), bug) != fighters.end(); });
    }
    _groundCount = Place(_spotsFight, fighters);
    // Sparring bugs count as ground bugs, hence the addition.
    _groundCount += Place(_spotsGround, ground);
    _waterCount = Place(_spotsWater, Shuffled(CollectionManager::GetTerrariumBugs(ETerrariumSpotType::Water)));
    _airCount = Place(_spotsAir, Shuffled(CollectionManager::GetTerrariumBugs(ETerrariumSpotType::Air)));
    // Goes by bugs actually placed, and also hides the hint again once a bug has a place.
    if (_emptyHint) _emptyHint->SetActive(_groundCount + _waterCount + _airCount == 0);
}

// Shows placed bugs against available places. The fight spots are part of the ground total: two
// sparring bugs and four others read "6 / 8".
void TerrariumUIManager::FillLabels() {
    const auto text = [](int count, std::size_t places) { return std::to_string(count) + " / " + std::to_string(places); };
    if (_groundLabel) _groundLabel->SetText(text(_groundCount, _spotsGround.size() + _spotsFight.size()));
    if (_airLabel) _airLabel->SetText(text(_airCount, _spotsAir.size()));
    if (_waterLabel) _waterLabel->SetText(text(_waterCount, _spotsWater.size()));
}

// Leaves through the table manager, which handles the change of screen, instead of closing this
// one directly.
void TerrariumUIManager::OnButtonTerrariumBackClicked() { TableHUDManager::MoveToCollection(); }

void TerrariumUIManager::OnButtonInfoClicked() {
    if (_infoPanel) _infoPanel->SetActive(!_infoPanel->activeSelf());
}

void TerrariumUIManager::OnButtonInfoCloseClicked() {
    if (_infoPanel) _infoPanel->SetActive(false);
}

// Asks the collection again and draws a new order, so the sparring pair can change and, with more
// bugs than places, so can the selection shown.
void TerrariumUIManager::OnButtonInfoRefreshClosed() {
    ClearSpots();
    PlaceBugs();
}

std::vector<BugDataPtr> TerrariumUIManager::PlacedBugs() const {
    std::vector<BugDataPtr> out;
    for (const auto* spots : {&_spotsFight, &_spotsGround, &_spotsWater, &_spotsAir})
        for (const auto& spot : *spots)
            if (spot && spot->Bug()) out.push_back(spot->Bug()->Bug());
    return out;
}

void TerrariumUIManager::DumpState(nlohmann::json& out) const {
    out["shown"] = _shown;
    out["ground"] = _groundCount;
    out["air"] = _airCount;
    out["water"] = _waterCount;
    // Counted from the spots because the ground count mixes sparring bugs with the others.
    int fighting = 0;
    for (const auto& spot : _spotsFight)
        if (spot && spot->Bug()) ++fighting;
    out["fighting"] = fighting;
    out["emptyHint"] = _emptyHint && _emptyHint->activeSelf();
}

void BuildTerrariumScreen(engine::Transform& table) {
    engine::GameObject* root = UIKit::Stretched("Terrarium", table);
    auto* screen = root->AddComponent<TerrariumUIManager>();
    // Button callbacks capture this reference by value, since they outlive this function, and test
    // it at each click before calling the member function.
    engine::Ref<TerrariumUIManager> self(screen);
    const auto call = [self](void (TerrariumUIManager::*fn)()) {
        return [self, fn] {
            if (self) (self.Get()->*fn)();
        };
    };
    using engine::TextAnchor;
    engine::Transform& w = UIKit::Panel("Window", root->transform(), {0, 0}, {1840, 1010})->transform();
    // The glass in a wooden frame, the painted inside filling it: the soil, the pond on the right,
    // the sparring stump on the left with its sign.
    UIKit::Panel("Frame", w, {0, -40}, {1810, 920}, UIStyle::Bark)->raycastTarget = false;
    engine::Image* inside = UIKit::Picture("Glass", w, {0, -40}, {1790, 900}, CaptureArt::Get().terrarium);
    // The background and signs ignore pointer hits, so they don't take clicks meant for the bugs.
    inside->raycastTarget = false;
    engine::Transform& glass = inside->transform();
    engine::Image* sign = UIKit::Panel("SparringCorner", glass, {-600, -40}, {300, 50}, UIStyle::Sand);
    sign->raycastTarget = false;
    UIKit::LocalLabel("Caption", sign->transform(), {0, 0}, {290, 44}, "ui_terrarium_fighters", UIStyle::FontSmall);
    // Without favourites the tank stays empty: it says how bugs move in.
    engine::Image* hint = UIKit::Panel("EmptyHint", glass, {0, 60}, {1300, 150});
    hint->raycastTarget = false;
    UIKit::LocalLabel("Text", hint->transform(), {0, 0}, {1240, 130}, "ui_terrarium_empty", UIStyle::FontBody);
    screen->_emptyHint = &hint->gameObject();

    // Creates one 170 by 170 box per entry, numbered from 1 within its prefix (SpotFight1,
    // SpotFight2), with the position relative to the glass. The order of the entries is the order
    // in which Place fills them.
    const auto spots = [&](const char* prefix, std::vector<engine::Ref<TerrariumSpot>>& list,
                           std::initializer_list<std::pair<Vec2, int>> places) {
        int i = 0;
        for (const auto& [at, animation] : places) {
            engine::GameObject* go = UIKit::Box(std::string(prefix) + std::to_string(++i), glass, at, {170, 170});
            auto* spot = go->AddComponent<TerrariumSpot>();
            spot->_animationNumber = animation;
            list.emplace_back(spot);
        }
    };
    spots("SpotFight", screen->_spotsFight, {{{-690, -250}, 3}, {{-510, -250}, 3}});
    // The right-hand fight spot is mirrored, so the two sparring pictures are drawn in opposite
    // directions.
    screen->_spotsFight.back()->_faceLeft = true;
    spots("SpotGround", screen->_spotsGround,
          {{{-230, -140}, 1}, {{-20, -290}, 3}, {{170, -150}, 1}, {{-270, -330}, 2}, {{110, -340}, 1}, {{-100, -100}, 3}});
    spots("SpotWater", screen->_spotsWater, {{{430, -190}, 2}, {{640, -300}, 2}, {{720, -170}, 1}, {{500, -350}, 2}});
    spots("SpotAir", screen->_spotsAir, {{{-620, 250}, 2}, {{-260, 320}, 2}, {{90, 230}, 2}, {{420, 320}, 2}, {{720, 230}, 2}});

    UIKit::Button("ButtonTerrariumBack", w, {-820, 450}, {150, 72}, "ui_back", call(&TerrariumUIManager::OnButtonTerrariumBackClicked),
                  ButtonKind::Secondary);
    UIKit::LocalLabel("Title", w, {-590, 450}, {280, 72}, "ui_terrarium", UIStyle::FontSubheading, TextAnchor::MiddleLeft);
    UIKit::Button("ButtonInfo", w, {560, 450}, {200, 72}, "ui_terrarium_about", call(&TerrariumUIManager::OnButtonInfoClicked),
                  ButtonKind::Secondary);
    UIKit::Button("ButtonShuffle", w, {790, 450}, {220, 72}, "ui_terrarium_shuffle", call(&TerrariumUIManager::OnButtonInfoRefreshClosed));

    engine::Image* info = UIKit::Panel("InfoPanel", root->transform(), {0, 60}, {900, 460});
    screen->_infoPanel = &info->gameObject();
    engine::Transform& in = info->transform();
    UIKit::LocalLabel("Text", in, {0, 140}, {820, 110}, "ui_terrarium_info", UIStyle::FontBody);
    // The two arrays run in parallel: ground, air, water. Reordering one without the other would
    // put counts beside the wrong captions. The rows land at y 40, -20 and -80.
    const char* keys[] = {"ui_terrarium_ground", "ui_terrarium_air", "ui_terrarium_water"};
    engine::Ref<engine::Text>* labels[] = {&screen->_groundLabel, &screen->_airLabel, &screen->_waterLabel};
    for (int i = 0; i < 3; ++i) {
        const float y = 40 - 60 * static_cast<float>(i);
        UIKit::LocalLabel(std::string("Caption") + std::to_string(i + 1), in, {-130, y}, {240, 56}, keys[i], UIStyle::FontBody,
                          TextAnchor::MiddleRight);
        *labels[i] = UIKit::Label(std::string("Count") + std::to_string(i + 1), in, {112, y}, {200, 56}, "0 / 0", UIStyle::FontBody,
                                  TextAnchor::MiddleLeft);
    }
    UIKit::Button("ButtonInfoClose", in, {0, -170}, {220, 72}, "ui_close", call(&TerrariumUIManager::OnButtonInfoCloseClicked),
                  ButtonKind::Secondary);

}
