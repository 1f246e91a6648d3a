/*
 * Builds the map table: the registered screens at the bottom, the HUD over them, then the tooltip
 * and the game's overlays. The left menu, its arrow and the arrow's animator are all made from the
 * same TableScreens::Menu() list, so a screen registered with a button needs no change here. HUD
 * clicks go to TableHUDManager, whose transition trigger runs the cover animation, and that
 * animation calls the manager back at its darkest moment. The screens have to be registered before
 * this scene is built.
 */
#include "game/scenes/MapScene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ads/SDK.h"
#include "game/economy/DailySouvenirsPanel.h"
#include "game/economy/SummerPiggyBankPanel.h"
#include "game/hud/LeftMenuArrow.h"
#include "game/hud/TableHUDManager.h"
#include "game/hud/TableScreen.h"
#include "game/map/MapArt.h"
#include "game/map/MapManager.h"
#include "game/platformreward/TTSidebarPanel.h"
#include "game/scenes/GameOverlays.h"
#include "game/uikit/SceneSetup.h"
#include "game/uikit/UIKit.h"
#include "game/widgets/Clickable.h"
#include "game/widgets/TooltipManager.h"
#include "game/widgets/UIParams.h"

namespace {

using engine::AnimationClip;
using engine::Transform;
using engine::Vec2;

constexpr float kMenuX = -810;
// The left menu's buttons from the top one down, 170 apart (closer when more would not fit).
constexpr float kMenuTop = 300;
// The height of menu button i out of count. Five buttons keep the full step of 170 and run from
// 300 to -380; six would need 850, so the step shrinks to 720 / 5 = 144 and the last one lands at
// -420. With one button or none the step is 0, which also avoids dividing by zero.
float MenuY(std::size_t i, std::size_t count) {
    const float step = count > 1 ? std::min(170.0f, 720.0f / static_cast<float>(count - 1)) : 0.0f;
    return kMenuTop - step * static_cast<float>(i);
}
constexpr float kTopY = 482;
// The cover sits above the table's popups and dialogs, below the pause menu and the curtain.
constexpr int kCoverLayer = UIStyle::LayerGuide - 1;
constexpr int kTooltipLayer = UIStyle::LayerTip + 1;

// "Transition": the cover darkens, swaps the screens at its darkest frame and clears again.
engine::AnimatorControllerRef CoverController(TableHUDManager* hud) {
    engine::Ref<TableHUDManager> h(hud);
    auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
    // Idle keeps the cover object inactive, so between transitions it neither draws nor catches
    // the pointer.
    idle->Active("Cover", {{0.0f, false}});
    auto cover = std::make_shared<AnimationClip>("Transition", 0.36f);
    cover->Active("Cover", {{0.0f, true}});
    // The alpha climbs to 1 by 0.16 s, holds until 0.2 s and is back at 0 by 0.36 s.
    cover->Alpha("Cover", {{0.0f, 0.0f}, {0.16f, 1.0f}, {0.2f, 1.0f}, {0.36f, 0.0f}});
    // The event at 0.18 s falls in the middle of the opaque hold, so the swap of screens happens
    // unseen. If the alpha keys are retimed, this time has to stay inside the hold.
    cover->Event(0.18f, [h] {
        if (h) h->OnAnimatorTransitionDark();
    });
    auto c = std::make_shared<engine::AnimatorController>();
    c->parameters = {{TableHUDManager::ANIMATOR_TRIGGER_TRANSITION, engine::AnimatorParameterType::Trigger}};
    c->states = {{"Idle", idle}, {"Transition", cover}};
    c->defaultState = "Idle";
    // The empty source name lets the trigger start the cover from any state. Together with
    // canTransitionToSelf, a second trigger during a running cover starts it again.
    engine::AnimatorTransition start{"", "Transition", {{engine::ConditionMode::If, TableHUDManager::ANIMATOR_TRIGGER_TRANSITION}}};
    start.canTransitionToSelf = true;
    // The way back to Idle has no condition: it is taken when the clip has run out, without
    // another trigger.
    c->transitions = {start, {"Transition", "Idle", {}, true}};
    return c;
}

// The arrow moves beside the menu button its trigger names.
engine::AnimatorControllerRef ArrowController(const std::vector<TableScreens::MenuEntry>& menu) {
    // A button's name serves as trigger, state and clip name alike. Setting the trigger called
    // after a button therefore selects that button's row, and the names in the menu have to differ
    // from each other.
    auto c = std::make_shared<engine::AnimatorController>();
    for (std::size_t i = 0; i < menu.size(); ++i) {
        const std::string& name = menu[i].button.name;
        const float y = MenuY(i, menu.size());
        auto clip = std::make_shared<AnimationClip>(name, 0.2f);
        // Both keys hold the same position, so the arrow jumps to its row rather than sliding. The
        // x of -810 - 118 = -928 matches the place where BuildHud creates the picture.
        clip->Position("", {{0.0f, {kMenuX - 118, y, 0}}, {0.2f, {kMenuX - 118, y, 0}}});
        c->parameters.push_back({name, engine::AnimatorParameterType::Trigger});
        c->states.push_back({name, clip});
        engine::AnimatorTransition t{"", name, {{engine::ConditionMode::If, name}}};
        t.canTransitionToSelf = true;
        c->transitions.push_back(t);
    }
    // The arrow starts at the first entry. An empty menu has no state to name, so the default is
    // left unset.
    if (!menu.empty()) c->defaultState = menu.front().button.name;
    return c;
}

// The manager goes on an object of its own because the tooltip panel starts inactive; on the panel
// itself it would be switched off along with it. The panel ignores the pointer, so appearing under
// the cursor does not take the hover away from the widget being explained.
void BuildTooltip(Transform& canvas) {
    engine::GameObject* layer = UIKit::Layer("TooltipLayer", canvas, kTooltipLayer);
    engine::Image* back = UIKit::Panel("Tooltip", layer->transform(), {0, 0}, {460, 72}, UIStyle::Bubble);
    back->raycastTarget = false;
    engine::Text* text = UIKit::Label("Text", back->transform(), {0, 0}, {440, 64}, "", UIStyle::FontSmall,
                                      engine::TextAnchor::MiddleCenter, UIStyle::InkLight);
    back->gameObject().SetActive(false);
    auto* manager = engine::GameObject::Create("TooltipManager")->AddComponent<TooltipManager>();
    manager->_tooltip = &back->gameObject();
    manager->_tooltipRect = &UIKit::Rect(back->gameObject());
    manager->_tooltipText = text;
}

void BuildHud(Transform& canvas) {
    engine::GameObject* root = UIKit::Stretched("Hud", canvas);
    auto* group = root->AddComponent<engine::CanvasGroup>();
    auto* hud = root->AddComponent<TableHUDManager>();
    hud->_canvasGroup = group;
    Transform& r = root->transform();
    engine::Ref<TableHUDManager> self(hud);
    // Turns a TableHUDManager method into a click handler that checks the Ref first, so a click
    // after the HUD is destroyed is ignored.
    const auto call = [self](void (TableHUDManager::*fn)()) {
        return [self, fn] {
            if (self) (self.Get()->*fn)();
        };
    };

    // Top bar: money, candies and the day on the left; the piggy bank, daily rewards and pause on the right.
    engine::Image* bar = UIKit::Panel("TopBar", r, {0, kTopY}, {1880, 104}, UIStyle::Cream);
    bar->raycastTarget = false;
    Transform& b = bar->transform();
    hud->_moneyText = UIKit::Counter("Money", b, {-790, 0}, UIParams::IconCoin(), "", 250);
    hud->_candiesText = UIKit::Counter("Candies", b, {-540, 0}, UIParams::IconCandy(), "", 220);
    engine::Image* day = UIKit::Panel("Day", b, {-310, 0}, {210, 68}, UIStyle::Parchment);
    day->raycastTarget = false;
    UIKit::LocalLabel("Caption", day->transform(), {-40, 0}, {120, 60}, "ui_day", UIStyle::FontSmall,
                      engine::TextAnchor::MiddleCenter, UIStyle::InkSoft);
    hud->_dayText = UIKit::Label("Amount", day->transform(), {60, 0}, {80, 60}, "", UIStyle::FontBody);
    const MapArt& art = MapArt::Get();
    // The same test guards the sidebar and host reward panels further down. On other hosts both
    // the button and the panel pointer stay unset in the manager.
    if (PlatformRewardPanels::ShownOnThisHost()) {
        hud->_tTSidebarButton = &UIKit::IconButton("ButtonSidebar", b, {260, 0}, {88, 88}, art.gift,
                                                   call(&TableHUDManager::OnButtonTTSideBarClicked))->gameObject();
    }
    UIKit::IconButton("ButtonPiggyBank", b, {400, 0}, {88, 88}, art.piggy, call(&TableHUDManager::OnButtonSummerPiggyBankClicked));
    hud->_SummerPiggyBankTime = UIKit::Label("PiggyBankTime", b, {560, -12}, {200, 44}, "", UIStyle::FontBody);
    // The caption is a child of the time label, so hiding the countdown hides its caption too.
    UIKit::LocalLabel("Caption", hud->_SummerPiggyBankTime->transform(), {0, 34}, {200, 28}, "ui_piggy_full_in", UIStyle::FontMin,
                      engine::TextAnchor::MiddleCenter, UIStyle::InkSoft);
    // This label takes up the same spot as the countdown and its caption, so only one of the two
    // can be shown at a time.
    hud->_SummerPiggyBankName = &UIKit::LocalLabel("PiggyBankFull", b, {560, 0}, {200, 60}, "ui_piggy_full",
                                                   UIStyle::FontBody, engine::TextAnchor::MiddleCenter, UIStyle::Grass)
                                     ->gameObject();
    UIKit::IconButton("ButtonDaily", b, {740, 0}, {88, 88}, art.calendar, call(&TableHUDManager::OnButtonDailySouvenirsClicked));
    UIKit::IconButton("ButtonPause", b, {870, 0}, {88, 88}, art.pause, call(&TableHUDManager::OnButtonPauseMenuClicked),
                      UIKit::ButtonKind::Primary);

    // The left menu and its arrow.
    // The left menu: a button for every table screen registered with one, and its arrow.
    const std::vector<TableScreens::MenuEntry> menu = TableScreens::Menu();
    for (std::size_t i = 0; i < menu.size(); ++i) {
        // No click handler is passed here. The button's Clickable is stored with the panel it
        // stands for instead, which lets the manager treat the menu as a list.
        engine::Button* button = UIKit::Button(menu[i].button.name, r, {kMenuX, MenuY(i, menu.size())}, {170, 120},
                                               menu[i].button.key, nullptr,
                                               i == 0 ? UIKit::ButtonKind::Primary : UIKit::ButtonKind::Secondary);
        hud->_menuButtons.push_back({menu[i].panel, button->gameObject().GetComponent<Clickable>()});
    }
    // Placed at row 0 to agree with the animator's default state, the first menu entry.
    engine::Image* arrow = UIKit::Picture("Arrow", r, {kMenuX - 118, MenuY(0, menu.size())}, {40, 40}, art.arrow, UIStyle::Sun);
    arrow->raycastTarget = false;
    auto* leftArrow = arrow->gameObject().AddComponent<LeftMenuArrow>();
    auto* arrowAnimator = arrow->gameObject().AddComponent<engine::Animator>();
    // Runs on unscaled time, so the arrow still moves while the game's time scale is zero.
    arrowAnimator->updateUnscaled = true;
    arrowAnimator->SetController(ArrowController(menu));
    leftArrow->_animator = arrowAnimator;
    hud->_arrow = leftArrow;

    // Panels opened from the HUD: outside its layer, so hiding the HUD leaves them usable.
    hud->_summerPiggyBankPanel = SummerPiggyBankPanel::Build(canvas);
    // The callback captures nothing and goes through a static function, so the panel holds no
    // pointer to this HUD.
    hud->_summerPiggyBankPanel->onEmptied = [] { TableHUDManager::GetSummerPiggyBank(); };
    hud->_summerPiggyBankPanel->flyToCounters = &TableHUDManager::FlyToCounters;
    hud->_dailySouvenirsPanel = DailySouvenirsPanel::Build(canvas);
    hud->_dailySouvenirsPanel->flyToCounters = &TableHUDManager::FlyToCounters;
    if (PlatformRewardPanels::ShownOnThisHost()) {
        hud->_tTSidebarPanel = TTSidebarPanel::Build(canvas);
        hud->_tTSidebarPanel->onRewardTaken = [] { TableHUDManager::ChangeTTSidebarButton(); };
        BiliBiliRewardPanel::Build(canvas, false);
        BiliBiliRewardPanel::Build(canvas, true);
    }

    // The covering animation over the whole table.
    engine::GameObject* coverLayer = UIKit::Layer("Transition", canvas, kCoverLayer);
    // The clips in CoverController find this object by the name "Cover", so the two must be
    // renamed together.
    engine::GameObject* cover = UIKit::Stretched("Cover", coverLayer->transform());
    cover->AddComponent<engine::CanvasGroup>()->alpha = 0;
    engine::Image* shade = UIKit::Block("Shade", cover->transform(), {0, 0}, {0, 0}, UIStyle::Ink);
    // Stretching replaces the zero size given above, so the shade fills the cover whatever the
    // canvas size.
    UIKit::Rect(shade->gameObject()).Stretch();
    cover->SetActive(false);
    // The animator belongs on the layer, because the clips switch its child Cover off and on. On
    // Cover itself it would be disabled by Idle and could not start the next transition.
    auto* animator = coverLayer->AddComponent<engine::Animator>();
    animator->updateUnscaled = true;
    animator->SetController(CoverController(hud));
    hud->_animator = animator;
}

}  // namespace

void BuildMapScene(engine::Scene&) {
    SceneSetup::Basics();
    // Called before the screens, HUD and overlays are made, so whatever it prepares is in place
    // when their builders run.
    MapManager::PrepareSceneStart();
    // The advertisement host's component, for the videos of the tickets, piggy bank, daily rewards and shop.
    if (!SDK::single) engine::GameObject::Create("SDK")->AddComponent<SDK>();
    engine::GameObject* canvas = SceneSetup::ScreenCanvas();
    Transform& root = canvas->transform();
    UIKit::Background(root, UIStyle::MeadowDeep);
    engine::Image* wood = UIKit::Picture("TableTop", root, {0, 0}, {1920, 1080}, MapArt::Get().table);
    wood->raycastTarget = false;
    engine::GameObject* table = UIKit::Stretched("Table", root);
    // The screens go under their own stretched object, created before the HUD, so the HUD is drawn
    // over them.
    TableScreens::BuildAll(table->transform());
    BuildHud(root);
    BuildTooltip(root);
    BuildGameOverlays(root);
}
