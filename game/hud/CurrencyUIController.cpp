#include "game/hud/CurrencyUIController.h"

#include <string>

#include "game/hud/TableHUDManager.h"
#include "game/player/PlayerData.h"
#include "game/widgets/Clickable.h"

void MoneyUIController::Refresh() {
    if (_text) _text->SetText(std::to_string(PlayerData::Money()));
}

void MoneyUIController::OnEnable() {
    Refresh();
    engine::Ref<MoneyUIController> self(this);
    _listener = PlayerData::OnMoneyChangedEvent().Add([self] {
        if (self) self->Refresh();
    });
}

void MoneyUIController::OnDisable() {
    PlayerData::OnMoneyChangedEvent().Remove(_listener);
    _listener = 0;
}

void CandyUIController::Refresh() {
    if (_text) _text->SetText(std::to_string(PlayerData::Candies()));
}

void CandyUIController::OnEnable() {
    Refresh();
    engine::Ref<CandyUIController> self(this);
    _listener = PlayerData::OnCandiesChangedEvent().Add([self] {
        if (self) self->Refresh();
    });
}

void CandyUIController::OnDisable() {
    PlayerData::OnCandiesChangedEvent().Remove(_listener);
    _listener = 0;
}

void BtnBackToMap::OnEnable() {
    if (!_clickable) _clickable = GetComponent<Clickable>();
    if (_clickable) _listener = _clickable->OnClickEvent.Add([] { OnClick(); });
}

void BtnBackToMap::OnDisable() {
    if (_clickable) _clickable->OnClickEvent.Remove(_listener);
    _listener = 0;
}

void BtnBackToMap::OnClick() {
    TableHUDManager::ActiveHudLayer(true);
    TableHUDManager::MoveToMap();
}
