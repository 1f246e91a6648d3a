#pragma once
// A card on screen: title, description, cost, picture, a contour coloured by category and, on
// views that have one, the play counter of growing cards. PlayerCard and OpponentCard extend it.
#include "engine/core/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/fight/CardData.h"

class Card : public engine::Component {
public:
    static constexpr std::string_view TRIGGER_PLAY = "Play";

    // Set where the view is built.
    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Text> _descriptionText;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Image> _contour;
    engine::Ref<engine::Text> _costText;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::GameObject> _playCounter;
    engine::Ref<engine::Text> _playCounterText;

    virtual void Initialize(CardDataPtr data);
    const CardDataPtr& Data() const { return _data; }

    // The contour colour of a card category.
    static engine::Color ColorByCategory(ECardCategory category);

    void DumpState(nlohmann::json& out) const override;

protected:
    // Shows `cost` unless it is already shown (no text rebuilt for an unchanged number).
    void ShowCost(int cost);
    CardDataPtr _data;

private:
    int _shownCost = -1;
};
