/*
 * Builds the whole bug-catching scene in code: backdrops with spots to search, the catch view with
 * its timing bar, the summary of the visit's catches and the panel for a single bug. Build creates
 * three managers on one object, then passes them to the view builders, which store the new objects
 * in the managers' fields. Control comes back through button callbacks and animation events, which
 * call the managers or the spots through a Ref tested first. Clips find their targets by object
 * name and path, so a name given to an object here and the paths that mention it must change
 * together.
 */
#include "game/scenes/CaptureScene.h"

#include <memory>
#include <string>

#include "engine/core/AnimationClip.h"
#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "game/ads/AdsBridge.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/SDK.h"
#include "game/art/CaptureArt.h"
#include "game/art/GameArt.h"
#include "game/audio/MusicManager.h"
#include "game/boot/GameDataSetup.h"
#include "game/catching/CaptureBugArt.h"
#include "game/catching/CaptureManager.h"
#include "game/catching/CaptureParams.h"
#include "game/catching/CaptureScene.h"
#include "game/catching/CaptureSpot.h"
#include "game/catching/CatchBar.h"
#include "game/catching/CatchDistanceDisplay.h"
#include "game/catching/CatchManager.h"
#include "game/catching/CatchPressArea.h"
#include "game/catching/CaughtBugPanel.h"
#include "game/catching/CaughtManager.h"
#include "game/flow/GlobalData.h"
#include "game/map/DestinationDataObject.h"
#include "game/scenes/GameOverlays.h"
#include "game/uikit/SceneSetup.h"
#include "game/uikit/UIKit.h"

namespace {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::ConditionMode;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using UIKit::Rect;

// The track, the holder of its zones and the place of the bonus label all derive from these two. A
// zone is 12 lower than the bar, 56 - 12 = 44, which leaves a margin of 6 above and below it when
// centred.
constexpr float kBarWidth = 1400;
constexpr float kBarHeight = 56;

// The spots of every backdrop, left to right across the ground.
constexpr Vec2 kSpotPlaces[] = {{-620, -250}, {-250, -130}, {120, -300}, {470, -150}, {760, -320}};

// A controller whose states are entered from any state by a trigger of the same name; `idle` is
// the default state.
std::shared_ptr<AnimatorController> TriggerController(std::vector<std::shared_ptr<AnimationClip>> clips,
                                                      std::vector<engine::AnimatorParameter> extra = {}) {
    // The transitions leave their source state unset, which is what makes them start from any
    // state. The name of a clip serves as state, trigger and condition at once, so clips passed
    // together need different names. canTransitionToSelf lets a trigger fired during its own state
    // start that state again.
    auto c = std::make_shared<AnimatorController>();
    auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
    c->states.push_back({"Idle", idle});
    c->defaultState = "Idle";
    for (const auto& clip : clips) {
        c->states.push_back({clip->name, clip});
        c->parameters.push_back({clip->name, AnimatorParameterType::Trigger});
        engine::AnimatorTransition t;
        t.to = clip->name;
        t.conditions = {{ConditionMode::If, clip->name}};
        t.canTransitionToSelf = true;
        c->transitions.push_back(t);
    }
    // Extra parameters come without a state or transition of their own. The list was taken by
    // value, so its entries can be moved out.
    for (auto& p : extra) c->parameters.push_back(std::move(p));
    return c;
}

// The index runs from 0 for common through 1 for uncommon to 2 for rare, the same order as the
// stars and found effects of a spot. It is not checked, so callers must stay within the table.
engine::Color RarityTint(int index) { return UIStyle::RarityColours[index]; }

// Creates the burst under the holder, with the current bug as its child, and returns it to the
// caller; nothing here removes it when the clip ends. The side multiplies the hop of 130, so -1
// ends at x = -130 and 1 at x = 130. With no current bug the burst appears alone.
GameObject* FoundFX(Transform* holder, int rarityIndex, float side) {
    engine::Image* burst =
        UIKit::Picture("FoundFX", *holder, {0, 40}, {150, 150}, CaptureArt::Get().burst, RarityTint(rarityIndex));
    burst->raycastTarget = false;
    // The found bug itself, on the burst.
    if (const BugDataPtr& bug = CaptureManager::CurrentBug())
        UIKit::Picture("Bug", burst->transform(), {0, 0}, {120, 120}, CaptureBugArt::Picture(*bug))->raycastTarget = false;
    // The bug hops out of its hiding place to the left or the right.
    auto clip = std::make_shared<AnimationClip>("Found", 0.6f);
    // An empty path means the object that carries the Animator, here the burst. The bug is its
    // child and so follows the scale and the hop without tracks of its own.
    clip->Scale("", {{0.0f, {0.2f, 0.2f, 1}}, {0.25f, {1.2f, 1.2f, 1}}, {0.6f, {0.9f, 0.9f, 1}}});
    clip->Position("", {{0.0f, {0, 20, 0}}, {0.6f, {side * 130, 90, 0}}});
    clip->Alpha("", {{0.0f, 1.0f}, {0.5f, 1.0f}, {0.6f, 0.0f}});
    // The bug's picture fades by a separate track with the same keys as the burst's, so both stay
    // opaque until 0.5 s and are gone at 0.6 s. Change the two together.
    clip->Alpha("Bug", {{0.0f, 1.0f}, {0.5f, 1.0f}, {0.6f, 0.0f}});
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Found", clip}};
    burst->gameObject().AddComponent<engine::Animator>()->SetController(c);
    return &burst->gameObject();
}

// Builds one hiding place and wires its search from click to catch: the button calls StartSearch,
// and the Search clip later calls back into the spot at two set times. The index selects the place
// and must be below the length of kSpotPlaces; names count from 1, so index 0 becomes Spot1.
CaptureSpot* BuildSpot(Transform& backdrop, EDestinationName destination, int index) {
    const Vec2 place = kSpotPlaces[index];
    GameObject* root = UIKit::Box("Spot" + std::to_string(index + 1), backdrop, place, {240, 200});
    auto* spot = root->AddComponent<CaptureSpot>();
    engine::Image* picture = UIKit::Picture("Picture", root->transform(), {0, 0}, {240, 192}, CaptureArt::Get().Spot(destination));
    picture->raycastTarget = false;
    GameObject* fx = UIKit::Box("FoundFXHolder", root->transform(), {0, 0}, {10, 10});
    spot->_foundFXHolder = &fx->transform();
    // The callbacks below are kept by the spot, its button and its clips. They hold this Ref
    // instead of the bare pointer and test it first, so a late call does nothing once the spot is
    // gone.
    engine::Ref<CaptureSpot> self(spot);
    // The side is read when the effect is made, not while the spot is built, so the value of
    // _revealSide at that moment decides the direction. Without a spot the effect hops right.
    spot->_foundFXCommon = [self](Transform* h) { return FoundFX(h, 0, self ? self->_revealSide : 1); };
    spot->_foundFXUncommon = [self](Transform* h) { return FoundFX(h, 1, self ? self->_revealSide : 1); };
    spot->_foundFXRare = [self](Transform* h) { return FoundFX(h, 2, self ? self->_revealSide : 1); };
    engine::Image* shiny = UIKit::Picture("ShinyFX", root->transform(), {60, 90}, {80, 80}, CaptureArt::Get().sparkle);
    shiny->raycastTarget = false;
    spot->_shinyFX = &shiny->gameObject();
    const char* const starNames[] = {"StarCommon", "StarUncommon", "StarRare"};
    // Pointers to the three fields let one loop fill them. This array, the names above and the
    // rarity colours must keep the same order: r = 1 gives StarUncommon, the second colour and
    // _starUncommon.
    GameObject** stars[] = {&spot->_starCommon, &spot->_starUncommon, &spot->_starRare};
    for (int r = 0; r < 3; ++r) {
        engine::Image* star =
            UIKit::Picture(starNames[r], root->transform(), {-90, 80}, {56, 56}, GameArt::Get().starFull, RarityTint(r));
        star->raycastTarget = false;
        *stars[r] = &star->gameObject();
    }
    // The clickable: the whole spot, with a magnifier that bobs to invite a search.
    engine::Button* clickable = UIKit::IconButton("Clickable", root->transform(), {0, 110}, {96, 96},
                                                  CaptureArt::Get().searchMark, [self] {
                                                      if (self) self->StartSearch();
                                                  },
                                                  UIKit::ButtonKind::Plain, ESoundName::None);
    // Only the button's own background is made invisible. The magnifier is a separate child named
    // Icon and stays in sight.
    clickable->gameObject().GetComponent<engine::Image>()->color = engine::Color::Clear();
    spot->_clickableObject = &clickable->gameObject();
    auto bob = std::make_shared<AnimationClip>("Bob", 1.2f, true);
    // The path starts at the spot's root, where the Animator sits, and relies on IconButton naming
    // its picture Icon. The first and last keys are equal, so the loop has no jump at 1.2 s.
    bob->Position("Clickable/Icon", {{0.0f, {0, 2, 0}}, {0.6f, {0, 14, 0}}, {1.2f, {0, 2, 0}}});
    // The search: the spot rustles, the bug is revealed, then the catch begins.
    auto search = std::make_shared<AnimationClip>("Search", 1.3f);
    search->RotationZ("Picture", {{0.0f, 0}, {0.1f, 6}, {0.2f, -6}, {0.3f, 5}, {0.4f, -5}, {0.5f, 3}, {0.6f, 0}});
    // The effect comes just after the rustling has settled at 0.6 s. A found effect started here
    // lasts 0.6 s and so is over at 1.25 s, before the search reports its end.
    search->Event(0.65f, [self] { if (self) self->OnAnimatorShowFX(); });
    // Placed 0.01 s inside the clip's 1.3 s rather than on its last moment, where the transition
    // back to Bob also leaves the state.
    search->Event(1.29f, [self] { if (self) self->OnAnimatorEndSearch(); });
    auto c = TriggerController({search});
    c->states.push_back({"Bob", bob});
    // Replaces the Idle default set by TriggerController, so a spot invites a search from the
    // start without any trigger.
    c->defaultState = "Bob";
    engine::AnimatorTransition back;
    back.from = "Search";
    back.to = "Bob";
    // This transition has no condition: the end of the Search clip alone brings the spot back to
    // bobbing, and no trigger has to be fired for it.
    back.hasExitTime = true;
    c->transitions.push_back(back);
    spot->_animator = root->AddComponent<engine::Animator>();
    spot->_animator->SetController(c);
    return spot;
}

}  // namespace

::CaptureScene* CaptureSceneBuilder::BuildBackdrop(EDestinationName destination, Transform* parent) {
    // Serves as the backdrop template of CaptureManager. Children are drawn in the order they are
    // added, so the landscape must come first, the spots after it and the veil last to cover both.
    GameObject* root = UIKit::Stretched("Backdrop", *parent);
    auto* scene = root->AddComponent<::CaptureScene>();
    engine::Image* land = UIKit::Picture("Landscape", root->transform(), {0, 0}, {1920, 1080}, CaptureArt::Get().Backdrop(destination));
    Rect(land->gameObject()).Stretch();
    land->raycastTarget = false;
    for (int i = 0; i < static_cast<int>(std::size(kSpotPlaces)); ++i)
        scene->_captureSpots.push_back(BuildSpot(root->transform(), destination, i));
    // The blur: a soft veil over the landscape while a catch or the show is on top.
    // A plain colour with no picture: a stretched atlas square would soften its edges.
    engine::Image* veil = UIKit::Block("BlurVeil", root->transform(), {0, 0}, {0, 0}, UIStyle::Haze);
    veil->sprite = nullptr;
    // The veil is created with size zero and gets its real size only here, from its parent. It
    // starts inactive so that the landscape is clear before the Animator has played anything.
    Rect(veil->gameObject()).Stretch();
    veil->raycastTarget = false;
    veil->gameObject().SetActive(false);
    auto sharp = std::make_shared<AnimationClip>("Sharp", 0.1f);
    sharp->Active("BlurVeil", {{0.0f, false}});
    auto blurred = std::make_shared<AnimationClip>("Blurred", 0.1f);
    blurred->Active("BlurVeil", {{0.0f, true}});
    // Blur is a Bool and not a trigger because it describes a lasting condition: the veil stays as
    // long as the value is true, and setting it to false leads back to Sharp. Each clip needs just
    // one key at time 0, since it only switches the veil on or off.
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Sharp", sharp}, {"Blurred", blurred}};
    c->defaultState = "Sharp";
    c->parameters = {{"Blur", AnimatorParameterType::Bool}};
    c->transitions = {{"Sharp", "Blurred", {{ConditionMode::If, "Blur"}}},
                      {"Blurred", "Sharp", {{ConditionMode::IfNot, "Blur"}}}};
    scene->_animator = root->AddComponent<engine::Animator>();
    scene->_animator->SetController(c);
    return scene;
}

namespace {

// The zone template of CatchBar: every call makes a new zone under the given parent. The zone
// carries both patterns, switched off, so that the kind of zone can be chosen after it was built.
CatchBarZone* BuildZone(Transform* parent) {
    GameObject* go = UIKit::Box("Zone", *parent, {0, 0}, {100, kBarHeight - 12});
    auto* zone = go->AddComponent<CatchBarZone>();
    zone->_image = go->AddComponent<engine::Image>();
    zone->_image->sprite = CaptureArt::Get().zone;
    zone->_image->type = engine::Image::Type::Sliced;
    zone->_image->raycastTarget = false;
    for (bool isCatch : {true, false}) {
        GameObject* pattern = UIKit::Stretched(isCatch ? "PatternCatch" : "PatternApproach", go->transform());
        auto* image = pattern->AddComponent<engine::Image>();
        image->sprite = isCatch ? CaptureArt::Get().patternCatch : CaptureArt::Get().patternApproach;
        // Tiling repeats the pattern at its own size instead of stretching it. As the pattern
        // fills its parent, it follows whatever width the zone is given.
        image->type = engine::Image::Type::Tiled;
        image->raycastTarget = false;
        (isCatch ? zone->_patternCatch : zone->_patternApproach) = image;
        pattern->SetActive(false);
    }
    return zone;
}

// Fills the CatchManager's fields with the bar, the buttons, the box after a miss and the catch
// show, then adds an Animator whose events drive the manager on. The Animator sits on CatchView,
// so the clip paths at the end begin below that object.
void BuildCatchView(CatchManager* catcher, Transform& canvas) {
    GameObject* view = UIKit::Layer("CatchView", canvas, UIStyle::LayerPopup);
    catcher->_catchView = view;
    Transform& root = view->transform();
    engine::Ref<CatchManager> self(catcher);
    // Turns a method of the manager into a callback that fits both buttons and animation events.
    // The Ref is tested at the time of the call, so a click or event that outlives the manager is
    // dropped.
    const auto call = [self](void (CatchManager::*fn)()) {
        return [self, fn] {
            if (self) (self.Get()->*fn)();
        };
    };

    // The bug and the way to it: the player's figure walks from stand point to stand point.
    GameObject* distanceRoot = UIKit::Box("DistanceRoot", root, {420, 120}, {10, 10});
    catcher->_distanceRoot = &distanceRoot->transform();
    catcher->_bugHolder = UIKit::Picture("Bug", distanceRoot->transform(), {0, 0}, {300, 300}, nullptr);
    catcher->_bugHolder->raycastTarget = false;
    catcher->_rarityText1 = UIKit::Label("Rarity", root, {420, 330}, {500, 60}, "", UIStyle::FontSubheading);
    GameObject* walk = UIKit::Box("Walk", root, {0, 0}, {10, 10});
    auto* display = walk->AddComponent<CatchDistanceDisplay>();
    display->_kid = &Rect(UIKit::Picture("Kid", walk->transform(), {-700, 0}, {144, 240}, CaptureArt::Get().kid)->gameObject());
    // Four stops 200 apart, from -760 to -760 + 3 * 200 = -160. Walk sits at the centre of the
    // view, so they share coordinates with DistanceRoot at x = 420, and the last stop is still 580
    // short of the bug.
    display->_standPoints = {{-760, 40}, {-560, 40}, {-360, 40}, {-160, 40}};
    display->_bugRoot = &Rect(*distanceRoot);
    display->_bug = &Rect(catcher->_bugHolder->gameObject());
    catcher->_distanceDisplay = display;
    engine::Image* net = UIKit::Picture("Net", root, {0, -140}, {128, 160}, CaptureArt::Get().net);
    net->raycastTarget = false;
    catcher->_netTransform = &Rect(net->gameObject());

    // The bar.
    engine::Image* track = UIKit::Picture("CatchBar", root, {0, -300}, {kBarWidth, kBarHeight}, CaptureArt::Get().barTrack);
    auto* bar = track->gameObject().AddComponent<CatchBar>();
    // The zones get a holder of their own, made before the cursor. Zones added later therefore
    // still lie under the cursor, which would otherwise be covered by them.
    bar->_zonesHolder = &UIKit::Box("Zones", track->transform(), {0, 0}, {kBarWidth, kBarHeight})->transform();
    bar->_zoneTemplate = BuildZone;
    engine::Image* cursor = UIKit::Picture("Cursor", track->transform(), {0, 0}, {30, 96}, CaptureArt::Get().barCursor);
    cursor->raycastTarget = false;
    bar->_cursorTransform = &Rect(cursor->gameObject());
    // The label's centre is at 1400 / 2 + 90 = 790. With a width of 140 it begins at 720, just
    // beyond the track's right end at 700, so it does not hide a zone.
    engine::Text* candies = UIKit::Label("CandyBonus", track->transform(), {kBarWidth / 2 + 90, 0}, {140, 60}, "",
                                         UIStyle::FontSubheading, engine::TextAnchor::MiddleCenter, UIStyle::Berry);
    candies->gameObject().SetActive(false);
    // The empty path tints the track itself, because the Animator is added to that object. White
    // at the end returns the picture to its own colours.
    const auto flash = [](const char* name, engine::Color colour) {
        auto clip = std::make_shared<AnimationClip>(name, 0.5f);
        clip->ColorTrack("", {{0.0f, colour}, {0.5f, engine::Color::White()}});
        return clip;
    };
    auto twoCandies = std::make_shared<AnimationClip>("2Candies", 1.2f);
    // The label is switched off at 1.19 s, just before the clip ends at 1.2 s, so that the hiding
    // key is still reached while the clip plays.
    twoCandies->Active("CandyBonus", {{0.0f, true}, {1.19f, false}});
    auto oneCandy = std::make_shared<AnimationClip>("1Candy", 1.2f);
    oneCandy->Active("CandyBonus", {{0.0f, true}, {1.19f, false}});
    bar->_animator = track->gameObject().AddComponent<engine::Animator>();
    bar->_animator->SetController(TriggerController(
        {flash("Fail", UIStyle::Berry), flash("Walk", UIStyle::Sun), flash("Success", UIStyle::Grass), twoCandies, oneCandy}));
    catcher->_catchBar = bar;
    // The bonus label reads +2 or +1 by the trigger; numbers only, no words.
    twoCandies->Event(0.0f, [candies] { candies->SetText("+2"); });
    // The controller holds the same clip through a shared pointer, so an event added after
    // SetController still belongs to the clip that is played.
    oneCandy->Event(0.0f, [candies] { candies->SetText("+1"); });

    // The catch button acts the moment it is pressed; Space does the same.
    engine::Button* catchButton = UIKit::Button("ButtonCatch", root, {0, -430}, {460, 110}, "ui_catch", [] {});
    // The button's normal click handler is left empty on purpose: it would come only with the
    // release, too late for a timing game, and filling both would run the catch twice for one tap.
    catchButton->gameObject().AddComponent<CatchPressArea>()->onPress = call(&CatchManager::OnCatchButtonClicked);
    Rect(catchButton->gameObject()).SetSizeDelta({460, 110});
    catcher->_cathcButton = &catchButton->gameObject();
    engine::Button* honey = UIKit::Button("ButtonHoney", root, {560, -430}, {300, 96}, "", call(&CatchManager::OnHoneyButtonClicked),
                                          UIKit::ButtonKind::Secondary, ESoundName::None);
    UIKit::Picture("Icon", honey->transform(), {-90, 0}, {64, 64}, GameArt::Get().honey)->raycastTarget = false;
    UIKit::LocalLabel("Caption", honey->transform(), {10, 0}, {150, 60}, "ui_honey", UIStyle::FontBody,
                      engine::TextAnchor::MiddleCenter, UIStyle::InkLight);
    catcher->_honeyCountText = UIKit::Label("Count", honey->transform(), {105, 0}, {80, 60}, "", UIStyle::FontBody,
                                            engine::TextAnchor::MiddleCenter, UIStyle::InkLight);
    catcher->_honeyButton = honey;

    // After a miss: try again through a video, or give up.
    UIKit::Dialog alert = UIKit::MakeDialog("CatchAlert", root, {760, 380}, "ui_missed");
    catcher->_retryButton = &UIKit::Button("ButtonRetry", *alert.body, {-170, -60}, {UIStyle::ButtonWidth, UIStyle::ButtonHeight},
                                           "ui_retry", call(&CatchManager::OnCathcAgainButtonClick))->gameObject();
    engine::Image* adIcon = UIKit::Picture("AdIcon", *alert.body, {-170, 40}, {56, 56}, GameArt::Get().finger);
    adIcon->raycastTarget = false;
    catcher->_retryAdIcon = &adIcon->gameObject();
    catcher->_giveUpButton = &UIKit::Button("ButtonGiveUp", *alert.body, {170, -60}, {UIStyle::ButtonWidth, UIStyle::ButtonHeight},
                                            "ui_give_up", call(&CatchManager::OnCathcRefuseButtonClick),
                                            UIKit::ButtonKind::Secondary)->gameObject();
    catcher->_cathAlert = alert.root;
    // Without an advertisement host there is no retry: the box says what happened over its one
    // button instead of leaving the retry's half empty, and is as tall as its title, text and
    // button with the panel's padding under them.
    if (!AdsBridge::CanShowRewarded()) {
        // The advertisement host is asked once, while the scene is built, so the layout does not
        // change afterwards. The title's centre moves to 165 - Padding - 32, and the remaining
        // button goes from x = 170 to the middle. The retry button and its icon are still built
        // and stored in their fields.
        constexpr float kHeight = 330;
        UIKit::Rect(alert.panel->gameObject()).SetSizeDelta({760, kHeight});
        UIKit::Rect(alert.title->gameObject()).SetAnchoredPosition({0, kHeight / 2 - UIStyle::Padding - 32});
        UIKit::LocalLabel("Message", *alert.body, {0, 12}, {680, 80}, "ui_missed_text", UIStyle::FontBody);
        // Its bottom edge the panel's padding above the panel's.
        UIKit::Rect(*catcher->_giveUpButton).SetAnchoredPosition({0, -kHeight / 2 + UIStyle::Padding + UIStyle::ButtonHeight / 2});
    }

    // The catch show: the bug, its name, the new and shiny tags and its size gauge.
    UIKit::Dialog show = UIKit::MakeDialog("CatchShow", root, {900, 720}, "ui_caught");
    Transform& body = *show.body;
    catcher->_showPanel = show.root;
    catcher->_nameText = UIKit::Label("Name", body, {0, 200}, {800, 60}, "", UIStyle::FontSubheading);
    catcher->_rarityText2 = UIKit::Label("Rarity", body, {0, 145}, {600, 50}, "", UIStyle::FontBody);
    engine::Image* newTag = UIKit::Panel("NewTag", body, {-330, 270}, {150, 60}, UIStyle::Berry);
    UIKit::LocalLabel("Text", newTag->transform(), {0, 0}, {150, 60}, "ui_new", UIStyle::FontBody,
                      engine::TextAnchor::MiddleCenter, UIStyle::InkLight);
    catcher->_newTag = &newTag->gameObject();
    for (float x : {-200.0f, 200.0f}) {
        engine::Image* tag = UIKit::Picture("ShinyTag", body, {x, 0}, {72, 72}, CaptureArt::Get().sparkle);
        tag->raycastTarget = false;
        catcher->_shinyTags.push_back(&tag->gameObject());
    }
    catcher->_showBugHolder = UIKit::Picture("ShowBug", body, {0, 0}, {260, 260}, nullptr);
    catcher->_showBugHolder->raycastTarget = false;
    UIKit::LocalLabel("SizeCaption", body, {-300, -170}, {160, 50}, "ui_size", UIStyle::FontBody);
    engine::Image* gauge = UIKit::Picture("SizeBar", body, {60, -170}, {480, 36}, CaptureArt::Get().sizeGauge);
    catcher->_sizeBarTransform = &Rect(gauge->gameObject());
    // The cursor is a child of the gauge, so its x counts from the gauge's centre. The gauge is
    // 480 wide and reaches from -240 to 240, which puts the start at -235 close to the small end
    // of the range.
    engine::Image* sizeCursor = UIKit::Picture("SizeCursor", gauge->transform(), {-235, 0}, {20, 56}, CaptureArt::Get().barCursor);
    sizeCursor->raycastTarget = false;
    catcher->_cursorTransform = &Rect(sizeCursor->gameObject());
    catcher->_sizeText = UIKit::Label("SizeText", body, {360, -170}, {160, 50}, "", UIStyle::FontBody);
    UIKit::Button("ButtonShowEnd", body, {0, -270}, {UIStyle::ButtonWidth, UIStyle::ButtonHeight}, "ui_continue",
                  call(&CatchManager::OnShowEndButtonClicked));

    // The scene's moments: the bar arrives, a step closer, the bug gets away, the catch and its
    // show (the show panel appears after the net has come down).
    auto start = std::make_shared<AnimationClip>("Start", 0.3f);
    start->Scale("CatchBar", {{0.0f, {0.6f, 0.6f, 1}}, {0.3f, {1, 1, 1}}});
    start->Alpha("DistanceRoot/Bug", {{0.0f, 1.0f}});  // the last bug may have run off
    // This clip moves nothing; it only measures the time of a step and reports its end. _walkTime
    // is read now, so a change to the field after the build affects neither the clip's length nor
    // its event. The bar has a Walk state too, but on its own Animator, where it is a flash.
    auto walkClip = std::make_shared<AnimationClip>("Walk", catcher->_walkTime);
    walkClip->Event(catcher->_walkTime, call(&CatchManager::OnAnimationWalkEnd));
    auto miss = std::make_shared<AnimationClip>("Miss", 0.8f);
    miss->Alpha("DistanceRoot/Bug", {{0.0f, 1.0f}, {0.8f, 0.0f}});
    miss->Event(0.8f, call(&CatchManager::OnAnimationMissEnd));
    auto caught = std::make_shared<AnimationClip>("Catch", 1.0f);
    caught->Scale("Net", {{0.0f, {1, 1, 1}}, {0.3f, {1.5f, 1.5f, 1}}, {0.6f, {1, 1, 1}}});
    // The first event falls while the net is shrinking back from its largest size at 0.3 s, the
    // second at the very end of the clip. The manager thus gets separate calls for the start and
    // the end of the show.
    caught->Event(0.5f, call(&CatchManager::OnAnimatorShowStart));
    caught->Event(1.0f, call(&CatchManager::OnAnimatorShowEnd));
    auto sizeEnd = std::make_shared<AnimationClip>("SizeEnd", 0.4f);
    // The path includes the Panel that MakeDialog puts between the dialog's root and its contents.
    // Moving the label or renaming that level leaves the track without a target.
    sizeEnd->Scale("CatchShow/Panel/SizeText", {{0.0f, {1.4f, 1.4f, 1}}, {0.4f, {1, 1, 1}}});
    // End has neither tracks nor events. It gives the End trigger a state to go to, which takes
    // the view out of whichever state was playing.
    auto end = std::make_shared<AnimationClip>("End", 0.2f);
    auto* animator = view->AddComponent<engine::Animator>();
    animator->SetController(TriggerController({start, walkClip, miss, caught, sizeEnd, end},
                                              {{"Honey", AnimatorParameterType::Bool}}));
    catcher->_animator = animator;
}

// Builds the summary one layer above the catch view, and the bug panel beside its content rather
// than inside it, so the panel does not depend on Content being active. CaughtManager receives the
// places, counters, panel and Animator.
void BuildCaughtShow(CaughtManager* caught, Transform& canvas) {
    GameObject* layer = UIKit::Layer("CaughtShow", canvas, UIStyle::LayerPopup + 1);
    Transform& root = layer->transform();
    engine::Ref<CaughtManager> self(caught);
    const auto call = [self](void (CaughtManager::*fn)()) {
        return [self, fn] {
            if (self) (self.Get()->*fn)();
        };
    };
    GameObject* content = UIKit::Stretched("Content", root);
    // Content starts hidden and is switched on by the clips. That works because the Animator sits
    // on the layer above it; on Content itself it would be inactive along with it.
    content->SetActive(false);
    Transform& c = content->transform();
    UIKit::Panel("Panel", c, {0, 20}, {1560, 700});
    UIKit::LocalLabel("Title", c, {0, 300}, {1000, 80}, "ui_visit_catches", UIStyle::FontHeading);
    GameObject* odd = UIKit::Box("PlacesOdd", c, {0, 40}, {1500, 300});
    GameObject* even = UIKit::Box("PlacesEven", c, {0, 40}, {1500, 300});
    // The places fill from the middle outwards, so the rarest catch stands in the centre.
    const float oddX[] = {0, -280, 280, -560, 560};
    // There are two rows because an even number of bugs has no middle place. Filled in list order,
    // three bugs stand at 0, -280 and 280, and two at -140 and 140. Places are 280 apart and
    // pictures 240 wide, which leaves gaps of 40.
    const float evenX[] = {-140, 140, -420, 420};
    for (int i = 0; i < 5; ++i)
        caught->_showBugHoldersOdd.push_back(
            UIKit::Picture("Place" + std::to_string(i + 1), odd->transform(), {oddX[i], 0}, {240, 240}, nullptr));
    for (int i = 0; i < 4; ++i)
        caught->_showBugHoldersEven.push_back(
            UIKit::Picture("Place" + std::to_string(i + 1), even->transform(), {evenX[i], 0}, {240, 240}, nullptr));
    const auto highlight = [](engine::Color colour) {
        // A glow behind the bug's picture (the place's first child, the bug its last).
        colour.a = 0.6f;
        // The result is a maker, not a glow: each call adds a new picture to the place it is given
        // and returns it. The colour was passed by value, so the alpha of 0.6 does not reach the
        // shared rarity table.
        return [colour](Transform* place) {
            engine::Image* fx = UIKit::Picture("Highlight", *place, {0, 0}, {300, 300}, CaptureArt::Get().burst, colour);
            fx->raycastTarget = false;
            // A new picture is added as the last child and would cover the bug, so it is moved to
            // the front of the list to be drawn first.
            fx->transform().SetSiblingIndex(0);
            return &fx->gameObject();
        };
    };
    caught->_uncoFX = highlight(UIStyle::RarityColours[1]);
    caught->_rareFX = highlight(UIStyle::RarityColours[2]);
    UIKit::LocalLabel("NothingText", c, {0, 40}, {1200, 80}, "ui_nothing_caught", UIStyle::FontSubheading);
    UIKit::Button("ButtonShow", c, {-200, -230}, {360, UIStyle::ButtonHeight}, "ui_show_catches", call(&CaughtManager::OnButtonShowClicked));
    UIKit::Button("ButtonSkip", c, {220, -230}, {UIStyle::ButtonWidth, UIStyle::ButtonHeight}, "ui_skip",
                  call(&CaughtManager::OnButtonSkipClicked), UIKit::ButtonKind::Secondary);
    // Done lies in the same row as Show and Skip and overlaps them: Show reaches from -380 to -20.
    // The clips below switch on either the pair or Done, so they do not appear together.
    UIKit::Button("ButtonDone", c, {0, -230}, {UIStyle::ButtonWidth, UIStyle::ButtonHeight}, "ui_done", call(&CaughtManager::OnButtonDoneClicked));
    caught->_textMoney = UIKit::Counter("Money", c, {-620, 300}, GameArt::Get().coin, "0");
    caught->_textCandies = UIKit::Counter("Candies", c, {620, 300}, GameArt::Get().candy, "0");

    // The bug panel: one caught bug, its neighbours, keep or sell.
    UIKit::Dialog panelDialog = UIKit::MakeDialog("BugPanel", root, {900, 760}, "");
    auto* panel = panelDialog.root->AddComponent<CaughtBugPanel>();
    Transform& body = *panelDialog.body;
    panel->_name = UIKit::Label("Name", body, {0, 300}, {800, 70}, "", UIStyle::FontSubheading);
    panel->_rarity = UIKit::Label("Rarity", body, {0, 240}, {600, 50}, "", UIStyle::FontBody);
    panel->_picture = UIKit::Picture("Picture", body, {0, 40}, {300, 300}, nullptr);
    panel->_details = UIKit::Label("Details", body, {0, -160}, {800, 50}, "", UIStyle::FontBody);
    engine::Image* newTag = UIKit::Panel("NewTag", body, {-330, 300}, {150, 60}, UIStyle::Berry);
    UIKit::LocalLabel("Text", newTag->transform(), {0, 0}, {150, 60}, "ui_new", UIStyle::FontBody,
                      engine::TextAnchor::MiddleCenter, UIStyle::InkLight);
    panel->_newTag = &newTag->gameObject();
    panel->_shinyTag = &UIKit::Picture("ShinyTag", body, {330, 300}, {72, 72}, CaptureArt::Get().sparkle)->gameObject();
    engine::Ref<CaughtBugPanel> p(panel);
    panel->_left = &UIKit::IconButton("ButtonLeft", body, {-370, 40}, {96, 96}, CaptureArt::Get().arrowLeft, [p] {
                        // Two tests are needed: the panel may be gone, and onLeft may not be set.
                        // The callback is looked up at the click, so it can be assigned or
                        // replaced after the panel was built.
                        if (p && p->onLeft) p->onLeft();
                    })->gameObject();
    panel->_right = &UIKit::IconButton("ButtonRight", body, {370, 40}, {96, 96}, CaptureArt::Get().arrowRight, [p] {
                         if (p && p->onRight) p->onRight();
                     })->gameObject();
    UIKit::Button("ButtonKeep", body, {-170, -280}, {UIStyle::ButtonWidth, UIStyle::ButtonHeight}, "ui_keep", [p] {
        if (p) p->OnKeepClicked();
    });
    UIKit::Button("ButtonSell", body, {170, -280}, {UIStyle::ButtonWidth, UIStyle::ButtonHeight}, "ui_sell", [p] {
        if (p) p->OnSellClicked();
    }, UIKit::ButtonKind::Secondary);
    caught->_bugPanel = panel;

    // The show's moments: the row of catches with show and skip, or nothing and done.
    const auto state = [](const char* name, bool places, bool show, bool nothing) {
        // Each state sets all four switches, so it is complete whichever state came before. Done
        // follows the nothing flag, together with the text. ShowEnd passes false for both flags
        // and so leaves the row of places without any of the three buttons.
        auto clip = std::make_shared<AnimationClip>(name, 0.4f);
        clip->Active("Content", {{0.0f, true}});
        clip->Active("Content/NothingText", {{0.0f, nothing}});
        clip->Active("Content/ButtonDone", {{0.0f, nothing}});
        clip->Active("Content/ButtonShow", {{0.0f, show}});
        clip->Active("Content/ButtonSkip", {{0.0f, show}});
        // With places on show only the background panel pops from 0.9 to full size and the bugs
        // keep still. Without them the whole content pops, text and button included.
        clip->Scale(places ? "Content/Panel" : "Content", {{0.0f, {0.9f, 0.9f, 1}}, {0.4f, {1, 1, 1}}});
        return clip;
    };
    auto* animator = layer->AddComponent<engine::Animator>();
    animator->SetController(TriggerController({state("Show", true, true, false), state("Nothing", false, false, true),
                                               state("ShowEnd", true, false, false)}));
    caught->_animator = animator;
}

}  // namespace

// Assembles the scene in a fixed order: data and basic setup, shared objects, canvas, managers,
// search interface, and then the views that need the managers. The scene argument is not used, as
// objects are made through GameObject::Create or under a parent.
void CaptureSceneBuilder::Build(engine::Scene&) {
    GameDataSetup::Ensure();
    SceneSetup::Basics();
    // An instance that already exists is kept with its values, so parameters prepared before the
    // scene opens are not replaced. One is made only when there is none.
    if (!CaptureParams::HasInstance()) GameObject::Create("CaptureParams")->AddComponent<CaptureParams>();
    if (!SDK::single) GameObject::Create("SDK")->AddComponent<SDK>();

    // The destination's ambiance plays under the capture music.
    MusicManager::SetDestinationAmbianceSource([] {
        // The destination is looked up whenever the source is called, not during the build, so a
        // later change of destination is picked up. Having no destination is allowed and means no
        // ambiance.
        const auto& destination = GlobalData::DestinationDataObject();
        return destination ? destination->Ambiance() : EMusicName::None;
    });

    GameObject* canvasGo = SceneSetup::ScreenCanvas();
    Transform& canvas = canvasGo->transform();
    GameObject* managers = GameObject::Create("CaptureManagers");
    // The managers must exist before the views, because the builders write straight into their
    // fields and bind buttons and events to them.
    auto* capture = managers->AddComponent<CaptureManager>();
    auto* catcher = managers->AddComponent<CatchManager>();
    auto* caught = managers->AddComponent<CaughtManager>();

    capture->_defaultDestinationObject = std::make_shared<DestinationDataObject>(EDestinationName::Farm);
    // The holder is added to the canvas before the search interface. A backdrop placed in it later
    // is therefore still drawn beneath the buttons, whenever it is created.
    capture->_captureSceneHolder = &UIKit::Stretched("CaptureSceneHolder", canvas)->transform();
    // Stores the function without calling it, so no backdrop exists yet when Build returns. The
    // manager supplies destination and parent when it uses the template.
    capture->_backdropTemplate = BuildBackdrop;

    // The search interface: searches left at the top, leave and pause in the corners.
    engine::Ref<CaptureManager> self(capture);
    GameObject* search = UIKit::Box("SearchUI", canvas, {0, 470}, {620, 100});
    UIKit::Panel("Panel", search->transform(), {0, 0}, {620, 100});
    UIKit::LocalLabel("Caption", search->transform(), {-70, 0}, {440, 80}, "ui_searches_left", UIStyle::FontSubheading);
    capture->_searchsText = UIKit::Label("SearchsLeft", search->transform(), {230, 0}, {100, 80}, "", UIStyle::FontHeading);
    // This covers only the box with the searches left. The leave and pause buttons are children of
    // the canvas, so hiding this object does not hide them; the leave button has a field of its
    // own.
    capture->_UIObject = search;
    capture->_buttonBack = &UIKit::Button("ButtonBack", canvas, {800, 470}, {UIStyle::ButtonWidth, UIStyle::ButtonHeight},
                                          "ui_leave", [self] { if (self) self->OnButtonBackClicked(); },
                                          UIKit::ButtonKind::Secondary)
                                ->gameObject();
    UIKit::Button("ButtonPause", canvas, {-800, 470}, {UIStyle::ButtonWidth, UIStyle::ButtonHeight}, "ui_pause_game",
                  [self] { if (self) self->OnButtonPauseMenuClicked(); }, UIKit::ButtonKind::Secondary);

    // Leave with searches left: asked first.
    UIKit::Dialog leave = UIKit::MakeDialog("LeaveConfirm", canvas, {860, 420}, "ui_leave_title", UIStyle::LayerDialog);
    capture->_leaveConfirm = leave.root;
    capture->_leaveQuestion = UIKit::Label("Question", *leave.body, {0, 30}, {760, 100}, "", UIStyle::FontBody);
    UIKit::Button("ButtonStay", *leave.body, {-190, -110}, {UIStyle::ButtonWidth, UIStyle::ButtonHeight}, "ui_stay",
                  [self] { if (self) self->OnButtonStayClicked(); });
    // This button and the one in the corner carry the same caption but call different methods: the
    // corner button only asks to leave, while this one confirms the answer.
    UIKit::Button("ButtonLeaveYes", *leave.body, {190, -110}, {UIStyle::ButtonWidth, UIStyle::ButtonHeight}, "ui_leave",
                  [self] { if (self) self->OnButtonLeaveConfirmed(); }, UIKit::ButtonKind::Danger);

    BuildCatchView(catcher, canvas);
    BuildCaughtShow(caught, canvas);
    BuildGameOverlays(canvas);
}
