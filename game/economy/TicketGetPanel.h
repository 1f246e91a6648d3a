#pragma once
// A destination's ticket panel: one ticket for money, or one by watching a video a limited number
// of times before a cool-down. The advertisement part counts the cool-down down while shown, and
// is there only with an advertisement host. A broke player with nothing to sell gets the cheapest
// destination's ticket for nothing (FreeTicket).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class DestinationDataObject;

class TicketGetPanel : public engine::Component {
public:
    engine::Ref<engine::Image> _ticketIconHeld, _ticketIconExchange, _ticketIconAd;
    engine::Ref<engine::Text> _heldText, _priceText, _adInfoText;
    engine::Ref<engine::Text> _destinationText;  // whose tickets these are, under the title
    engine::Ref<engine::Text> _exchangeCaption;  // "Buy", or "Take it" for a free ticket
    engine::Ref<engine::Button> _adButton;

    void Refresh(std::shared_ptr<DestinationDataObject> destination);
    void Open();
    void Initialize() { Open(); }
    void OnCloseButtonClicked();
    void OnAdButtonClicked();
    void OnExchangeButtonClicked();
    // One ticket of the destination for its price in money; false when it has no price or the
    // money does not reach it.
    static bool ExchangeTicket(const DestinationDataObject& destination);
    void UpdateAdGetButton();
    bool IsShown() const { return gameObject().activeSelf(); }
    const std::shared_ptr<DestinationDataObject>& Destination() const { return _destination; }
    bool IsCountingDown() const { return _countdown.IsRunning(); }

    static TicketGetPanel* Build(engine::Transform& parent);

    void DumpState(nlohmann::json& out) const override;

protected:
    void OnDisable() override;

private:
    void PlaceColumns();
    void StopCountdown();
    engine::Coroutine Countdown();
    std::shared_ptr<DestinationDataObject> _destination;
    engine::CoroutineHandle _countdown;
};
