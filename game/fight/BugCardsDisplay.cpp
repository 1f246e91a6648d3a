/*
 * Fills one row for a bug and can be called again for another. Refresh stores the bug, empties the
 * holder and puts a new picture in it, from the species' own template or from PlainPicture, then
 * goes through the card views by index. A null bug leaves the holder empty and hides the views.
 */
#include "game/fight/BugCardsDisplay.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/art/ArtParams.h"
#include "game/bugs/BugDataObject.h"

namespace {

// A species without an interface picture template shows its species picture instead.
engine::GameObject* PlainPicture(const BugData* bug, engine::Transform* holder) {
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("Bug", holder);
    auto& rect = static_cast<engine::RectTransform&>(go->transform());
    rect.SetSizeDelta({160, 160});
    auto* image = go->AddComponent<engine::Image>();
    image->sprite = ArtParams::GetBugSprite(bug);
    image->preserveAspect = true;
    return go;
}

}  // namespace

void BugCardsDisplay::Refresh(const BugDataPtr& bug) {
    _bug = bug;
    if (_bugHolder) {
        // Counting down keeps the remaining indices valid even if a destroyed child leaves the
        // list at once.
        for (int i = _bugHolder->childCount() - 1; i >= 0; --i) engine::Destroy(&_bugHolder->GetChild(i)->gameObject());
        const BugDataObject* species = bug ? bug->DataObject().get() : nullptr;
        if (species && species->UITemplate())
            species->UITemplate()(bug, _bugHolder.Get());
        else if (bug)
            PlainPicture(bug.get(), _bugHolder.Get());
    }
    static const std::vector<CardDataObjectPtr> kNoCards;
    const auto& cards = bug ? bug->Cards() : kNoCards;
    if (bug && cards.size() < _cards.size())
        engine::Log::Warning("BugCardsDisplay: " + (bug->DataObject() ? bug->DataObject()->BugSpeciesID() : std::string()) +
                             " has " + std::to_string(cards.size()) + " cards for " + std::to_string(_cards.size()) +
                             " card views");
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        Card* view = _cards[i].Get();
        if (!view) continue;
        // Null both past the end of the list and for a null entry: with two cards and three views,
        // view 2 is switched off.
        const CardDataObjectPtr card = i < cards.size() ? cards[i] : nullptr;
        view->gameObject().SetActive(card != nullptr);
        if (!card) continue;
        // No bug is passed, so Card::Initialize leaves a missing picture null for the check below;
        // a new instance also has a play counter of 0, which hides the counter.
        view->Initialize(std::make_shared<CardData>(card, nullptr));
        // Outside a fight no bug plays the card: a card without a picture shows the row's bug.
        if (view->_image && !view->_image->sprite) view->_image->sprite = ArtParams::GetBugSprite(bug.get());
    }
}
