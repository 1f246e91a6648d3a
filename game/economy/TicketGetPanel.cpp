/*
 * Shows one destination's tickets in three columns: the count held, the exchange for coins, and
 * the ticket for a video. Refresh sets the destination and redraws, and leaves the video column to
 * UpdateAdGetButton, which shows either the remaining count or a running countdown. The exchange
 * button tries FreeTicket first and sells only when nothing is offered. After each ticket gained
 * the panel refreshes itself, since the offer, price and allowance may all have changed.
 */
#include "game/economy/TicketGetPanel.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "game/economy/Destinations.h"
#include "game/ads/AdsBridge.h"
#include "game/config/ConfigManager.h"
#include "game/economy/FreeTicket.h"
#include "game/economy/RewardGrant.h"
#include "game/map/DestinationDataObject.h"
#include "game/persistence/SaveManager.h"
#include "game/player/PlayerData.h"
#include "game/tutorial/TipsManager.h"
#include "game/uikit/UIKit.h"
#include "game/widgets/UIParams.h"

namespace {

// Without the tables the key itself is shown, so the label is not blank.
std::string Tip(std::string_view key) {
    const ConfigManager* tables = ConfigManager::single();
    return tables ? tables->GetLanguageDesc(key) : std::string(key);
}

bool KnownTicket(ETicket t) { return Destinations::KnownTicket(t); }

}  // namespace

// Taken by value, so passing the panel's own _destination is fine. With null only the columns are
// placed and the video column's update stops early.
void TicketGetPanel::Refresh(std::shared_ptr<DestinationDataObject> destination) {
    _destination = std::move(destination);
    UpdateAdGetButton();
    if (!_destination) return;
    const ETicket kind = _destination->Ticket();
    engine::SpriteRef icon = KnownTicket(kind) ? RewardGrant::TicketIcon(kind) : nullptr;
    for (engine::Image* image : {_ticketIconHeld.Get(), _ticketIconExchange.Get(), _ticketIconAd.Get()})
        if (image) image->sprite = icon;
    if (KnownTicket(kind) && _heldText) _heldText->SetText(std::to_string(PlayerData::GetTicket(kind)));
    if (_destinationText) _destinationText->SetText(UIKit::Format("ui_tickets_for", {_destination->Name()}));
    // Holds for this redraw only. The click asks again through FreeTicket::Take, because the piggy
    // bank may have filled enough in the meantime to end the offer.
    const bool free = FreeTicket::IsOffered(*_destination);
    if (_priceText) _priceText->SetText(free ? Tip("ticket_free") : std::to_string(_destination->TicketCost()));
    // A ticket given is taken, not bought.
    if (_exchangeCaption) UIKit::SetKey(*_exchangeCaption, free ? "ticket_free_take" : "ui_exchange");
}

void TicketGetPanel::PlaceColumns() {
    // Without an advertisement host the video column goes; the other two share the width.
    const bool ad = AdsBridge::CanShowRewarded();
    engine::Image* icons[3] = {_ticketIconHeld.Get(), _ticketIconExchange.Get(), _ticketIconAd.Get()};
    // With a host the columns stand at -340, 0 and 340; without one the first two move to -170 and
    // 170 and the third is hidden.
    const float xs[3] = {ad ? -340.0f : -170.0f, ad ? 0.0f : 170.0f, 340.0f};
    for (int i = 0; i < 3; ++i) {
        if (!icons[i]) continue;
        // Build puts each icon directly inside its column's panel, so the icon's parent is the
        // column to move.
        engine::GameObject& column = icons[i]->transform().parent()->gameObject();
        UIKit::Rect(column).SetAnchoredPosition({xs[i], -40});
        if (i == 2) column.SetActive(ad);
    }
}

void TicketGetPanel::UpdateAdGetButton() {
    PlaceColumns();
    if (!_destination) return;
    const EDestinationName name = _destination->DestinationName();
    const int max = _destination->AdTicketMax();
    const float interval = _destination->AdTicketInterval();
    if (_adButton) _adButton->SetInteractable(PlayerData::CanGetAdTicket(name, max, interval));
    // An empty text means there is no wait to show: the count of videos takes its place. Otherwise
    // the text is the time left, and the countdown keeps it current.
    const std::string text = PlayerData::GetAdTicketTimeText(name, interval);
    if (text.empty()) {
        StopCountdown();
        if (_adInfoText) _adInfoText->SetText(PlayerData::GetAdTicketCountText(name, max));
    } else {
        if (_adInfoText) _adInfoText->SetText(text);
        // One countdown at a time, and none while the panel is hidden; Open comes through here
        // again and starts it then.
        if (!_countdown.IsRunning() && gameObject().activeInHierarchy()) _countdown = StartCoroutine(Countdown());
    }
}

engine::Coroutine TicketGetPanel::Countdown() {
    for (;;) {
        if (!_destination) co_return;
        const std::string text = PlayerData::GetAdTicketTimeText(_destination->DestinationName(), _destination->AdTicketInterval());
        if (text.empty()) {
            // Cleared before the update, which calls StopCountdown on an empty text: with the
            // handle still set, that would stop this very coroutine while it runs.
            _countdown = {};
            UpdateAdGetButton();
            co_return;
        }
        if (_adInfoText) _adInfoText->SetText(text);
        co_await engine::WaitForSeconds{1.0f};
    }
}

void TicketGetPanel::StopCountdown() {
    if (_countdown.IsRunning()) StopCoroutine(_countdown);
    _countdown = {};
}

void TicketGetPanel::Open() {
    gameObject().SetActive(true);
    // Done after activation, because the countdown does not start on an inactive object.
    if (_destination) UpdateAdGetButton();
}

void TicketGetPanel::OnCloseButtonClicked() {
    StopCountdown();
    // With the destination dropped, a video still playing gives its ticket but no longer redraws
    // this panel.
    _destination.reset();
    gameObject().SetActive(false);
}

// Covers hiding by other ways than the close button. The destination is kept then, so Open can
// take up the countdown again.
void TicketGetPanel::OnDisable() { StopCountdown(); }

// The free offer comes before any look at the money, since a broke player may have none. After
// that, no money at all ends the click silently, while some money short of the price brings a tip.
void TicketGetPanel::OnExchangeButtonClicked() {
    if (!_destination) return;
    // Broke, with nothing to sell: the ticket is given, and the tip says why.
    if (FreeTicket::Take(*_destination)) {
        TipsManager::ShowTips(Tip("ticket_free_tip"));
        Refresh(_destination);
        return;
    }
    if (PlayerData::Money() <= 0) return;
    const ETicket kind = _destination->Ticket();
    const int cost = _destination->TicketCost();
    if (!KnownTicket(kind) || cost <= 0) return;  // a row without a price sells nothing
    if (PlayerData::Money() < cost) {
        TipsManager::ShowTips(Tip("tips3"));
        return;
    }
    // The result is not needed: the kind, the price and the money were all checked just above.
    ExchangeTicket(*_destination);
    Refresh(_destination);
}

// Buys exactly one ticket and repeats the checks, so it holds when called on its own. A price of 0
// or less is refused; a negative one would add money. With 80 coins and a price of 30, one ticket
// is added and 50 coins remain.
bool TicketGetPanel::ExchangeTicket(const DestinationDataObject& destination) {
    const ETicket kind = destination.Ticket();
    const int cost = destination.TicketCost();
    if (!KnownTicket(kind) || cost <= 0 || PlayerData::Money() < cost) return false;
    PlayerData::ChangeTicket(1, kind);
    PlayerData::ChangeMoney(-cost, false);
    return true;
}

void TicketGetPanel::OnAdButtonClicked() {
    if (!_destination) return;
    // The callback keeps its own pointer, so the ticket goes to the destination the video was
    // started for, even if the panel has since closed or shows another.
    const std::shared_ptr<DestinationDataObject> destination = _destination;
    if (!PlayerData::CanGetAdTicket(destination->DestinationName(), destination->AdTicketMax(), destination->AdTicketInterval()))
        return;
    engine::Ref<TicketGetPanel> self(this);
    RewardGrant::ShowRewardAd(
        [self, destination] {
            // Checked again when the video ends: the limit may have been reached meanwhile.
            if (!PlayerData::CanGetAdTicket(destination->DestinationName(), destination->AdTicketMax(),
                                            destination->AdTicketInterval()))
                return;
            engine::Log::Error("广告视频 播放显示成功");
            PlayerData::ChangeTicket(1, destination->Ticket());
            // Recorded together with the ticket, so the allowance counts videos that paid out and
            // not those merely started.
            PlayerData::RecordAdTicketGet(destination->DestinationName());
            SaveRequest::MarkDirty(ESaveUrgency::Durable);
            // Redraws only if the panel still exists and still shows this destination; otherwise
            // it would switch back to the old one.
            if (self && self->_destination == destination) self->Refresh(destination);
        },
        "广告视频 播放显示失败--");
}

void TicketGetPanel::DumpState(nlohmann::json& out) const {
    // 0 stands for no destination.
    out["destination"] = _destination ? static_cast<int>(_destination->DestinationName()) : 0;
    out["countingDown"] = IsCountingDown();
    out["adInfo"] = _adInfoText ? _adInfoText->text() : std::string();
}

TicketGetPanel* TicketGetPanel::Build(engine::Transform& parent) {
    UIKit::Dialog d = UIKit::MakeDialog("TicketGetPanel", parent, {1100, 600}, "ui_get_tickets");
    auto* panel = d.root->AddComponent<TicketGetPanel>();
    engine::Transform& body = *d.body;
    engine::Ref<TicketGetPanel> self(panel);
    // The places for three columns; PlaceColumns corrects them at the first Refresh if there is no
    // advertisement host.
    const float xs[3] = {-340, 0, 340};
    const char* names[3] = {"Held", "Exchange", "Ad"};
    engine::Image* icons[3];
    for (int i = 0; i < 3; ++i) {
        engine::Image* column = UIKit::Panel(names[i], body, {xs[i], -40}, {320, 400}, UIStyle::Parchment);
        icons[i] = UIKit::Picture("Ticket", column->transform(), {0, 100}, {140, 140}, nullptr);
    }
    panel->_ticketIconHeld = icons[0];
    panel->_ticketIconExchange = icons[1];
    panel->_ticketIconAd = icons[2];
    panel->_destinationText = UIKit::Label("Destination", body, {0, 188}, {900, 50}, "", UIStyle::FontBody,
                                           engine::TextAnchor::MiddleCenter, UIStyle::InkSoft);
    // Found by the names given in the loop above and used without a null check, so the names must
    // match.
    engine::Transform& held = *body.Find("Held");
    UIKit::LocalLabel("Caption", held, {0, -20}, {300, 50}, "ui_tickets", UIStyle::FontBody);
    panel->_heldText = UIKit::Label("Count", held, {0, -90}, {300, 70}, "", UIStyle::FontSubheading);
    engine::Transform& exchange = *body.Find("Exchange");
    panel->_priceText = UIKit::Counter("Price", exchange, {0, -20}, UIParams::IconCoin(), "", 200);
    // Only the caption is kept, so that Refresh can switch its key between exchanging and taking
    // for free.
    panel->_exchangeCaption = UIKit::MakeButton("ButtonExchange", exchange, {0, -120}, {260, 84}, "ui_exchange", [self] {
        if (self) self->OnExchangeButtonClicked();
    }).caption;
    engine::Transform& ad = *body.Find("Ad");
    panel->_adInfoText = UIKit::Label("Info", ad, {0, -20}, {300, 50}, "", UIStyle::FontSmall);
    panel->_adButton = UIKit::Button("ButtonAd", ad, {0, -120}, {260, 84}, "ui_watch_ad", [self] {
        if (self) self->OnAdButtonClicked();
    }, UIKit::ButtonKind::Secondary);
    UIKit::Button("ButtonClose", body, {450, 230}, {150, 64}, "ui_close", [self] {
        if (self) self->OnCloseButtonClicked();
    }, UIKit::ButtonKind::Plain);
    // Refresh writes formatted texts, which a language switch would leave in the old language.
    // After closing there is no destination, and nothing is redrawn.
    UIKit::OnLanguageChange(*d.root, [self] {
        if (self && self->_destination) self->Refresh(self->_destination);
    });
    return panel;
}
