#include "game/scenes/FightScene.h"

#include <memory>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/scene2d/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/art/ArtParams.h"
#include "game/ads/AdsBridge.h"
#include "game/ads/SDK.h"
#include "game/boot/GameDataSetup.h"
#include "game/fight/CardView.h"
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
#include "game/fight/FightUIKit.h"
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
#include "game/tournament/TournamentManager.h"
#include "game/widgets/SpriteParams.h"
#include "game/widgets/UIParams.h"

namespace {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::GameObject;
using engine::RectTransform;
using engine::Transform;

using engine::Vec2;
constexpr auto UI = FightUIKit::UI;
constexpr auto Panel = FightUIKit::Panel;
constexpr auto Label = FightUIKit::Label;
constexpr auto Fill = FightUIKit::Fill;

// A card's controller: idle, then "Play" (a short rise and shrink) whose end calls `onEnd`.
engine::AnimatorControllerRef CardController(std::function<void()> onEnd) {
    auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
    auto play = std::make_shared<AnimationClip>("Play", 0.4f);
    play->Scale("", {{0.0f, {1, 1, 1}}, {0.15f, {1.15f, 1.15f, 1}}, {0.4f, {0.2f, 0.2f, 1}}});
    play->Event(0.399f, std::move(onEnd));
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Play", engine::AnimatorParameterType::Trigger}, {"Hovered", engine::AnimatorParameterType::Bool}};
    c->states = {{"Idle", idle}, {"Play", play}};
    c->defaultState = "Idle";
    c->transitions = {{"Idle", "Play", {{engine::ConditionMode::If, "Play"}}}};
    return c;
}

template <class CardT>
CardT* BuildCardView(Transform* parent, const char* name) {
    CardT* card = CardView::Build<CardT>(parent, name);
    auto* animator = card->gameObject().template AddComponent<engine::Animator>();
    engine::Ref<CardT> self(card);
    animator->SetController(CardController([self] {
        if (self) self->OnPlayAnimationEnd();
    }));
    card->_animator = animator;
    return card;
}

GameObject* PlayerCardTemplate(Transform* parent) {
    PlayerCard* card = BuildCardView<PlayerCard>(parent, "PlayerCard");
    auto* cost = UI("CostFill", &card->transform(), {0, -175}, {240, 12})->AddComponent<PlayerCardCost>();
    cost->_card = card;
    cost->_filler = Fill("Fill", &cost->transform(), {0, 0}, {240, 12}, "#F2C14E");
    return &card->gameObject();
}

GameObject* OpponentCardTemplate(Transform* parent) { return &BuildCardView<OpponentCard>(parent, "OpponentCard")->gameObject(); }

GameObject* ModifierIconTemplate(Transform* parent) {
    GameObject* root = UI("ModifierIcon", parent, {0, 0}, {64, 64});
    auto* icon = root->AddComponent<FightUIModifierIcon>();
    icon->_background = root->AddComponent<engine::Image>();
    icon->_foreground = Fill("Foreground", &root->transform(), {0, 0}, {64, 64}, "#FFFFFF");
    return root;
}

FightTeam* BuildTeam(const char* name, Transform* arena, bool isLeft) {
    GameObject* go = GameObject::Create(name, arena);
    auto* team = go->AddComponent<FightTeam>();
    team->_isLeftTeam = isLeft;
    const float side = isLeft ? -1.0f : 1.0f;
    for (int i = 0; i < FightParams::MaxBugsPerTeam(); ++i) {
        GameObject* holder = GameObject::Create("BugHolder" + std::to_string(i + 1), &go->transform());
        holder->transform().localPosition = {side * 1.3f * static_cast<float>(i), 0, 0};
        team->_bugHolders.emplace_back(&holder->transform());
    }
    return team;
}

// A head-up display piece's controller: idle, and a short clip per trigger that returns to idle.
// `show` names a child that is shown only while a clip plays (a face's attack or hurt picture).
struct TriggerClip {
    const char* trigger;
    const char* show;
};
engine::AnimatorControllerRef TriggerController(std::initializer_list<TriggerClip> clips, std::vector<std::string> flags = {}) {
    auto c = std::make_shared<AnimatorController>();
    auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
    for (const TriggerClip& t : clips)
        if (t.show) idle->Active(t.show, {{0.0f, false}});
    c->states = {{"Idle", idle}};
    c->defaultState = "Idle";
    for (const TriggerClip& t : clips) {
        auto clip = std::make_shared<AnimationClip>(t.trigger, 0.35f);
        clip->Scale("", {{0.0f, {1, 1, 1}}, {0.1f, {1.15f, 1.15f, 1}}, {0.35f, {1, 1, 1}}});
        for (const TriggerClip& other : clips)
            if (other.show) clip->Active(other.show, {{0.0f, other.show == t.show}});
        c->parameters.push_back({t.trigger, engine::AnimatorParameterType::Trigger});
        c->states.push_back({t.trigger, clip});
        c->transitions.push_back({"", t.trigger, {{engine::ConditionMode::If, t.trigger}}});
        c->transitions.push_back({t.trigger, "Idle", {}, true});
    }
    for (std::string& flag : flags) c->parameters.push_back({std::move(flag), engine::AnimatorParameterType::Bool});
    return c;
}

FightUIFace* BuildFace(const char* name, Transform* parent, Vec2 position) {
    engine::Image* neutral = Panel(name, parent, position, {180, 180}, "#FFFFFF");
    auto* face = neutral->gameObject().AddComponent<FightUIFace>();
    face->_neutralImage = neutral;
    face->_attackImage = Panel("Attack", &neutral->transform(), {0, 0}, {180, 180}, "#FFFFFF");
    face->_hurtImage = Panel("Hurt", &neutral->transform(), {0, 0}, {180, 180}, "#FFFFFF");
    face->_attackImage->gameObject().SetActive(false);
    face->_hurtImage->gameObject().SetActive(false);
    face->_animator = neutral->gameObject().AddComponent<engine::Animator>();
    face->_animator->SetController(TriggerController({{"Attack", "Attack"}, {"Ouch", "Hurt"}}, {"Bad"}));
    return face;
}

// The end screens' controller: hidden; "Win", "WinBadge" or "Lose" shows its panel and raises the
// sound and music events; "Stop" hides everything again.
engine::AnimatorControllerRef EndController(FightStartEndManager* manager) {
    engine::Ref<FightStartEndManager> m(manager);
    auto clip = [](const char* name, const char* panel) {
        auto c = std::make_shared<AnimationClip>(name, 0.6f);
        c->Active(panel, {{0.0f, true}});
        return c;
    };
    auto win = clip("Win", "EndWin");
    win->Active("EndWin/Badge", {{0.0f, false}});
    auto winBadge = clip("WinBadge", "EndWin");
    winBadge->Active("EndWin/Badge", {{0.0f, true}});
    for (auto* c : {win.get(), winBadge.get()}) {
        c->Event(0.1f, [m] { if (m) m->OnAnimatorPlaySoundWin(); });
        c->Event(0.5f, [m] { if (m) m->OnAnimatorPlayMusicWin(); });
    }
    auto lose = clip("Lose", "EndLose");
    lose->Event(0.1f, [m] { if (m) m->OnAnimatorPlaySoundLose(); });
    lose->Event(0.5f, [m] { if (m) m->OnAnimatorPlayMusicLose(); });
    auto hidden = std::make_shared<AnimationClip>("Hidden", 1.0f, true);
    hidden->Active("EndWin", {{0.0f, false}}).Active("EndLose", {{0.0f, false}});
    auto c = std::make_shared<AnimatorController>();
    for (const char* p : {"Win", "WinBadge", "Lose", "Stop"}) c->parameters.push_back({p, engine::AnimatorParameterType::Trigger});
    c->states = {{"Hidden", hidden}, {"Win", win}, {"WinBadge", winBadge}, {"Lose", lose}};
    c->defaultState = "Hidden";
    c->transitions = {{"", "Win", {{engine::ConditionMode::If, "Win"}}},
                      {"", "WinBadge", {{engine::ConditionMode::If, "WinBadge"}}},
                      {"", "Lose", {{engine::ConditionMode::If, "Lose"}}},
                      {"", "Hidden", {{engine::ConditionMode::If, "Stop"}}}};
    return c;
}

engine::Button* ButtonAt(const char* name, Transform* parent, Vec2 position, const char* text, std::function<void()> fn) {
    engine::Image* image = Panel(name, parent, position, {420, 110}, "#3C6E47");
    auto* button = image->gameObject().AddComponent<engine::Button>();
    Label("Text", &image->transform(), {0, 0}, {420, 110}, text, 40);
    button->onClick.AddListener(std::move(fn));
    return button;
}

void BuildEndScreens(FightStartEndManager* manager, Transform* canvas) {
    GameObject* screens = UI("EndScreens", canvas, {0, 0}, {1920, 1080});
    engine::Ref<FightStartEndManager> m(manager);
    engine::Image* win = Panel("EndWin", &screens->transform(), {0, 0}, {1200, 800}, "#1E3B2BEE");
    Label("Title", &win->transform(), {0, 300}, {1000, 120}, "Victory!", 80);
    manager->_moneyTexts.emplace_back(Label("Money", &win->transform(), {-200, 120}, {300, 80}, "", 48));
    manager->_candiesTexts.emplace_back(Label("Candies", &win->transform(), {200, 120}, {300, 80}, "", 48));
    manager->_happyFace = Panel("OpponentFace", &win->transform(), {0, -40}, {200, 200}, "#FFFFFF");
    GameObject* badge = UI("Badge", &win->transform(), {400, -40}, {200, 240});
    manager->_badgeImage = Panel("Image", &badge->transform(), {0, 30}, {160, 160}, "#FFFFFF");
    manager->_badgeText = Label("Text", &badge->transform(), {0, -90}, {300, 60}, "", 28);
    ButtonAt("ButtonWin", &win->transform(), {-250, -300}, "Collect", [m] { if (m) m->OnButtonEndWinClicked(); });
    engine::Button* doubled =
        ButtonAt("ButtonDouble", &win->transform(), {250, -300}, "Collect x2 (ad)", [m] { if (m) m->OnButtonEndThreeWinCLick(); });
    // Without an advertisement host the doubled reward can never come: no button for it.
    if (!AdsBridge::CanShowRewarded()) doubled->gameObject().SetActive(false);
    engine::Image* lose = Panel("EndLose", &screens->transform(), {0, 0}, {1200, 800}, "#3B1E1EEE");
    Label("Title", &lose->transform(), {0, 300}, {1000, 120}, "Defeat", 80);
    manager->_sadFaces.emplace_back(Panel("OpponentFace", &lose->transform(), {0, 0}, {200, 200}, "#FFFFFF"));
    ButtonAt("ButtonLose", &lose->transform(), {0, -300}, "Back to the map", [m] { if (m) m->OnButtonEndLoseClicked(); });
    win->gameObject().SetActive(false);
    lose->gameObject().SetActive(false);
    auto* animator = screens->AddComponent<engine::Animator>();
    animator->SetController(EndController(manager));
    manager->_animator = animator;
}

FightUIEnergy* BuildEnergy(const char* name, Transform* parent, Vec2 position, bool isPlayer) {
    engine::Text* text = Label(name, parent, position, {160, 70}, "0", 48);
    auto* energy = text->gameObject().AddComponent<FightUIEnergy>();
    energy->_text = text;
    energy->_isPlayer = isPlayer;
    if (isPlayer) {
        energy->_animator = text->gameObject().AddComponent<engine::Animator>();
        energy->_animator->SetController(TriggerController({{"Use", nullptr}, {"No", nullptr}}));
    }
    return energy;
}

FightUIDeckCount* BuildDeckCount(const char* name, Transform* parent, Vec2 position, bool isPlayer) {
    engine::Text* text = Label(name, parent, position, {160, 70}, "0", 40);
    auto* deck = text->gameObject().AddComponent<FightUIDeckCount>();
    deck->_text = text;
    deck->_isPlayer = isPlayer;
    return deck;
}

FightUIPusherIcons* BuildPusherIcons(Transform* parent) {
    GameObject* root = UI("PusherIcons", parent, {0, 460}, {600, 80});
    auto* icons = root->AddComponent<FightUIPusherIcons>();
    icons->_animator = root->AddComponent<engine::Animator>();
    icons->_animator->SetController(TriggerController({{"Change", nullptr}}));
    icons->_leftIcon = Fill("Left", &root->transform(), {-160, 0}, {280, 40}, "#5DBB63");
    icons->_rightIcon = Fill("Right", &root->transform(), {160, 0}, {280, 40}, "#E0533D");
    icons->_pushImage = &Panel("Push", &root->transform(), {0, 0}, {60, 60}, "#5DBB63")->gameObject();
    icons->_holdImage = &Panel("Hold", &root->transform(), {0, 0}, {60, 60}, "#E0533D")->gameObject();
    return icons;
}

FightUIModifiers* BuildModifierBar(Transform* parent) {
    GameObject* root = UI("Modifiers", parent, {0, 360}, {1600, 80});
    auto* bar = root->AddComponent<FightUIModifiers>();
    bar->_leftHolder = &UI("Left", &root->transform(), {-500, 0}, {600, 80})->transform();
    bar->_rightHolder = &UI("Right", &root->transform(), {500, 0}, {600, 80})->transform();
    GameObject* hidden = UI("Hidden", &root->transform(), {0, 0}, {0, 0});
    bar->_hiddenHolder = &hidden->transform();
    hidden->SetActive(false);
    bar->_iconTemplate = ModifierIconTemplate;
    return bar;
}

engine::Toggle* SpeedToggle(const char* name, Transform* parent, Vec2 position, const char* text, engine::ToggleGroup* group) {
    engine::Image* image = Panel(name, parent, position, {110, 110}, "#3C6E47");
    Label("Text", &image->transform(), {0, 0}, {110, 110}, text, 40);
    auto* toggle = image->gameObject().AddComponent<engine::Toggle>();
    toggle->graphic = Panel("Checkmark", &image->transform(), {0, -45}, {80, 12}, "#F2C14E");
    toggle->SetGroup(group);
    return toggle;
}

// Pause and normal speed, top right; the group keeps exactly one of them on.
SpeedButtonsController* BuildSpeedButtons(Transform* parent) {
    GameObject* root = UI("SpeedButtons", parent, {820, -20}, {260, 120});
    auto* group = root->AddComponent<engine::ToggleGroup>();
    auto* speed = root->AddComponent<SpeedButtonsController>();
    speed->_pauseToggle = SpeedToggle("TogglePause", &root->transform(), {-65, 0}, "||", group);
    speed->_normalToggle = SpeedToggle("ToggleNormal", &root->transform(), {65, 0}, ">", group);
    speed->_normalToggle->SetIsOnWithoutNotify(true);
    engine::Ref<SpeedButtonsController> self(speed);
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
void BuildDebugConsole(Transform* parent) {
    engine::Text* text = Label("FightDebugConsole", parent, {-700, 0}, {400, 400}, "", 24);
    text->alignment = engine::TextAnchor::UpperLeft;
    text->gameObject().AddComponent<FightDebugConsole>()->_text = text;
    text->gameObject().SetActive(false);
}

void BuildHud(FightUIManager* ui, FightPlayerCardsManager* hand, FightOpponentCardsManager* opponent,
              FightStartEndManager* startEnd, Transform* canvas) {
    ui->_playerFace = BuildFace("PlayerFace", canvas, {-800, 420});
    ui->_opponentFace = BuildFace("OpponentFace", canvas, {800, 420});
    ui->_playerEnergy = BuildEnergy("PlayerEnergy", canvas, {-800, 280}, true);
    ui->_opponentEnergy = BuildEnergy("OpponentEnergy", canvas, {800, 280}, false);
    ui->_playerDeckCount = BuildDeckCount("PlayerDeck", canvas, {-800, -420}, true);
    ui->_opponentDeckCount = BuildDeckCount("OpponentDeck", canvas, {800, 200}, false);
    ui->_pusherIcons = BuildPusherIcons(canvas);
    ui->_modifiers = BuildModifierBar(canvas);
    ui->_speedButtons = BuildSpeedButtons(canvas);
    BuildDebugConsole(canvas);

    GameObject* handRoot = UI("Hand", canvas, {0, -360}, {900, 380});
    hand->_cardHolderLeft = &UI("Left", &handRoot->transform(), {-300, 0}, {260, 360})->transform();
    hand->_cardHolderCenter = &UI("Center", &handRoot->transform(), {0, 0}, {260, 360})->transform();
    hand->_cardHolderRight = &UI("Right", &handRoot->transform(), {300, 0}, {260, 360})->transform();
    hand->_cardTemplate = PlayerCardTemplate;
    opponent->_cardHolder = &UI("OpponentCardPlace", canvas, {600, 0}, {260, 360})->transform();
    opponent->_cardTemplate = OpponentCardTemplate;

    startEnd->_ready = &Label("Ready", canvas, {0, 0}, {800, 200}, "Ready?", 120)->gameObject();
    startEnd->_go = &Label("Go", canvas, {0, 0}, {800, 200}, "Go!", 140)->gameObject();
    BuildEndScreens(startEnd, canvas);
}

}  // namespace

void FightScene::EnsureGameData() {
    // The boot has made the registry and the ladder; this only covers a scene built without it.
    GameDataSetup::Ensure();
    if (!GlobalData::OpponentDataObject() && !GlobalData::IsSeasonFightOnGoing()) {
        if (const OpponentDataObject* current = TournamentManager::CurrentOpponent())
            GlobalData::SetOpponent(std::make_shared<OpponentDataObject>(current->iOpponentDataId));
    }
}

void FightScene::Build(engine::Scene&) {
    EnsureGameData();
    if (!FightParams::Instance()) GameObject::Create("FightParams")->AddComponent<FightParams>();
    // The shared pictures (portraits, modifier icons), as every scene of the game places them.
    if (!UIParams::Instance() || !SpriteParams::Instance()) {
        GameObject* params = GameObject::Create("Params");
        if (!UIParams::Instance()) ArtParams::Fill(*params->AddComponent<UIParams>());
        if (!SpriteParams::Instance()) ArtParams::Fill(*params->AddComponent<SpriteParams>());
    }
    if (!SDK::single) GameObject::Create("SDK")->AddComponent<SDK>();

    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform().localPosition = {0, 1.5f, -10};
    camera->AddComponent<engine::Camera>();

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
    arena->transform().localPosition = {0, camera->transform().localPosition.y, 0};
    GameObject* boss = GameObject::Create("BossBackground", &arena->transform());
    fight->_bossBackground = boss;
    teams->_leftTeam = BuildTeam("LeftTeam", &arena->transform(), true);
    teams->_rightTeam = BuildTeam("RightTeam", &arena->transform(), false);
    GameObject* wind = GameObject::Create("WindHolder", &arena->transform());
    fx->_windHolder = &wind->transform();
    fx->_windTemplate = FightFXTemplates::Wind;
    fx->_playerAddCardTemplate = FightFXTemplates::Flash("AddCardFX", engine::Color::FromHex("#F2C14E"));
    fx->_opponentAddCardTemplate = fx->_playerAddCardTemplate;

    GameObject* canvas = GameObject::Create<RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    BuildHud(ui, hand, opponent, startEnd, &canvas->transform());
    fx->_playerAddCardHolder = hand->_cardHolderCenter;
    fx->_opponentAddCardHolder = opponent->_cardHolder;
}
