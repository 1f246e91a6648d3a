/*
 * Carries the game from one scene to the next behind a curtain that outlives both. LoadScene
 * starts TransitionAndLoad, which brings the curtain in, saves, loads the scene, restores normal
 * time and lifts the curtain. For a new day the curtain shows the day number, which
 * DayChangeRoutine turns over on the way; otherwise it shows a moving bug. The loading flag is
 * static: it turns away a second request and also answers the scene manager's probe. Waits and
 * fades run in real time, so a stopped game doesn't hold them up.
 */
#include "game/flow/SceneTransitionManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/art/CaptureArt.h"
#include "game/audio/MusicManager.h"
#include "game/audio/SoundsManager.h"
#include "game/bugs/BugDataObject.h"
#include "game/bugs/BugsManager.h"
#include "game/persistence/SaveManager.h"
#include "game/player/PlayerData.h"
#include "game/player/TimeManager.h"
#include "game/uikit/UIKit.h"
#include "game/widgets/ClickBlocker.h"
#include "game/widgets/UIBug.h"

namespace {
struct State {
    std::string lastScene;
    bool isLoading = false;
    bool isNewDay = false;
};

State& S() {
    static State state;
    return state;
}

const engine::ResetHandler kReset([] { SceneTransitionManager::ResetStatics(); });

// The curtain's figures are painted at this size (CaptureArt), so they show sharp at 1920x1080.
constexpr engine::Vec2 kBugSize{static_cast<float>(CaptureArt::kCurtainBugSize), static_cast<float>(CaptureArt::kCurtainBugSize)};
}  // namespace

std::string SceneTransitionManager::CurrentScene() { return engine::SceneManager::GetActiveScene().name(); }

void SceneTransitionManager::ResetStatics() { S() = State{}; }

bool SceneTransitionManager::IsLoading() { return S().isLoading; }
bool SceneTransitionManager::IsNewDay() { return S().isNewDay; }
const std::string& SceneTransitionManager::LastScene() { return S().lastScene; }

SceneTransitionManager& SceneTransitionManager::Ensure() {
    // Any scene can ask for a transition without placing a manager: the first request creates it.
    if (SceneTransitionManager* manager = Instance()) return *manager;
    return *engine::GameObject::Create("SceneTransitionManager")->AddComponent<SceneTransitionManager>();
}

void SceneTransitionManager::LoadScene(std::string_view sceneName, bool isNewDay) {
    if (S().isLoading) {
        engine::Log::Warning("SceneTransitionManager is already loading");
        return;
    }
    // Read before the load, while the scene being left is still the active one.
    S().lastScene = CurrentScene();
    SceneTransitionManager& manager = Ensure();
    // The coroutine gets a string of its own, because it runs on for many frames after the
    // caller's view may have gone.
    manager.StartCoroutine(manager.TransitionAndLoad(std::string(sceneName), isNewDay));
}

void SceneTransitionManager::Awake() {
    SingletonMultiScene::Awake();
    // The probe reads the static flag and captures no manager, so it stays valid after this object
    // is destroyed.
    engine::SceneManager::SetTransitionProbe([] { return S().isLoading; });
}

// A duplicate that goes while another manager is the instance leaves the flag alone, since it may
// belong to that manager's transition.
void SceneTransitionManager::OnDestroy() {
    _fade.Kill();
    // A manager that goes mid-transition (tests tearing the engine down) leaves nothing locked.
    if (Instance() == this || !Instance()) S().isLoading = false;
}

void SceneTransitionManager::BuildCurtain() {
    using engine::GameObject;
    // The curtain's canvas is a root of its own under the manager, so it rides along with it
    // across scene changes and draws above every scene's canvases.
    GameObject* canvas = GameObject::Create<engine::RectTransform>("TransitionCanvas", &transform());
    auto* rootCanvas = canvas->AddComponent<engine::Canvas>();
    rootCanvas->overrideSorting = true;
    rootCanvas->sortingOrder = UIStyle::LayerCurtain;
    GameObject* curtain = UIKit::Stretched("Curtain", canvas->transform());
    _curtain = curtain;
    _curtainGroup = curtain->AddComponent<engine::CanvasGroup>();
    engine::Image* back = UIKit::Background(curtain->transform(), UIStyle::MeadowDeep, "CurtainBackground");
    back->gameObject().AddComponent<ClickBlocker>();
    engine::Image* disc = UIKit::Panel("BugPanel", curtain->transform(), {0, 40}, {560, 560}, UIStyle::Cream);
    // ShowRandomBug fills this holder. SetTrigger reaches the disc as the holder's parent, so the
    // holder must stay its direct child.
    _uIBugHolder = &UIKit::Box("UIBugHolder", disc->transform(), {0, 0}, kBugSize)->transform();
    _loadingText = &UIKit::LocalLabel("LoadingText", curtain->transform(), {0, -330}, {900, 80}, "ui_loading", UIStyle::FontSubheading,
                                      engine::TextAnchor::MiddleCenter, UIStyle::InkLight)
                        ->gameObject();

    // Same place and size as the disc: SetTrigger shows one or the other, never both.
    engine::Image* dayPanel = UIKit::Panel("DayPanel", curtain->transform(), {0, 40}, {560, 560}, UIStyle::Cream);
    _dayPanel = &dayPanel->gameObject();
    _dayTitle = UIKit::LocalLabel("DayTitle", dayPanel->transform(), {0, 170}, {480, 90}, "ui_day",
                                  UIStyle::FontHeading, engine::TextAnchor::MiddleCenter, UIStyle::InkSoft);
    _dayText = UIKit::Label("DayText", dayPanel->transform(), {0, -30}, {480, 280}, "", 200);
    // Stays inactive until FadeCurtain turns it on.
    curtain->SetActive(false);
}

bool SceneTransitionManager::IsCurtainShown() const { return _curtain && _curtain->activeSelf(); }

void SceneTransitionManager::ShowRandomBug() {
    engine::Transform* holder = _uIBugHolder.Get();
    if (!holder) return;
    // A copy of the list, because SetParent takes each child out of the holder while the loop
    // runs. Detaching empties the holder at once, whenever the object itself is destroyed.
    const std::vector<engine::Transform*> old = holder->children();
    for (engine::Transform* child : old) {
        child->SetParent(nullptr, false);
        engine::Destroy(&child->gameObject());
    }
    // One of the curtain's large figures with no bug behind it: moving, with its shadow, drawn at
    // the size it was painted so it stays sharp.
    const CaptureArt& art = CaptureArt::Get();
    // One index serves both curtainBugs and kCurtainSpecies, so the two must stay in the same
    // order.
    const std::size_t pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(art.curtainBugs.size())));
    BugDataObjectPtr species = BugsManager::Instance() ? BugsManager::GetBugDataObjectByID(CaptureArt::kCurtainSpecies[pick]) : nullptr;
    // When the figure's own species isn't found, a random one is shown instead; without a
    // BugsManager the species stays null.
    if (!species && BugsManager::Instance()) species = BugsManager::GetRandomBugDataObject();
    UIBug* picture = UIBug::Create("UIBug", *holder, {0, 0}, kBugSize.x, species.get());
    picture->Initialize(nullptr, /*isStill=*/false, /*shouldShowShadow=*/true, /*isScale=*/false);
    // The large painting is used only if the species is the one it was painted for. A random
    // replacement keeps its own sprite, rather than wearing another bug's picture.
    if (species && species->BugSpeciesID() == CaptureArt::kCurtainSpecies[pick] && art.curtainBugs[pick] && picture->normalBody)
        picture->normalBody->sprite = art.curtainBugs[pick];
}

// Each trigger settles two things: whether the curtain comes or goes, and whether it shows the
// day. ANIMATOR_TRIGGER_ARRIVE_DAY shows the day panel and fades to 1; ANIMATOR_TRIGGER_QUIT shows
// the disc and the loading text and fades to 0.
void SceneTransitionManager::SetTrigger(const char* trigger) {
    _lastTrigger = trigger;
    const bool arriving = _lastTrigger == ANIMATOR_TRIGGER_ARRIVE || _lastTrigger == ANIMATOR_TRIGGER_ARRIVE_DAY;
    const bool day = _lastTrigger == ANIMATOR_TRIGGER_ARRIVE_DAY || _lastTrigger == ANIMATOR_TRIGGER_QUIT_DAY;
    if (_dayPanel) _dayPanel->SetActive(day);
    if (_uIBugHolder) _uIBugHolder->parent()->gameObject().SetActive(!day);
    if (_loadingText) _loadingText->SetActive(!day);
    FadeCurtain(arriving ? 1.0f : 0.0f);
}

void SceneTransitionManager::FadeCurtain(float to) {
    engine::GameObject* curtain = _curtain.Get();
    engine::CanvasGroup* group = _curtainGroup.Get();
    if (!curtain || !group) return;
    // A fade still running would go on writing the same alpha against the new one.
    _fade.Kill();
    curtain->SetActive(true);
    // Clicks are held from the first frame of either fade; when the curtain lifts they stay
    // blocked until it is switched off at the end.
    group->blocksRaycasts = true;
    engine::Ref<engine::CanvasGroup> target(group);
    engine::Ref<engine::GameObject> go(curtain);
    // Starts from the present alpha, so a fade that cuts another short doesn't jump.
    _fade = engine::Tween::Float(group->alpha, to, _curtainFadeTime, [target](float a) {
                if (target) target->alpha = a;
            })
                .SetEase(engine::Ease::OutQuad)
                .SetUpdate(true)
                .OnComplete([go, to] {
                    // Only a fade to 0 switches the curtain off; after a fade to 1 it must stay
                    // active to cover the load.
                    if (go && to <= 0.0f) go->SetActive(false);
                });
}

void SceneTransitionManager::OnAnimatorDayChange() {
    if (_dayText) _dayText->SetText(PlayerData::DayText());
    engine::Log::Info("Day curtain: " + PlayerData::DayText());
}

void SceneTransitionManager::OnaAnimatorRosterSing() { SoundsManager::PlaySound(ESoundName::NewDay); }

// Runs beside TransitionAndLoad, which starts it just after the fade begins. With a hold of 2
// seconds it waits the fade time plus 0.8 seconds.
engine::Coroutine SceneTransitionManager::DayChangeRoutine(float holdTime) {
    // Halfway through the closed curtain the day turns over, with its sound.
    co_await engine::WaitForSecondsRealtime{_curtainFadeTime + holdTime * 0.4f};
    OnAnimatorDayChange();
    OnaAnimatorRosterSing();
}

engine::Coroutine SceneTransitionManager::TransitionAndLoad(std::string sceneName, bool isNewDay) {
    // From here until the curtain starts to lift, LoadScene refuses other requests, and the pause
    // menu neither opens nor closes on a key.
    S().isLoading = true;
    S().isNewDay = isNewDay;
    // Built at the first transition, once the language table is read.
    if (!_curtain) BuildCurtain();
    ESoundName sound;
    if (isNewDay) {
        // The day must already have advanced when a new-day load is requested: if Day() is 5, the
        // curtain comes in with "4" and DayChangeRoutine then puts up the current day.
        const std::string before = std::to_string(PlayerData::Day() - 1);
        if (_dayText) _dayText->SetText(before);
        engine::Log::Info("Day curtain: " + before);
        sound = ESoundName::ScreenTransitionDown;
    } else {
        ShowRandomBug();
        sound = ESoundName::ScreenTransitionUp;
    }
    SoundsManager::PlaySound(sound);
    // Comes after the day text or the bug is set, so the curtain doesn't fade in with what the
    // last transition left on it.
    SetTrigger(isNewDay ? ANIMATOR_TRIGGER_ARRIVE_DAY : ANIMATOR_TRIGGER_ARRIVE);
    MusicManager::FadeOut(sceneName);
    if (isNewDay) StartCoroutine(DayChangeRoutine(_transitionAnimTimeNewDay));

    co_await engine::WaitForSecondsRealtime{_transitionBufferTime};
    // Saved before the load starts, while the scene being left still has its objects.
    SaveManager::SaveMain(isNewDay);
    co_await engine::WaitForSecondsRealtime{isNewDay ? _transitionAnimTimeNewDay : _transitionAnimTime};

    std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(sceneName);
    // The old scene may have been paused, sped up or stopped by a dialogue; the new one starts at
    // normal speed.
    TimeManager::ChangeTimeSpeed(EGameSpeedName::Normal);
    TimeManager::ResetTime();
    // If no operation comes back there is nothing to wait for; the curtain still lifts and the
    // flag is still cleared, so the game isn't left locked.
    if (load) {
        while (!load->isDone) co_await engine::NextFrame{};
    }
    co_await engine::WaitForSecondsRealtime{_transitionBufferTime};
    SetTrigger(isNewDay ? ANIMATOR_TRIGGER_QUIT_DAY : ANIMATOR_TRIGGER_QUIT);
    // Cleared as the lift begins, not when it ends: IsLoading is already false while
    // IsCurtainShown stays true for the length of the fade.
    S().isLoading = false;
}

void SceneTransitionManager::DumpState(nlohmann::json& out) const {
    out["isLoading"] = S().isLoading;
    out["isNewDay"] = S().isNewDay;
    out["lastScene"] = S().lastScene;
    out["trigger"] = _lastTrigger;
    out["curtainShown"] = IsCurtainShown();
    // The text exists only once the curtain has been built, so before the first transition this is
    // empty.
    out["dayText"] = _dayText ? _dayText->text() : std::string();
}
