/*
 * Builds the two audio manager objects and fills their clip lists from GameSounds. Each Create
 * method adds the manager component, sets its fields and calls the matching Fill, all inside an
 * InstantiateScope. Fill walks the enum's entries, so a newly added name is listed without a
 * change here.
 */
#include "game/sound/AudioSetup.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "game/audio/MusicManager.h"
#include "game/audio/SoundsManager.h"
#include "game/sound/GameSounds.h"

namespace {

// Sounds that vary their pitch a little each time, so repeats do not sound mechanical.
bool RandomPitch(ESoundName name) {
    // A name not listed here keeps a fixed pitch.
    switch (name) {
        case ESoundName::FightKick:
        case ESoundName::CaptureSearchSpot:
        case ESoundName::CatchWalk:
        case ESoundName::BookPage:
        case ESoundName::FightDeckShuffle: return true;
        default: return false;
    }
}

engine::AudioSource* LoopingPlayer(engine::GameObject& owner, const char* name, const engine::AudioMixerGroup& group) {
    engine::GameObject* go = engine::GameObject::Create(name, &owner.transform());
    auto* source = go->AddComponent<engine::AudioSource>();
    source->SetLoop(true);
    source->SetOutputAudioMixerGroup(&group);
    return source;
}

}  // namespace

void AudioSetup::Fill(MusicManager& manager) {
    const GameSounds& sounds = GameSounds::Get();
    // Emptied first, so filling the same manager again does not duplicate entries.
    manager._musics.clear();
    manager._ambiances.clear();
    manager._ambiances.push_back({EMusicName::None, nullptr, 0});  // the silent bed of the menu and fights
    for (const auto& entry : EnumInfo<EMusicName>::entries) {
        if (entry.value == EMusicName::None) continue;
        // Ambiances get volume 0.6 and tunes 0.5, and the same test picks the list. A name without
        // a recipe is still listed, with an empty handle.
        MusicData data{entry.value, sounds.MusicHandle(entry.value), GameSounds::IsAmbiance(entry.value) ? 0.6f : 0.5f};
        (GameSounds::IsAmbiance(entry.value) ? manager._ambiances : manager._musics).push_back(std::move(data));
    }
}

void AudioSetup::Fill(SoundsManager& manager) {
    const GameSounds& sounds = GameSounds::Get();
    manager._soundsArray.clear();
    for (const auto& entry : EnumInfo<ESoundName>::entries) {
        if (entry.value == ESoundName::None) continue;
        auto data = std::make_shared<SoundData>();
        data->Name = entry.value;
        data->Clip = sounds.SoundHandle(entry.value);
        data->Volume = 0.8f;
        data->ShouldRandomPitch = RandomPitch(entry.value);
        manager._soundsArray.push_back(std::move(data));
    }
}

engine::GameObject* AudioSetup::CreateMusicManager(engine::Transform* parent) {
    // Must stay open until Fill has run, or Awake could see missing players and empty lists.
    engine::InstantiateScope scope;  // fields first, then Awake
    engine::GameObject* go = engine::GameObject::Create("MusicManager", parent);
    auto* manager = go->AddComponent<MusicManager>();
    const auto& mixer = engine::AudioMixer::Instance();
    manager->_audioSourceMusic = LoopingPlayer(*go, "Music", mixer.music());
    // Uses the music group as well, so a change to that group reaches both players.
    manager->_audioSourceAmbiance = LoopingPlayer(*go, "Ambiance", mixer.music());
    Fill(*manager);
    return go;
}

engine::GameObject* AudioSetup::CreateSoundsManager(engine::Transform* parent) {
    engine::InstantiateScope scope;
    engine::GameObject* go = engine::GameObject::Create("SoundsManager", parent);
    auto* manager = go->AddComponent<SoundsManager>();
    Fill(*manager);
    return go;
}
