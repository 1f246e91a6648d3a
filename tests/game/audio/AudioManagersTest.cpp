/*
 * Steps an engine frame by frame to check the pooled sound players, then the music source and the
 * ambience source beside it. Each fixture starts the engine anew and creates its manager through
 * AudioSetup; the tests then call the managers' static functions and read the result from the pool
 * or the two sources. Frames have to be run between calls, because fades, the freeing of players
 * and the once-per-frame rule all move on with them. The last test of each group does its own
 * setup, as it needs a start that the fixture would hide.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/audio/MusicManager.h"
#include "game/audio/SoundsManager.h"
#include "game/sound/AudioSetup.h"

namespace {

// A fixed step lets a count of frames stand for time: 30 frames are half a second, 180 are three
// seconds.
constexpr double kFrame = 1.0 / 60.0;

class SoundsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Init({});
        AudioSetup::CreateSoundsManager();
        SoundsManager::Initialize();
    }
    void TearDown() override { engine::Engine::Shutdown(); }
    // Counts busy and idle players alike, so it grows only when a sound found no free one.
    static std::size_t Pool() { return SoundsManager::SoundAudioSources().size(); }
};

// The pool size shows what was played: a source is busy from the moment it starts, so every
// accepted request within one frame needs a source of its own.
TEST_F(SoundsManagerTest, SameNameSoundsOncePerFrameAndAgainNextFrame) {
    SoundsManager::PlaySound(ESoundName::ClicMid);
    SoundsManager::PlaySound(ESoundName::ClicMid);
    EXPECT_EQ(Pool(), 1u);  // the second request played nothing
    SoundsManager::PlaySound(ESoundName::ClicHigh);
    EXPECT_EQ(Pool(), 2u);  // another name in the same frame does play
    engine::Engine::RunFrame(kFrame);
    EXPECT_TRUE(SoundsManager::SoundsPlayedThisFrame().empty());
    SoundsManager::PlaySound(ESoundName::ClicMid);
    // The list is checked here, not the pool, whose size would depend on whether the first click
    // is still sounding.
    EXPECT_EQ(SoundsManager::SoundsPlayedThisFrame().size(), 1u);
}

TEST_F(SoundsManagerTest, BusyPoolGrowsAndFreedSourcesAreReused) {
    SoundsManager::PlaySound(ESoundName::FightWin);  // long enough to stay busy
    // Without this frame the second request would be refused as a repeat, and the pool would stay
    // at 1 for the wrong reason.
    engine::Engine::RunFrame(kFrame);
    SoundsManager::PlaySound(ESoundName::FightWin);
    EXPECT_EQ(Pool(), 2u);
    for (int i = 0; i < 180; ++i) engine::Engine::RunFrame(kFrame);  // every clip has ended
    for (const auto& s : SoundsManager::SoundAudioSources()) EXPECT_TRUE(s->IsAvailable());
    SoundsManager::PlaySound(ESoundName::ClicLow);
    EXPECT_EQ(Pool(), 2u);
    EXPECT_FALSE(SoundsManager::SoundAudioSources()[0]->IsAvailable());  // the first free one, in order
    EXPECT_TRUE(SoundsManager::SoundAudioSources()[1]->IsAvailable());
}

// Half a second of frames passes at time scale 0. A release timer counting game time would stand
// still, and the player would stay busy for the whole pause.
TEST_F(SoundsManagerTest, PoolTimerRunsOnRealTimeWhileThePauseHoldsGameTime) {
    SoundsManager::PlaySound(ESoundName::ClicMid);
    engine::Time::SetTimeScale(0);
    for (int i = 0; i < 30; ++i) engine::Engine::RunFrame(kFrame);
    EXPECT_TRUE(SoundsManager::SoundAudioSources()[0]->IsAvailable());
}

TEST_F(SoundsManagerTest, UnknownNameWarnsAndInitializeReleasesOnlyIdlePlayers) {
    engine::LogCapture log;
    SoundsManager::PlaySound(ESoundName::None);
    EXPECT_TRUE(log.Contains("No sound named: None"));
    SoundsManager::PlaySound(ESoundName::ClicMid);
    engine::Engine::RunFrame(kFrame);
    SoundsManager::PlaySound(ESoundName::FightWin);  // still playing when the next scene starts
    // These references turn empty when their object is destroyed, so they can still be asked after
    // Initialize has changed the pool.
    engine::Ref<engine::GameObject> clickPlayer(&SoundsManager::SoundAudioSources()[0]->gameObject());
    engine::Ref<engine::GameObject> jinglePlayer(&SoundsManager::SoundAudioSources()[1]->gameObject());
    // Half a second is chosen to lie between the two lengths: the click is over, the jingle is
    // not.
    for (int i = 0; i < 30; ++i) engine::Engine::RunFrame(kFrame);  // the click has ended
    SoundsManager::Initialize();
    engine::Engine::RunFrame(kFrame);
    EXPECT_FALSE(clickPlayer);  // the idle player was destroyed, not leaked
    ASSERT_TRUE(jinglePlayer);  // the busy one plays on
    // The surviving player moves from slot 1 to slot 0, so an index into the pool must not be kept
    // across Initialize.
    ASSERT_EQ(Pool(), 1u);
    EXPECT_TRUE(SoundsManager::SoundAudioSources()[0]->IsBusy());
    // SetUp already called Initialize once; a second call that added to the clip lists instead of
    // rebuilding them would give 2 here.
    EXPECT_EQ(SoundsManager::VariantCount(ESoundName::ClicMid), 1u);
}

// One request per frame keeps the once-per-frame rule out of the way, and the jingle outlasts the
// loop, so no player comes free and only the bound can stop the growth.
TEST_F(SoundsManagerTest, ThePoolStopsGrowingAtItsBound) {
    for (std::size_t i = 0; i < SoundsManager::MAX_POOLED_SOURCES + 5; ++i) {
        SoundsManager::PlaySound(ESoundName::FightWin);
        engine::Engine::RunFrame(kFrame);
    }
    EXPECT_EQ(Pool(), SoundsManager::MAX_POOLED_SOURCES);
}

TEST(SoundsManagerBootTest, TheManagerPlaysFromTheStartWithoutASceneCallingInitialize) {
    engine::Engine::Init({});
    {
        engine::InstantiateScope scope;  // as a scene is built: every field set, then Awake
        AudioSetup::CreateSoundsManager();
    }
    engine::LogCapture log;
    // Must come after the scope has closed, since Awake runs only then.
    SoundsManager::PlaySound(ESoundName::FightKick);
    EXPECT_FALSE(log.Contains("No sound named"));
    EXPECT_EQ(SoundsManager::SoundAudioSources().size(), 1u);
    EXPECT_EQ(SoundsManager::VariantCount(ESoundName::ClicMid), 1u);
    engine::Engine::Shutdown();
}

class MusicManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Init({});
        manager = AudioSetup::CreateMusicManager()->GetComponent<MusicManager>();
        // The capture scene has no fixed ambience and asks this function for it, so here it gets
        // Lake.
        MusicManager::SetDestinationAmbianceSource([] { return EMusicName::Lake; });
    }
    void TearDown() override { engine::Engine::Shutdown(); }
    // Rounds to the nearest whole frame; without the added half, a product just under a whole
    // number would lose one. 0.5 s gives 30 frames.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine::Engine::RunFrame(kFrame);
    }
    engine::AudioSource& music() { return *manager->_audioSourceMusic; }
    engine::AudioSource& ambiance() { return *manager->_audioSourceAmbiance; }
    MusicManager* manager = nullptr;
};

TEST_F(MusicManagerTest, MapToCaptureSwitchesBothMapToIntroKeepsTheFarmBed) {
    MusicManager::SetSceneMusic("Game - Map");
    EXPECT_EQ(MusicManager::CurrentMusic().Name, EMusicName::Map);
    EXPECT_EQ(MusicManager::CurrentAmbiance().Name, EMusicName::Farm);
    EXPECT_FLOAT_EQ(ambiance().volume(), 0);  // the bed fades in
    Run(1.2f);
    const float farmVolume = ambiance().volume();
    EXPECT_GT(farmVolume, 0);

    MusicManager::SetSceneMusic("Menu - Intro");  // same bed: untouched
    EXPECT_EQ(MusicManager::CurrentAmbiance().Name, EMusicName::Farm);
    // A bed that had been started again would be back at volume 0, as it was on its first start.
    EXPECT_FLOAT_EQ(ambiance().volume(), farmVolume);
    EXPECT_TRUE(ambiance().isPlaying());

    MusicManager::SetSceneMusic("Game - Map");
    MusicManager::SetSceneMusic("Game - Capture");
    EXPECT_EQ(MusicManager::CurrentMusic().Name, EMusicName::Capture);
    EXPECT_EQ(MusicManager::CurrentAmbiance().Name, EMusicName::Lake);
    EXPECT_TRUE(music().isPlaying());
}

TEST_F(MusicManagerTest, FightMusicIsOnlyPreparedAndFightEndMusicStartsOnce) {
    MusicManager::SetSceneMusic("Game - Fight");
    EXPECT_EQ(MusicManager::CurrentMusic().Name, EMusicName::Fight);
    EXPECT_FALSE(music().isPlaying());
    MusicManager::StartFightEndMusic(true);
    EXPECT_EQ(MusicManager::CurrentMusic().Name, EMusicName::FightWin);
    // Moves the play position away from 0, so that a restart would show in the time read below.
    Run(0.5f);
    const float at = music().time();
    MusicManager::StartFightEndMusic(true);  // already current: no restart
    EXPECT_FLOAT_EQ(music().time(), at);
}

// With these times the volume holds for the first second and falls during the next: still full at
// 0.9 s, half at 1.5 s, silent at 2.1 s.
TEST_F(MusicManagerTest, FightFadeHoldsThenFallsOverThePlainFadeTime) {
    manager->_fadeTime = 1;
    manager->_fadeTimeFight = 2;
    MusicManager::SetSceneMusic("Game - Map");
    const float full = MusicManager::CurrentMusic().Volume;
    MusicManager::FadeOutFight();
    Run(0.9f);
    EXPECT_FLOAT_EQ(music().volume(), full);
    Run(0.6f);  // 1.5 s: half way down
    EXPECT_NEAR(music().volume(), full * 0.5f, full * 0.05f);
    Run(0.6f);
    EXPECT_FLOAT_EQ(music().volume(), 0);
}

TEST_F(MusicManagerTest, FadeOutOnlyForWhatTheNextSceneChanges) {
    MusicManager::SetSceneMusic("Game - Map");
    // The bed's fade-in has to be over before its volume is noted, or it would go on rising during
    // the second run and spoil the comparison.
    Run(1.2f);
    const float bed = ambiance().volume();
    MusicManager::FadeOut("Menu - Intro");  // music changes (none there), the bed stays
    Run(1.2f);
    EXPECT_FLOAT_EQ(music().volume(), 0);
    EXPECT_FLOAT_EQ(ambiance().volume(), bed);
}

TEST(MusicLookup, FirstMatchWinsAndMissingNamesGiveTheEmptyRecord) {
    engine::Engine::Init({});
    auto* manager = AudioSetup::CreateMusicManager()->GetComponent<MusicManager>();
    // Put ahead of the Map record that AudioSetup listed, so 0.25 comes back only if the search
    // starts at the front and stops at the first match.
    manager->_musics.insert(manager->_musics.begin(), MusicData{EMusicName::Map, nullptr, 0.25f});
    EXPECT_FLOAT_EQ(MusicManager::GetMusic(EMusicName::Map).Volume, 0.25f);
    manager->_musics.clear();
    const MusicData none = MusicManager::GetMusic(EMusicName::Map);
    EXPECT_EQ(none.Name, EMusicName::None);
    EXPECT_EQ(none.AudioClip, nullptr);
    EXPECT_FLOAT_EQ(none.Volume, 0);
    EXPECT_EQ(MusicManager::GetSceneAmbiance("Game - Capture").Name, EMusicName::None);  // no destination source
    engine::Engine::Shutdown();
}

}  // namespace
