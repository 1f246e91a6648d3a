/*
 * Plays the capture scene in place of a person. Each frame Update hands over to PlayBar while a
 * bug is being caught; otherwise it makes at most one tap per actionDelay, on the first thing in a
 * fixed order that accepts it. PlayBar settles for each press whether to aim inside or outside the
 * zones, then waits for the cursor to agree. _bugStarted links the two: PlayBar sets it at a bug's
 * first bar, and a catch or the miss prompt clears it, so the next bug takes its own plan entry.
 * GoToCapture stands apart as the way into the scene.
 */
#include "game/bot/CaptureBot.h"

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/headless/ObjectFinder.h"
#include "engine/ui/EventSystem.h"
#include "game/bugs/BugDataObject.h"
#include "game/catching/CaptureManager.h"
#include "game/catching/CatchManager.h"
#include "game/catching/CaughtManager.h"
#include "game/config/ConfigManager.h"
#include "game/dialogue/DialogueManager.h"
#include "game/flow/GlobalData.h"
#include "game/flow/SceneNames.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/map/DestinationDataObject.h"
#include "game/player/PlayerData.h"
#include "game/tutorial/GuidUIManager.h"

namespace {
// How long the bot waits for the cursor to reach what it aims at before it presses anyway.
constexpr float kAimPatience = 8.0f;
// The guide's steps in the capture (search the first spot, press catch) and its hole.
constexpr int kGuideSearch = 3;
constexpr int kGuideCatch = 4;
constexpr const char* kGuideHole = "GuideCanvas/Overlay/MaskClick";
}  // namespace

bool CaptureBot::GoToCapture(EDestinationName name) {
    auto destination = std::make_shared<DestinationDataObject>(name);
    if (!destination->Map() || SceneTransitionManager::IsLoading()) return false;
    if (PlayerData::BootsLevel() < destination->RequiredBootLevel()) return false;
    if (PlayerData::GetTicket(destination->Ticket()) < destination->TicketCount()) return false;
    // Every refusal lies above this line, so tickets go only when the load is about to be asked
    // for. The destination is set before LoadScene, so it is already current when the capture
    // starts.
    PlayerData::ChangeTicket(-destination->TicketCount(), destination->Ticket());
    GlobalData::SetDestination(destination);
    SceneTransitionManager::LoadScene(SceneNames::SCENE_CAPTURE);
    return true;
}

void CaptureBot::Awake() {
    // A test may plan the first bugs: BUGSUMMER_AUTOPLAY_CATCHES="catch,miss" catches the first
    // bug and misses the second on purpose; the skill decides after that.
    if (const char* plan = std::getenv("BUGSUMMER_AUTOPLAY_CATCHES")) {
        std::stringstream in(plan);
        // Anything but exactly "miss" counts as a catch, an empty entry too: "catch,,miss" gives
        // true, true, false.
        for (std::string item; std::getline(in, item, ',');) _plan.push_back(item != "miss");
    }
}

std::mt19937& CaptureBot::Generator() {
    // One stream for the whole run, seeded from the game's generator (so --seed varies the bot's
    // hand too) and carried from visit to visit.
    static std::mt19937 generator(static_cast<std::uint32_t>(engine::Random::NextU64()));
    return generator;
}

// Takes entries from the front and notes in _planned whether there was one. Once the plan is used
// up the returned true has no effect, because PressGood then rolls against skill.
bool CaptureBot::NextBugGood() {
    if (!_plan.empty()) {
        const bool good = _plan.front();
        _plan.erase(_plan.begin());
        _planned = true;
        return good;
    }
    _planned = false;
    return true;
}

// A planned bug gets the same answer for each of its presses. Otherwise each call is a fresh draw:
// with skill 0.75, a draw of 0.60 aims inside and 0.80 aims outside.
bool CaptureBot::PressGood() {
    if (_planned) return _plannedGood;
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(Generator()) < skill;
}

void CaptureBot::Update() {
    if (engine::SceneManager::GetActiveScene().name() != SceneNames::SCENE_CAPTURE) return;
    CatchManager* catcher = CatchManager::Instance();
    CaughtManager* caught = CaughtManager::Instance();
    if (!catcher || !caught || engine::SceneManager::IsTransitioning()) return;
    // A tutorial dialogue has the floor; the autoplay bot taps it through.
    if (DialogueManager::IsRunning()) return;
    // Handled before the pause is counted down, so the bar is watched every frame; a pause that
    // PlayBar leaves in _wait starts to run only when the catching is over.
    if (catcher->IsCatching()) {
        PlayBar();
        return;
    }
    _wait -= engine::Time::unscaledDeltaTime();
    if (_wait > 0) return;
    // Restarted before any tap is tried, so a round in which nothing accepts a click also waits
    // the full delay.
    _wait = actionDelay;
    if (catcher->IsMissPromptShown()) {
        const BugDataPtr& bug = CaptureManager::CurrentBug();
        ++_missed;
        engine::Log::Info("Autoplay: missed " + (bug && bug->DataObject() ? bug->DataObject()->BugSpeciesID() : "?") +
                          "; giving up on it");
        _bugStarted = false;
        Click("ButtonGiveUp");
        return;
    }
    // From here the first click that lands ends the round, so the order of these checks is their
    // priority.
    if (Click("ButtonShowEnd")) return;
    // The guide's hole over the first spot searches it, as a new player is shown.
    if (GuidUIManager::IsShowGuide() && GuidUIManager::CurrentGuideId() == kGuideSearch && Click(kGuideHole)) return;
    // ButtonDone wins when both are active. This comes before the spots, so an active exit ends
    // the visit even if spots could still be searched.
    if (engine::GameObject* done = FindActive("ButtonDone") ? FindActive("ButtonDone") : FindActive("ButtonSkip")) {
        engine::Log::Info("Autoplay: the visit ends with " + std::to_string(CaptureManager::CaughtBugs().size()) +
                          " bugs caught (" + caught->LastTrigger() + ")");
        Click(done->Path());
        return;
    }
    for (int i = 1; i <= 5; ++i)
        if (Click("Spot" + std::to_string(i) + "/Clickable")) return;
}

void CaptureBot::PlayBar() {
    CatchManager* catcher = CatchManager::Instance();
    CatchBar* bar = CatchManager::Bar();
    if (!bar || !bar->IsMovingCursor()) return;
    // The order matters: NextBugGood sets _planned, and its result must be in _plannedGood before
    // PressGood reads them both.
    if (!_bugStarted) {
        _bugStarted = true;
        _plannedGood = NextBugGood();
        _presses = 0;
        _aimTime = 0;
        _pressGood = PressGood();
    }
    _aimTime += engine::Time::unscaledDeltaTime();
    bool hasCatchZone = false;
    for (const auto& zone : bar->Zones()) hasCatchZone = hasCatchZone || (zone && zone->IsCatch());
    bool inTarget = false, inAny = false;
    for (const auto& zone : bar->Zones()) {
        if (!zone || !zone->IsHit(bar->CursorValue())) continue;
        inAny = true;
        // Catch zones are the target if the bar has one; if it has none, any zone that is hit will
        // do. Over another zone on a bar with a catch zone, inAny is true and inTarget false, so
        // neither a good press nor a deliberate miss is ready.
        inTarget = inTarget || zone->IsCatch() == hasCatchZone;
    }
    const bool ready = _pressGood ? inTarget : !inAny;
    if (!ready && _aimTime < kAimPatience) return;
    // Read before the press, so the log gives the distance at which the button was pressed.
    const int distance = catcher->DistanceIndex();
    // While the guide holds time over the catch button, the press goes through its hole.
    if (!(GuidUIManager::IsShowGuide() && GuidUIManager::CurrentGuideId() == kGuideCatch && Click(kGuideHole)))
        catcher->OnCatchButtonClicked();
    ++_presses;
    _aimTime = 0;
    const ECatchStatus status = catcher->LastStatus();
    const BugDataPtr& bug = CaptureManager::CurrentBug();
    const std::string species = bug && bug->DataObject() ? bug->DataObject()->BugSpeciesID() : "?";
    if (status == ECatchStatus::Catch) {
        ++_caught;
        _bugStarted = false;
        engine::Log::Info("Autoplay: caught " + species + " level " + std::to_string(bug ? bug->Level() : 0) + " at " +
                          (GlobalData::DestinationDataObject() ? GlobalData::DestinationDataObject()->Name() : "?") +
                          " (pressed inside the zone, distance " + std::to_string(distance + 1) + ")");
    } else if (status == ECatchStatus::Walk) {
        // A walk keeps the same bug: only the aim of the next press is settled again, and no plan
        // entry is used.
        _pressGood = PressGood();
    }
    _wait = actionDelay;
}

engine::GameObject* CaptureBot::FindActive(const std::string& path) {
    std::string error;
    engine::GameObject* go = engine::ObjectFinder::FindUnique(path, error);
    return go && go->activeInHierarchy() ? go : nullptr;
}

// Returns false when the object is missing or inactive or there is no event system, which lets
// Update go on to its next candidate and PlayBar fall back to the direct call.
bool CaptureBot::Click(const std::string& path) {
    std::string error;
    engine::GameObject* go = engine::ObjectFinder::FindUnique(path, error);
    engine::EventSystem* events = engine::EventSystem::current();
    if (!go || !go->activeInHierarchy() || !events) return false;
    return events->SimulateClick(*go);
}

void CaptureBot::DumpState(nlohmann::json& out) const {
    out["skill"] = skill;
    out["caught"] = _caught;
    out["missed"] = _missed;
}
