/*
 * Builds the map screen and ties its parts together. BuildMapScreen lays out the board and makes
 * one place per list entry; BuildDestination makes the card, name plate and lock, and BuildPopup
 * the popup whose buttons call back into the place and its panel. The builders fill the
 * components' fields, and the texts and marks that depend on the player are set later by Refresh.
 * Positions are relative to the parent's centre, with y growing upwards.
 */
#include "game/map/MapScreen.h"

#include <array>
#include <string>

#include "engine/core/Animator.h"
#include "engine/ui/SmallScreen.h"
#include "game/economy/Destinations.h"
#include "game/economy/TicketGetPanel.h"
#include "game/map/DestinationDataObject.h"
#include "game/map/MapArt.h"
#include "game/map/MapDestination.h"
#include "game/map/MapDestinationInfoPanel.h"
#include "game/map/MapManager.h"
#include "game/shop/ShopPopupOffer.h"
#include "game/uikit/UIKit.h"
#include "game/widgets/Clickable.h"
#include "game/widgets/UIParams.h"

// Coming back to the map refreshes it, since boots may have changed on another screen; going
// elsewhere closes any open popup. The guide is updated last, after the places are in their new
// state.
void MapScreen::OnTableShows(ETablePanel shown, ETablePanel) {
    if (shown == ETablePanel::Map) MapManager::Refresh();
    else MapManager::CloseDestinationsInfo();
    MapManager::RefreshMapGuide(shown == ETablePanel::Map);
}

namespace {

using engine::Vec2;

// Where each destination's card and popup sit come from the destination list
// (game/economy/DestinationList.h); the Farm comes first there: the guide's first step and its
// shortcuts use the first destination.
struct Place {
    EDestinationName name;
    std::string objectName;
    Vec2 centre;      // of the destination on the board
    Vec2 popup;       // of its popup, relative to the destination
};
Place PlaceOf(const DestinationInfo& d) { return {d.id, std::string(d.name), {d.mapX, d.mapY}, {d.popupX, d.popupY}}; }
// The contents are placed by hand for this size: the title reaches y = 295 and the foot buttons y
// = -275, inside the edges at 320 and -320.
constexpr Vec2 kPopupSize = {560, 640};

// Creates the popup's widgets with placeholder texts such as 0/0 and hands them to the panel,
// whose Refresh replaces them. The destination is needed for the book and Go buttons; the ticket
// button calls the panel itself.
MapDestinationInfoPanel* BuildPopup(engine::Transform& layer, Vec2 centre, MapDestination* destination) {
    engine::Image* popup = UIKit::Panel("Popup", layer, centre, kPopupSize);
    engine::Transform& p = popup->transform();
    auto* info = popup->gameObject().AddComponent<MapDestinationInfoPanel>();
    info->_title = UIKit::LocalLabel("Title", p, {0, 260}, {500, 70}, "farm", UIStyle::FontSubheading);
    // Discovered species by rarity: one chip each, hidden where the place has none unlocked.
    UIKit::LocalLabel("DiscoveredCaption", p, {0, 195}, {500, 40}, "ui_bug_book", UIStyle::FontSmall,
                      engine::TextAnchor::MiddleCenter, UIStyle::InkSoft);
    for (int r = 0; r < 5; ++r) {
        // The centres run from -200 to 200 in steps of 100. Chips 96 wide leave gaps of 4, and the
        // row ends at 248, inside the popup's half width of 280.
        engine::GameObject* chip = UIKit::Box("Rarity" + std::to_string(r + 1), p, {-200.0f + 100.0f * r, 125}, {96, 100});
        UIKit::Picture("Icon", chip->transform(), {0, 18}, {52, 52}, UIParams::GetRaritySprite(static_cast<EBugRarity>(r + 1)));
        info->_discoveredCounts[static_cast<std::size_t>(r)] =
            UIKit::Label("Count", chip->transform(), {0, -32}, {96, 36}, "0/0", UIStyle::FontSmall);
    }
    engine::Image* boots = UIKit::Panel("Boots", p, {0, 20}, {500, 84}, UIStyle::Parchment);
    UIKit::Picture("Icon", boots->transform(), {-205, 0}, {64, 64}, MapArt::Get().boots);
    UIKit::LocalLabel("Caption", boots->transform(), {-40, 0}, {250, 60}, "ui_boots_required", UIStyle::FontSmall,
                      engine::TextAnchor::MiddleLeft);
    info->_bootsText = UIKit::Label("Level", boots->transform(), {140, 0}, {150, 60}, "", UIStyle::FontBody);
    // The tick and the cross share one spot because the panel's Refresh shows exactly one of them.
    info->_bootsOk = &UIKit::Picture("Ok", boots->transform(), {215, 0}, {36, 36}, MapArt::Get().tick, UIStyle::Grass)->gameObject();
    info->_bootsNotOk = &UIKit::Picture("NotOk", boots->transform(), {215, 0}, {36, 36}, MapArt::Get().cross, UIStyle::Berry)->gameObject();
    engine::Image* tickets = UIKit::Panel("Tickets", p, {0, -80}, {500, 84}, UIStyle::Parchment);
    info->_ticketIcon = UIKit::Picture("Icon", tickets->transform(), {-205, 0}, {64, 64}, nullptr);
    UIKit::LocalLabel("Caption", tickets->transform(), {-90, 0}, {150, 60}, "ui_tickets", UIStyle::FontSmall,
                      engine::TextAnchor::MiddleLeft);
    info->_ticketText = UIKit::Label("Count", tickets->transform(), {20, 0}, {110, 60}, "", UIStyle::FontBody);
    // The callbacks below keep Refs and test them, so a press or language change after the popup
    // is gone does nothing.
    engine::Ref<MapDestinationInfoPanel> infoRef(info);
    engine::Ref<MapDestination> self(destination);
    const UIKit::ButtonParts ad = UIKit::MakeButton("ButtonAd", tickets->transform(), {165, 0}, {150, 60}, "ui_get_tickets", [infoRef] {
        if (infoRef) infoRef->OnAdButtonClicked();
    }, UIKit::ButtonKind::Secondary);
    info->_adButton = ad.button;
    // On a phone its text, drawn larger, needs a wider button: it grows into the room left of it.
    engine::ShiftOnSmallScreen::On(ad.button->gameObject(), {-15, 0}, {30, 0});
    // The button covers x = 90 to 240; shifted by -15 and widened by 30 it covers 60 to 240, so
    // its right edge stays put. The caption gets the same 30 but no shift of its own.
    engine::ShiftOnSmallScreen::On(ad.caption->gameObject(), {}, {30, 0});
    // The two foot buttons sit 130 to either side of the middle and are 230 wide, which leaves 30
    // between them.
    info->_bookButton = UIKit::Button("ButtonBook", p, {-130, -230}, {230, 90}, "ui_bug_book", [self] {
        if (self) self->OnPokedexButtonClicked();
    }, UIKit::ButtonKind::Secondary);
    info->ButtonGo = UIKit::Button("ButtonGo", p, {130, -230}, {230, 90}, "ui_go", [self] {
        if (self) self->OnGoButtonClicked();
    }, UIKit::ButtonKind::Primary, ESoundName::ClicHigh);
    // Some texts, such as the boots level, are formatted by Refresh and would stay in the old
    // language without this. There is no destination before the first Refresh, so that case is
    // skipped.
    UIKit::OnLanguageChange(popup->gameObject(), [infoRef] {
        if (infoRef && infoRef->Destination()) infoRef->Refresh(infoRef->Destination(), false);
    });
    return info;
}

// The card takes the clicks and the root holds the components, so the popup can be switched off
// without stopping the place itself.
MapDestination* BuildDestination(engine::Transform& board, const Place& place) {
    engine::GameObject* root = UIKit::Box(place.objectName, board, place.centre, {420, 320});
    auto* destination = root->AddComponent<MapDestination>();
    destination->_destinationDataObject = DestinationDataObject::Get(place.name);
    engine::Image* picture = UIKit::Picture("Picture", root->transform(), {0, 30}, {400, 250}, MapArt::Get().Destination(place.name));
    auto* clickable = picture->gameObject().AddComponent<Clickable>();
    clickable->_hoverSound = ESoundName::ShopHover1;
    destination->_clickable = clickable;
    engine::Image* plate = UIKit::Panel("NamePlate", root->transform(), {0, -118}, {300, 64}, UIStyle::Cream);
    // The plate reaches up to y = -86 and the card down to -95. Without this the plate would take
    // the clicks on that strip.
    plate->raycastTarget = false;
    destination->_nameText = UIKit::Label("Name", plate->transform(), {0, 2}, {280, 56}, "", UIStyle::FontBody);
    // Accessible: a green tick on the plate; not yet: a padlock over the picture.
    destination->_iconAccessible =
        &UIKit::Picture("Accessible", plate->transform(), {125, 0}, {34, 34}, MapArt::Get().tick, UIStyle::Grass)->gameObject();
    engine::Image* lockBack = UIKit::Panel("Locked", picture->transform(), {150, 80}, {80, 80}, UIStyle::Veil);
    // A locked place still has to open its popup, which shows the boots it needs, so neither the
    // veil nor the padlock may catch the click.
    lockBack->raycastTarget = false;
    UIKit::Picture("Lock", lockBack->transform(), {0, 0}, {52, 52}, MapArt::Get().lock)->raycastTarget = false;
    destination->_iconNotAccessible = &lockBack->gameObject();
    engine::GameObject* layer = UIKit::Layer("Info", root->transform(), UIStyle::LayerPopup);
    MapDestinationInfoPanel* info = BuildPopup(layer->transform(), place.popup, destination);
    destination->_infoPanel = info;
    // The area outside which a press closes the popup; left unset, such presses would not close
    // it.
    destination->_infoRect = &UIKit::Rect(info->gameObject());
    auto* animator = root->AddComponent<engine::Animator>();
    // The popup keeps moving while game time is stopped, as does the real-time wait before the Go
    // guide.
    animator->updateUnscaled = true;
    animator->SetController(InfoPopupController());
    destination->_animator = animator;
    // The popup starts hidden. The animator sits on the root rather than on this layer, so it
    // stays active while the layer is off.
    layer->SetActive(false);
    engine::Ref<MapDestination> self(destination);
    UIKit::OnLanguageChange(*root, [self] {
        if (self) self->Refresh();
    });
    return destination;
}

}  // namespace

void BuildMapScreen(engine::Transform& table) {
    engine::GameObject* root = UIKit::Stretched("Map", table);
    root->AddComponent<MapScreen>();
    // Its list and ticket panel are filled further down and have to be complete before its Start
    // runs.
    auto* manager = root->AddComponent<MapManager>();
    // The board: a parchment map laid on the table, with paths between the places.
    engine::Image* board = UIKit::Panel("Board", root->transform(), {100, -40}, {1560, 900}, UIStyle::Parchment);
    board->raycastTarget = false;
    engine::Transform& b = board->transform();
    // The paths have fixed positions while the places take theirs from the destination list, so
    // moving a place there means moving its paths here. This one runs from x = -310 to 210 at y =
    // 190.
    UIKit::Block("PathFarmLake", b, {-50, 190}, {520, 14}, UIStyle::Sand)->raycastTarget = false;
    UIKit::Block("PathFarmForest", b, {-365, -30}, {14, 380}, UIStyle::Sand)->raycastTarget = false;
    UIKit::Block("PathForestSwamp", b, {80, -220}, {740, 14}, UIStyle::Sand)->raycastTarget = false;
    UIKit::Block("PathLakeSwamp", b, {395, 0}, {14, 400}, UIStyle::Sand)->raycastTarget = false;
    // List order is kept, which makes the Farm the front entry that the guide and its shortcuts
    // use.
    for (const DestinationInfo& d : Destinations::All()) manager->_mapDestinations.emplace_back(BuildDestination(b, PlaceOf(d)));
    // Belongs to the screen rather than to a place, so a single panel serves all destinations and
    // is refilled for each request.
    manager->_ticketGetPanel = TicketGetPanel::Build(root->transform());
}
