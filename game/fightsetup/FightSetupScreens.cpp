/*
 * Builds three screens under the map's table in code: the choice of fight mode, the tournament
 * setup and the season setup. A builder makes a root with its manager, then lays out widgets at
 * fixed offsets from their parents' centres. The two setups store in the manager's fields the
 * widgets it works with later, and share the helpers for slots, totals, team switch, cards and
 * back buttons. Click handlers given here are plain functions or lambdas holding a Ref that is
 * tested before use. The season builder also makes the end-of-season dialog and its watcher, which
 * hang on the table itself.
 */
#include "game/fightsetup/FightSetupScreens.h"

#include <memory>
#include <string>

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstantiateScope.h"
#include "engine/ui/ToggleGroup.h"
#include "game/art/GameArt.h"
#include "game/collection/CollectionManager.h"
#include "game/fight/DeckPanel.h"
#include "game/fight/DeckPanelView.h"
#include "game/fight/FightArt.h"
#include "game/fightsetup/BugFightSetupDisplay.h"
#include "game/fightsetup/FightModeUIManager.h"
#include "game/fightsetup/FightSeasonSetupUIManager.h"
#include "game/fightsetup/FightSetupProfileCard.h"
#include "game/fightsetup/FightSetupTeamActions.h"
#include "game/fightsetup/FightSetupUIManager.h"
#include "game/season/DialogEntranceFee.h"
#include "game/season/SeasonCountdownController.h"
#include "game/season/SeasonInfoController.h"
#include "game/season/SeasonRewardItemController.h"
#include "game/season/SeasonRewardManager.h"
#include "game/season/SeasonWeekWatcher.h"
#include "game/season/SeasonWidgets.h"
#include "game/uikit/UIKit.h"

namespace FightSetupScreens {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using UIKit::Button;
using UIKit::ButtonKind;
using UIKit::Label;
using UIKit::LocalLabel;
using UIKit::Panel;
using UIKit::Picture;

// The cards are centred at minus and plus kCardX. At 820 wide the right one spans 60 to 880, so a
// gap of 120 stays free in the middle for the VS label, which is 100 wide.
constexpr float kCardX = 470;
constexpr float kCardWidth = 820;
constexpr float kTop = 490;

// A screen's root: full screen over the table, on its meadow.
template <class Manager>
Manager* ScreenRoot(const char* name, Transform& table) {
    // The background goes in before anything the builders add later. The manager comes back with
    // its widget fields still unset, and the calling builder fills in those it has.
    GameObject* root = UIKit::Stretched(name, table);
    UIKit::Background(root->transform(), UIStyle::Meadow);
    return root->AddComponent<Manager>();
}

// The back-to-fight-mode and back-to-map buttons of both setups.
void BackButtons(Transform& root, void (*toMode)(), void (*toMap)()) {
    // Both buttons stand level with the title, Back on the left and Map on the right. The handlers
    // are plain function pointers, so each setup passes the static functions of its own manager.
    Button("ButtonBackToFightMode", root, {-820, kTop}, {220, 72}, "ui_back", toMode, ButtonKind::Secondary);
    Button("ButtonBackToMap", root, {820, kTop}, {220, 72}, "ui_map", toMap, ButtonKind::Secondary);
}

// The team's totals: one bar across the three slots, captioned "Team", with the three sums side
// by side, so it reads as the whole team's and not as one box under each bug.
FightSetupStats Stats(Transform& card, float y) {
    FightSetupStats stats;
    const char* keys[] = {"ui_strength", "ui_defense", "ui_energy"};
    const char* names[] = {"Strength", "Defense", "Energy"};
    // Pointers to the members of stats let one loop build the three boxes. The keys, names and
    // fields must keep the same order, or a sum would appear under another stat's caption.
    engine::Ref<engine::Text>* fields[] = {&stats.strength, &stats.defense, &stats.energy};
    engine::Image* bar = Panel("TeamTotals", card, {0, y}, {760, 84}, UIStyle::Parchment);
    // The bar is there to be read, so it takes no clicks.
    bar->raycastTarget = false;
    LocalLabel("Caption", bar->transform(), {-300, 0}, {150, 60}, "ui_team", UIStyle::FontSmall,
               engine::TextAnchor::MiddleCenter, UIStyle::Ink);
    for (int i = 0; i < 3; ++i) {
        // The centres fall at -110, 90 and 290, which leaves the left end of the bar to the
        // caption centred at -300.
        GameObject* box = UIKit::Box(names[i], bar->transform(), {-110.0f + 200.0f * static_cast<float>(i), 0}, {190, 84});
        LocalLabel("Caption", box->transform(), {0, 20}, {190, 32}, keys[i], UIStyle::FontMin,
                   engine::TextAnchor::MiddleCenter, UIStyle::InkSoft);
        *fields[i] = Label("Value", box->transform(), {0, -16}, {190, 44}, "0", UIStyle::FontBody);
    }
    return stats;
}

// The totals bar's centre: half-way between the slots' lower edge and the buttons' upper edge,
// so it stands apart from both on the tall card of the tournament and the short one of the season.
float TotalsY(float slotY, float top) { return ((slotY - 145) + (-top + 56 + 36)) / 2; }

// One team slot: the bug's picture, name, level and shiny marks.
template <class Display>
Display* Slot(Transform& card, int index, float y) {
    // Index 0 gives Slot1 at x -260 and index 2 gives Slot3 at x 260. At 240 wide, the slots stand
    // 20 apart.
    const std::string name = "Slot" + std::to_string(index + 1);
    engine::Image* back = Panel(name, card, {-260.0f + 260.0f * static_cast<float>(index), y}, {240, 290}, UIStyle::Parchment);
    // Display is the player's or the opponent's slot component; the template works for either as
    // long as it has the fields set below.
    auto* slot = back->gameObject().AddComponent<Display>();
    // Whatever belongs to the bug hangs under this box, so switching _bugGroup off hides the
    // picture, texts and marks together and leaves the empty parchment.
    GameObject* bug = UIKit::Box("Bug", back->transform(), {0, 0}, {240, 290});
    slot->_bugGroup = bug;
    slot->_pictureHolder = &UIKit::Box("Picture", bug->transform(), {0, 30}, {190, 170})->transform();
    slot->_nameText = Label("Name", bug->transform(), {0, -88}, {228, 40}, "", UIStyle::FontSmall);
    slot->_levelText = Label("Level", bug->transform(), {0, -124}, {228, 32}, "", UIStyle::FontMin,
                             engine::TextAnchor::MiddleCenter, UIStyle::InkSoft);
    // The marks stand at x -44, 0 and 44. They are stored by index, so _shinyMarks must already
    // have room for three.
    for (int k = 0; k < 3; ++k)
        slot->_shinyMarks[static_cast<std::size_t>(k)] =
            &Picture("Shiny" + std::to_string(k + 1), bug->transform(), {-44.0f + 44.0f * static_cast<float>(k), 122}, {38, 38},
                     GameArt::Get().starFull)->gameObject();
    // Hidden at first, because the name and level are still blank and no picture has been put in
    // the holder.
    bug->SetActive(false);
    return slot;
}

// The team switch: a button that opens a drop-down with the two teams.
FightSetupTeamActions* TeamSwitch(Transform& card, Vec2 centre) {
    GameObject* root = UIKit::Box("TeamActions", card, centre, {240, 72});
    auto* actions = root->AddComponent<FightSetupTeamActions>();
    // The listeners below hold this Ref and not the raw pointer, and test it on each call, so a
    // late click on a component that is gone does nothing.
    engine::Ref<FightSetupTeamActions> self(actions);
    Button("ButtonTeamSwitch", root->transform(), {0, 0}, {240, 72}, "ui_team", [self] {
        if (self) self->OnSwitchClicked();
    }, ButtonKind::Secondary);
    // The drop-down opens upwards, as the button stands near the card's lower edge. Centred at 150
    // and 190 high, it ends at 55, clear of the button's upper edge at 36.
    engine::Image* dropdown = Panel("Dropdown", root->transform(), {0, 150}, {300, 190}, UIStyle::Cream);
    actions->_dropdownRect = &UIKit::Rect(dropdown->gameObject());
    auto* group = dropdown->gameObject().AddComponent<engine::ToggleGroup>();
    actions->_toggleTeam1 = UIKit::Toggle("ToggleTeam1", dropdown->transform(), {0, 44}, 260, "ui_team_1");
    actions->_toggleTeam2 = UIKit::Toggle("ToggleTeam2", dropdown->transform(), {0, -44}, 260, "ui_team_2");
    actions->_toggleTeam1->SetGroup(group);
    actions->_toggleTeam2->SetGroup(group);
    // The new value is passed on whether it is on or off, so the handlers have to deal with both.
    actions->_toggleTeam1->onValueChanged.AddListener([self](bool on) {
        if (self) self->OnTeam1Toggled(on);
    });
    actions->_toggleTeam2->onValueChanged.AddListener([self](bool on) {
        if (self) self->OnTeam2Toggled(on);
    });
    // The drop-down shows while the flag "Open" is on.
    auto closed = std::make_shared<engine::AnimationClip>("Closed", 1.0f, true);
    // Each clip has a single key at time 0 that switches the child named Dropdown. That name must
    // match the panel built above, or the clip would find nothing to switch.
    closed->Active("Dropdown", {{0.0f, false}});
    auto open = std::make_shared<engine::AnimationClip>("Opened", 1.0f, true);
    open->Active("Dropdown", {{0.0f, true}});
    auto c = std::make_shared<engine::AnimatorController>();
    c->parameters = {{"Open", engine::AnimatorParameterType::Bool}};
    // Two states hang on one flag: Closed goes to Opened while Open is set, and Opened goes back
    // once it is not. The state names and the flag's name must read the same in the states, the
    // parameter and both transitions.
    c->states = {{"Closed", closed}, {"Opened", open}};
    c->defaultState = "Closed";
    c->transitions = {{"Closed", "Opened", {{engine::ConditionMode::If, "Open"}}},
                      {"Opened", "Closed", {{engine::ConditionMode::IfNot, "Open"}}}};
    // The animator sits on the root and not on the drop-down, which the Closed clip switches off.
    actions->_animator = root->AddComponent<engine::Animator>();
    actions->_animator->SetController(c);
    // Off from the start, in line with the default state Closed, so the list does not depend on
    // the animator's first step to be hidden.
    dropdown->gameObject().SetActive(false);
    return actions;
}

// The player's card. `openDeck` opens the deck panel of the screen it is on.
FightSetupProfileCardPlayer* PlayerCard(Transform& root, Vec2 centre, float height, void (*openDeck)()) {
    engine::Image* back = Panel("PlayerCard", root, centre, {kCardWidth, height}, UIStyle::Cream);
    Transform& card = back->transform();
    auto* player = back->gameObject().AddComponent<FightSetupProfileCardPlayer>();
    // Positions count from the card's centre, so top is its upper edge and -top its lower one. The
    // header and slots hang from top and the buttons stand on -top, which lets one function serve
    // both card heights.
    const float top = height / 2;
    Panel("Header", card, {0, top - 44}, {kCardWidth - 24, 72}, UIStyle::Water)->raycastTarget = false;
    LocalLabel("Name", card, {-250, top - 44}, {280, 60}, "ui_you", UIStyle::FontSubheading, engine::TextAnchor::MiddleLeft,
               UIStyle::InkLight);
    player->_winsText = Label("Wins", card, {110, top - 44}, {220, 56}, "", UIStyle::FontSmall,
                              engine::TextAnchor::MiddleCenter, UIStyle::InkLight);
    player->_rankText = Label("Rank", card, {300, top - 44}, {180, 56}, "", UIStyle::FontSmall,
                              engine::TextAnchor::MiddleCenter, UIStyle::InkLight);
    // The header ends 80 below the card's edge and the slots begin at 100, which leaves a gap of
    // 20. The 145 is half a slot's height.
    const float slotY = top - 100 - 145;
    for (int i = 0; i < 3; ++i) {
        auto* slot = Slot<BugFightSetupDisplayPlayer>(card, i, slotY);
        engine::Ref<BugFightSetupDisplayPlayer> ref(slot);
        // The bug group itself becomes a button, so this click goes with a shown bug. The add
        // button hangs on the slot, outside the group, so it can be visible while the group is
        // off.
        auto* clickable = slot->_bugGroup->AddComponent<engine::Button>();
        clickable->onClick.AddListener([ref] { if (ref) ref->OnClicked(); });
        engine::Button* add = Button("ButtonAdd", slot->transform(), {0, 0}, {210, 80}, "ui_empty_slot", [ref] {
            if (ref) ref->OnAddClicked();
        }, ButtonKind::Plain);
        slot->_emptyGroup = &add->gameObject();
        // The order matters: the card's Refresh pairs display number i with team member number i.
        player->_bugDisplays.emplace_back(slot);
    }
    // On the season's card, 600 high, the slots end at -90 and the buttons begin at -208, so the
    // bar is centred at -149. On the tournament's card, 700 high, the edges are -40 and -258,
    // which gives -149 again with wider gaps.
    player->_stats = Stats(card, TotalsY(slotY, top));
    // The buttons are 72 high, so their lower edge is 20 above the card's. Their x positions -260,
    // 0 and 260 line each one up with a slot.
    const float buttonsY = -top + 56;
    player->_teamActions = TeamSwitch(card, {-260, buttonsY});
    player->_cardsButton = Button("ButtonCards", card, {0, buttonsY}, {240, 72}, "ui_cards", openDeck, ButtonKind::Secondary);
    engine::Ref<FightSetupProfileCardPlayer> ref(player);
    Button("ButtonChangeTeam", card, {260, buttonsY}, {240, 72}, "ui_change_team", [ref] {
        if (ref) ref->OnChangeTeamClicked();
    }, ButtonKind::Secondary);
    return player;
}

// Laid out like the player's card, but without the team switch, the change button and the
// clickable slots, since the opponent's team is there to be looked at and not edited.
FightSetupProfileCardOpponent* OpponentCard(Transform& root, Vec2 centre, float height, void (*openDeck)()) {
    engine::Image* back = Panel("OpponentCard", root, centre, {kCardWidth, height}, UIStyle::Cream);
    Transform& card = back->transform();
    auto* opponent = back->gameObject().AddComponent<FightSetupProfileCardOpponent>();
    const float top = height / 2;
    // A boss's card glows red with lightning about it.
    engine::Image* boss = Panel("BossBackground", card, {0, 0}, {kCardWidth - 16, height - 16}, UIStyle::Berry);
    boss->raycastTarget = false;
    opponent->_bossBackground = &boss->gameObject();
    // Both bolts share one parent, so a single switch covers them. The card's Initialize turns
    // this box and the red background on or off with each opponent, which is why they are built
    // for ordinary opponents too.
    GameObject* bolts = UIKit::Box("BossLightnings", card, {0, 0}, {kCardWidth, height});
    // The bolts mirror each other at x -380 and 380, 30 in from the card's sides.
    for (int i = 0; i < 2; ++i)
        Picture("Lightning", bolts->transform(), {i == 0 ? -kCardWidth / 2 + 30 : kCardWidth / 2 - 30, top - 40}, {56, 80},
                FightArt::Get().bolt, UIStyle::Sun)->raycastTarget = false;
    opponent->_bossLightnings = bolts;
    Panel("Header", card, {0, top - 44}, {kCardWidth - 24, 72}, UIStyle::Wood)->raycastTarget = false;
    // The portrait sits inside the header, clear of the first slot under it.
    opponent->_profilePicture = Picture("Portrait", card, {-350, top - 44}, {64, 64}, nullptr);
    opponent->_nameText = Label("Name", card, {-100, top - 44}, {320, 60}, "", UIStyle::FontSubheading,
                                engine::TextAnchor::MiddleLeft, UIStyle::InkLight);
    opponent->_winsText = Label("Wins", card, {160, top - 44}, {200, 56}, "", UIStyle::FontSmall,
                                engine::TextAnchor::MiddleCenter, UIStyle::InkLight);
    opponent->_rankText = Label("Rank", card, {320, top - 44}, {150, 56}, "", UIStyle::FontSmall,
                                engine::TextAnchor::MiddleCenter, UIStyle::InkLight);
    const float slotY = top - 100 - 145;
    for (int i = 0; i < 3; ++i) opponent->_bugDisplays.emplace_back(Slot<BugFightSetupDisplayOpponent>(card, i, slotY));
    opponent->_stats = Stats(card, TotalsY(slotY, top));
    Button("ButtonCards", card, {0, -top + 56}, {240, 72}, "ui_cards", openDeck, ButtonKind::Secondary);
    return opponent;
}

// These openers take no arguments, as the cards' openDeck parameter demands. The team is therefore
// looked up when the button is pressed and not when the screen is built, so a changed team shows
// up.
void OpenPlayerDeckNormal() { FightSetupUIManager::OpenDeckPanel(CollectionManager::FightTeam()); }
void OpenOpponentDeckNormal() {
    // The team comes from the opponent's card, which holds the one last given to its Initialize.
    // After a null opponent that list is empty.
    FightSetupUIManager::With([](auto& m) {
        if (m._profileCardOpponent) FightSetupUIManager::OpenDeckPanel(m._profileCardOpponent->FightTeam());
    });
}
void OpenPlayerDeckSeason() { FightSeasonSetupUIManager::OpenDeckPanel(CollectionManager::FightTeam()); }
void OpenOpponentDeckSeason() {
    FightSeasonSetupUIManager::With([](auto& m) {
        if (m._profileCardOpponent) FightSeasonSetupUIManager::OpenDeckPanel(m._profileCardOpponent->FightTeam());
    });
}

// A confirmation dialog on the DialogTip base: its confirm and cancel buttons under the body.
// With `withCancel` false, a dialog that only informs: one button in the middle.
template <class Tip>
Tip* TipDialog(const char* name, Transform& parent, Vec2 size, const char* titleKey, const char* confirmKey,
               UIKit::Dialog* out = nullptr, bool withCancel = true) {
    UIKit::Dialog dialog = UIKit::MakeDialog(name, parent, size, titleKey);
    auto* tip = dialog.root->AddComponent<Tip>();
    // Puts the buttons' lower edge one Padding above the dialog's bottom, whatever size was asked
    // for.
    const float y = -size.y / 2 + UIStyle::Padding + UIStyle::ButtonHeight / 2;
    // With a cancel button the pair stands at -190 and 190, 40 apart at a width of 340. No click
    // handler is given here: the buttons reach the tip through its fields. Without cancel,
    // _cancelButton stays unset, and code in Tip must allow for that.
    tip->_confirmButton = Button("ButtonConfirm", *dialog.body, {withCancel ? -190.0f : 0.0f, y},
                                 {340, UIStyle::ButtonHeight}, confirmKey, nullptr);
    if (withCancel)
        tip->_cancelButton = Button("ButtonCancel", *dialog.body, {190, y}, {340, UIStyle::ButtonHeight}, "ui_cancel",
                                    nullptr, ButtonKind::Secondary);
    // Callers that add content of their own need the dialog's body, so its handles are copied out
    // on request.
    if (out) *out = dialog;
    return tip;
}

}  // namespace

void BuildFightModeScreen(Transform& table) {
    auto* manager = ScreenRoot<FightModeUIManager>("FightMode", table);
    Transform& root = manager->transform();
    LocalLabel("Title", root, {0, 400}, {1200, 90}, "ui_fight_mode_title", UIStyle::FontHeading);
    // One row per mode keeps the two cards alike. A row's name goes to its button and, with Card
    // added, to the panel around it.
    const struct { const char* name; const char* title; const char* info; float x; void (*fn)(); ButtonKind kind; } modes[] = {
        {"ButtonNormalMode", "ui_normal_mode", "ui_normal_mode_info", -380, FightModeUIManager::OnNormalModeClicked, ButtonKind::Primary},
        {"ButtonSeasonMode", "ui_season_mode", "ui_season_mode_info", 380, FightModeUIManager::OnSeasonModeClicked, ButtonKind::Primary},
    };
    for (const auto& m : modes) {
        engine::Image* card = Panel(std::string(m.name) + "Card", root, {m.x, 20}, {640, 520});
        // The sign of x also picks the picture: a badge on the left, a rank icon on the right.
        // Moving a row across the centre would change its icon.
        Picture("Icon", card->transform(), {0, 110}, {200, 200},
                m.x < 0 ? GameArt::Get().badges[2] : GameArt::Get().rankIcons[12])->raycastTarget = false;
        LocalLabel("Info", card->transform(), {0, -60}, {560, 110}, m.info, UIStyle::FontBody);
        Button(m.name, card->transform(), {0, -190}, {420, UIStyle::ButtonHeight}, m.title, m.fn, m.kind);
    }
    Button("ButtonExitFight", root, {0, -410}, {320, UIStyle::ButtonHeight}, "ui_map", FightModeUIManager::OnExitFightClicked,
           ButtonKind::Secondary);
}

void BuildFightSetupScreen(Transform& table) {
    auto* manager = ScreenRoot<FightSetupUIManager>("FightSetup", table);
    Transform& root = manager->transform();
    LocalLabel("Title", root, {0, kTop}, {600, 80}, "ui_normal_mode", UIStyle::FontHeading);
    BackButtons(root, FightSetupUIManager::OnButtonBackToFightModeClicked, FightSetupUIManager::OnButtonBackToMapClicked);
    // The cards span -310 to 390, between the reward bar, which ends at -396, and the row of title
    // and buttons, which begins at 450.
    constexpr float kCardY = 40, kCardHeight = 700;
    manager->_profileCardPlayer = PlayerCard(root, {-kCardX, kCardY}, kCardHeight, OpenPlayerDeckNormal);
    manager->_profileCardOpponent = OpponentCard(root, {kCardX, kCardY}, kCardHeight, OpenOpponentDeckNormal);
    LocalLabel("Vs", root, {0, kCardY}, {100, 100}, "ui_vs", UIStyle::FontSubheading);
    // The centre is 40 + 350 + 34 = 424, so at 64 high the strip begins 2 above the card's edge at
    // 390. The rematch strip uses the same sum over the player's card.
    engine::Image* bossTitle = Panel("BossTitle", root, {kCardX, kCardY + kCardHeight / 2 + 34}, {360, 64}, UIStyle::Berry);
    LocalLabel("Text", bossTitle->transform(), {0, 0}, {340, 56}, "ui_boss", UIStyle::FontBody,
               engine::TextAnchor::MiddleCenter, UIStyle::InkLight);
    // The manager gets the panel and not the label, so one switch covers both.
    manager->_bossTitle = &bossTitle->gameObject();

    // Rematches after the tournament: the chosen opponent's number between previous and next.
    engine::Image* post = Panel("PostGame", root, {-kCardX, kCardY + kCardHeight / 2 + 34}, {560, 64}, UIStyle::Parchment);
    Button("ButtonPreviousOpponent", post->transform(), {-200, 0}, {150, 56}, "ui_previous_opponent",
           FightSetupUIManager::OnButtonPreviousOpponentClicked, ButtonKind::Secondary);
    LocalLabel("Caption", post->transform(), {-20, 0}, {180, 56}, "ui_post_game", UIStyle::FontSmall);
    manager->_postGameOpponentNumberText = Label("Number", post->transform(), {80, 0}, {60, 56}, "1", UIStyle::FontBody);
    Button("ButtonNextOpponent", post->transform(), {200, 0}, {150, 56}, "ui_next_opponent",
           FightSetupUIManager::OnButtonNextOpponentClicked, ButtonKind::Secondary);
    manager->_postGamePanel = &post->gameObject();

    // The reward of a win and the fight button.
    engine::Image* bar = Panel("RewardBar", root, {-200, -448}, {1300, 104}, UIStyle::Cream);
    Transform& b = bar->transform();
    LocalLabel("Caption", b, {-520, 0}, {220, 80}, "ui_reward", UIStyle::FontBody);
    const GameArt& art = GameArt::Get();
    manager->_rewardMoneyText = UIKit::Counter("Money", b, {-280, 0}, art.coin, "0", 240);
    manager->_rewardCandiesText = UIKit::Counter("Candies", b, {-20, 0}, art.candy, "0", 240);
    // Caption and badges share this box, so a reward without a badge can drop both at once.
    GameObject* badges = UIKit::Box("Badges", b, {270, 0}, {320, 100});
    manager->_rewardBadgeGroup = badges;
    LocalLabel("BadgeCaption", badges->transform(), {-70, 0}, {180, 80}, "ui_badge", UIStyle::FontBody);
    // The badge pictures lie on the same spot and would overlap if shown together. Their order in
    // _rewardBadges follows art.badges, so an index means the same badge in both.
    for (int i = 0; i < GameArt::kBadgeCount; ++i) {
        engine::Image* badge = Picture("Badge" + std::to_string(i + 1), badges->transform(), {70, 0}, {84, 84},
                                       art.badges[static_cast<std::size_t>(i)]);
        badge->raycastTarget = false;
        manager->_rewardBadges.emplace_back(badge);
    }
    // The button spans x 480 to 880 and the bar beside it ends at 450, which leaves 30 between
    // them.
    manager->_fightButton = Button("ButtonFight", root, {680, -448}, {400, 100}, "ui_fight",
                                   FightSetupUIManager::OnFightButtonClicked);
    manager->_deckPanel = DeckPanelView::Build(&root);
}

void BuildFightSeasonSetupScreen(Transform& table) {
    auto* manager = ScreenRoot<FightSeasonSetupUIManager>("FightSeasonSetup", table);
    Transform& root = manager->transform();
    LocalLabel("Title", root, {0, kTop}, {440, 80}, "ui_season_mode", UIStyle::FontHeading);
    BackButtons(root, FightSeasonSetupUIManager::OnButtonBackToFightModeClicked,
                FightSeasonSetupUIManager::OnButtonBackToMapClicked);
    // These cards are 100 shorter than the tournament's and set lower, from -376 to 224, which
    // frees the band above them for the rank widgets.
    constexpr float kCardY = -76, kCardHeight = 600;
    // The rank widgets fill the band between the top buttons and the cards at a little under full
    // size, so they keep clear of Back, Map, the countdown and the cards' headers.
    constexpr float kInfoScale = 0.85f, kInfoY = 339;
    manager->_playerSeasonInfoController = SeasonWidgets::Info("PlayerSeasonInfo", root, {-kCardX, kInfoY});
    manager->_oppoentSeasonInfoController = SeasonWidgets::Info("OpponentSeasonInfo", root, {kCardX, kInfoY});
    manager->_playerSeasonInfoController->transform().localScale = {kInfoScale, kInfoScale, 1};
    manager->_oppoentSeasonInfoController->transform().localScale = {kInfoScale, kInfoScale, 1};
    manager->_profileCardPlayer = PlayerCard(root, {-kCardX, kCardY}, kCardHeight, OpenPlayerDeckSeason);
    manager->_profileCardOpponent = OpponentCard(root, {kCardX, kCardY}, kCardHeight, OpenOpponentDeckSeason);
    // The cover shares the card's lower edge at -376 but reaches up to 384, so it spans the
    // opponent's card and also the rank widget centred at 339. A change to kCardY, kCardHeight or
    // kInfoY has to keep that true.
    engine::Image* fake = Panel("FakeOpponent", root, {kCardX, kCardY + 80}, {kCardWidth, kCardHeight + 160}, UIStyle::Parchment);
    engine::Color shadow = UIStyle::InkSoft;
    // Half-transparent, so the rank icon reads as a shadow of an opponent and not as a real rank.
    shadow.a = 0.5f;
    Picture("Icon", fake->transform(), {0, 60}, {220, 220}, GameArt::Get().rankIcons[0], shadow)->raycastTarget = false;
    LocalLabel("Text", fake->transform(), {0, -120}, {600, 80}, "ui_opponent", UIStyle::FontSubheading);
    manager->_fakeOppoent = &fake->gameObject();
    manager->_vsObject = &LocalLabel("Vs", root, {0, kCardY}, {100, 100}, "ui_vs", UIStyle::FontSubheading)->gameObject();
    // Stands between the two rank widgets, nearly level with them. The text starts blank, and the
    // manager gets it apart from the object that is switched on and off.
    engine::Image* countdown = Panel("Countdown", root, {0, 330}, {460, 84}, UIStyle::Sun);
    manager->_countdownText = Label("Text", countdown->transform(), {0, 0}, {440, 76}, "", UIStyle::FontSmall);
    manager->_countdownObject = &countdown->gameObject();

    engine::Image* bar = Panel("SeasonBar", root, {-200, -448}, {1300, 104}, UIStyle::Cream);
    Transform& b = bar->transform();
    manager->_entranceFeeText = UIKit::CaptionCounter("EntranceFee", b, {-500, 0}, GameArt::Get().coin, "ui_entrance_fee", "0", 260);
    manager->_seasonWinsText = Label("SeasonWins", b, {-250, 0}, {220, 80}, "", UIStyle::FontBody);
    LocalLabel("CountdownCaption", b, {-20, 18}, {260, 36}, "ui_season_ends_in", UIStyle::FontMin,
               engine::TextAnchor::MiddleCenter, UIStyle::InkSoft);
    // The time left in the season has a component of its own, which gets its text here and not
    // through the manager.
    auto* seasonCountdown = UIKit::Box("SeasonCountdown", b, {-20, -18}, {260, 44})->AddComponent<SeasonCountdownController>();
    seasonCountdown->_countdownText = Label("Text", seasonCountdown->transform(), {0, 0}, {260, 44}, "", UIStyle::FontSmall);
    Button("ButtonSeasonRewards", b, {360, 0}, {400, 80}, "ui_season_rewards",
           FightSeasonSetupUIManager::OnButtonSeasonRewardPreviewClicked, ButtonKind::Secondary);
    manager->_fightButton = Button("ButtonFight", root, {680, -448}, {400, 100}, "ui_fight",
                                   FightSeasonSetupUIManager::OnFightButtonClicked);
    manager->_deckPanel = DeckPanelView::Build(&root);

    // Free coins for a video when the fee cannot be paid.
    UIKit::Dialog feeDialog;
    // This tip keeps its cancel button, so the player can turn the video down. The dialog is
    // copied out because two labels are added to its body.
    auto* fee = TipDialog<DialogEntranceFee>("DialogEntranceFee", root, {1000, 560}, "ui_entrance_fee", "ui_watch_ad", &feeDialog);
    LocalLabel("Info", *feeDialog.body, {0, 90}, {880, 120}, "ui_free_coins", UIStyle::FontBody);
    fee->_freeMoneyCountText = Label("FreeMoneyCount", *feeDialog.body, {0, -20}, {880, 60}, "", UIStyle::FontBody);
    manager->_dialogEntranceFeeTip = fee;
    // Made without a tip component, so the closing is wired by hand in the button below.
    UIKit::Dialog feeShort = UIKit::MakeDialog("DialogFeeShort", root, {1000, 500}, "ui_entrance_fee", UIStyle::LayerPopup);
    manager->_feeShortDialog = feeShort.root;
    manager->_feeShortText = Label("Info", *feeShort.body, {0, 40}, {880, 180}, "", UIStyle::FontBody);
    // The listener lives on after this function returns, so it holds a Ref with which it can tell
    // that the dialog is gone.
    engine::Ref<GameObject> feeShortRoot(feeShort.root);
    Button("ButtonOk", *feeShort.body, {0, -160}, {UIStyle::ButtonWidth, UIStyle::ButtonHeight}, "ui_confirm", [feeShortRoot] {
        if (feeShortRoot) feeShortRoot->SetActive(false);
    });

    // What the ranks pay at the end of a season.
    UIKit::Dialog previewDialog;
    auto* preview = TipDialog<DialogTip>("DialogSeasonRewards", root, {1200, 900}, "ui_season_rewards", "ui_confirm",
                                         &previewDialog, false);
    // The rows stand at y 230, 15 and -200, 215 apart. Their ranks are fixed samples, so they are
    // set once here and need no field in the manager.
    const int shownRanks[] = {5, 15, 25};
    for (int i = 0; i < 3; ++i) {
        auto* item = SeasonWidgets::RankReward("Rank" + std::to_string(shownRanks[i]), *previewDialog.body,
                                               {0, 230.0f - 215.0f * static_cast<float>(i)}, 1100);
        item->SetRank(shownRanks[i]);
    }
    manager->_dialogSeasonRewardTip = preview;

    // The end-of-season reward, shown over the map when a new season began.
    UIKit::Dialog rewardDialog;
    // The parent is the table and not this screen's root, so the dialog can show while the setup
    // screen is closed.
    auto* reward = TipDialog<DialogTip>("DialogSeasonReward", table, {1200, 520}, "ui_season_reward_title", "ui_claim",
                                        &rewardDialog, false);
    auto* item = SeasonWidgets::RankReward("LastSeason", *rewardDialog.body, {0, 20}, 1100);
    // The watcher hangs on the table for the same reason: its work must not depend on the season
    // setup being open.
    GameObject* season = GameObject::Create("SeasonWatch", &table);
    auto* watcher = season->AddComponent<SeasonWeekWatcher>();
    engine::Ref<SeasonRewardItemController> view(item);
    engine::Ref<DialogTip> tip(reward);
    // The row gets its rank and is refreshed before the dialog opens, so the player does not see
    // it with old contents. The two Refs are tested apart, so a missing row does not keep the
    // dialog from opening.
    watcher->_showRewardDialog = [view, tip](int rank) {
        if (view) {
            view->SetRank(rank);
            view->Refresh(rank);
        }
        if (tip) tip->Open();
    };
}

}  // namespace FightSetupScreens
