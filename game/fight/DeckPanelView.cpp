/*
 * Builds the deck panel's object tree, wires its parts into a DeckPanel and adds an animator whose
 * clips show and hide the content. Title, rows and close button hang under Content, while the
 * animator sits on the root, so switching Content off leaves the animator's own object active for
 * the next opening. The clips refer to Content by name, and the trigger names must match those
 * DeckPanel sets.
 */
#include "game/fight/DeckPanelView.h"

#include <memory>
#include <string>

#include "engine/core/Animator.h"
#include "engine/ui/Button.h"
#include "game/fight/BugCardsDisplay.h"
#include "game/fight/CardView.h"
#include "game/fight/DeckPanel.h"
#include "game/fight/FightUIKit.h"

namespace {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::ConditionMode;

// Closed (content hidden), "Open" pops the content in, "Close" shrinks it and hides it again.
engine::AnimatorControllerRef PanelController() {
    auto closed = std::make_shared<AnimationClip>("Closed", 1.0f, true);
    closed->Active("Content", {{0.0f, false}});
    auto open = std::make_shared<AnimationClip>("Open", 0.25f);
    open->Active("Content", {{0.0f, true}}).Scale("Content", {{0.0f, {0.8f, 0.8f, 1}}, {0.25f, {1, 1, 1}}});
    auto opened = std::make_shared<AnimationClip>("Opened", 1.0f, true);
    opened->Active("Content", {{0.0f, true}});
    auto close = std::make_shared<AnimationClip>("Close", 0.2f);
    // Content goes inactive at 0.199 s, just inside the 0.2 s clip, when the shrink is all but
    // finished.
    close->Scale("Content", {{0.0f, {1, 1, 1}}, {0.2f, {0.8f, 0.8f, 1}}}).Active("Content", {{0.0f, true}, {0.199f, false}});
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Open", engine::AnimatorParameterType::Trigger}, {"Close", engine::AnimatorParameterType::Trigger}};
    c->states = {{"Closed", closed}, {"Open", open}, {"Opened", opened}, {"Close", close}};
    c->defaultState = "Closed";
    // The first two transitions wait for a trigger and name no source state; the other two have no
    // condition, so Open leads on to Opened and Close to Closed without another trigger.
    c->transitions = {{"", "Open", {{ConditionMode::If, "Open"}}},
                      {"", "Close", {{ConditionMode::If, "Close"}}},
                      {"Open", "Opened", {}, true},
                      {"Close", "Closed", {}, true}};
    return c;
}

}  // namespace

DeckPanel* DeckPanelView::Build(engine::Transform* parent) {
    engine::GameObject* root = FightUIKit::UI("DeckPanel", parent, {0, 0}, {1920, 1080});
    auto* panel = root->AddComponent<DeckPanel>();
    engine::Image* content = FightUIKit::Panel("Content", &root->transform(), {0, 0}, {1500, 1000}, "#2B2420EE");
    FightUIKit::Label("Title", &content->transform(), {0, 440}, {1000, 80}, "Deck", 56);
    for (int r = 0; r < kRows; ++r) {
        const std::string rowName = "Row" + std::to_string(r + 1);
        // Rows are 260 high and 280 apart, which leaves a gap of 20: their centres lie at 250, -30
        // and -310.
        engine::GameObject* rowGo =
            FightUIKit::UI(rowName.c_str(), &content->transform(), {0, 250.0f - 280.0f * static_cast<float>(r)}, {1400, 260});
        auto* row = rowGo->AddComponent<BugCardsDisplay>();
        row->_bugHolder = &FightUIKit::UI("BugHolder", &rowGo->transform(), {-560, 0}, {200, 200})->transform();
        for (int c = 0; c < kCardsPerRow; ++c) {
            const std::string cardName = "Card" + std::to_string(c + 1);
            Card* card = CardView::Build<Card>(&rowGo->transform(), cardName.c_str());
            FightUIKit::Rect(card->gameObject()).SetAnchoredPosition({-220.0f + 340.0f * static_cast<float>(c), 0});
            // At 0.7 a card of 260 by 360 takes up 182 by 252, which fits the row height of 260.
            card->transform().localScale = {0.7f, 0.7f, 1};
            row->_cards.emplace_back(card);
        }
        panel->_bugCardsDisplays.emplace_back(row);
    }
    engine::Image* close = FightUIKit::Panel("ButtonClose", &content->transform(), {680, 440}, {90, 90}, "#D8433A");
    FightUIKit::Label("Text", &close->transform(), {0, 0}, {90, 90}, "X", 48);
    // The listener captures a Ref instead of the raw pointer and tests it before the call.
    engine::Ref<DeckPanel> self(panel);
    close->gameObject().AddComponent<engine::Button>()->onClick.AddListener([self] {
        if (self) self->OnCloseButtonClicked();
    });
    // Matches the controller's default state, Closed, so the content is already hidden before the
    // animator runs.
    content->gameObject().SetActive(false);
    auto* animator = root->AddComponent<engine::Animator>();
    animator->SetController(PanelController());
    panel->_animator = animator;
    return panel;
}
