#include "game/audio/SoundsManager.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/config/EnumNames.h"

namespace {

const engine::ResetHandler kReset([] { SoundsManager::ResetStatics(); });

engine::GameObject* DefaultSourceTemplate(engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create("SoundAudioSource", parent);
    auto* source = go->AddComponent<engine::AudioSource>();
    go->AddComponent<SoundAudioSource>()->_audioSource = source;
    return go;
}

}  // namespace

void SoundsManager::ResetStatics() {
    _soundsDict.clear();
    _soundAudioSources.clear();
    _soundsPlayedThisFrame.clear();
    _playedFrame = -1;
}

void SoundsManager::Awake() {
    SingletonMultiScene::Awake();
    // The scene has filled the variants before the manager wakes: the name map is built here, so
    // sounds play from the first frame on, also in scenes whose start never calls Initialize.
    if (Instance() == this) Initialize();
}

void SoundsManager::OnEnable() {
    if (Instance() == this) StartCoroutine(ClearPlayedAtEndOfFrames());
}

engine::Coroutine SoundsManager::ClearPlayedAtEndOfFrames() {
    for (;;) {
        co_await engine::EndOfFrame{};
        _soundsPlayedThisFrame.clear();
    }
}

void SoundsManager::Initialize() {
    // A scene start lets go of the idle players only: a sound still playing (the click that
    // started the scene change, a win jingle) is heard to its end, and its player joins the pool
    // again once it is free. The pool is bounded by PlaySound, so it never piles up.
    std::erase_if(_soundAudioSources, [](const engine::Ref<SoundAudioSource>& source) {
        if (!source) return true;
        if (!source->IsBusy()) {
            engine::Destroy(&source->gameObject());
            return true;
        }
        return false;
    });
    _soundsDict.clear();
    _soundsPlayedThisFrame.clear();
    SoundsManager* self = Instance();
    if (!self) return;
    for (const SoundDataRef& sound : self->_soundsArray)
        if (sound) _soundsDict[sound->Name].push_back(sound);
}

std::size_t SoundsManager::VariantCount(ESoundName soundName) {
    auto it = _soundsDict.find(soundName);
    return it == _soundsDict.end() ? 0 : it->second.size();
}

SoundAudioSource* SoundsManager::CreateSource() {
    const engine::Prefab& prefab = _audioSourceTemplate ? _audioSourceTemplate : engine::Prefab(DefaultSourceTemplate);
    engine::GameObject* go = engine::Instantiate(prefab, &transform());
    SoundAudioSource* source = go ? go->GetComponent<SoundAudioSource>() : nullptr;
    if (!source && go) source = go->AddComponent<SoundAudioSource>();
    return source;
}

void SoundsManager::PlaySound(ESoundName soundName, float volumeMultiplier, float pitchMultiplier,
                              EAudioMixer audioMixer) {
    // The played list is emptied at the end of each frame; a frame whose end was never reached
    // (the manager's object inactive) must not keep silencing the next ones.
    if (_playedFrame != engine::Time::frameCount()) {
        _soundsPlayedThisFrame.clear();
        _playedFrame = engine::Time::frameCount();
    }
    if (std::find(_soundsPlayedThisFrame.begin(), _soundsPlayedThisFrame.end(), soundName) !=
        _soundsPlayedThisFrame.end())
        return;
    _soundsPlayedThisFrame.push_back(soundName);

    auto it = _soundsDict.find(soundName);
    if (it == _soundsDict.end() || it->second.empty()) {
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
    for (const auto& candidate : _soundAudioSources)
        if (candidate && candidate->IsAvailable()) {
            source = candidate.Get();
            break;
        }
    if (!source) {
        // Every player busy and the pool full: this sound is dropped rather than the pool grown.
        if (!self || _soundAudioSources.size() >= MAX_POOLED_SOURCES) return;
        source = self->CreateSource();
        if (!source) return;
        _soundAudioSources.emplace_back(source);
    }
    source->SetMixerGroup(audioMixer);
    source->PlaySound(variant.Clip, variant.Volume * volumeMultiplier, pitch * pitchMultiplier);
}

void SoundsManager::DumpState(nlohmann::json& out) const {
    out["variants"] = _soundsArray.size();
    out["pool"] = _soundAudioSources.size();
    nlohmann::json played = nlohmann::json::array();
    for (ESoundName n : _soundsPlayedThisFrame) played.push_back(std::string(EnumToString(n)));
    out["playedThisFrame"] = played;
}
