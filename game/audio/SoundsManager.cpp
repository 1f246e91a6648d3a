#include "game/audio/SoundsManager.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/config/EnumNames.h"

namespace {

struct State {
    std::map<ESoundName, std::vector<SoundDataRef>> soundsDict;
    std::vector<engine::Ref<SoundAudioSource>> soundAudioSources;
    std::vector<ESoundName> soundsPlayedThisFrame;
    std::int64_t playedFrame = -1;
};

State& S() {
    static State state;
    return state;
}

const engine::ResetHandler kReset([] { SoundsManager::ResetStatics(); });

// The AudioSource is added first, so that its pointer can be handed to the SoundAudioSource.
engine::GameObject* DefaultSourceTemplate(engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create("SoundAudioSource", parent);
    auto* source = go->AddComponent<engine::AudioSource>();
    go->AddComponent<SoundAudioSource>()->_audioSource = source;
    return go;
}

}  // namespace

void SoundsManager::ResetStatics() { S() = State{}; }

const std::vector<engine::Ref<SoundAudioSource>>& SoundsManager::SoundAudioSources() { return S().soundAudioSources; }
const std::vector<ESoundName>& SoundsManager::SoundsPlayedThisFrame() { return S().soundsPlayedThisFrame; }

void SoundsManager::Awake() {
    SingletonMultiScene::Awake();
    // The scene has filled the variants before the manager wakes: the name map is built here, so
    // sounds play from the first frame on, also in scenes whose start never calls Initialize.
    if (Instance() == this) Initialize();
}

// The played list is shared by all instances, so one coroutine, that of the singleton, is enough
// to empty it.
void SoundsManager::OnEnable() {
    if (Instance() == this) StartCoroutine(ClearPlayedAtEndOfFrames());
}

engine::Coroutine SoundsManager::ClearPlayedAtEndOfFrames() {
    for (;;) {
        co_await engine::EndOfFrame{};
        S().soundsPlayedThisFrame.clear();
    }
}

void SoundsManager::Initialize() {
    // A scene start lets go of the idle players only: a sound still playing (the click that
    // started the scene change, a win jingle) is heard to its end, and its player joins the pool
    // again once it is free. The pool is bounded by PlaySound, so it never piles up.
    State& state = S();
    std::erase_if(state.soundAudioSources, [](const engine::Ref<SoundAudioSource>& source) {
        if (!source) return true;
        if (!source->IsBusy()) {
            engine::Destroy(&source->gameObject());
            return true;
        }
        return false;
    });
    state.soundsDict.clear();
    state.soundsPlayedThisFrame.clear();
    With([&state](auto& self) {
        for (const SoundDataRef& sound : self._soundsArray)
            if (sound) state.soundsDict[sound->Name].push_back(sound);
    });
}

std::size_t SoundsManager::VariantCount(ESoundName soundName) {
    const State& state = S();
    auto it = state.soundsDict.find(soundName);
    return it == state.soundsDict.end() ? 0 : it->second.size();
}

// The new source hangs under the manager's transform. A template without a SoundAudioSource gets
// one added; null comes back when nothing was instantiated.
SoundAudioSource* SoundsManager::CreateSource() {
    const engine::Prefab& prefab = _audioSourceTemplate ? _audioSourceTemplate : engine::Prefab(DefaultSourceTemplate);
    engine::GameObject* go = engine::Instantiate(prefab, &transform());
    SoundAudioSource* source = go ? go->GetComponent<SoundAudioSource>() : nullptr;
    if (!source && go) source = go->AddComponent<SoundAudioSource>();
    return source;
}

void SoundsManager::PlaySound(ESoundName soundName, float volumeMultiplier, float pitchMultiplier,
                              EAudioMixer audioMixer) {
    State& state = S();
    // The played list is emptied at the end of each frame; a frame whose end was never reached
    // (the manager's object inactive) must not keep silencing the next ones.
    if (state.playedFrame != engine::Time::frameCount()) {
        state.soundsPlayedThisFrame.clear();
        state.playedFrame = engine::Time::frameCount();
    }
    if (std::find(state.soundsPlayedThisFrame.begin(), state.soundsPlayedThisFrame.end(), soundName) !=
        state.soundsPlayedThisFrame.end())
        return;
    state.soundsPlayedThisFrame.push_back(soundName);

    auto it = state.soundsDict.find(soundName);
    if (it == state.soundsDict.end() || it->second.empty()) {
        engine::Log::Warning("No sound named: " + std::string(EnumToString(soundName)));
        return;
    }
    SoundsManager* self = Instance();
    const std::vector<SoundDataRef>& variants = it->second;
    const SoundData& variant = *variants[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(variants.size())))];
    float pitch = 1.0f;
    if (variant.ShouldRandomPitch) {
        const float lo = self ? self->_minRandomPitch : 0.9f;
        const float hi = self ? self->_maxRandomPitch : 1.1f;
        pitch = engine::Random::Range(lo, hi);
    }

    SoundAudioSource* source = nullptr;
    for (const auto& candidate : state.soundAudioSources)
        if (candidate && candidate->IsAvailable()) {
            source = candidate.Get();
            break;
        }
    if (!source) {
        // Every player busy and the pool full: this sound is dropped rather than the pool grown.
        if (!self || state.soundAudioSources.size() >= MAX_POOLED_SOURCES) return;
        source = self->CreateSource();
        if (!source) return;
        state.soundAudioSources.emplace_back(source);
    }
    source->SetMixerGroup(audioMixer);
    source->PlaySound(variant.Clip, variant.Volume * volumeMultiplier, pitch * pitchMultiplier);
}

void SoundsManager::DumpState(nlohmann::json& out) const {
    out["variants"] = _soundsArray.size();
    out["pool"] = S().soundAudioSources.size();
    nlohmann::json played = nlohmann::json::array();
    for (ESoundName n : S().soundsPlayedThisFrame) played.push_back(std::string(EnumToString(n)));
    out["playedThisFrame"] = played;
}
