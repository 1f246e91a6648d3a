/*
 * Plays the outro as a chain in which each stage starts the next: an opening wait, the first
 * dialogue, a second wait, the second dialogue, then the credits. Waits run in the After
 * coroutine, and dialogues go on through their end callbacks. _countdown stays at 0 until the
 * credits appear; its first positive value is what makes Update begin to spawn light bugs. Waits,
 * spawning and movement use unscaled time, so the time scale does not affect them.
 */
#include "game/menu/OutroMenuManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/MusicManager.h"
#include "game/audio/SoundsManager.h"
#include "game/config/ConfigManager.h"
#include "game/dialogue/DialogueManager.h"
#include "game/dialogue/IntroOutroDialogueManager.h"
#include "game/flow/SceneNames.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/player/PlayerData.h"

// At the default speed a bug takes (700 + 560) / 50 = 25.2 seconds from its spawn height to TOP,
// where its object is destroyed.
void OutroLightbug::Update() {
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
    if (!rect) return;
    engine::Vec2 at = rect->anchoredPosition();
    at.y += _speed * engine::Time::unscaledDeltaTime();
    rect->SetAnchoredPosition(at);
    if (at.y > TOP) engine::Destroy(&gameObject());
}

namespace {
const std::vector<IDialogue>* Dialogues(int key) {
    const ConfigManager* tables = ConfigManager::single();
    return tables ? tables->GetDialogues(key) : nullptr;
}
}  // namespace

void OutroMenuManager::Start() {
    SoundsManager::Initialize();
    // Recorded on entry, so the outro counts as done even when the player leaves before the
    // credits.
    PlayerData::SetOutroDone();
    MusicManager::SetSceneMusic(SceneNames::SCENE_OUTRO);
    MusicManager::StartFightEndMusic(true);
    if (_credits) _credits->SetActive(false);
    _lastTrigger = "Open";
    StartCoroutine(After(OPEN_ANIM_TIME, &OutroMenuManager::OnAnimatorOpenEnd));
}

void OutroMenuManager::OnAnimatorOpenEnd() {
    engine::Ref<OutroMenuManager> self(this);
    IntroOutroDialogueManager::StartDialogue(Dialogues(_dialogueTypeKey1), [self] {
        if (!self) return;
        self->_lastTrigger = "BetweenDialogues";
        MusicManager::FadeOutEnding();
        self->StartCoroutine(self->After(BETWEEN_ANIM_TIME, &OutroMenuManager::OnAnimatorBetweenDialoguesEnd));
    });
}

void OutroMenuManager::OnAnimatorBetweenDialoguesEnd() {
    MusicManager::SetSceneMusic(SceneNames::SCENE_OUTRO);
    engine::Ref<OutroMenuManager> self(this);
    DialogueManager::StartDialogue(Dialogues(_dialogueTypeKey2), [self] {
        if (!self) return;
        self->_lastTrigger = "Credits";
        if (self->_credits) self->_credits->SetActive(true);
        self->_countdown = self->NextInterval();
    });
    // Outside the callback: it runs as soon as StartDialogue returns, not when the dialogue ends.
    MusicManager::FadeInMusic();
}

float OutroMenuManager::NextInterval() const {
    return engine::Random::Range(_lightbugsFrequencyMin, _lightbugsFrequencyMax);
}

void OutroMenuManager::Update() {
    if (_countdown <= 0) return;
    // A long frame spawns one bug at most, since the time left over is dropped and a new interval
    // drawn. Intervals must be above 0, or the test at the top would end the spawning.
    _countdown -= engine::Time::unscaledDeltaTime();
    if (_countdown > 0) return;
    SpawnLightbug();
    _countdown = NextInterval();
}

void OutroMenuManager::SpawnLightbug() {
    engine::Transform* holder = _lightbugsHolder.Get();
    if (!holder || _lightbugs.empty()) return;
    // Relies on the int form of Range leaving out its upper bound, as size() itself is no valid
    // index.
    const auto& build = _lightbugs[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_lightbugs.size())))];
    engine::GameObject* bug = build ? build(*holder) : nullptr;
    if (!bug) return;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&bug->transform()))
        rect->SetAnchoredPosition({engine::Random::Range(-SPAWN_HALF_WIDTH, SPAWN_HALF_WIDTH), _lightbugSpawnY});
    // A figure that brings its own OutroLightbug keeps it, along with its speed.
    if (!bug->GetComponent<OutroLightbug>()) bug->AddComponent<OutroLightbug>();
    ++_spawned;
}

void OutroMenuManager::OnButtonBackClicked() { SceneTransitionManager::LoadScene(SceneNames::SCENE_MAP, false); }

// Ends on the first frame that reaches the time: with frames of 0.25 s, a wait of 0.6 s ends at
// 0.75.
engine::Coroutine OutroMenuManager::After(float seconds, void (OutroMenuManager::*then)()) {
    float t = 0;
    while (t < seconds) {
        co_await engine::NextFrame{};
        t += engine::Time::unscaledDeltaTime();
    }
    (this->*then)();
}

void OutroMenuManager::DumpState(nlohmann::json& out) const {
    out["trigger"] = _lastTrigger;
    out["countdown"] = _countdown;
    out["lightbugs"] = _spawned;
}
