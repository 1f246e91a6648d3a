/*
 * Assembles the season fight's two end dialogs from UIKit parts and hands them to one manager
 * component. Build makes the manager on a root object of its own, passes it the start banners,
 * then has BuildWin and BuildLose create the dialogs on the canvas. Each builder adds the dialog
 * component to the dialog's root, gives it an Animator through Animate and fills in its widget
 * fields; the buttons report back to that same component. When a dialog opens is not decided here
 * but left to the components being wired.
 */
#include "game/scenes/FightSceneSeason.h"

#include <memory>

#include "engine/core/Animator.h"
#include "game/art/GameArt.h"
#include "game/season/DialogSeasonFightLose.h"
#include "game/season/DialogSeasonFightWin.h"
#include "game/season/FightSeasonStartEndManager.h"
#include "game/season/SeasonInfoAnimController.h"
#include "game/season/SeasonWidgets.h"
#include "game/uikit/UIKit.h"

namespace FightSceneSeason {

namespace {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::Vec2;

// "Open" pops the panel in, "Close" lets it go; the dialog's own object is shown and hidden by
// the dialog.
engine::AnimatorControllerRef DialogController() {
    // The resting state: a clip without keys, so it puts no scale of its own on the panel.
    auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
    auto open = std::make_shared<AnimationClip>("Open", 0.5f);
    // Overshoots to 1.05 at 0.35 s and settles at 1 at 0.5 s, the clip's full length. The last key
    // has to stay at 1, because Idle takes over next and has no scale key to correct it.
    open->Scale("Panel", {{0.0f, {0.7f, 0.7f, 1}}, {0.35f, {1.05f, 1.05f, 1}}, {0.5f, {1, 1, 1}}});
    auto close = std::make_shared<AnimationClip>("Close", 0.2f);
    // Ends at 0.8 with the panel still visible, so the shrinking alone does not remove the dialog.
    close->Scale("Panel", {{0.0f, {1, 1, 1}}, {0.2f, {0.8f, 0.8f, 1}}});
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Open", engine::AnimatorParameterType::Trigger}, {"Close", engine::AnimatorParameterType::Trigger}};
    c->states = {{"Idle", idle}, {"Open", open}, {"Close", close}};
    c->defaultState = "Idle";
    // No state is named "", so the empty source lets either trigger act from whatever state is
    // playing. Open falls back to Idle without a condition once its clip has run. Close has no way
    // out but a new trigger, so the panel does not spring back to Idle after closing.
    c->transitions = {{"", "Open", {{engine::ConditionMode::If, "Open"}}},
                      {"", "Close", {{engine::ConditionMode::If, "Close"}}},
                      {"Open", "Idle", {}, true}};
    return c;
}

engine::Animator* Animate(UIKit::Dialog& dialog) {
    auto* animator = dialog.root->AddComponent<engine::Animator>();
    // Unscaled time keeps the pop and the close running even when the game's time scale is zero.
    animator->updateUnscaled = true;
    animator->SetController(DialogController());
    return animator;
}

DialogSeasonFightWin* BuildWin(engine::Transform& canvas) {
    UIKit::Dialog dialog = UIKit::MakeDialog("DialogSeasonWin", canvas, {1100, 700}, "ui_victory", UIStyle::LayerPopup);
    auto* win = dialog.root->AddComponent<DialogSeasonFightWin>();
    win->_animator = Animate(dialog);
    win->_titleText = dialog.title;
    dialog.title->color = UIStyle::Grass;
    engine::Transform& body = *dialog.body;
    // RankUp and Result have the same place and size in the body, so they are two views of one
    // dialog and just one of them should be active at a time.
    engine::GameObject* rankUp = UIKit::Box("RankUp", body, {0, -20}, {1000, 560});
    win->_promotionLabel = &UIKit::LocalLabel("RankUp", rankUp->transform(), {0, 190}, {900, 80}, "ui_rank_up",
                                              UIStyle::FontHeading, engine::TextAnchor::MiddleCenter, UIStyle::Grass)
                                ->gameObject();
    win->_seasonInfo = SeasonWidgets::AnimatedInfo("SeasonInfo", rankUp->transform(), {0, -30});
    win->_rankUpGroup = rankUp;
    engine::GameObject* result = UIKit::Box("Result", body, {0, -20}, {1000, 560});
    const GameArt& art = GameArt::Get();
    win->_moneyText = UIKit::Counter("Money", result->transform(), {-170, 110}, art.coin, "", 300);
    win->_candyText = UIKit::Counter("Candies", result->transform(), {170, 110}, art.candy, "", 300);
    // The button callbacks hold a Ref and test it, so a click that comes after the component is
    // gone does nothing instead of using a dead pointer.
    engine::Ref<DialogSeasonFightWin> self(win);
    win->_confirmButton = UIKit::Button("ButtonClaim", result->transform(), {-220, -170}, {380, UIStyle::ButtonHeight},
                                        "ui_claim", [self] { if (self) self->OnConfirmClicked(); });
    win->_confirmDoubleButton = UIKit::Button("ButtonClaimDouble", result->transform(), {220, -170},
                                              {380, UIStyle::ButtonHeight}, "ui_claim_double",
                                              [self] { if (self) self->OnConfirmDoubleClicked(); },
                                              UIKit::ButtonKind::Secondary);
    // The rank-up view stays active and the result view starts hidden; with both active they would
    // be drawn over each other.
    result->SetActive(false);
    win->_resultGroup = result;
    return win;
}

DialogSeasonFightLose* BuildLose(engine::Transform& canvas) {
    UIKit::Dialog dialog = UIKit::MakeDialog("DialogSeasonLose", canvas, {1000, 640}, "ui_defeat", UIStyle::LayerPopup);
    auto* lose = dialog.root->AddComponent<DialogSeasonFightLose>();
    lose->_animator = Animate(dialog);
    engine::Transform& body = *dialog.body;
    lose->_retryInfoText = UIKit::LocalLabel("Info", body, {0, 130}, {880, 60}, "ui_season_lose_info", UIStyle::FontBody);
    lose->_moneyLoseText = UIKit::Counter("MoneyLost", body, {0, 40}, GameArt::Get().coin, "", 260);
    lose->_winStreakText = UIKit::Label("WinStreak", body, {0, -50}, {700, 50}, "", UIStyle::FontBody);
    engine::Ref<DialogSeasonFightLose> self(lose);
    lose->_confirmButton = UIKit::Button("ButtonTryAgain", body, {-210, -200}, {380, UIStyle::ButtonHeight}, "ui_try_again",
                                         [self] { if (self) self->OnConfirmClicked(); });
    // MakeButton rather than Button, because the dialog needs the caption as well as the button
    // itself.
    const UIKit::ButtonParts giveUp = UIKit::MakeButton("ButtonGiveUp", body, {210, -200}, {380, UIStyle::ButtonHeight},
                                                        "ui_give_up", [self] { if (self) self->OnCancelClicked(); },
                                                        UIKit::ButtonKind::Secondary);
    lose->_cancelButton = giveUp.button;
    lose->_cancelCaption = giveUp.caption;
    return lose;
}

}  // namespace

engine::Component* Build(engine::Transform& canvas, engine::GameObject* ready, engine::GameObject* go) {
    engine::GameObject* root = engine::GameObject::Create("SeasonStartEnd");
    auto* manager = root->AddComponent<FightSeasonStartEndManager>();
    manager->_ready = ready;
    manager->_go = go;
    manager->_dialogWin = BuildWin(canvas);
    manager->_dialogLose = BuildLose(canvas);
    return manager;
}

}  // namespace FightSceneSeason
