/*
 * Runs the season setup screen from the player's rank and entrance fee up to loading the fight
 * scene. Refresh caches the fee and a set of candidate opponents; the fight button checks team and
 * money, takes the cached fee, raises _matching and starts the Matching coroutine. That shuffles
 * candidates on display, draws the real opponent, counts down, hands the opponent to GlobalData
 * and loads the scene. While _matching is set, the fight button and both back buttons do nothing;
 * finding no opponent lowers it again and refunds the fee.
 */
#include "game/fightsetup/FightSeasonSetupUIManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/ads/AdsBridge.h"
#include "game/audio/SoundsManager.h"
#include "game/collection/CollectionManager.h"
#include "game/fight/DeckPanel.h"
#include "game/fightsetup/FightSetupProfileCard.h"
#include "game/fightsetup/FightSetupUIManager.h"
#include "game/flow/GlobalData.h"
#include "game/flow/SceneNames.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/hud/TableHUDManager.h"
#include "game/localization/LocalInit.h"
#include "game/player/PlayerData.h"
#include "game/season/DialogEntranceFee.h"
#include "game/season/SeasonInfoController.h"
#include "game/season/SeasonTournamentManager.h"
#include "game/tutorial/TipsManager.h"
#include "game/uikit/UIKit.h"

namespace {
constexpr float kShuffleSeconds = 3;
constexpr int kCandidates = 10;

struct State {
    engine::Ref<FightSeasonSetupUIManager> instance;
};

State& S() {
    static State state;
    return state;
}
}  // namespace

FightSeasonSetupUIManager* FightSeasonSetupUIManager::Instance() { return S().instance.Get(); }

void FightSeasonSetupUIManager::Awake() {
    TableScreen::Awake();
    S().instance = this;
}

void FightSeasonSetupUIManager::Start() {
    // Open can run before Start and initializes the screen itself, so the flag keeps the setup
    // from running a second time here.
    if (!_initialized) Initialize();
}

// The look before a match: a placeholder stands in for the opponent and the fight button is
// available. Matching swaps these pieces the other way round, and comes back here when it finds
// nobody.
void FightSeasonSetupUIManager::ShowIdle() {
    if (_profileCardOpponent) _profileCardOpponent->gameObject().SetActive(false);
    if (_oppoentSeasonInfoController) _oppoentSeasonInfoController->gameObject().SetActive(false);
    if (_vsObject) _vsObject->SetActive(false);
    if (_countdownObject) _countdownObject->SetActive(false);
    if (_fakeOppoent) _fakeOppoent->SetActive(true);
    if (_fightButton) _fightButton->gameObject().SetActive(true);
}

void FightSeasonSetupUIManager::Initialize() {
    With([](auto& self) {
        self._initialized = true;
        if (self._profileCardPlayer) self._profileCardPlayer->Initialize();
        self.ShowIdle();
        if (self._deckPanel) self._deckPanel->Initialize();
    });
}

void FightSeasonSetupUIManager::Open() {
    With([](auto& self) {
        if (!self._initialized) Initialize();
        if (self._profileCardPlayer) self._profileCardPlayer->Initialize();
        self.gameObject().SetActive(true);
        Refresh();
    });
}

void FightSeasonSetupUIManager::Close() {
    // The bug panel is opened through FightSetupUIManager, so it is closed there as well as hiding
    // this screen.
    FightSetupUIManager::CloseBugPanel();
    With([](auto& self) { self.gameObject().SetActive(false); });
}

void FightSeasonSetupUIManager::Refresh() {
    With([](auto& self) {
        if (self._profileCardPlayer) self._profileCardPlayer->Refresh();
        // An empty team disables the button; the click handler tests the team again before it
        // takes any money.
        if (self._fightButton) self._fightButton->interactable = !CollectionManager::FightTeam().empty();
        // These candidates only feed the shuffle animation. The opponent actually fought is drawn
        // separately in Matching and need not be among them.
        self._candidateOpponents = SeasonTournamentManager::GetCandidateOpponents(kCandidates);
        const int rank = SeasonTournamentManager::CurrentSeasonRank();
        const SeasonRankConfigPO* row = SeasonTournamentManager::GetRankConfig(rank);
        // Without a config row the fee, its label and the win count keep their earlier values,
        // while the player's card, the button and the candidates have already been updated.
        if (!row) {
            engine::Log::Error("找不到段位配置：" + std::to_string(rank));
            return;
        }
        if (self._playerSeasonInfoController)
            self._playerSeasonInfoController->Refresh(rank, SeasonTournamentManager::CurrentSeasonStar(),
                                                      SeasonTournamentManager::CurrentWinStreak(), row->StarMax, false);
        // The fee is kept because the click handler compares and charges this value and Matching
        // refunds it, so all three agree with the amount shown.
        self._currEntranceFee = row->EntranceFee;
        if (self._entranceFeeText) self._entranceFeeText->SetText(std::to_string(self._currEntranceFee));
        if (self._seasonWinsText)
            self._seasonWinsText->SetText(LocalInit::Get("wins") + ": " +
                                          std::to_string(SeasonTournamentManager::CurrentSeasonWins()));
    });
}

int FightSeasonSetupUIManager::CurrentEntranceFee() {
    return Read([](const auto& self) { return self._currEntranceFee; }, 0);
}

bool FightSeasonSetupUIManager::IsMatching() {
    return Read([](const auto& self) { return self._matching; }, false);
}

void FightSeasonSetupUIManager::OpenBugPanel(const BugDataPtr& bug) { FightSetupUIManager::OpenBugPanel(bug); }

void FightSeasonSetupUIManager::OpenDeckPanel(const std::vector<BugDataPtr>& bugs) {
    With([&bugs](auto& self) {
        if (!self._deckPanel || bugs.empty()) return;
        self._deckPanel->Refresh(bugs);
        self._deckPanel->Open();
    });
}

void FightSeasonSetupUIManager::OnFightButtonClicked() {
    With([](auto& self) {
        // A match already under way has been paid for; without this a second click would charge
        // again and start a second coroutine.
        if (self._matching) return;
        if (CollectionManager::FightTeam().empty()) {
            engine::Log::Warning("FightSeasonSetupUIManager: 队伍为空，不能开始战斗");
            return;
        }
        // Holding exactly the fee is enough: 50 coins against a fee of 50 passes and leaves 0.
        // Each branch inside returns before anything is charged.
        if (PlayerData::Money() < self._currEntranceFee) {
            // The offer of free coins is paid by a video: without an advertisement host the
            // player is told the fee, the coins held and where coins come from.
            if (!AdsBridge::CanShowRewarded()) {
                // The dialog needs both its object and its text; if either is not set, a general
                // tip is shown instead.
                if (self._feeShortDialog && self._feeShortText) {
                    self._feeShortText->SetText(UIKit::Format(
                        "ui_fee_short", {std::to_string(self._currEntranceFee), std::to_string(PlayerData::Money())}));
                    self._feeShortDialog->SetActive(true);
                } else {
                    TipsManager::ShowTips(LocalInit::Get("tips3"));
                }
                return;
            }
            if (self._dialogEntranceFeeTip) {
                // The confirm action runs later, when this screen may be gone, so it holds a Ref
                // and tests it instead of keeping a bare pointer to self.
                engine::Ref<FightSeasonSetupUIManager> ref(&self);
                self._dialogEntranceFeeTip->SetConfirmAction([ref] {
                    if (ref) ref->OfferFreeMoney();
                });
                self._dialogEntranceFeeTip->Open();
            }
            return;
        }
        // Payment comes before matching, which is why the coroutine's failure path has to give the
        // fee back.
        PlayerData::ChangeMoney(-self._currEntranceFee);
        self._matching = true;
        if (self._fightButton) self._fightButton->gameObject().SetActive(false);
        self.StartCoroutine(self.Matching());
    });
}

void FightSeasonSetupUIManager::OfferFreeMoney() {
    // The allowance is tested before the video, so nobody watches one for coins that can't be
    // granted.
    if (!SeasonTournamentManager::CanGetFreeMoney()) return;
    AdsBridge::Instance().ShowReward(
        IAdsBridge::AdKeys{PlayerData::AdKey()},
        [] {
            // The grant is counted and the coins are paid together in the reward callback. The
            // error callback only logs, so a video that fails to show changes neither.
            SeasonTournamentManager::AddDailyFreeMoney();
            PlayerData::ChangeMoney(SeasonTournamentManager::FREE_MONEY_AMOUNT);
        },
        [](const std::string& message) { engine::Log::Error("激励视频 广告显示失败--" + message); }, "");
}

// Serves both the quick shuffle and the final opponent. The profile card is filled even when there
// is no season info widget to draw the rank.
void FightSeasonSetupUIManager::ShowOpponent(const OpponentDataObjectPtr& opponent, bool randomStars) {
    if (!opponent) return;
    if (_profileCardOpponent) _profileCardOpponent->Initialize(opponent.get());
    if (!_oppoentSeasonInfoController) return;
    const int rank = opponent->SeasonRank();
    const SeasonRankConfigPO* row = SeasonTournamentManager::GetRankConfig(rank);
    // A missing row counts as a limit of 0 and gives 0 stars. With a limit of 5 the draw yields 0
    // to 5, as the upper bound is excluded; from 1000 up there is no draw and 0 is passed on.
    const int maxStar = row ? row->StarMax : 0;
    // A rank without a star limit shows a made-up count (the widget draws it above rank 24).
    const int stars = randomStars && maxStar < 1000 ? engine::Random::Range(0, maxStar + 1) : 0;
    _oppoentSeasonInfoController->Refresh(rank, stars, 0, maxStar, true);
}

engine::Coroutine FightSeasonSetupUIManager::Matching() {
    if (_countdownObject) _countdownObject->SetActive(true);
    if (_countdownText) _countdownText->SetText(LocalInit::Get("season_fight_matching_wait"));
    if (_profileCardOpponent) _profileCardOpponent->gameObject().SetActive(true);
    if (_oppoentSeasonInfoController) _oppoentSeasonInfoController->gameObject().SetActive(true);
    if (_vsObject) _vsObject->SetActive(true);
    if (_fakeOppoent) _fakeOppoent->SetActive(false);
    // Both start at 0, so the first pass of the loop shows a candidate without waiting for an
    // interval.
    float elapsed = 0, nextChange = 0;
    co_await engine::NextFrame{};
    while (elapsed < kShuffleSeconds) {
        if (elapsed >= nextChange && !_candidateOpponents.empty()) {
            const auto i = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_candidateOpponents.size())));
            ShowOpponent(_candidateOpponents[i], true);
            // The next change is timed from the frame that made this one, so a slow frame delays
            // later changes instead of bunching them. With an interval of 0.2, a change at 0.25
            // puts the next at 0.45 or later.
            nextChange = elapsed + _randomOpponentInterval;
        }
        co_await engine::NextFrame{};
        // Added after the yield, so it counts the frame just waited for. With no candidates the
        // loop still runs its full time, showing nobody new.
        elapsed += engine::Time::deltaTime();
    }
    OpponentDataObjectPtr opponent = SeasonTournamentManager::GetRandomSeasonOpponent();
    if (!opponent) {
        // Nobody to fight at this rank (the tables lack one): give the fee back and stay here.
        engine::Log::Error("FightSeasonSetupUIManager: 没有匹配到对手，退还入场费");
        PlayerData::ChangeMoney(_currEntranceFee, true);
        // Lowered along with the return to the idle look, since the restored fight button would
        // ignore clicks while this is set.
        _matching = false;
        ShowIdle();
        co_return;
    }
    ShowOpponent(opponent, true);
    if (_countdownObject) _countdownObject->SetActive(true);
    SoundsManager::PlaySound(ESoundName::Countdown);
    // Shows 3, 2 and 1 for a second each; the 0 after the loop gets no wait of its own and goes
    // straight on to the scene load.
    for (int n = 3; n >= 1; --n) {
        if (_countdownText)
            _countdownText->SetText(UIKit::FormatText("{0}<color=#00FF00>{1}</color>{2}",
                                                      {LocalInit::Get("season_fight_match_start_in"), std::to_string(n),
                                                       LocalInit::Get("season_fight_seconds")}));
        co_await engine::WaitForSeconds{1};
    }
    if (_countdownText)
        _countdownText->SetText(UIKit::FormatText("{0}<color=#00FF00>{1}</color>{2}",
                                                  {LocalInit::Get("season_fight_match_start_in"), "0",
                                                   LocalInit::Get("season_fight_seconds")}));
    // Must be stored before PostDialogue, which requests the fight scene.
    GlobalData::SetSeasonOpponent(opponent);
    PostDialogue();
}

void FightSeasonSetupUIManager::PostDialogue() {
    // Raised before the load so that the flag is already set when the scene change begins.
    GlobalData::SetSeasonFightOnGoing(true);
    SceneTransitionManager::LoadScene(SceneNames::SCENE_FIGHT, false);
}

void FightSeasonSetupUIManager::OnButtonBackToFightModeClicked() {
    // Refused during a match, because the fee is paid and the coroutine would still go on to load
    // the fight.
    if (IsMatching()) return;
    // The mode chooser makes the same move after setting Normal or Season, so the mode set here is
    // what tells this call apart.
    TableHUDManager::SetFightMode(EFightMode::None);
    TableHUDManager::MoveToFightSetup();
}

void FightSeasonSetupUIManager::OnButtonBackToMapClicked() {
    // The same refusal as for the other back button; past it, the mode is cleared and the HUD
    // layer switched on before moving to the map.
    if (IsMatching()) return;
    TableHUDManager::SetFightMode(EFightMode::None);
    TableHUDManager::ActiveHudLayer(true);
    TableHUDManager::MoveToMap();
}

void FightSeasonSetupUIManager::OnButtonSeasonRewardPreviewClicked() {
    With([](auto& self) {
        if (self._dialogSeasonRewardTip) self._dialogSeasonRewardTip->Open();
    });
}

// Only reads the state. The candidate figure is the size of the set fetched by the last Refresh,
// not the opponents themselves.
void FightSeasonSetupUIManager::DumpState(nlohmann::json& out) const {
    out["entranceFee"] = _currEntranceFee;
    out["matching"] = _matching;
    out["candidates"] = _candidateOpponents.size();
}
