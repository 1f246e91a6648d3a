/*
 * Assembles the fight scene in code: objects, components, animator controllers and the references
 * between them. The fight itself is run by the managers it creates. FightScene::Build secures the
 * game data and parameters first, then makes the managers, the arena with its two teams and
 * finally the canvas. The helpers create one piece at a time, fill in its component's underscore
 * fields and mostly return it for the caller to store. Animation clips find children by name path,
 * so the names given to objects and those in the clips must agree. Card and icon templates are
 * handed over as functions that build a fresh object under a given parent.
 */
#include "game/scenes/FightScene.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/scene2d/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SmallScreen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/art/ArtParams.h"
#include "game/ads/AdsBridge.h"
#include "game/ads/SDK.h"
#include "game/art/GameArt.h"
#include "game/boot/GameDataSetup.h"
#include "game/fight/CardView.h"
#include "game/fight/FightArt.h"
#include "game/fight/FightAudio.h"
#include "game/fight/FightDebugConsole.h"
#include "game/fight/FightFXManager.h"
#include "game/fight/FightFXTemplates.h"
#include "game/fight/FightManager.h"
#include "game/fight/FightModifiersManager.h"
#include "game/fight/FightOpponentCardsManager.h"
#include "game/fight/FightParams.h"
#include "game/fight/FightPlayerCardsManager.h"
#include "game/fight/FightStartEndManager.h"
#include "game/fight/FightTeamsManager.h"
#include "game/fight/FightUIDeckCount.h"
#include "game/fight/FightUIEnergy.h"
#include "game/fight/FightUIFace.h"
#include "game/fight/FightUIManager.h"
#include "game/fight/FightUIModifierIcon.h"
#include "game/fight/FightUIModifiers.h"
#include "game/fight/FightUIPusherIcons.h"
#include "game/fight/OpponentCard.h"
#include "game/fight/PlayerCard.h"
#include "game/fight/PlayerCardCost.h"
#include "game/fight/ScreenShakeManager.h"
#include "game/fight/SpeedButtonsController.h"
#include "game/flow/GlobalData.h"
#include "game/scenes/FightSceneField.h"
#include "game/scenes/FightSceneSeason.h"
#include "game/scenes/GameOverlays.h"
#include "game/tournament/TournamentManager.h"
#include "game/uikit/SceneSetup.h"
#include "game/uikit/UIKit.h"
#include "game/widgets/UIParams.h"

namespace {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using UIKit::Box;
using UIKit::Label;
using UIKit::LocalLabel;
using UIKit::Panel;
using UIKit::Picture;

// The layout, on the 1920x1080 canvas (centre origin): each side's face, energy, deck and
// modifier row in its top corner, who pushes in the top middle, the fight line across the middle,
// the hand at the bottom and the opponent's played card, smaller, on its own side between its
// modifier row and the fight line, so it never reads as one of the player's cards.
constexpr float kTopRow = 430;
// The faces sit at plus and minus this x. With its 196 wide frame the right one spans 732 to 928,
// inside the canvas edge at 960, and its top reaches 430 + 98 = 528 of 540.
constexpr float kFaceX = 830;
// Energy and deck counters share this x. They are placed 46 above and 50 below kTopRow, so at y
// 476 and 380.
constexpr float kCountersX = 590;
// The row is 90 high, so it spans 237 to 327 and just clears the faces, whose frames end at 430 -
// 98 = 332.
constexpr float kModifierRow = 282;
// The cost bar is centred 163 below the card's middle and is 14 high, so its lower edge lands at
// -345 - 163 - 7 = -515, above the canvas bottom at -540.
constexpr float kHandY = -345;
// Used twice and meant to stay in step: OpponentCardTemplate scales the card with it, and BuildHud
// sizes the card's place with it.
constexpr float kOpponentCardScale = 0.55f;
constexpr Vec2 kOpponentCardPlace{790, 140};

// A card's controller: idle, then "Play" (a short rise and shrink) whose end calls `onEnd`.
engine::AnimatorControllerRef CardController(std::function<void()> onEnd) {
    // This clip has no tracks; it only gives the controller a state to wait in.
    auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
    auto play = std::make_shared<AnimationClip>("Play", 0.4f);
    // The card swells to 1.15 by 0.15, then shrinks to 0.2 at 0.4. The empty path addresses the
    // animated object itself, so the whole card scales.
    play->Scale("", {{0.0f, {1, 1, 1}}, {0.15f, {1.15f, 1.15f, 1}}, {0.4f, {0.2f, 0.2f, 1}}});
    // The event sits just inside the 0.4 long clip. The callback is moved into it, so onEnd must
    // not be used after this line.
    play->Event(0.399f, std::move(onEnd));
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Play", engine::AnimatorParameterType::Trigger}, {"Hovered", engine::AnimatorParameterType::Bool}};
    c->states = {{"Idle", idle}, {"Play", play}};
    c->defaultState = "Idle";
    // Nothing leads out of Play, so the end event is the point where the card's own code takes
    // over.
    c->transitions = {{"Idle", "Play", {{engine::ConditionMode::If, "Play"}}}};
    return c;
}

// Shared by both kinds of card: CardView lays the card out, and this adds the animator and ties
// the end of its Play clip to the card. CardT therefore needs an OnPlayAnimationEnd method and an
// _animator field, besides being a type CardView::Build can make.
template <class CardT>
CardT* BuildCardView(Transform* parent, const char* name, float scale = 1.0f) {
    CardT* card = CardView::Build<CardT>(parent, name, scale);
    auto* animator = card->gameObject().template AddComponent<engine::Animator>();
    // The callback is kept by the controller, not by the card, so it holds a Ref and tests it
    // before the call instead of relying on a bare pointer.
    engine::Ref<CardT> self(card);
    animator->SetController(CardController([self] {
        if (self) self->OnPlayAnimationEnd();
    }));
    card->_animator = animator;
    return card;
}

// Stored as the hand's _cardTemplate, which is why it takes just a parent and returns the object.
// It keeps the default scale of 1, unlike the opponent's card.
GameObject* PlayerCardTemplate(Transform* parent) {
    PlayerCard* card = BuildCardView<PlayerCard>(parent, "PlayerCard");
    // The cost bar runs along the inside of the card's lower edge, so it stays on screen.
    auto* cost = UIKit::Box("CostFill", card->transform(), {0, -163}, {220, 14})->AddComponent<PlayerCardCost>();
    cost->_card = card;
    cost->_filler = UIKit::ProgressBar("Bar", cost->transform(), {0, 0}, {220, 14}, UIStyle::Sun);
    return &card->gameObject();
}

// The opponent's card shows its picture, title and cost; its description is written to the
// card's owner ("your deck", "your team") and would speak of the opponent's side to the player.
GameObject* OpponentCardTemplate(Transform* parent) {
    OpponentCard* card = BuildCardView<OpponentCard>(parent, "OpponentCard", kOpponentCardScale);
    // The text is switched off rather than removed, so code that writes a description still has a
    // target. The test allows for a card without one.
    if (card->_descriptionText) card->_descriptionText->gameObject().SetActive(false);
    return &card->gameObject();
}

// "Show" flashes the icon (a knockback it blocked).
engine::AnimatorControllerRef ModifierIconController() {
    auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
    // The Flash child is built switched on, so this track is what hides it while the icon rests.
    idle->Active("Flash", {{0.0f, false}});
    auto show = std::make_shared<AnimationClip>("Show", 0.5f);
    // The whole icon swells to 1.35 by 0.12 and settles by 0.5. The flash goes off at 0.45, before
    // the clip ends.
    show->Scale("", {{0.0f, {1, 1, 1}}, {0.12f, {1.35f, 1.35f, 1}}, {0.5f, {1, 1, 1}}})
        .Active("Flash", {{0.0f, true}, {0.45f, false}});
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Show", engine::AnimatorParameterType::Trigger}};
    c->states = {{"Idle", idle}, {"Show", show}};
    c->defaultState = "Idle";
    // The empty name lets Show start from whichever state is current. Its way back to Idle has no
    // condition and is taken when the clip has run.
    c->transitions = {{"", "Show", {{engine::ConditionMode::If, "Show"}}, false, 1, 0, true}, {"Show", "Idle", {}, true}};
    return c;
}

// Builds one icon for FightUIModifiers, which keeps this function as its _iconTemplate. Both
// pictures start without a sprite, because nothing here knows which modifier the icon will stand
// for.
GameObject* ModifierIconTemplate(Transform* parent) {
    engine::Image* frame = Panel("ModifierIcon", *parent, {0, 0}, {76, 76}, UIStyle::Cream);
    frame->raycastTarget = false;
    GameObject* root = &frame->gameObject();
    auto* icon = root->AddComponent<FightUIModifierIcon>();
    // The dim picture under the bright one shows how much of the modifier's time is gone.
    engine::Color dim = engine::Color::White();
    dim.a = 0.35f;
    icon->_background = Picture("Background", root->transform(), {0, 0}, {62, 62}, nullptr, dim);
    icon->_foreground = Picture("Foreground", root->transform(), {0, 0}, {62, 62}, nullptr);
    // A filled image is cut down by its fill amount: at 0.25 a quarter of the bright picture is
    // left and the dim one shows in the rest.
    icon->_foreground->type = engine::Image::Type::Filled;
    icon->_foreground->fillMethod = engine::Image::FillMethod::Vertical;
    engine::Color flash = UIStyle::Sun;
    flash.a = 0.6f;
    // Made after the pictures, so it lies over them, and 84 wide against the frame's 76, so it
    // stands out by 4 on each side. The controller finds it by the name Flash.
    UIKit::Panel("Flash", root->transform(), {0, 0}, {84, 84}, flash)->raycastTarget = false;
    icon->_animator = root->AddComponent<engine::Animator>();
    icon->_animator->SetController(ModifierIconController());
    return root;
}

// Creates one team on the arena line with a holder for as many bugs as FightParams allows. Holders
// are added from the front backwards, so index 0 in _bugHolders is the one at the team's own
// origin, named BugHolder1.
FightTeam* BuildTeam(const char* name, Transform* arena, bool isLeft) {
    GameObject* go = GameObject::Create(name, arena);
    auto* team = go->AddComponent<FightTeam>();
    team->_isLeftTeam = isLeft;
    const float side = isLeft ? -1.0f : 1.0f;
    for (int i = 0; i < FightParams::MaxBugsPerTeam(); ++i) {
        GameObject* holder = GameObject::Create("BugHolder" + std::to_string(i + 1), &go->transform());
        // Holders step away from the other team, 1.3 apart: 0, -1.3, -2.6 for the left team and 0,
        // 1.3, 2.6 for the right.
        holder->transform().localPosition = {side * 1.3f * static_cast<float>(i), 0, 0};
        team->_bugHolders.emplace_back(&holder->transform());
    }
    return team;
}

// A head-up display piece's controller: idle, and a short clip per trigger that returns to idle.
// `show` names a child that is shown only while a clip plays (a face's attack or hurt picture).
// With `worried`, the bool "Bad" holds a looping worried state that shows that child and shakes.
struct TriggerClip {
    // Serves as the parameter's name and also as the name of the state and its clip.
    const char* trigger;
    // The child's name, or null for a clip that only pulses.
    const char* show;
};
// Goes over the clips twice: first to give Idle a track hiding each named picture, then to make a
// parameter, a state and two transitions for each trigger. The pairs Attack/Attack and Ouch/Hurt
// with a worried child give the states Idle, Attack, Ouch and Worried.
engine::AnimatorControllerRef TriggerController(std::initializer_list<TriggerClip> clips, const char* worried = nullptr) {
    auto c = std::make_shared<AnimatorController>();
    auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
    for (const TriggerClip& t : clips)
        if (t.show) idle->Active(t.show, {{0.0f, false}});
    if (worried) idle->Active(worried, {{0.0f, false}});
    c->states = {{"Idle", idle}};
    c->defaultState = "Idle";
    for (const TriggerClip& t : clips) {
        auto clip = std::make_shared<AnimationClip>(t.trigger, 0.35f);
        clip->Scale("", {{0.0f, {1, 1, 1}}, {0.1f, {1.15f, 1.15f, 1}}, {0.35f, {1, 1, 1}}});
        // Each clip sets all the pictures, not just its own, because one trigger can cut into
        // another's clip: Ouch during Attack has to turn Attack off as well as Hurt on. The test
        // compares pointers, not text, and so holds for the entry's own child.
        for (const TriggerClip& other : clips)
            if (other.show) clip->Active(other.show, {{0.0f, other.show == t.show}});
        c->parameters.push_back({t.trigger, engine::AnimatorParameterType::Trigger});
        c->states.push_back({t.trigger, clip});
        // The first transition enters the clip from any state; the second returns to Idle once it
        // has run. If Bad is still set by then, Idle leads on to Worried.
        c->transitions.push_back({"", t.trigger, {{engine::ConditionMode::If, t.trigger}}});
        c->transitions.push_back({t.trigger, "Idle", {}, true});
    }
    if (worried) {
        // This state follows a bool, so it keeps looping its sway of 4 degrees to each side until
        // Bad is cleared. It is entered only from Idle, so a running attack or hurt clip plays out
        // first, while a trigger can still cut into it.
        auto clip = std::make_shared<AnimationClip>("Worried", 0.4f, true);
        clip->Active(worried, {{0.0f, true}})
            .RotationZ("", {{0.0f, 0}, {0.1f, 4}, {0.2f, 0}, {0.3f, -4}, {0.4f, 0}});
        for (const TriggerClip& other : clips)
            if (other.show) clip->Active(other.show, {{0.0f, false}});
        c->parameters.push_back({"Bad", engine::AnimatorParameterType::Bool});
        c->states.push_back({"Worried", clip});
        c->transitions.push_back({"Idle", "Worried", {{engine::ConditionMode::If, "Bad"}}});
        c->transitions.push_back({"Worried", "Idle", {{engine::ConditionMode::IfNot, "Bad"}}});
    }
    return c;
}

// Stacks three pictures of equal size in one place: neutral at the bottom, attack and hurt above
// it and switched off until a clip shows them. They are made without sprites; the fields on
// FightUIFace are the way to fill them in.
FightUIFace* BuildFace(const char* name, Transform& parent, Vec2 position, bool isPlayer) {
    engine::Image* frame = Panel(name, parent, position, {196, 196}, isPlayer ? UIStyle::Water : UIStyle::Berry);
    frame->raycastTarget = false;
    Transform& root = frame->transform();
    Panel("Back", root, {0, 0}, {180, 180}, UIStyle::Cream)->raycastTarget = false;
    engine::Image* neutral = Picture("Neutral", root, {0, 0}, {172, 172}, nullptr);
    auto* face = frame->gameObject().AddComponent<FightUIFace>();
    face->_neutralImage = neutral;
    face->_attackImage = Picture("Attack", root, {0, 0}, {172, 172}, nullptr);
    face->_hurtImage = Picture("Hurt", root, {0, 0}, {172, 172}, nullptr);
    face->_attackImage->gameObject().SetActive(false);
    face->_hurtImage->gameObject().SetActive(false);
    // Worried: a drop of sweat by the face while its team is near its own edge.
    Picture("Worried", root, {isPlayer ? 78.0f : -78.0f, 70}, {60, 60}, FightArt::Get().worried)->gameObject().SetActive(false);
    face->_animator = frame->gameObject().AddComponent<engine::Animator>();
    // Each pair is a trigger and then a child, so Ouch shows the picture named Hurt. Renaming a
    // picture above means changing it here too.
    face->_animator->SetController(TriggerController({{"Attack", "Attack"}, {"Ouch", "Hurt"}}, "Worried"));
    return face;
}

// The end screens' controller: hidden; "Win", "WinBadge" or "Lose" shows its panel and raises the
// sound and music events; "Stop" hides everything again.
engine::AnimatorControllerRef EndController(FightStartEndManager* manager) {
    engine::Ref<FightStartEndManager> m(manager);
    // The part all three results share: switch the panel on and let its board grow from 0.85 to 1
    // in the first 0.25. Paths start at the EndScreens object carrying the animator, so
    // EndWin/Board has to match the real nesting.
    auto clip = [](const char* name, const char* panel) {
        auto c = std::make_shared<AnimationClip>(name, 0.6f);
        c->Active(panel, {{0.0f, true}}).Scale(std::string(panel) + "/Board", {{0.0f, {0.85f, 0.85f, 1}}, {0.25f, {1, 1, 1}}});
        return c;
    };
    auto win = clip("Win", "EndWin");
    // Win and WinBadge use the same panel and differ only in this track. The badge strip is built
    // switched on, so without it a plain win would show an empty strip.
    win->Active("EndWin/Badge", {{0.0f, false}});
    auto winBadge = clip("WinBadge", "EndWin");
    winBadge->Active("EndWin/Badge", {{0.0f, true}});
    // The sound comes at 0.1 and the music at 0.5, both inside the 0.6 long clip and the music
    // after the board has stopped growing.
    for (auto* c : {win.get(), winBadge.get()}) {
        c->Event(0.1f, [m] { if (m) m->OnAnimatorPlaySoundWin(); });
        c->Event(0.5f, [m] { if (m) m->OnAnimatorPlayMusicWin(); });
    }
    auto lose = clip("Lose", "EndLose");
    lose->Event(0.1f, [m] { if (m) m->OnAnimatorPlaySoundLose(); });
    lose->Event(0.5f, [m] { if (m) m->OnAnimatorPlayMusicLose(); });
    auto hidden = std::make_shared<AnimationClip>("Hidden", 1.0f, true);
    // Both panels are hidden, since this state is the start as well as the place Stop leads to
    // from any result.
    hidden->Active("EndWin", {{0.0f, false}}).Active("EndLose", {{0.0f, false}});
    auto c = std::make_shared<AnimatorController>();
    for (const char* p : {"Win", "WinBadge", "Lose", "Stop"}) c->parameters.push_back({p, engine::AnimatorParameterType::Trigger});
    c->states = {{"Hidden", hidden}, {"Win", win}, {"WinBadge", winBadge}, {"Lose", lose}};
    c->defaultState = "Hidden";
    // An empty source name stands for any state. Only Stop leads back to Hidden, so a result stays
    // on screen until it is triggered.
    c->transitions = {{"", "Win", {{engine::ConditionMode::If, "Win"}}},
                      {"", "WinBadge", {{engine::ConditionMode::If, "WinBadge"}}},
                      {"", "Lose", {{engine::ConditionMode::If, "Lose"}}},
                      {"", "Hidden", {{engine::ConditionMode::If, "Stop"}}}};
    return c;
}

// One end screen: a veil over the fight and a board with the title; its buttons are direct
// children of the screen ("EndWin/ButtonWin"), placed over the board.
Transform& EndScreen(const char* name, Transform& parent, const char* titleKey, engine::Color titleColour) {
    GameObject* screen = UIKit::Stretched(name, parent);
    // Made with zero size and then stretched, so it covers the screen at any canvas size. Veil,
    // board and title are created in that order, each lying over the one before.
    engine::Image* veil = UIKit::Block("Veil", screen->transform(), {0, 0}, {0, 0}, UIStyle::Veil);
    UIKit::Rect(veil->gameObject()).Stretch();
    Panel("Board", screen->transform(), {0, 0}, {1100, 760});
    LocalLabel("Title", screen->transform(), {0, 300}, {900, 100}, titleKey, UIStyle::FontHeading,
               engine::TextAnchor::MiddleCenter, titleColour);
    // Switched off while building, so the panel does not depend on the animator's Hidden clip to
    // stay out of sight at the start.
    screen->SetActive(false);
    return screen->transform();
}

// Builds both end screens on the popup layer and gives the manager the parts it fills in later:
// faces, reward counters, the badge strip and the goals for the winnings. The buttons only call
// back into the manager, so what follows a click is decided there.
void BuildEndScreens(FightStartEndManager* manager, Transform& canvas) {
    GameObject* screens = UIKit::Layer("EndScreens", canvas, UIStyle::LayerPopup);
    engine::Ref<FightStartEndManager> m(manager);
    const GameArt& art = GameArt::Get();

    Transform& win = EndScreen("EndWin", screens->transform(), "ui_victory", UIStyle::Grass);
    manager->_happyFace = Picture("OpponentFace", win, {-300, 60}, {240, 240}, nullptr);
    LocalLabel("RewardTitle", win, {100, 170}, {360, 50}, "ui_rewards", UIStyle::FontSubheading);
    manager->_moneyTexts.emplace_back(UIKit::Counter("Money", win, {100, 90}, art.coin, "", 300));
    manager->_candiesTexts.emplace_back(UIKit::Counter("Candies", win, {100, 10}, art.candy, "", 300));
    // The badge won: its picture and what it brings.
    engine::Image* badge = Panel("Badge", win, {0, -135}, {940, 130}, UIStyle::Parchment);
    badge->raycastTarget = false;
    manager->_badgeImage = Picture("Image", badge->transform(), {-390, 0}, {110, 110}, nullptr);
    LocalLabel("Title", badge->transform(), {70, 32}, {780, 44}, "ui_new_badge", UIStyle::FontBody,
               engine::TextAnchor::MiddleLeft, UIStyle::Ink);
    manager->_badgeText = Label("Text", badge->transform(), {70, -24}, {780, 56}, "", UIStyle::FontSmall,
                                engine::TextAnchor::MiddleLeft, UIStyle::InkSoft);
    // The manager calls these two with a badge level. The look-up in UIParams happens at that
    // call, not while the scene is built.
    manager->badgeSprite = [](int level) { return UIParams::GetBadgeSprite(level); };
    manager->badgeRewardText = [](int level) { return UIParams::GetBadgeRewardText(level); };
    // Without an advertisement host the doubled reward can never come: no button for it, and
    // Claim alone in the middle.
    const bool ads = AdsBridge::CanShowRewarded();
    // With both buttons shown, 360 wide at -220 and 220, a gap of 80 is left between them. The
    // advertisement question is asked once, during building, so the layout does not follow a later
    // change.
    UIKit::Button("ButtonWin", win, {ads ? -220.0f : 0.0f, -285}, {360, UIStyle::ButtonHeight}, "ui_claim",
                  [m] { if (m) m->OnButtonEndWinClicked(); });
    engine::Button* doubled =
        UIKit::Button("ButtonDouble", win, {220, -285}, {360, UIStyle::ButtonHeight}, "ui_claim_double",
                      [m] { if (m) m->OnButtonEndThreeWinCLick(); }, UIKit::ButtonKind::Secondary);
    if (!ads) doubled->gameObject().SetActive(false);
    // The map's counters' places (its top bar's coins and candies), where the winnings fly.
    manager->_moneyGoal = UIKit::Box("MoneyGoal", screens->transform(), {-790 - 60, 482}, {60, 60});
    manager->_candiesGoal = UIKit::Box("CandiesGoal", screens->transform(), {-540 - 50, 482}, {60, 60});

    Transform& lose = EndScreen("EndLose", screens->transform(), "ui_defeat", UIStyle::Berry);
    manager->_sadFaces.emplace_back(Picture("OpponentFace", lose, {0, 40}, {260, 260}, nullptr));
    UIKit::Button("ButtonLose", lose, {0, -285}, {420, UIStyle::ButtonHeight}, "ui_back_to_fights",
                  [m] { if (m) m->OnButtonEndLoseClicked(); });

    // The animator belongs on the parent of both screens, because its clip paths begin with EndWin
    // and EndLose.
    auto* animator = screens->AddComponent<engine::Animator>();
    animator->SetController(EndController(manager));
    manager->_animator = animator;
}

// CaptionCounter returns the amount's text, but the component goes on that text's parent, the root
// of the counter, so that a pulse scales the whole counter and not just the number.
FightUIEnergy* BuildEnergy(const char* name, Transform& parent, Vec2 position, bool isPlayer) {
    engine::Text* amount = UIKit::CaptionCounter(name, parent, position, FightArt::Get().energy, "ui_energy", "0");
    GameObject& root = amount->transform().parent()->gameObject();
    auto* energy = root.AddComponent<FightUIEnergy>();
    energy->_text = amount;
    energy->_isPlayer = isPlayer;
    // Only the player's counter gets an animator; the opponent's _animator stays unset, so code
    // using it has to allow for that. Use and No name no child and are therefore plain pulses.
    if (isPlayer) {
        energy->_animator = root.AddComponent<engine::Animator>();
        energy->_animator->SetController(TriggerController({{"Use", nullptr}, {"No", nullptr}}));
    }
    return energy;
}

// Same shape as BuildEnergy but without an animator. The flag tells the component which side's
// deck it stands for.
FightUIDeckCount* BuildDeckCount(const char* name, Transform& parent, Vec2 position, bool isPlayer) {
    engine::Text* amount = UIKit::CaptionCounter(name, parent, position, FightArt::Get().deck, "ui_deck", "0");
    auto* deck = amount->transform().parent()->gameObject().AddComponent<FightUIDeckCount>();
    deck->_text = amount;
    deck->_isPlayer = isPlayer;
    return deck;
}

// Who pushes: a bar per side that fills with the push timer while that side pushes, the push
// or hold picture between them, and the sides named under the bars so the indicator reads the
// same before the first push as during the fight.
FightUIPusherIcons* BuildPusherIcons(Transform& parent) {
    // The bars leave the middle free: the left one covers x -250 to -50 and the right one 50 to
    // 250, while the 72 wide picture between them reaches from -36 to 36.
    engine::Image* back = Panel("PusherIcons", parent, {0, 455}, {560, 150}, UIStyle::Cream);
    back->raycastTarget = false;
    Transform& root = back->transform();
    auto* icons = back->gameObject().AddComponent<FightUIPusherIcons>();
    icons->_animator = back->gameObject().AddComponent<engine::Animator>();
    icons->_animator->SetController(TriggerController({{"Change", nullptr}}));
    LocalLabel("Caption", root, {0, 50}, {520, 36}, "ui_pusher", UIStyle::FontSmall);
    icons->_leftIcon = UIKit::ProgressBar("Left", root, {-150, 2}, {200, 30}, UIStyle::Water);
    icons->_leftIcon->fillOrigin = engine::Image::Right;  // fills from the middle outwards
    icons->_rightIcon = UIKit::ProgressBar("Right", root, {150, 2}, {200, 30}, UIStyle::Berry);
    icons->_pushImage = &Picture("Push", root, {0, 2}, {72, 72}, FightArt::Get().push)->gameObject();
    icons->_holdImage = &Picture("Hold", root, {0, 2}, {72, 72}, FightArt::Get().hold)->gameObject();
    icons->_pushImage->SetActive(false);  // the opponent pushes first
    LocalLabel("LabelPlayer", root, {-150, -44}, {220, 32}, "ui_you", UIStyle::FontMin, engine::TextAnchor::MiddleCenter,
               UIStyle::Water);
    LocalLabel("LabelOpponent", root, {150, -44}, {220, 32}, "ui_opponent", UIStyle::FontMin,
               engine::TextAnchor::MiddleCenter, UIStyle::Berry);
    return icons;
}

FightUIModifiers* BuildModifierBar(Transform& parent) {
    // The two holders cover x -920 to -200 and 200 to 920. The 400 wide gap between them is
    // needed, because the speed and pause buttons above reach down to y 288, into this row.
    GameObject* root = Box("Modifiers", parent, {0, kModifierRow}, {1880, 90});
    auto* bar = root->AddComponent<FightUIModifiers>();
    bar->_leftHolder = &Box("Left", root->transform(), {-560, 0}, {720, 90})->transform();
    bar->_rightHolder = &Box("Right", root->transform(), {560, 0}, {720, 90})->transform();
    GameObject* hidden = Box("Hidden", root->transform(), {0, 0}, {0, 0});
    bar->_hiddenHolder = &hidden->transform();
    // With the holder switched off, an icon placed under it is inactive as well, without having to
    // be switched off itself.
    hidden->SetActive(false);
    bar->_iconTemplate = ModifierIconTemplate;
    return bar;
}

engine::Toggle* SpeedToggle(const char* name, Transform& parent, Vec2 position, engine::SpriteRef icon,
                            engine::ToggleGroup* group) {
    // This image is what takes the tap, so the icon lying over it has its raycast switched off.
    engine::Image* image = Picture(name, parent, position, {84, 84}, GameArt::Get().button, UIStyle::Wood);
    Picture("Icon", image->transform(), {0, 4}, {46, 46}, std::move(icon))->raycastTarget = false;
    auto* toggle = image->gameObject().AddComponent<engine::Toggle>();
    toggle->targetGraphic = image;
    // The sun-coloured bar below the icon is the mark of the toggle that is on.
    toggle->graphic = UIKit::Block("Checkmark", image->transform(), {0, -34}, {56, 8}, UIStyle::Sun);
    toggle->SetGroup(group);
    return toggle;
}

// Pause and normal speed; the group keeps exactly one of them on.
SpeedButtonsController* BuildSpeedButtons(Transform& parent) {
    GameObject* root = Box("SpeedButtons", parent, {-60, 330}, {190, 90});
    auto* group = root->AddComponent<engine::ToggleGroup>();
    auto* speed = root->AddComponent<SpeedButtonsController>();
    speed->_pauseToggle = SpeedToggle("TogglePause", root->transform(), {-48, 0}, FightArt::Get().pause, group);
    speed->_normalToggle = SpeedToggle("ToggleNormal", root->transform(), {48, 0}, FightArt::Get().play, group);
    // Normal speed is the starting choice. It is set without notice and before the listeners are
    // added, so building the scene does not report a change to the controller.
    speed->_normalToggle->SetIsOnWithoutNotify(true);
    engine::Ref<SpeedButtonsController> self(speed);
    // Changing over moves two toggles, one on and one off, so a single tap can reach both
    // handlers. Each passes the new value on, and the controller has to expect false as well as
    // true.
    speed->_pauseToggle->onValueChanged.AddListener([self](bool on) {
        if (self) self->OnPauseToggleValueChanged(on);
    });
    speed->_normalToggle->onValueChanged.AddListener([self](bool on) {
        if (self) self->OnNormalToggleValueChanged(on);
    });
    return speed;
}

// The stats read-out is kept switched off in the shipped scene; switch its object on to try
// fights with the numbers in view.
void BuildDebugConsole(Transform& parent) {
    engine::Text* text = Label("FightDebugConsole", parent, {-700, 0}, {400, 400}, "", UIStyle::FontMin,
                               engine::TextAnchor::UpperLeft);
    text->gameObject().AddComponent<FightDebugConsole>()->_text = text;
    text->gameObject().SetActive(false);
}

// A start banner: a sun-coloured board with its word.
GameObject* Banner(const char* name, Transform& parent, const char* key) {
    // Ready and Go are both built at this same place, and the same two objects are also handed to
    // the season's screens.
    engine::Image* board = Panel(name, parent, {0, 160}, {620, 170}, UIStyle::Sun);
    board->raycastTarget = false;
    LocalLabel("Text", board->transform(), {0, 2}, {580, 150}, key, UIStyle::FontTitle);
    return &board->gameObject();
}

// Fills in the on-screen side of four managers. The opponent's pieces mirror the player's, with
// the same heights and the opposite x, so a shift on one side should be repeated on the other.
void BuildHud(FightUIManager* ui, FightPlayerCardsManager* hand, FightOpponentCardsManager* opponent,
              FightStartEndManager* startEnd, Transform& canvas) {
    ui->_playerFace = BuildFace("PlayerFace", canvas, {-kFaceX, kTopRow}, true);
    ui->_opponentFace = BuildFace("OpponentFace", canvas, {kFaceX, kTopRow}, false);
    ui->_playerEnergy = BuildEnergy("PlayerEnergy", canvas, {-kCountersX, kTopRow + 46}, true);
    ui->_playerDeckCount = BuildDeckCount("PlayerDeck", canvas, {-kCountersX, kTopRow - 50}, true);
    ui->_opponentEnergy = BuildEnergy("OpponentEnergy", canvas, {kCountersX, kTopRow + 46}, false);
    ui->_opponentDeckCount = BuildDeckCount("OpponentDeck", canvas, {kCountersX, kTopRow - 50}, false);
    ui->_pusherIcons = BuildPusherIcons(canvas);
    ui->_modifiers = BuildModifierBar(canvas);
    ui->_speedButtons = BuildSpeedButtons(canvas);
    engine::Button* menu = UIKit::IconButton("ButtonPause", canvas, {90, 330}, {84, 84}, FightArt::Get().menu,
                                             [] { FightUIManager::OnPauseButtonClicked(); });
    // The three buttons in a row, 96 and 102 units apart: a phone's finger needs them further.
    const auto rt = [](engine::Component* c) -> engine::RectTransform& { return static_cast<engine::RectTransform&>(c->transform()); };
    // The numbers are canvas positions, not local ones. The toggles sit under a root at -60, so
    // -60 - 48 = -108 and -60 + 48 = -12, while the menu button hangs on the canvas itself at 90.
    // Moving a button above means changing its number here.
    auto* row = ui->_speedButtons->gameObject().AddComponent<engine::SpreadOnSmallScreen>();
    row->Add(rt(ui->_speedButtons->_pauseToggle.Get()), -108);
    row->Add(rt(ui->_speedButtons->_normalToggle.Get()), -12);
    row->Add(rt(menu), 90);
    BuildDebugConsole(canvas);

    GameObject* handRoot = Box("Hand", canvas, {0, kHandY}, {900, 380});
    // Three card-sized slots, 300 apart around the hand's centre.
    hand->_cardHolderLeft = &Box("Left", handRoot->transform(), {-300, 0}, CardView::kSize)->transform();
    hand->_cardHolderCenter = &Box("Center", handRoot->transform(), {0, 0}, CardView::kSize)->transform();
    hand->_cardHolderRight = &Box("Right", handRoot->transform(), {300, 0}, CardView::kSize)->transform();
    hand->_cardTemplate = PlayerCardTemplate;
    opponent->_cardHolder = &Box("OpponentCardPlace", canvas, kOpponentCardPlace,
                                 {CardView::kSize.x * kOpponentCardScale, CardView::kSize.y * kOpponentCardScale})
                                ->transform();
    opponent->_cardTemplate = OpponentCardTemplate;

    startEnd->_ready = Banner("Ready", canvas, "ui_ready");
    startEnd->_go = Banner("Go", canvas, "ui_fight_go");
    BuildEndScreens(startEnd, canvas);
}

}  // namespace

// Only fills gaps: an opponent that is already set, or a season fight under way, is left as it is.
void FightScene::EnsureGameData() {
    // The boot has made the registry and the ladder; this only covers a scene built without it.
    GameDataSetup::Ensure();
    // GlobalData gets a new object made from the current opponent's id, not the ladder's own
    // object. Without a current opponent nothing is set.
    if (!GlobalData::OpponentDataObject() && !GlobalData::IsSeasonFightOnGoing()) {
        if (const OpponentDataObject* current = TournamentManager::CurrentOpponent())
            GlobalData::SetOpponent(std::make_shared<OpponentDataObject>(current->iOpponentDataId));
    }
}

// The order of the steps matters: data and parameters come before the pieces that read them,
// managers before the objects stored in them, and the canvas before the references copied from its
// pieces.
void FightScene::Build(engine::Scene&) {
    EnsureGameData();
    // The arena radius and the number of bugs per team are read further down, so the parameters
    // are created first. An instance that already exists is kept, and the same goes for the SDK
    // object below.
    if (!FightParams::Instance()) GameObject::Create("FightParams")->AddComponent<FightParams>();
    GameObject* camera = SceneSetup::Basics(UIStyle::Sky);
    if (!SDK::single) GameObject::Create("SDK")->AddComponent<SDK>();
    // Set back to z -10 so that the arena, at z 0, lies in front of the camera.
    camera->transform().localPosition = {0, 1.5f, -10};

    GameObject* managers = GameObject::Create("FightManagers");
    auto* fight = managers->AddComponent<FightManager>();
    auto* teams = managers->AddComponent<FightTeamsManager>();
    managers->AddComponent<FightModifiersManager>();
    auto* hand = managers->AddComponent<FightPlayerCardsManager>();
    auto* opponent = managers->AddComponent<FightOpponentCardsManager>();
    auto* shake = managers->AddComponent<ScreenShakeManager>();
    shake->_camera = &camera->transform();
    auto* fx = managers->AddComponent<FightFXManager>();
    auto* ui = managers->AddComponent<FightUIManager>();
    auto* startEnd = managers->AddComponent<FightStartEndManager>();
    managers->AddComponent<FightAudio>();

    // The fight line runs through the middle of the camera's view, between the faces at the top
    // and the hand of cards at the bottom.
    GameObject* arena = GameObject::Create("Arena");
    // Copies the camera's y of 1.5, so a change of the camera's starting height takes the arena
    // along.
    arena->transform().localPosition = {0, camera->transform().localPosition.y, 0};
    // What comes back is the storm group, switched off, and not the whole field.
    fight->_bossBackground = FightSceneField::Build(arena->transform(), FightParams::ArenaRadius());
    teams->_leftTeam = BuildTeam("LeftTeam", &arena->transform(), true);
    teams->_rightTeam = BuildTeam("RightTeam", &arena->transform(), false);
    // Placed under the arena, so its origin lies on the fight line.
    GameObject* wind = GameObject::Create("WindHolder", &arena->transform());
    fx->_windHolder = &wind->transform();
    fx->_windTemplate = FightFXTemplates::Wind;
    fx->_playerAddCardTemplate = FightFXTemplates::Flash("AddCardFX", UIStyle::Sun);
    // Both sides use the same flash and differ only in the holder it belongs to, set below.
    fx->_opponentAddCardTemplate = fx->_playerAddCardTemplate;

    GameObject* canvas = SceneSetup::ScreenCanvas();
    BuildHud(ui, hand, opponent, startEnd, canvas->transform());
    // The two holders are made by BuildHud; copied any earlier they would still be unset.
    fx->_playerAddCardHolder = hand->_cardHolderCenter;
    fx->_opponentAddCardHolder = opponent->_cardHolder;
    // The season's start and end screens, used when the fight is a season fight.
    fight->_seasonEndScreen = FightSceneSeason::Build(canvas->transform(), startEnd->_ready.Get(), startEnd->_go.Get());
    BuildGameOverlays(canvas->transform());
}
