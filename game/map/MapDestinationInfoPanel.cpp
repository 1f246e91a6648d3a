/*
 * Fills a destination's popup from the player's progress and keeps its ticket line current.
 * Refresh stores the destination and rewrites everything; RefreshRessources redoes the ticket line
 * alone and also runs on the money-changed event while the panel is enabled. Both do nothing
 * further without a destination, so the panel may be enabled before it has one.
 */
#include "game/map/MapDestinationInfoPanel.h"

#include <string>

#include "game/economy/Destinations.h"
#include "game/bugs/BugsManager.h"
#include "game/economy/RewardGrant.h"
#include "game/map/DestinationDataObject.h"
#include "game/map/MapManager.h"
#include "game/player/PlayerData.h"
#include "game/uikit/UIKit.h"
#include "game/widgets/TooltipManager.h"
#include "game/widgets/UIParams.h"

namespace {

bool KnownTicket(ETicket t) { return Destinations::KnownTicket(t); }

}  // namespace

void MapDestinationInfoPanel::OnEnable() {
    engine::Ref<MapDestinationInfoPanel> self(this);
    _listener = PlayerData::OnMoneyChangedEvent().Add([self] {
        if (self) self->RefreshRessources();
    });
    // Catches up on changes made while the panel was disabled and not listening.
    RefreshRessources();
}

void MapDestinationInfoPanel::OnDisable() {
    PlayerData::OnMoneyChangedEvent().Remove(_listener);
    _listener = 0;
}

void MapDestinationInfoPanel::Refresh(std::shared_ptr<DestinationDataObject> destination, bool isCheckShowGetTicketPanel) {
    _destination = std::move(destination);
    // An empty destination is stored but the old texts stay as they were.
    if (!_destination) return;
    if (_title) UIKit::SetKey(*_title, _destination->NameKey());
    const auto& unlocked = _destination->UnlockedBugsData();
    for (int r = 0; r < 5; ++r) {
        // Rarities count from 1 and the labels from 0, so label 0 shows rarity 1.
        const auto rarity = static_cast<EBugRarity>(r + 1);
        int total = 0;
        // The test covers both conditions, so an empty entry adds 0. With three unlocked species
        // of a rarity and one discovered, the label reads 1/3.
        for (const auto& s : unlocked) total += s && s->Rarity() == rarity ? 1 : 0;
        const int discovered = BugsManager::GetDiscoveredCount(unlocked, rarity);
        engine::Text* label = _discoveredCounts[static_cast<std::size_t>(r)].Get();
        if (!label) continue;
        label->SetText(std::to_string(discovered) + "/" + std::to_string(total));
        // Hides the label's parent, the chip that also holds the icon. The label therefore has to
        // stay a direct child of its chip.
        label->transform().parent()->gameObject().SetActive(total > 0);
    }
    const int required = _destination->RequiredBootLevel();
    const bool enough = PlayerData::BootsLevel() >= required;
    if (_bootsText) {
        _bootsText->SetText(UIKit::Format("ui_level_n", {std::to_string(required)}));
        _bootsText->color = enough ? UIParams::ColorTextPositive() : UIParams::ColorTextNegative();
    }
    if (_bootsOk) _bootsOk->SetActive(enough);
    if (_bootsNotOk) _bootsNotOk->SetActive(!enough);
    // Without a bug book on this table, Go takes the middle of the popup's foot.
    const bool hasBook = MapManager::HasPokedex();
    if (_bookButton) _bookButton->gameObject().SetActive(hasBook);
    if (ButtonGo) {
        // 130 is the place BuildPopup gives Go beside the book button; the two have to change
        // together.
        UIKit::Rect(ButtonGo->gameObject()).SetAnchoredPosition({hasBook ? 130.0f : 0.0f, -230.0f});
        // Boots short: Go is not the way on (a press says why), so it is not green either.
        if (auto* picture = ButtonGo->GetComponent<engine::Image>())
            picture->color = enough ? UIKit::ButtonColour(UIKit::ButtonKind::Primary) : UIStyle::Disabled;
    }
    RefreshRessources();
    const ETicket kind = _destination->Ticket();
    const int held = KnownTicket(kind) ? PlayerData::GetTicket(kind) : 0;
    const int needed = KnownTicket(kind) ? _destination->TicketCount() : 0;
    // Opens the ticket panel along with the popup when the player cannot pay, for instance holding
    // 1 of 2. Refreshes that do not come from a click pass false, so a language change does not
    // bring the panel up.
    if (isCheckShowGetTicketPanel && (!KnownTicket(kind) || held < needed)) {
        TooltipManager::DeactivateTooltip();
        MapManager::OpenTicketGetPanel(_destination);
    }
}

// An unknown ticket kind shows 0/0 without an icon, and the player's tickets are not asked for it.
void MapDestinationInfoPanel::RefreshRessources() {
    if (!_destination) return;
    const ETicket kind = _destination->Ticket();
    const bool known = KnownTicket(kind);
    const int held = known ? PlayerData::GetTicket(kind) : 0;
    const int needed = known ? _destination->TicketCount() : 0;
    if (_ticketText) _ticketText->SetText(std::to_string(held) + "/" + std::to_string(needed));
    if (_ticketIcon) _ticketIcon->sprite = known ? RewardGrant::TicketIcon(kind) : nullptr;
}

// Opens the panel however many tickets are held, unlike the check in Refresh.
void MapDestinationInfoPanel::OnAdButtonClicked() {
    TooltipManager::DeactivateTooltip();
    MapManager::OpenTicketGetPanel(_destination);
}
