#pragma once
// A fight card: its number in the card table, its picture, and its table record (fetched on first
// use and kept until the asset is reloaded). Read-only for the game apart from that cache.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/config/ICardData.h"

class CardDataObject {
public:
    using RecordPtr = std::shared_ptr<const ICardData>;

    explicit CardDataObject(int cardDataId) : _cardDataId(cardDataId) {}
    // A card whose record is already known (tools and tests without the shipped tables).
    CardDataObject(int cardDataId, RecordPtr record) : _cardDataId(cardDataId), _cardData(std::move(record)) {}

    int CardDataId() const { return _cardDataId; }

    // The record; fetched from the card table on first use, null when the table has no such card.
    const ICardData* CardData() const;
    // Nothing in the game should assign the record: it is logged as an error, then stored.
    void SetCardData(RecordPtr record);
    // The asset is (re)loaded: the record is fetched again on next use.
    void Reload() { _cardData.reset(); }

    // Read from the record; neutral values without one.
    const std::string& Title() const;        // by the game language
    const std::string& Description() const;  // by the game language
    ECardCategory Category() const;
    EAttackAnimation AnimationKey() const;
    float PauseDuration() const;
    float ShakeStrength() const;
    float ShakeDuration() const;
    const std::vector<ESoundName>& Sounds() const;
    const std::vector<CardFXData>& FXDatas() const;
    bool ShouldOpponentOuch() const;
    int BaseCost() const;
    bool IsQuickCast() const;
    const std::vector<CardEffectData>& EffectsDatas() const;

    const engine::SpriteRef& Image() const { return _image; }
    void SetImage(engine::SpriteRef image) { _image = std::move(image); }

private:
    int _cardDataId = 0;
    engine::SpriteRef _image;
    mutable RecordPtr _cardData;
};

using CardDataObjectPtr = std::shared_ptr<CardDataObject>;
