/*
 * Keeps a text in step with one player amount. The base class holds two function pointers, one
 * reading the amount and one giving its change event, so the money and candies versions differ
 * just in their constructors.
 */
#include "game/hud/CurrencyUIController.h"

#include <string>

#include "game/hud/TableHUDManager.h"
#include "game/player/PlayerData.h"
#include "game/widgets/Clickable.h"
#include "game/widgets/RollingCounter.h"

void CurrencyUIController::Refresh() {
    if (_text) RollingCounter::Show(*_text, _amount());
}

void CurrencyUIController::OnEnable() {
    Refresh();
    // The listener checks this reference before use, so a late event cannot reach a destroyed
    // counter.
    engine::Ref<CurrencyUIController> self(this);
    _listener = _changed().Add([self] {
        if (self) self->Refresh();
    });
}

void CurrencyUIController::OnDisable() {
    _changed().Remove(_listener);
    _listener = 0;
}

MoneyUIController::MoneyUIController() : CurrencyUIController(PlayerData::Money, PlayerData::OnMoneyChangedEvent) {}

CandyUIController::CandyUIController() : CurrencyUIController(PlayerData::Candies, PlayerData::OnCandiesChangedEvent) {}

void BtnBackToMap::OnEnable() {
    if (!_clickable) _clickable = GetComponent<Clickable>();
    if (_clickable) _listener = _clickable->OnClickEvent.Add([] { OnClick(); });
}

void BtnBackToMap::OnDisable() {
    if (_clickable) _clickable->OnClickEvent.Remove(_listener);
    _listener = 0;
}

void BtnBackToMap::OnClick() {
    // MoveToMap has no ActiveHudLayer call of its own, so the layer is shown here first.
    TableHUDManager::ActiveHudLayer(true);
    TableHUDManager::MoveToMap();
}
