/*
 * Writes a card instance onto its view. Initialize stores the instance and then fills the parts
 * the view has, leaving out those that are unset. The cost it shows is the card's base cost,
 * without fight modifiers; ShowCost lets a derived view replace it later.
 */
#include "game/fight/Card.h"

#include <nlohmann/json.hpp>

#include "game/art/ArtParams.h"
#include "game/fight/Bug.h"

engine::Color Card::ColorByCategory(ECardCategory category) {
    switch (category) {
        case ECardCategory::Buff: return engine::Color::FromHex("#5DBB63");
        case ECardCategory::Debuff: return engine::Color::FromHex("#9B59B6");
        case ECardCategory::Knockback: return engine::Color::FromHex("#E0533D");
        case ECardCategory::Special: return engine::Color::FromHex("#3D8EE0");
        case ECardCategory::SpecialBuff: return engine::Color::FromHex("#F2C14E");
        default: return engine::Color::FromHex("#BBBBBB");
    }
}

void Card::ShowCost(int cost) {
    // _shownCost starts at -1, so a first cost of 0 is still written.
    if (cost == _shownCost) return;
    _shownCost = cost;
    if (_costText) _costText->SetText(std::to_string(cost));
}

void Card::Initialize(CardDataPtr data) {
    _data = std::move(data);
    const CardDataObject* card = _data ? _data->DataObject.get() : nullptr;
    // The data has already been replaced here, so an empty instance leaves the earlier texts and
    // picture on the view.
    if (!card) return;
    if (_titleText) _titleText->SetText(card->Title());
    if (_descriptionText) _descriptionText->SetText(card->Description());
    ShowCost(card->BaseCost());
    // Cards without a picture of their own show the bug that plays them.
    if (_image) {
        _image->sprite = card->Image();
        if (!_image->sprite && _data->Bug) _image->sprite = ArtParams::GetBugSprite(_data->Bug->DataObject().get());
    }
    if (_contour) _contour->color = ColorByCategory(card->Category());
    if (_playCounter) {
        // A count of 0 hides the counter, and its text is then left as it was.
        _playCounter->SetActive(_data->IntVariable > 0);
        if (_playCounterText && _data->IntVariable > 0) _playCounterText->SetText(std::to_string(_data->IntVariable));
    }
}

void Card::DumpState(nlohmann::json& out) const {
    out["card"] = _data && _data->DataObject ? _data->DataObject->CardDataId() : 0;
    // Still -1 when no cost has been shown yet.
    out["cost"] = _shownCost;
    out["counter"] = _data ? _data->IntVariable : 0;
}
