#pragma once
// One music track and one ambiance loop at a time, chosen by scene. A change of track starts at
// once; the ambiance fades in; leaving a scene fades out whatever the next scene will not keep,
// so a track shared by two scenes plays on without a break.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "game/audio/MusicData.h"
#include "game/core/SingletonMultiScene.h"

// A volume fade of one player: from a start volume to a target over the remaining time.
struct MusicFade {
    float start = 0;
    float target = 0;
    float timer = 0;
};

class MusicManager : public SingletonMultiScene<MusicManager> {
public:
    // Set in the scene.
    engine::Ref<engine::AudioSource> _audioSourceMusic;
    engine::Ref<engine::AudioSource> _audioSourceAmbiance;
    std::vector<MusicData> _musics;
    std::vector<MusicData> _ambiances;
    float _fadeTime = 1.0f;
    float _fadeTimeFight = 1.0f;

    static void SetSceneMusic(std::string_view newSceneName);
    static void FadeOut(std::string_view nextSceneName);
    static void FadeOutFight();
    static void FadeOutEnding();
    static void StartFightEndMusic(bool isWin);
    static void StartMusic();
    static void FadeInMusic();
    static void StopMusicAndAmbiance();
    static MusicData GetMusic(EMusicName name);
    static void Initialize() {}

    static MusicData GetSceneMusic(std::string_view sceneName);
    static MusicData GetSceneAmbiance(std::string_view sceneName);
    static const MusicData& CurrentMusic();
    static const MusicData& CurrentAmbiance();

    // Where the capture scene's ambiance comes from: the ambiance of the destination being visited.
    // The map code installs it; until then the capture scene has no ambiance.
    static void SetDestinationAmbianceSource(std::function<EMusicName()> source);

    static void ResetStatics();

    void DumpState(nlohmann::json& out) const override;

protected:
    void Awake() override;
    void Update() override;

private:
    using Fade = MusicFade;
    static MusicData GetAmbiance(EMusicName name);
    static void SetMusic(const MusicData& music, const MusicData& ambiance, bool startMusic);
    static void StartFade(Fade& fade, float from, float to, float duration);
    void AdvanceFade(Fade& fade, engine::AudioSource* player, float dt) const;
};
