#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "game/audio/AudioClipHandle.h"
#include "game/audio/MusicManager.h"
#include "game/audio/SoundsManager.h"
#include "game/sound/AudioSetup.h"
#include "game/sound/GameSounds.h"

namespace {

TEST(AudioClipHandleTest, DeferredClipIsMadeOnceOnFirstUseAndSharedByCopies) {
    int made = 0;
    const AudioClipHandle handle = AudioClipHandle::Deferred([&made] {
        ++made;
        return engine::AudioClip::Tone("beep", 440, 0.1f);
    });
    const AudioClipHandle copy = handle;
    EXPECT_FALSE(handle.IsMade());
    EXPECT_EQ(made, 0);

    const engine::AudioClipRef clip = copy;  // asking through a copy makes it for all
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(handle.IsMade());
    EXPECT_EQ(handle.Get(), clip);
    EXPECT_NE(handle, nullptr);
    EXPECT_EQ(handle->name(), "beep");
    EXPECT_EQ(made, 1);
}

TEST(AudioClipHandleTest, EmptyHandlesAndFailedRecipesMeanNoClip) {
    const AudioClipHandle empty = nullptr;
    EXPECT_EQ(empty, nullptr);
    EXPECT_FALSE(empty);
    EXPECT_TRUE(empty.IsMade());
    EXPECT_EQ(AudioClipHandle(engine::AudioClipRef{}), nullptr);
    EXPECT_EQ(AudioClipHandle::Deferred(nullptr), nullptr);

    // A recipe whose data is unusable gives no clip, and is not retried on every play.
    int tries = 0;
    const AudioClipHandle broken = AudioClipHandle::Deferred([&tries] {
        ++tries;
        return engine::AudioClip::FromSamples("odd", std::vector<float>(3), 2, 44100);
    });
    EXPECT_EQ(broken, nullptr);
    EXPECT_EQ(broken.Get(), nullptr);
    EXPECT_EQ(tries, 1);

    const engine::AudioClipRef ready = engine::AudioClip::Tone("ready", 220, 0.1f);
    const AudioClipHandle finished = ready;
    EXPECT_TRUE(finished.IsMade());
    EXPECT_EQ(finished.Get(), ready);
}

// A recording that arrives late (a browser fetches the music after the start): the stand-in plays
// until then, made once; from the first ask that finds the recording on, it is the clip for good.
TEST(AudioClipHandleTest, APreferredClipReplacesItsStandInOnceItCanBeMade) {
    bool arrived = false;
    int tries = 0, standIns = 0;
    const engine::AudioClipRef recording = engine::AudioClip::Tone("recording", 330, 0.1f);
    const AudioClipHandle handle = AudioClipHandle::Preferring(
        [&]() -> engine::AudioClipRef {
            ++tries;
            return arrived ? recording : nullptr;
        },
        [&] {
            ++standIns;
            return engine::AudioClip::Tone("stand-in", 440, 0.1f);
        });
    ASSERT_NE(handle.Get(), nullptr);
    EXPECT_EQ(handle->name(), "stand-in");
    EXPECT_EQ(handle->name(), "stand-in");
    EXPECT_FALSE(handle.IsMade());
    EXPECT_EQ(standIns, 1);
    arrived = true;
    EXPECT_EQ(handle.Get(), recording);
    const int triesWhenFound = tries;
    EXPECT_EQ(handle.Get(), recording);
    EXPECT_EQ(tries, triesWhenFound) << "found once, never asked again";
    EXPECT_TRUE(handle.IsMade());
    EXPECT_EQ(standIns, 1);
}

// The managers list the game's own clips: what they play is the clip the sound list makes for
// that name, and once made it is the same clip on every play.
TEST(AudioClipHandleTest, ManagersPlayTheGeneratedClipOfEachName) {
    engine::Engine::Init({});
    auto* music = AudioSetup::CreateMusicManager()->GetComponent<MusicManager>();
    AudioSetup::CreateSoundsManager();
    SoundsManager::Initialize();

    SoundsManager::PlaySound(ESoundName::Countdown);
    ASSERT_EQ(SoundsManager::SoundAudioSources().size(), 1u);
    EXPECT_TRUE(GameSounds::Get().SoundHandle(ESoundName::Countdown).IsMade());
    const engine::AudioSource* player = SoundsManager::SoundAudioSources()[0]->_audioSource.Get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->clip, GameSounds::Get().Sound(ESoundName::Countdown));
    EXPECT_EQ(player->clip->name(), "SoundCountdown");

    MusicManager::SetSceneMusic("Game - Map");
    EXPECT_EQ(music->_audioSourceMusic->clip, GameSounds::Get().Music(EMusicName::Map));
    EXPECT_EQ(music->_audioSourceAmbiance->clip, GameSounds::Get().Music(EMusicName::Farm));
    EXPECT_EQ(music->_audioSourceMusic->clip->name(), "MusicMap");
    engine::Engine::Shutdown();
}

}  // namespace
