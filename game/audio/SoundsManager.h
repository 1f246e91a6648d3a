#pragma once
// Short sound effects, asked for by name from anywhere. Each name sounds at most once a frame (a
// burst of identical requests plays once); the sound goes out on the first free player of a pool
// that grows on demand from a template and is emptied by Initialize at every scene start. The
// name map is built when the manager wakes and rebuilt by every Initialize.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "game/audio/EAudioMixer.h"
#include "game/audio/SoundAudioSource.h"
#include "game/audio/SoundData.h"
#include "game/core/SingletonMultiScene.h"

class SoundsManager : public SingletonMultiScene<SoundsManager> {
public:
    // Players the pool holds at most: more sounds at once than this are not told apart anyway.
    static constexpr std::size_t MAX_POOLED_SOURCES = 24;
    // Set in the scene.
    std::vector<SoundDataRef> _soundsArray;
    // Builds one pool member under `parent`: an object with an AudioSource and a SoundAudioSource.
    // Left empty, a plain source routed to the mixer's groups is made.
    engine::Prefab _audioSourceTemplate;
    float _minRandomPitch = 0.9f;
    float _maxRandomPitch = 1.1f;

    static void PlaySound(ESoundName soundName, float volumeMultiplier = 1.0f, float pitchMultiplier = 1.0f,
                          EAudioMixer audioMixer = EAudioMixer::Sounds);
    static void Initialize();

    // What the pool and the name map hold (tests, the state dump).
    static const std::vector<engine::Ref<SoundAudioSource>>& SoundAudioSources();
    static const std::vector<ESoundName>& SoundsPlayedThisFrame();
    static std::size_t VariantCount(ESoundName soundName);

    // Back to the state of a fresh process (every engine restart).
    static void ResetStatics();

    void DumpState(nlohmann::json& out) const override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Coroutine ClearPlayedAtEndOfFrames();
    SoundAudioSource* CreateSource();
};
