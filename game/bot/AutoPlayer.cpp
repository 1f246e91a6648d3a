#include "game/bot/AutoPlayer.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/headless/ObjectFinder.h"
#include "engine/ui/EventSystem.h"
#include "game/boot/GameDataSetup.h"
#include "game/bot/BotChoices.h"
#include "game/economy/FreeTicket.h"
#include "game/bot/CaptureBot.h"
#include "game/bot/FightBot.h"
#include "game/collection/CollectionManager.h"
#include "game/dialogue/DialogueManager.h"
#include "game/economy/DailySouvenirsPanel.h"
#include "game/economy/SummerPiggyBankPanel.h"
#include "game/fight/FightManager.h"
#include "game/fight/FightStartEndManager.h"
#include "game/flow/GlobalData.h"
#include "game/map/DestinationDataObject.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/hud/TableHUDManager.h"
#include "game/persistence/SaveManager.h"
#include "game/player/GameClock.h"
#include "game/player/PlayerData.h"
#include "game/flow/SceneNames.h"
#include "game/tournament/TournamentManager.h"

namespace {
// Where a press on a running dialogue goes: its box's full-screen catcher.
constexpr const char* kDialogueArea = "DialogueBox/Box/ClickArea";
// Seconds between two looks at the piggy bank while the bot waits for it (it fills by the minute).
constexpr float kMoneyWaitLook = 5.0f;

// The shop's four levels, to tell in the log what a visit to the shop bought.
struct Equipment {
    int boots, glass, net, book;
    static Equipment Now() {
        return {PlayerData::BootsLevel(), PlayerData::GlassLevel(), PlayerData::NetLevel(), PlayerData::BookLevel()};
    }
    // "boots 2, glass 3" for the levels that changed.
    std::string Changes(const Equipment& after) const {
        std::string text;
        const std::pair<const char*, std::pair<int, int>> items[] = {
            {"boots", {boots, after.boots}}, {"glass", {glass, after.glass}}, {"net", {net, after.net}},
            {"book", {book, after.book}}};
        for (const auto& [name, levels] : items) {
            if (levels.first == levels.second) continue;
            if (!text.empty()) text += ", ";
            text += std::string(name) + " " + std::to_string(levels.second);
        }
        return text;
    }
};

// "HoneyBee 3, StagBeetle 5" for the log.
std::string TeamText() {
    std::string text;
    for (const BugDataPtr& bug : CollectionManager::FightTeam()) {
        if (!bug) continue;
        if (!text.empty()) text += ", ";
        text += (bug->DataObject() ? bug->DataObject()->BugSpeciesID() : std::string("?")) + " " +
                std::to_string(bug->Level());
    }
    return text.empty() ? "no bugs" : text;
}
}  // namespace

void AutoPlayer::Awake() { engine::DontDestroyOnLoad(&gameObject()); }

void AutoPlayer::OnDestroy() {
    if (_pinnedClock) GameClock::ClearOverride();
}

void AutoPlayer::Update() {
    if (_keepsClock) KeepClock();
    const std::string& scene = engine::SceneManager::GetActiveScene().name();
    if (scene != _scene) EnterScene(scene);
    // Under the curtain the next scene is on its way: nothing can be pressed until it opens.
    if (engine::SceneManager::IsTransitioning()) return;
    // A dialogue (a tutorial's, an opponent's) waits for the player: the bot taps it through.
    if (TapDialogue()) return;
    if (_scene == SceneNames::SCENE_FIGHT) {
        OnFight();
        return;
    }
    if (_done) return;
    _wait -= engine::Time::unscaledDeltaTime();
    if (_wait > 0) return;
    if (_scene == SceneNames::SCENE_MAIN_MENU) {
        _done = Click("PanelMain/ButtonPlay");
    } else if (_scene == SceneNames::SCENE_MAP) {
        _done = OnMap();
    } else if (_scene == SceneNames::SCENE_CAPTURE) {
        // The bot's capture player belongs to the capture scene and goes with it.
        auto* bot = engine::GameObject::Create("CaptureBot")->AddComponent<CaptureBot>();
        bot->skill = captureSkill;
        _done = true;
    } else if (_scene == SceneNames::SCENE_OUTRO || _scene == SceneNames::SCENE_INTRO) {
        _done = Click("ButtonBack");
    }
}

void AutoPlayer::EnterScene(const std::string& scene) {
    _cameFromCapture = _scene == SceneNames::SCENE_CAPTURE;
    _scene = scene;
    _wait = actionDelay;
    _done = false;
    _fightEnded = false;
    _waitingForMoney = false;
    if (scene == SceneNames::SCENE_OUTRO) engine::Log::Info("Autoplay: the tournament is won; on to the post-game");
}

bool AutoPlayer::OnMap() {
    // While the bot waits for coins, only the piggy bank and the calendar are looked at.
    const bool waited = _waitingForMoney;
    if (waited && RaiseVisitMoney()) {
        _wait = kMoneyWaitLook;
        return false;
    }
    _waitingForMoney = false;
    if (!waited) {
        // The map loads the save in a process that has not read it yet; the placeholder map does not.
        if (!SaveManager::IsSaveLoaded()) SaveManager::LoadMainSave(SaveManager::LoadManagers);
        GameDataSetup::Ensure();
        engine::Log::Info("Autoplay: day " + std::to_string(PlayerData::Day()) +
                          "; the bot buys, picks its team and levels it straight through the managers");
    }
    // The day as the balanced player plays it: the shop, one visit to the farthest destination the
    // boots reach, then (back from it) the team, its levels and the fight.
    if (!_cameFromCapture) {
        if (!waited) {
            const Equipment before = Equipment::Now();
            // After a lost fight the money goes to the team's levels first, while they can grow.
            const int coins = _lostLastFight && BotChoices::TeamCanGrow() ? 0 : BotChoices::ShopTools();
            if (coins > 0)
                engine::Log::Info("Autoplay: spent " + std::to_string(coins) + " coins in the shop (" +
                                  before.Changes(Equipment::Now()) + ")");
        }
        const auto buyTickets = [] {
            const int money = PlayerData::Money();
            std::shared_ptr<DestinationDataObject> destination = BotChoices::BuyVisitTickets();
            if (money > PlayerData::Money())
                engine::Log::Info("Autoplay: exchanged " + std::to_string(money - PlayerData::Money()) +
                                  " coins for tickets, as the ticket panel does");
            return destination;
        };
        std::shared_ptr<DestinationDataObject> destination = buyTickets();
        // Beaten and broke, fighting again with the same team changes nothing: the bot looks for
        // the coins of a visit first, and waits for them when it must.
        if (!destination && _lostLastFight && !waited) {
            if (RaiseVisitMoney()) {
                _waitingForMoney = true;
                _wait = kMoneyWaitLook;
                return false;
            }
            destination = buyTickets();
        }
        if (destination && CaptureBot::GoToCapture(destination->DestinationName())) {
            engine::Log::Info(std::string("Autoplay: travelling to ") +
                              std::string(EnumToString(destination->DestinationName())) + " (" +
                              std::to_string(PlayerData::GetTicket(destination->Ticket())) + " tickets left)");
            return true;
        }
    }
    const BotChoices::TeamChange team = BotChoices::KeepTeam(true);
    const BotChoices::Levels levels = BotChoices::LevelTeam(_lostLastFight);
    if (team.sold > 0 || levels.gained > 0)
        engine::Log::Info("Autoplay: sold " + std::to_string(team.sold) + " bugs for " +
                          std::to_string(team.candiesFromSales) + " candies, bought " +
                          std::to_string(levels.candiesFromShop) + " candies for " +
                          std::to_string(levels.coinsOnCandies) + " coins, gained " + std::to_string(levels.gained) +
                          " levels");
    const OpponentDataObject* current = TournamentManager::CurrentOpponent();
    if (CollectionManager::FightTeam().empty() || !current) {
        engine::Log::Warning(current ? "Autoplay: no bug to fight with; waiting on the map"
                                     : "Autoplay: the tournament has no opponent; waiting on the map");
        return true;
    }
    // As the fight setup screen does: the current opponent goes to the fight through GlobalData.
    GlobalData::SetSeasonFightOnGoing(false);
    GlobalData::SetOpponent(std::make_shared<OpponentDataObject>(current->iOpponentDataId));
    engine::Log::Info("Autoplay: fight " + std::to_string(_fights + 1) + " against " + current->ProfileName() +
                      (TournamentManager::IsPostGame()
                           ? " (post-game)"
                           : " (tournament " + std::to_string(TournamentManager::CurrentOpponentIndex() + 1) + ")") +
                      " with " + TeamText());
    // The curtain saves on the way, as after the setup screen's fight button.
    SceneTransitionManager::LoadScene(SceneNames::SCENE_FIGHT);
    return true;
}

bool AutoPlayer::RaiseVisitMoney() {
    TableHUDManager* hud = TableHUDManager::Instance();
    // As the HUD's button and the panel's claim button do; false when the panel is not there.
    const auto claim = [](auto* panel, const std::string& what) {
        if (!panel) return false;
        engine::Log::Info(what);
        panel->Refresh();
        panel->OnGetCoinRightNow();
        return true;
    };
    // A few steps a look at most, so a way that gives nothing cannot hold the bot here.
    for (int look = 0; look < 4; ++look) {
        const int missing = BotChoices::VisitShortfall();
        const std::string shortText =
            "Autoplay: " + (missing > 0 ? std::to_string(missing) + " coins short" : std::string("short")) + " of a visit";
        switch (BotChoices::WhenShortOfVisit()) {
            case BotChoices::ShortOfVisit::Covered: return false;
            case BotChoices::ShortOfVisit::DailyReward:
                if (!claim(hud ? hud->_dailySouvenirsPanel.Get() : nullptr, shortText + "; the bot takes the daily rewards"))
                    return false;
                break;
            case BotChoices::ShortOfVisit::PiggyBank:
                if (!claim(hud ? hud->_summerPiggyBankPanel.Get() : nullptr, shortText + "; the bot empties the piggy bank"))
                    return false;
                break;
            case BotChoices::ShortOfVisit::SellBugs: {
                const BotChoices::TeamChange sale = BotChoices::KeepTeam(true);
                engine::Log::Info(shortText + "; sold " + std::to_string(sale.sold) + " bugs outside the team for " +
                                  std::to_string(sale.candiesFromSales) + " candies");
                break;
            }
            case BotChoices::ShortOfVisit::FreeTicket: {
                const auto farm = FreeTicket::Destination();
                if (!farm || !FreeTicket::Take(*farm)) return false;
                engine::Log::Info(shortText + "; the ticket panel gives a free ticket, as it does a broke player");
                break;
            }
            case BotChoices::ShortOfVisit::Wait:
                if (!_waitingForMoney) {
                    engine::Log::Info(shortText + "; waiting on the map for the piggy bank");
                    StartKeepingClock();
                }
                return true;
            case BotChoices::ShortOfVisit::Nothing:
                engine::Log::Warning(shortText + " with nothing left to raise coins; fighting again as it is");
                return false;
        }
    }
    return false;
}

void AutoPlayer::StartKeepingClock() {
    if (_keepsClock) return;
    _keepsClock = true;
    if (GameClock::HasOverride()) return;  // a clock pinned by a test or script moves, and stays theirs
    const std::int64_t now = GameClock::NowUnix();
    GameClock::SetOverride(now, GameClock::UtcOffsetAt(now));
    _pinnedClock = true;
}

void AutoPlayer::KeepClock() {
    _clockCarry += engine::Time::unscaledDeltaTime();
    const auto whole = static_cast<std::int64_t>(_clockCarry);
    if (whole <= 0) return;
    _clockCarry -= static_cast<double>(whole);
    GameClock::Advance(whole);
}

void AutoPlayer::OnFight() {
    FightStartEndManager* end = FightStartEndManager::Instance();
    if (!end) return;
    if (!_done) {
        // The bot's object belongs to the fight scene and goes with it.
        engine::GameObject::Create("FightBot")->AddComponent<FightBot>();
        _done = true;
    }
    const std::string& trigger = end->LastTrigger();
    const bool won = trigger == "Win" || trigger == "WinBadge";
    if (!won && trigger != "Lose") return;
    if (!_fightEnded) {
        _fightEnded = true;
        _wait = actionDelay;
        ++_fights;
        if (won) ++_wins;
        _lostLastFight = !won;
        const auto& opponent = GlobalData::OpponentDataObject();
        engine::Log::Info(std::string("Autoplay: ") + (won ? "won" : "lost") + " against " +
                          (opponent ? opponent->ProfileName() : std::string("?")) + " after " +
                          std::to_string(static_cast<int>(FightManager::TotalFightTime())) + " s (" +
                          std::to_string(_wins) + " of " + std::to_string(_fights) + " fights won)");
    }
    _wait -= engine::Time::unscaledDeltaTime();
    if (_wait > 0) return;
    // The button shows with the end screen's first frame; keep trying until it takes.
    if (Click(won ? "EndWin/ButtonWin" : "EndLose/ButtonLose")) _wait = 1e9f;
}

bool AutoPlayer::TapDialogue() {
    if (!DialogueManager::IsRunning()) {
        _dialogueWait = dialogueTapDelay;
        return false;
    }
    std::string error;
    engine::GameObject* area = engine::ObjectFinder::FindUnique(kDialogueArea, error);
    // The box is still opening (or this scene has none): wait for it.
    if (!area || !area->activeInHierarchy()) return true;
    _dialogueWait -= engine::Time::unscaledDeltaTime();
    if (_dialogueWait > 0) return true;
    _dialogueWait = dialogueTapDelay;
    Click(kDialogueArea);
    return true;
}

// False when the path finds no single object, the object is inactive, or there is no event system;
// the callers take that as a reason to try again.
bool AutoPlayer::Click(const std::string& path) {
    std::string error;
    engine::GameObject* go = engine::ObjectFinder::FindUnique(path, error);
    engine::EventSystem* events = engine::EventSystem::current();
    if (!go || !go->activeInHierarchy() || !events) return false;
    return events->SimulateClick(*go);
}

void AutoPlayer::DumpState(nlohmann::json& out) const {
    out["scene"] = _scene;
    out["fights"] = _fights;
    out["wins"] = _wins;
}
