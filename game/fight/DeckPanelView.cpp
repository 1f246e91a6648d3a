/*
 * Builds the deck panel's object tree and wires it to its components. Build creates the root with
 * the DeckPanel, a Content layer holding veil, board, rows and close button, and last the animator
 * that shows and hides that layer. Rows and cards are appended in display order, because they are
 * matched to bugs and cards by index. The animator sits on the root, so it stays active while
 * Content is hidden.
 */
#include "game/fight/DeckPanelView.h"

#include <memory>
#include <string>

#include "engine/core/Animator.h"
#include "engine/ui/Button.h"
#include "game/fight/BugCardsDisplay.h"
#include "game/fight/CardView.h"
#include "game/fight/DeckPanel.h"
#include "game/uikit/UIKit.h"
#include "game/widgets/ClickBlocker.h"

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
    // The hiding key is at 0.199, just inside the 0.2 second clip, so Content stays visible while
    // it shrinks and is off before the clip ends.
    close->Scale("Content", {{0.0f, {1, 1, 1}}, {0.2f, {0.8f, 0.8f, 1}}}).Active("Content", {{0.0f, true}, {0.199f, false}});
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Open", engine::AnimatorParameterType::Trigger}, {"Close", engine::AnimatorParameterType::Trigger}};
    c->states = {{"Closed", closed}, {"Open", open}, {"Opened", opened}, {"Close", close}};
    c->defaultState = "Closed";
    // The entries without a source state wait for a trigger; the two after them have no condition
    // and lead on from the short clips to Opened and Closed.
    c->transitions = {{"", "Open", {{ConditionMode::If, "Open"}}},
                      {"", "Close", {{ConditionMode::If, "Close"}}},
                      {"Open", "Opened", {}, true},
                      {"Close", "Closed", {}, true}};
    return c;
}

}  // namespace

DeckPanel* DeckPanelView::Build(engine::Transform* parent) {
    engine::GameObject* root = UIKit::Stretched("DeckPanel", *parent);
    auto* panel = root->AddComponent<DeckPanel>();
    // The clips address this object by the name Content, so the two must be renamed together.
    engine::GameObject* content = UIKit::Layer("Content", root->transform(), UIStyle::LayerPopup);
    engine::Image* veil = UIKit::Block("Veil", content->transform(), {0, 0}, {0, 0}, UIStyle::Veil);
    UIKit::Rect(veil->gameObject()).Stretch();
    veil->gameObject().AddComponent<ClickBlocker>();
    engine::Image* board = UIKit::Panel("Board", content->transform(), {0, 0}, {1560, 1040});
    engine::Transform& body = board->transform();
    UIKit::LocalLabel("Title", body, {0, 462}, {1000, 72}, "ui_cards", UIStyle::FontHeading);
    for (int r = 0; r < kRows; ++r) {
        const std::string rowName = "Row" + std::to_string(r + 1);
        // Rows sit at y 262, -30 and -322; a step of 292 for a height of 276 leaves 16 between
        // them.
        engine::Image* rowBack =
            UIKit::Panel(rowName, body, {0, 262.0f - 292.0f * static_cast<float>(r)}, {1480, 276}, UIStyle::Parchment);
        rowBack->raycastTarget = false;
        auto* row = rowBack->gameObject().AddComponent<BugCardsDisplay>();
        row->_bugHolder = &UIKit::Box("BugHolder", rowBack->transform(), {-620, 0}, {200, 200})->transform();
        for (int c = 0; c < kCardsPerRow; ++c) {
            const std::string cardName = "Card" + std::to_string(c + 1);
            Card* card = CardView::BuildWide<Card>(&rowBack->transform(), cardName.c_str());
            // Centres at x -296, 116 and 528: cards 400 wide on a step of 412 leave 12 between
            // them.
            UIKit::Rect(card->gameObject()).SetAnchoredPosition({-296.0f + 412.0f * static_cast<float>(c), 0});
            row->_cards.emplace_back(card);
        }
        panel->_bugCardsDisplays.emplace_back(row);
    }
    engine::Ref<DeckPanel> self(panel);
    UIKit::Button("ButtonClose", body, {630, 462}, {220, 72}, "ui_close", [self] {
        if (self) self->OnCloseButtonClicked();
    }, UIKit::ButtonKind::Danger);
    // Matches the default Closed state from the start, before the animator has applied any clip.
    content->SetActive(false);
    auto* animator = root->AddComponent<engine::Animator>();
    animator->SetController(PanelController());
    panel->_animator = animator;
    return panel;
}
