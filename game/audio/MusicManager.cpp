/*
 * Picks a music track and an ambiance loop from a scene's name and moves two players between them.
 * What is current and how its fade stands is kept in one static State, while the manager instance
 * lends the players, track lists and fade times. SetSceneMusic looks both records up and hands
 * them to SetMusic; FadeOut makes the same lookup for the next scene to see what will change. The
 * fade methods record a fade, and Update then moves the volumes frame by frame. For the fight and
 * outro scenes a new track is readied but stays stopped until StartMusic or FadeInMusic.
 */
#include "game/audio/MusicManager.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/config/EnumNames.h"
#include "game/flow/SceneNames.h"
#include "game/tournament/OpponentDataObject.h"
#include "game/tournament/TournamentManager.h"

namespace {

struct State {
    MusicData currentMusic;
    MusicData currentAmbiance;
    MusicFade music;
    MusicFade ambiance;
    std::function<EMusicName()> destinationAmbiance;
};

State& S() {
    static State state;
    return state;
}

const engine::ResetHandler kReset([] { MusicManager::ResetStatics(); });

constexpr std::string_view kMenuMain = SceneNames::SCENE_MAIN_MENU;
constexpr std::string_view kMenuIntro = SceneNames::SCENE_INTRO;
constexpr std::string_view kMenuOutro = SceneNames::SCENE_OUTRO;
constexpr std::string_view kGameMap = SceneNames::SCENE_MAP;
constexpr std::string_view kGameCapture = SceneNames::SCENE_CAPTURE;
constexpr std::string_view kGameFight = SceneNames::SCENE_FIGHT;

// The first entry with the name wins. A name missing from the list gives the empty record, whose
// Name is None, so SetMusic compares it as None and not as the name asked for.
MusicData FindByName(const std::vector<MusicData>& list, EMusicName name) {
    auto it = std::find_if(list.begin(), list.end(), [name](const MusicData& m) { return m.Name == name; });
    return it == list.end() ? MusicData{} : *it;
}

bool IsBossFight() {
    const OpponentDataObject* opponent = TournamentManager::CurrentOpponent();
    return opponent && opponent->IsBoss();
}

}  // namespace

// Drops the installed ambiance source too, so it has to be set again afterwards; the players
// themselves are not touched.
void MusicManager::ResetStatics() { S() = State{}; }

const MusicData& MusicManager::CurrentMusic() { return S().currentMusic; }
const MusicData& MusicManager::CurrentAmbiance() { return S().currentAmbiance; }

void MusicManager::Awake() {
    SingletonMultiScene::Awake();
}

void MusicManager::SetDestinationAmbianceSource(std::function<EMusicName()> source) {
    S().destinationAmbiance = std::move(source);
}

MusicData MusicManager::GetMusic(EMusicName name) {
    return Read([name](const auto& self) { return FindByName(self._musics, name); }, MusicData{});
}

MusicData MusicManager::GetAmbiance(EMusicName name) {
    return Read([name](const auto& self) { return FindByName(self._ambiances, name); }, MusicData{});
}

MusicData MusicManager::GetSceneMusic(std::string_view sceneName) {
    if (sceneName == kMenuMain) return GetMusic(EMusicName::Menu);
    if (sceneName == kGameMap) return GetMusic(EMusicName::Map);
    if (sceneName == kGameCapture) return GetMusic(EMusicName::Capture);
    if (sceneName == kGameFight) return GetMusic(IsBossFight() ? EMusicName::FightBoss : EMusicName::Fight);
    if (sceneName == kMenuOutro) return GetMusic(EMusicName::Ending);
    return {};
}

MusicData MusicManager::GetSceneAmbiance(std::string_view sceneName) {
    if (sceneName == kMenuMain || sceneName == kGameFight) return GetAmbiance(EMusicName::None);
    if (sceneName == kGameMap || sceneName == kMenuIntro || sceneName == kMenuOutro)
        return GetAmbiance(EMusicName::Farm);
    // The source is asked afresh on each call, so FadeOut and SetSceneMusic agree as long as it
    // keeps giving the same answer.
    if (sceneName == kGameCapture)
        return S().destinationAmbiance ? GetAmbiance(S().destinationAmbiance()) : MusicData{};
    return {};
}

void MusicManager::StartFade(Fade& fade, float from, float to, float duration) {
    fade.start = from;
    fade.target = to;
    fade.timer = duration;
}

void MusicManager::SetSceneMusic(std::string_view newSceneName) {
    const bool startMusic = newSceneName != kGameFight && newSceneName != kMenuOutro;
    SetMusic(GetSceneMusic(newSceneName), GetSceneAmbiance(newSceneName), startMusic);
}

void MusicManager::SetMusic(const MusicData& music, const MusicData& ambiance, bool startMusic) {
    State& state = S();
    MusicManager* self = Instance();
    engine::AudioSource* musicPlayer = self ? self->_audioSourceMusic.Get() : nullptr;
    engine::AudioSource* ambiancePlayer = self ? self->_audioSourceAmbiance.Get() : nullptr;

    // The same name leaves clip, playback and fade as they are, which is what lets a track run on
    // across scenes.
    if (music.Name != state.currentMusic.Name) {
        state.currentMusic = music;
        // Ends a fade still running for the old track; otherwise Update would overwrite the volume
        // set below.
        state.music.timer = 0;
        if (musicPlayer) {
            musicPlayer->clip = music.AudioClip;
            if (startMusic) {
                musicPlayer->SetVolume(music.Volume);
                musicPlayer->Play();
            } else {
                musicPlayer->Stop();
            }
        }
    }
    if (ambiance.Name != state.currentAmbiance.Name) {
        state.currentAmbiance = ambiance;
        state.ambiance.timer = 0;
        if (ambiancePlayer) {
            if (ambiance.Name == EMusicName::None) {
                ambiancePlayer->Stop();
            } else {
                ambiancePlayer->clip = ambiance.AudioClip;
                ambiancePlayer->SetVolume(0);
                // self is not null here, since ambiancePlayer was taken from it. With Volume 0.8
                // and _fadeTime 1, the loop stands at 0.2 after a quarter of a second.
                StartFade(state.ambiance, 0, ambiance.Volume, self->_fadeTime);
                ambiancePlayer->Play();
            }
        }
    }
}

void MusicManager::FadeOut(std::string_view nextSceneName) {
    With([nextSceneName](auto& self) {
        State& state = S();
        const engine::AudioSource* musicPlayer = self._audioSourceMusic.Get();
        // The fade starts from the track's own volume, not the player's, so a player already at 0
        // is skipped: it would otherwise jump to full and fade again.
        if (GetSceneMusic(nextSceneName).Name != state.currentMusic.Name && musicPlayer && musicPlayer->volume() > 0)
            StartFade(state.music, state.currentMusic.Volume, 0, self._fadeTime);
        const engine::AudioSource* ambiancePlayer = self._audioSourceAmbiance.Get();
        if (GetSceneAmbiance(nextSceneName).Name != state.currentAmbiance.Name && ambiancePlayer &&
            ambiancePlayer->volume() > 0)
            StartFade(state.ambiance, state.currentAmbiance.Volume, 0, self._fadeTime);
    });
}

void MusicManager::FadeOutFight() {
    With([](auto& self) { StartFade(S().music, S().currentMusic.Volume, 0, self._fadeTimeFight); });
}

void MusicManager::FadeOutEnding() {
    With([](auto& self) { StartFade(S().music, S().currentMusic.Volume, 0, self._fadeTime); });
}

// Bypasses SetMusic, so the ambiance carries on, and a repeated call for the same result returns
// early without restarting the track.
void MusicManager::StartFightEndMusic(bool isWin) {
    const MusicData music = GetMusic(isWin ? EMusicName::FightWin : EMusicName::FightLose);
    State& state = S();
    if (music.Name == state.currentMusic.Name) return;
    state.currentMusic = music;
    With([&music](auto& self) {
        if (!self._audioSourceMusic) return;
        engine::AudioSource& player = *self._audioSourceMusic;
        player.clip = music.AudioClip;
        player.SetVolume(music.Volume);
        player.Play();
    });
    // Ends a fade begun by FadeOutFight, which would otherwise go on pulling the new track down to
    // 0.
    state.music.timer = 0;
}

void MusicManager::StartMusic() {
    With([](auto& self) {
        if (!self._audioSourceMusic) return;
        const MusicData& music = S().currentMusic;
        engine::AudioSource& player = *self._audioSourceMusic;
        player.clip = music.AudioClip;
        player.SetVolume(music.Volume);
        player.Play();
    });
}

void MusicManager::FadeInMusic() {
    With([](auto& self) {
        if (!self._audioSourceMusic) return;
        State& state = S();
        engine::AudioSource& player = *self._audioSourceMusic;
        player.clip = state.currentMusic.AudioClip;
        // Silenced before Play, because the fade first sets the volume at the next Update and the
        // old volume would be heard until then.
        player.SetVolume(0);
        StartFade(state.music, 0, state.currentMusic.Volume, self._fadeTime);
        player.Play();
    });
}

// The current records stay, so a later SetMusic with the same names does not start the players
// again; StartMusic does so for the music.
void MusicManager::StopMusicAndAmbiance() {
    With([](auto& self) {
        if (self._audioSourceMusic) self._audioSourceMusic->Stop();
        if (self._audioSourceAmbiance) self._audioSourceAmbiance->Stop();
    });
}

// With _fadeTime 1 and a fight fade of 3 seconds: at 2 seconds left, 1 - 2/1 clamps to 0 and the
// volume is still full; at 0.5 left, progress is 0.5 and the volume is halfway to the target.
void MusicManager::AdvanceFade(Fade& fade, engine::AudioSource* player, float dt) const {
    if (fade.timer <= 0) return;
    // Stopping at exactly 0 gives progress 1, so the last step lands on the target.
    fade.timer = std::max(0.0f, fade.timer - dt);
    // Progress is always measured against the plain fade time, also for the longer fight fade:
    // the fight's fade therefore holds full volume first, then falls over one plain fade time.
    const float progress = _fadeTime > 0 ? engine::Mathf::Clamp01(1.0f - fade.timer / _fadeTime) : 1.0f;
    if (player) player->SetVolume(fade.start + (fade.target - fade.start) * progress);
}

void MusicManager::Update() {
    // The fades are shared, so a second manager alive at the same time would advance them twice a
    // frame.
    if (Instance() != this) return;
    const float dt = engine::Time::deltaTime();
    AdvanceFade(S().music, _audioSourceMusic.Get(), dt);
    AdvanceFade(S().ambiance, _audioSourceAmbiance.Get(), dt);
}

void MusicManager::DumpState(nlohmann::json& out) const {
    out["music"] = EnumToString(S().currentMusic.Name);
    out["ambiance"] = EnumToString(S().currentAmbiance.Name);
    out["musicVolume"] = _audioSourceMusic ? _audioSourceMusic->volume() : 0.0f;
    out["ambianceVolume"] = _audioSourceAmbiance ? _audioSourceAmbiance->volume() : 0.0f;
}
