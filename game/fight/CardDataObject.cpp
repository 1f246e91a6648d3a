/*
 * Serves a card's table values through getters that go through R, which fetches the record on
 * first need and puts a default one in its place when there is none. Getters that return
 * references point into that record or into a static object, so a reference should not be kept
 * across Reload or SetCardData, which may free the record.
 */
#include "game/fight/CardDataObject.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/config/ConfigManager.h"
#include "game/localization/LocalInit.h"

namespace {

const ICardData& NoRecord() {
    // Static, so that references into the default record stay valid after the call.
    static const ICardData none;
    return none;
}

const ICardData& R(const CardDataObject& card) {
    const ICardData* record = card.CardData();
    return record ? *record : NoRecord();
}

nlohmann::ordered_json RecordJson(const ICardData* r) {
    // A missing record becomes JSON null, which keeps the error message in SetCardData printable.
    if (r == nullptr) return nullptr;
    return {{"ID", r->ID},         {"V2ID", r->V2ID}, {"Title", r->Title},
            {"TitleCN", r->TitleCN}, {"Cost", r->Cost}, {"IsQuickCast", r->IsQuickCast}};
}

}  // namespace

const ICardData* CardDataObject::CardData() const {
    // A failed lookup leaves the cache null and is tried again on the next call, so a card asked
    // for before the tables exist can still get its record later.
    if (!_cardData) {
        // The lookup takes the number as text: card 7 is looked up as "7".
        if (const ConfigManager* tables = ConfigManager::single())
            _cardData = tables->GetCardData(std::to_string(_cardDataId));
    }
    return _cardData.get();
}

void CardDataObject::SetCardData(RecordPtr record) {
    // Must run before the move below, which empties the parameter.
    engine::Log::Error("非法设置数据 ICardData：" + RecordJson(record.get()).dump());
    _cardData = std::move(record);
}

const std::string& CardDataObject::Title() const {
    return LocalInit::IsChinese() ? R(*this).TitleCN : R(*this).Title;
}
const std::string& CardDataObject::Description() const {
    return LocalInit::IsChinese() ? R(*this).DescriptionCN : R(*this).Description;
}
ECardCategory CardDataObject::Category() const { return R(*this).eCardCategory; }
EAttackAnimation CardDataObject::AnimationKey() const { return R(*this).eAttackAnimation; }
float CardDataObject::PauseDuration() const { return R(*this).PauseDuration; }
float CardDataObject::ShakeStrength() const { return R(*this).ShakeStrength; }
float CardDataObject::ShakeDuration() const { return R(*this).ShakeDuration; }
const std::vector<ESoundName>& CardDataObject::Sounds() const {
    static const std::vector<ESoundName> none;
    const auto& sounds = R(*this).eSoundName;
    // The record may have no sound list at all, which reads as an empty one.
    return sounds ? *sounds : none;
}
const std::vector<CardFXData>& CardDataObject::FXDatas() const { return R(*this).CardFXData; }
bool CardDataObject::ShouldOpponentOuch() const { return R(*this).ShouldOpponentOuch; }
int CardDataObject::BaseCost() const { return R(*this).Cost; }
bool CardDataObject::IsQuickCast() const { return R(*this).IsQuickCast; }
const std::vector<CardEffectData>& CardDataObject::EffectsDatas() const { return R(*this).cardEffectData; }
