/*
 * Draws a CardData into whichever widgets the view has; each widget is tested, so a layout may
 * leave some out. Initialize does the full fill and passes the cost to ShowCost, which remembers
 * the number for later calls and for DumpState.
 */
#include "game/fight/Card.h"

#include <nlohmann/json.hpp>

#include "game/art/ArtParams.h"
#include "game/fight/Bug.h"
#include "game/widgets/UIParams.h"

// The category colours are the game's display parameters.
engine::Color Card::ColorByCategory(ECardCategory category) { return UIParams::GetColorByCardCategory(category); }

void Card::ShowCost(int cost) {
    // _shownCost starts at -1, so a first cost of 0 is still written.
    if (cost == _shownCost) return;
    _shownCost = cost;
    if (_costText) _costText->SetText(std::to_string(cost));
}

void Card::Initialize(CardDataPtr data) {
    _data = std::move(data);
    const CardDataObject* card = _data ? _data->DataObject.get() : nullptr;
    if (!card) return;
    if (_titleText) _titleText->SetText(card->Title());
    if (_descriptionText) _descriptionText->SetText(card->Description());
    ShowCost(card->BaseCost());
    // Cards without a picture of their own show the bug that plays them.
    if (_image) {
        // Assigned even when null, so a reused view drops the previous card's picture before the
        // bug's sprite is tried.
        _image->sprite = card->Image();
        if (!_image->sprite && _data->Bug) _image->sprite = ArtParams::GetBugSprite(_data->Bug->DataObject().get());
    }
    if (_contour) _contour->color = ColorByCategory(card->Category());
    if (_playCounter) {
        _playCounter->SetActive(_data->IntVariable > 0);
        if (_playCounterText && _data->IntVariable > 0) _playCounterText->SetText(std::to_string(_data->IntVariable));
    }
}

void Card::DumpState(nlohmann::json& out) const {
    out["card"] = _data && _data->DataObject ? _data->DataObject->CardDataId() : 0;
    out["cost"] = _shownCost;
    out["counter"] = _data ? _data->IntVariable : 0;
}
