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
#include "game/bot/AutoPlayStandIns.h"
#include "game/bot/CaptureBot.h"
#include "game/bot/FightBot.h"
#include "game/collection/CollectionManager.h"
#include "game/config/ConfigManager.h"
#include "game/dialogue/DialogueManager.h"
#include "game/fight/FightManager.h"
#include "game/fight/FightStartEndManager.h"
#include "game/flow/GlobalData.h"
#include "game/map/DestinationDataObject.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/persistence/SaveManager.h"
#include "game/player/PlayerData.h"
#include "game/flow/SceneNames.h"
#include "game/tournament/TournamentManager.h"

void AutoPlayer::Awake() { engine::DontDestroyOnLoad(&gameObject()); }

void AutoPlayer::Update() {
    const std::string& scene = engine::SceneManager::GetActiveScene().name();
    if (scene != _scene) EnterScene(scene);
    // A dialogue box takes every press while it shows: the bot reads it and clicks it on, line by line.
    if (DialogueManager::IsShowingDialogue()) {
        _dialogueWait -= engine::Time::unscaledDeltaTime();
        if (_dialogueWait <= 0 && Click("DialogueBox/Box/ClickArea")) _dialogueWait = actionDelay;
        return;
    }
    _dialogueWait = actionDelay;
    if (_scene == SceneNames::SCENE_FIGHT) {
        OnFight();
        return;
    }
    if (_done) return;
    // Under the curtain the next scene is already on its way.
    if (SceneTransitionManager::IsLoading()) return;
    _wait -= engine::Time::unscaledDeltaTime();
    if (_wait > 0) return;
    if (_scene == SceneNames::SCENE_MAIN_MENU) {
        _done = Click("ButtonPlay");
    } else if (_scene == SceneNames::SCENE_MAP) {
        OnMap();
        _done = true;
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
    if (scene == SceneNames::SCENE_OUTRO) engine::Log::Info("Autoplay: the tournament is won; on to the post-game");
}

void AutoPlayer::OnMap() {
    // The map loads the save in a process that has not read it yet; the placeholder map does not.
    if (!SaveManager::IsSaveLoaded()) SaveManager::LoadMainSave(SaveManager::LoadManagers);
    GameDataSetup::Ensure();
    engine::Log::Info("Autoplay: day " + std::to_string(PlayerData::Day()) +
                      "; the shop, ticket and team screens are not built yet, so the bot stands in for them");
    if (const ConfigManager* tables = ConfigManager::single()) {
        AutoPlayStandIns::BuyBoots(*tables);
        if (!_cameFromCapture) AutoPlayStandIns::BuyTickets(*tables);
    }
    // One visit to the farthest destination the boots and tickets allow before each fight.
    if (!_cameFromCapture) {
        const EDestinationName destination = CaptureBot::ChooseDestination();
        if (destination != EDestinationName::None && CaptureBot::GoToCapture(destination)) {
            engine::Log::Info(std::string("Autoplay: travelling to ") + std::string(EnumToString(destination)) + " (" +
                              std::to_string(PlayerData::GetTicket(
                                  DestinationDataObject(destination).Ticket())) +
                              " tickets left)");
            return;
        }
    }
    AutoPlayStandIns::PickTeam();
    AutoPlayStandIns::SpendCandies();
    const OpponentDataObject* current = TournamentManager::CurrentOpponent();
    if (CollectionManager::FightTeam().empty() || !current) {
        engine::Log::Warning(current ? "Autoplay: no bug to fight with; waiting on the map"
                                     : "Autoplay: the tournament has no opponent; waiting on the map");
        return;
    }
    // As the fight setup screen does: the current opponent goes to the fight through GlobalData.
    GlobalData::SetSeasonFightOnGoing(false);
    GlobalData::SetOpponent(std::make_shared<OpponentDataObject>(current->iOpponentDataId));
    engine::Log::Info("Autoplay: fight " + std::to_string(_fights + 1) + " against " + current->ProfileName() +
                      (TournamentManager::IsPostGame()
                           ? " (post-game)"
                           : " (tournament " + std::to_string(TournamentManager::CurrentOpponentIndex() + 1) + ")") +
                      " with " + AutoPlayStandIns::TeamText());
    if (SaveManager::IsSaveLoaded()) SaveManager::SaveMain(false);
    engine::SceneManager::LoadScene(SceneNames::SCENE_FIGHT);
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
