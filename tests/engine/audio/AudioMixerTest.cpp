// The mixer on its null device, with a clock the tests move by hand.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

class AudioMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Init();
        mixer().Detach();
        mixer().SetClock([this] { return now; });
        mixer().Reset();
    }
    void TearDown() override {
        mixer().Reset();
        mixer().SetClock(nullptr);
    }
    static AudioMixer& mixer() { return AudioMixer::Instance(); }
    void Wait(double seconds) { now += seconds; }

    // One second of a constant signal, easy to read back after mixing.
    static AudioClipRef Constant(float value, float seconds = 1.0f, int rate = 1000) {
        return AudioClip::FromSamples("dc", std::vector<float>(static_cast<std::size_t>(seconds * rate), value), 1, rate);
    }

    double now = 10.0;
};

}  // namespace

TEST_F(AudioMixerTest, VolumeParametersAreDecibels) {
    struct Case {
        float db;
        float linear;
    };
    for (const Case c : {Case{0, 1}, Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{-40, 0.01f}, Case{-80, 0},
                         Case{-200, 0}}) {
        EXPECT_NEAR(AudioMixer::DecibelsToLinear(c.db), c.linear, 1e-4f) << c.db;
    }
    EXPECT_FLOAT_EQ(AudioMixer::LinearToDecibels(0), -80);
    EXPECT_NEAR(AudioMixer::LinearToDecibels(0.5f), -6.0206f, 1e-3f);

    EXPECT_TRUE(mixer().SetFloat("MusicVolume", -20));
    float db = 0;
    EXPECT_TRUE(mixer().GetFloat("MusicVolume", db));
    EXPECT_FLOAT_EQ(db, -20);
    EXPECT_TRUE(mixer().GetFloat("SoundsVolume", db));
    EXPECT_FLOAT_EQ(db, 0);
    EXPECT_FALSE(mixer().SetFloat("VoiceVolume", -3));
    EXPECT_FALSE(mixer().GetFloat("VoiceVolume", db));
    EXPECT_TRUE(mixer().SetFloat("SoundsVolume", -500));  // clamped to silence, not below
    EXPECT_TRUE(mixer().GetFloat("SoundsVolume", db));
    EXPECT_FLOAT_EQ(db, -80);
}

TEST_F(AudioMixerTest, GroupVolumeScalesTheMixedSignal) {
    mixer().SetFloat("MusicVolume", -20);
    mixer().SetFloat("SoundsVolume", -80);
    VoiceParams music;
    music.group = &mixer().music();
    music.volume = 0.5f;
    mixer().Play(Constant(0.8f), music);
    VoiceParams sound;
    sound.group = &mixer().sounds();
    mixer().Play(Constant(0.8f), sound);  // silent: its group is at -80 dB

    std::vector<float> out(64 * 2);
    mixer().Mix(out.data(), 64);
    EXPECT_NEAR(out[10], 0.8f * 0.5f * 0.1f, 1e-5f);
    EXPECT_NEAR(out[11], out[10], 1e-7f);  // mono reaches both channels
}

TEST_F(AudioMixerTest, OneShotEndsAtClipLengthAndPitchChangesTheDuration) {
    struct Case {
        float pitch;
        double ends;
    };
    for (const Case c : {Case{1, 1.0}, Case{2, 0.5}, Case{0.5f, 2.0}}) {
        VoiceParams p;
        p.pitch = c.pitch;
        const VoiceHandle v = mixer().Play(Constant(0.1f), p);
        Wait(c.ends - 0.02);
        EXPECT_TRUE(mixer().IsPlaying(v)) << "pitch " << c.pitch;
        Wait(0.04);
        EXPECT_FALSE(mixer().IsPlaying(v)) << "pitch " << c.pitch;
    }
    // A generated tone has exactly the length it was asked for.
    const AudioClipRef tone = AudioClip::Tone("beep", 440, 0.25f);
    EXPECT_FLOAT_EQ(tone->length(), 0.25f);
}

TEST_F(AudioMixerTest, LoopKeepsPlayingAndWrapsItsTime) {
    VoiceParams p;
    p.loop = true;
    const VoiceHandle v = mixer().Play(Constant(0.1f), p);
    Wait(3.25);
    EXPECT_TRUE(mixer().IsPlaying(v));
    EXPECT_NEAR(mixer().Time(v), 0.25f, 0.01f);
    mixer().SetLoop(v, false);
    Wait(0.8);
    EXPECT_FALSE(mixer().IsPlaying(v));
}

TEST_F(AudioMixerTest, PausedVoicesKeepTheirPlace) {
    const VoiceHandle v = mixer().Play(Constant(0.1f), {});
    Wait(0.3);
    mixer().SetPaused(v, true);
    Wait(5);
    EXPECT_TRUE(mixer().IsPlaying(v));
    EXPECT_NEAR(mixer().Time(v), 0.3f, 0.01f);
    mixer().SetPaused(v, false);
    Wait(0.71);
    EXPECT_FALSE(mixer().IsPlaying(v));
}

TEST_F(AudioMixerTest, VoicesComeFromAPoolThatGrowsOnlyWhenAllAreBusy) {
    const int capacity = mixer().voiceCapacity();
    const AudioClipRef clip = Constant(0.1f, 0.1f);
    // Many sounds one after the other reuse the same voices.
    for (int i = 0; i < capacity * 3; ++i) {
        mixer().Play(clip, {});
        Wait(0.2);
    }
    EXPECT_EQ(mixer().voiceCapacity(), capacity);
    EXPECT_EQ(mixer().activeVoices(), 0);

    // A handle to a finished voice stays dead even after its slot plays something else.
    const VoiceHandle old = mixer().Play(clip, {});
    Wait(0.2);
    const VoiceHandle reused = mixer().Play(Constant(0.1f), {});
    EXPECT_EQ(reused.index, old.index);
    EXPECT_FALSE(mixer().IsPlaying(old));
    mixer().Stop(old);  // must not stop the new sound
    EXPECT_TRUE(mixer().IsPlaying(reused));

    // All busy at once: the pool grows, up to its limit, and never fails to play.
    mixer().Reset();
    for (int i = 0; i < capacity + 1; ++i) EXPECT_TRUE(mixer().Play(clip, {}).valid());
    EXPECT_GT(mixer().voiceCapacity(), capacity);
    for (int i = 0; i < AudioMixer::kMaxVoices * 2; ++i) mixer().Play(clip, {});
    EXPECT_EQ(mixer().voiceCapacity(), AudioMixer::kMaxVoices);
}

TEST_F(AudioMixerTest, ResamplingFollowsPitch) {
    // A ramp 0, 1, 2, ... at 1000 Hz mixed at 48 kHz and pitch 2 advances 2/48 frames a sample.
    std::vector<float> ramp(1000);
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 1000.0f;
    VoiceParams p;
    p.pitch = 2;
    mixer().Play(AudioClip::FromSamples("ramp", ramp, 1, 1000), p);
    std::vector<float> out(480 * 2);
    mixer().Mix(out.data(), 480);
    EXPECT_NEAR(out[479 * 2], 479 * 2.0f / 48.0f / 1000.0f, 1e-5f);
}

// The device thread only hands an ended voice's clip back; the main thread's next frame frees it.
TEST_F(AudioMixerTest, EndedVoicesReleaseTheirClipOnTheNextFrame) {
    AudioClipRef clip = Constant(0.5f, 0.1f);
    std::weak_ptr<const AudioClip> watch = clip;
    ASSERT_TRUE(mixer().Play(clip, {}).valid());
    clip.reset();
    std::vector<float> buffer(2 * 9600);
    mixer().Mix(buffer.data(), 9600);  // as the device thread would: 0.2 s, past the clip's end
    EXPECT_EQ(mixer().activeVoices(), 0);
    EXPECT_FALSE(watch.expired());
    Engine::RunFrame(1.0 / 60);
    EXPECT_TRUE(watch.expired());
}

// Switching devices closes the old one without the mixer's lock, so its thread can finish a
// callback that is waiting for the lock.
TEST_F(AudioMixerTest, SwitchingDevicesClosesTheOldOneWhileItsThreadMixes) {
    class ThreadedOutput : public AudioOutput {
    public:
        bool Open(int rate, MixCallback cb) override {
            _rate = rate;
            _run = true;
            _thread = std::thread([this, cb = std::move(cb)] {
                std::vector<float> buf(2 * 64);
                while (_run) {
                    cb(buf.data(), 64);
                    ++calls;
                }
            });
            return true;
        }
        void Close() override {
            _run = false;
            if (_thread.joinable()) _thread.join();
        }
        bool isOpen() const override { return _thread.joinable(); }
        int sampleRate() const override { return _rate; }
        bool realtime() const override { return true; }
        const char* Name() const override { return "threaded"; }
        std::atomic<int> calls{0};

    private:
        std::thread _thread;
        std::atomic<bool> _run{false};
        int _rate = 0;
    };
    ThreadedOutput a, b;
    mixer().Attach(a);
    while (a.calls < 10) std::this_thread::yield();
    mixer().Attach(b);
    EXPECT_FALSE(a.isOpen());
    EXPECT_EQ(&mixer().output(), &b);
    mixer().Detach();
    EXPECT_FALSE(b.isOpen());
}

TEST_F(AudioMixerTest, BadClipsAreRefused) {
    EXPECT_EQ(AudioClip::FromSamples("odd", std::vector<float>(3), 2, 44100), nullptr);
    EXPECT_EQ(AudioClip::FromSamples("rate", std::vector<float>(4), 1, 0), nullptr);
    EXPECT_FALSE(mixer().Play(nullptr, {}).valid());
    EXPECT_FALSE(mixer().Play(AudioClip::FromSamples("empty", {}, 1, 44100), {}).valid());
}

TEST_F(AudioMixerTest, AudioSourcePlaysStopsAndFollowsItsObject) {
    GameObject* go = GameObject::Create("Speaker");
    auto* source = go->AddComponent<AudioSource>();
    source->clip = Constant(0.1f);
    source->SetOutputAudioMixerGroup(&mixer().music());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Wait(0.5);
    EXPECT_NEAR(source->time(), 0.5f, 0.01f);
    Wait(0.6);
    EXPECT_FALSE(source->isPlaying());

    // One-shots sound alongside the clip and count as playing.
    source->Play();
    source->PlayOneShot(Constant(0.1f, 2.0f));
    Wait(1.5);
    EXPECT_TRUE(source->isPlaying());
    Wait(0.6);
    EXPECT_FALSE(source->isPlaying());

    // Looping, then the object is switched off: everything stops.
    source->SetLoop(true);
    source->Play();
    Wait(4);
    EXPECT_TRUE(source->isPlaying());
    go->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(mixer().activeVoices(), 0);
    source->Play();  // a disabled source stays silent
    EXPECT_FALSE(source->isPlaying());

    // Play on awake starts when the object comes back; destroying it frees the voice.
    source->playOnAwake = true;
    go->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    DestroyImmediate(go);
    EXPECT_EQ(mixer().activeVoices(), 0);
}
