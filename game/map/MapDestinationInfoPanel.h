#pragma once
// A destination's popup on the map: how many of its unlocked species of each rarity the player
// has discovered, the boots it needs, the tickets held against the tickets needed, the bug-book
// and ticket buttons and Go.
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class DestinationDataObject;

class MapDestinationInfoPanel : public engine::Component {
public:
    engine::Ref<engine::Text> _title;
    std::array<engine::Ref<engine::Text>, 5> _discoveredCounts;  // Common .. Legendary
    engine::Ref<engine::Text> _bootsText;
    engine::Ref<engine::GameObject> _bootsOk, _bootsNotOk;
    engine::Ref<engine::Button> ButtonGo;
    engine::Ref<engine::Button> _bookButton;
    engine::Ref<engine::Image> _ticketIcon;
    engine::Ref<engine::Text> _ticketText;
    engine::Ref<engine::Button> _adButton;

    void Refresh(std::shared_ptr<DestinationDataObject> destinationDataObject, bool isCheckShowGetTicketPanel);
    void OnAdButtonClicked();
    void RefreshRessources();
    const std::shared_ptr<DestinationDataObject>& Destination() const { return _destination; }


protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<DestinationDataObject> _destination;
    int _listener = 0;
};
