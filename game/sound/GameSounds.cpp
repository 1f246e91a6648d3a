/*
 * Turns short recipes (pitches, lengths, note lists) into audio clips and looks them up by sound
 * or music name. The constructor fills two maps with handles that hold closures, so building the
 * table computes no samples. Tunes, chimes and creature calls are mixed by AddNote, while kicks,
 * rustles and ambiance beds come from the Noise generator; the plainest effects use the engine's
 * own Tone and Sweep. Scene tunes try a recorded file before the generated version. Neither the
 * clock nor a shared random source feeds the synthesis helpers here.
 */
#include "game/sound/GameSounds.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/resources/Resources.h"
#include "game/config/EnumNames.h"

namespace {

using engine::AudioClip;
using engine::AudioClipRef;
using engine::Waveform;

// Samples per second for everything AddNote writes. It can carry frequencies up to 11025 Hz, and a
// 14 second bed takes 14 * 22050 = 308700 samples.
constexpr int kMusicRate = 22050;
constexpr float kTau = 6.2831853f;

// A tiny deterministic noise source so every run makes the same clips.
struct Noise {
    // The state must not be zero: the shifts and xors below would keep it at zero for good, and
    // Next would return -1 each time.
    std::uint32_t state = 0x9E3779B9u;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Dividing by 2^31 maps the 32-bit state to the range -1 to 1. The top end can be exactly
        // 1, because the largest states round up to 2^32 as a float.
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// Twelve semitones double the frequency: 0 gives 440 Hz, 12 gives 880 Hz and 3 gives about 523 Hz.
float NoteHz(int semitonesFromA4) { return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f); }

// Adds one plucked note (soft attack, exponential decay) into a buffer.
void AddNote(std::vector<float>& out, float start, float length, float hz, float amp, bool square = false) {
    // `start` must not be negative, since only the far end of the buffer is checked. A note that
    // runs past that end is cut there and does not wrap round to the beginning.
    const int first = static_cast<int>(start * kMusicRate);
    const int count = static_cast<int>(length * kMusicRate);
    for (int i = 0; i < count && first + i < static_cast<int>(out.size()); ++i) {
        const float t = static_cast<float>(i) / kMusicRate;
        // The attack climbs to full level in 5 ms (t * 200 reaches 1), which avoids a click at the
        // start. The decay is relative to `length`, so a short or long note alike ends near
        // exp(-3), about 5% of its peak.
        const float env = std::min(1.0f, t * 200.0f) * std::exp(-3.0f * t / length);
        const float phase = std::fmod(hz * t, 1.0f);
        const float wave = square ? (phase < 0.5f ? 0.6f : -0.6f) : std::sin(kTau * phase);
        // Added, not assigned, so that overlapping notes and a noise bed already in the buffer are
        // kept.
        out[static_cast<std::size_t>(first + i)] += wave * amp * env;
    }
}

// A looping tune: a melody over a bass line, `bars` bars of four beats.
AudioClipRef Tune(const std::string& name, float bpm, const std::vector<int>& melody, const std::vector<int>& bass,
                  bool squareLead) {
    const float beat = 60.0f / bpm;
    // Two melody entries make a beat. At 96 bpm a beat is 0.625 s, so 16 entries give 5 s of
    // sound. The melody alone sets the length; bass notes beyond it are cut.
    const float length = beat * static_cast<float>(melody.size()) / 2.0f;  // melody in eighth notes
    std::vector<float> samples(static_cast<std::size_t>(length * kMusicRate), 0.0f);
    for (std::size_t i = 0; i < melody.size(); ++i)
        if (melody[i] > -100) AddNote(samples, static_cast<float>(i) * beat / 2, beat * 0.9f, NoteHz(melody[i]), 0.22f, squareLead);
    // Each bass entry lasts two beats, as long as four melody entries, and sounds two octaves (24
    // semitones) below the number written. A bass list a quarter of the melody's size therefore
    // fills the loop exactly.
    for (std::size_t i = 0; i < bass.size(); ++i)
        if (bass[i] > -100) AddNote(samples, static_cast<float>(i) * beat * 2, beat * 2, NoteHz(bass[i] - 24), 0.25f);
    return AudioClip::FromSamples(name, std::move(samples), 1, kMusicRate);
}

// An ambiance bed: soft filtered noise with creature calls scattered over it at random times and
// pitches (the same every run: the noise source is seeded by the bed), so the loop does not tick
// like a clock.
AudioClipRef Ambiance(const std::string& name, float seconds, float noiseLevel, float callHz, int calls, bool croak) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * kMusicRate), 0.0f);
    Noise noise;
    // Mixes the name into the starting state so that beds with different names do not share one
    // noise sequence. Renaming a clip changes how it sounds.
    for (char c : name) noise.state = noise.state * 31u + static_cast<unsigned char>(c);
    float low = 0;
    for (float& s : samples) {
        low += (noise.Next() - low) * 0.05f;  // a one-pole low-pass: wind or water rather than hiss
        s = low * noiseLevel;
    }
    // Draws from the same generator as the bed above, so the number and order of draws matter:
    // changing the length of the bed or adding a draw moves the calls that follow.
    const auto random01 = [&noise] { return (noise.Next() + 1.0f) * 0.5f; };
    for (int c = 0; c < calls; ++c) {
        // Each call somewhere in its own stretch of the loop, never cut by the loop's end.
        const float slot = (seconds - 1.0f) / static_cast<float>(calls);
        // Keeps each start between 15% and 85% of its slot. With 14 s and 7 calls a slot is 13 /
        // 7, about 1.86 s, so the last call starts by about 12.7 s. The second held back from the
        // slots leaves room for the longest call, about 0.85 s.
        const float start = slot * (static_cast<float>(c) + 0.15f + 0.7f * random01());
        // Spreads the pitch by 12% either way: a 2400 Hz call lands between about 2112 and 2688
        // Hz.
        const float hz = callHz * (0.88f + 0.24f * random01());
        const float loud = 0.7f + 0.3f * random01();
        if (croak) {
            // One to three croaks. The factor is 2.99 and not 3 because random01 can return
            // exactly 1, which would otherwise give a fourth.
            const int croaks = 1 + static_cast<int>(random01() * 2.99f);
            for (int k = 0; k < croaks; ++k) AddNote(samples, start + 0.3f * k, 0.25f, hz, 0.2f * loud, true);
        } else {
            // Two to five chirps, each 5% of the base pitch higher than the one before. The
            // longest run is 4 gaps of 0.12 s plus a 0.08 s note, 0.56 s in all.
            const int chirps = 2 + static_cast<int>(random01() * 3.99f);
            const float gap = 0.07f + 0.05f * random01();
            for (int k = 0; k < chirps; ++k) AddNote(samples, start + gap * k, 0.08f, hz * (1 + 0.05f * k), 0.12f * loud);
        }
    }
    return AudioClip::FromSamples(name, std::move(samples), 1, kMusicRate);
}

// A burst of noise with a fast decay (kicks, rustles, page turns).
AudioClipRef NoiseBurst(const std::string& name, float seconds, float smoothing) {
    // Uses 44100 samples a second, so the noise can hold frequencies above the 11025 Hz limit of
    // the tunes. The rate appears here, in `t` and in the returned clip, and the three must agree.
    std::vector<float> samples(static_cast<std::size_t>(seconds * 44100), 0.0f);
    Noise noise;
    float low = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / 44100.0f;
        // `smoothing` sets the colour of the noise: near 1 it follows each new value and hisses,
        // near 0 it lags behind and rumbles. The seed is the same for each burst, so this and the
        // length are what tell them apart.
        low += (noise.Next() - low) * smoothing;
        // The fade is relative to the length and ends near exp(-6), about 0.25% of the level, so
        // the cut at the end is not heard as a click. The rise takes 2.5 ms.
        samples[i] = low * 0.6f * std::exp(-6.0f * t / seconds) * std::min(1.0f, t * 400.0f);
    }
    return AudioClip::FromSamples(name, std::move(samples), 1, 44100);
}

// Two or three notes in a row (chimes, fanfares).
AudioClipRef Arpeggio(const std::string& name, const std::vector<int>& notes, float step) {
    // Notes last three steps and start one step apart, so the last one needs two extra steps to
    // ring out. Four notes at 0.07 s take 0.42 s: the last starts at 0.21 s and lasts 0.21 s.
    std::vector<float> samples(static_cast<std::size_t>((step * static_cast<float>(notes.size()) + step * 2) * kMusicRate), 0.0f);
    for (std::size_t i = 0; i < notes.size(); ++i)
        AddNote(samples, static_cast<float>(i) * step, step * 3, NoteHz(notes[i]), 0.3f);
    return AudioClip::FromSamples(name, std::move(samples), 1, kMusicRate);
}

}  // namespace

const GameSounds& GameSounds::Get() {
    // Built by the first call and constant afterwards, so the two maps gain and lose no entries
    // once they exist.
    static const GameSounds sounds;
    return sounds;
}

bool GameSounds::IsAmbiance(EMusicName name) {
    // This list must match the names registered through `ambiance` in the constructor. A new bed
    // has to be added in both places, or it will be reported as a tune.
    return name == EMusicName::Farm || name == EMusicName::Lake || name == EMusicName::Forest || name == EMusicName::Swamp;
}

AudioClipHandle GameSounds::SoundHandle(ESoundName name) const {
    // Uses find because operator[] would insert an entry for an unknown name and cannot be called
    // on a const map.
    auto it = _sounds.find(name);
    return it == _sounds.end() ? AudioClipHandle{} : it->second;
}

AudioClipHandle GameSounds::MusicHandle(EMusicName name) const {
    auto it = _music.find(name);
    return it == _music.end() ? AudioClipHandle{} : it->second;
}

engine::AudioClipRef GameSounds::Sound(ESoundName name) const { return SoundHandle(name).Get(); }

engine::AudioClipRef GameSounds::Music(EMusicName name) const { return MusicHandle(name).Get(); }

// Only the recipes are written down here; each clip is synthesized the first time it is asked for.
GameSounds::GameSounds() {
    // The closures run after the constructor has returned, so the makers below capture by value; a
    // reference to a local or a parameter would dangle by then.
    const auto later = [](auto make) { return AudioClipHandle::Deferred(std::move(make)); };
    const auto name = [](ESoundName n) { return "Sound" + EnumToString(n); };
    const auto tone = [&](ESoundName n, float hz, float s, Waveform w = Waveform::Sine, float amp = 0.4f) {
        _sounds[n] = later([=] { return AudioClip::Tone(name(n), hz, s, w, amp); });
    };
    const auto sweep = [&](ESoundName n, float from, float to, float s, Waveform w = Waveform::Sine) {
        _sounds[n] = later([=] { return AudioClip::Sweep(name(n), from, to, s, w, 0.35f); });
    };
    const auto arp = [&](ESoundName n, std::vector<int> notes, float step) {
        // Moves the note list into the closure, which then owns it for as long as the handle may
        // need it.
        _sounds[n] = later([=, notes = std::move(notes)] { return Arpeggio(name(n), notes, step); });
    };
    const auto burst = [&](ESoundName n, float s, float smoothing) {
        _sounds[n] = later([=] { return NoiseBurst(name(n), s, smoothing); });
    };

    tone(ESoundName::ClicLow, 520, 0.05f, Waveform::Triangle);
    tone(ESoundName::ClicHigh, 1320, 0.04f, Waveform::Triangle);
    tone(ESoundName::ClicMid, 880, 0.045f, Waveform::Triangle);
    sweep(ESoundName::ClickNothing, 300, 220, 0.08f, Waveform::Square);
    burst(ESoundName::BookPage, 0.18f, 0.3f);
    // Numbers in these lists are semitones from A4, as NoteHz reads them: 3, 7, 10, 15 is a rising
    // C major chord from about 523 to 1047 Hz.
    arp(ESoundName::LevelUp, {3, 7, 10, 15}, 0.07f);
    arp(ESoundName::CoinBuy, {15, 22}, 0.06f);
    sweep(ESoundName::ScreenTransitionUp, 300, 900, 0.3f);
    sweep(ESoundName::ScreenTransitionDown, 900, 300, 0.3f);
    arp(ESoundName::FightBuff, {0, 4, 7}, 0.06f);
    arp(ESoundName::FightDebuff, {7, 3, 0}, 0.06f);
    burst(ESoundName::FightKick, 0.15f, 0.08f);
    sweep(ESoundName::FightPlayCard, 500, 1000, 0.12f, Waveform::Triangle);
    burst(ESoundName::FightDeckShuffle, 0.35f, 0.5f);
    tone(ESoundName::CaptureClickSpot, 660, 0.06f, Waveform::Triangle);
    burst(ESoundName::CaptureSearchSpot, 0.4f, 0.2f);
    arp(ESoundName::CaptureShowOneBug, {12, 19}, 0.08f);
    arp(ESoundName::CaptureShowAllCommon, {0, 7, 12}, 0.09f);
    arp(ESoundName::CaptureShowAllUnco, {2, 9, 14}, 0.09f);
    arp(ESoundName::CaptureShowAllRare, {4, 11, 16, 23}, 0.09f);
    tone(ESoundName::CaptureSizeStop, 740, 0.08f, Waveform::Square, 0.25f);
    arp(ESoundName::CatchSuccess, {0, 4, 7, 12}, 0.08f);
    sweep(ESoundName::CatchFail, 440, 180, 0.4f, Waveform::Saw);
    tone(ESoundName::CatchWalk, 330, 0.1f, Waveform::Triangle);
    arp(ESoundName::FightWin, {0, 4, 7, 12, 16}, 0.12f);
    arp(ESoundName::FightLose, {7, 6, 5, 0}, 0.18f);
    sweep(ESoundName::ImpossibleAction, 200, 160, 0.15f, Waveform::Square);
    arp(ESoundName::ShinyGling, {24, 28, 31}, 0.05f);
    burst(ESoundName::FightWind, 0.6f, 0.03f);
    sweep(ESoundName::FightSpecial, 400, 1600, 0.35f, Waveform::Triangle);
    arp(ESoundName::NewDay, {0, 5, 9, 12}, 0.14f);
    arp(ESoundName::ShopEnter, {12, 16}, 0.08f);
    const int hoverNotes[] = {12, 14, 16, 17, 19, 21};
    // Counts up from ShopHover1, so the six hover names must stay consecutive in ESoundName. Their
    // pitches climb from 880 Hz (12) to about 1480 Hz (21).
    for (int i = 0; i < 6; ++i)
        tone(static_cast<ESoundName>(static_cast<int>(ESoundName::ShopHover1) + i), NoteHz(hoverNotes[i]), 0.06f);
    arp(ESoundName::TerrariumLove, {16, 19, 24}, 0.1f);
    tone(ESoundName::Dialogue, 600, 0.035f, Waveform::Square, 0.2f);
    sweep(ESoundName::FightTeamOut, 600, 120, 0.5f, Waveform::Saw);
    sweep(ESoundName::Honey, 300, 500, 0.25f);
    arp(ESoundName::StarUp, {19, 24, 28}, 0.06f);
    tone(ESoundName::Countdown, 880, 0.12f, Waveform::Square, 0.25f);
    arp(ESoundName::WinLoop, {0, 4, 7, 4}, 0.2f);

    // Any value of -100 or less is skipped by Tune but still takes up its time in the bar. This
    // one is far below any real note.
    const int R = -1000;  // a rest
    const auto mn = [](EMusicName n) { return "Music" + EnumToString(n); };
    // A scene's piece is the build's recording of it (music/<name>.ogg, played as a stream). Until
    // it is there (a build made without the synthesiser, or a browser still fetching the music)
    // the scene plays a short generated tune.
    const auto tune = [&](EMusicName n, float bpm, std::vector<int> melody, std::vector<int> bass, bool squareLead) {
        _music[n] = AudioClipHandle::Preferring(
            [n, mn]() -> AudioClipRef {
                std::optional<std::string> bytes = engine::Resources::LoadText("music/" + EnumToString(n) + ".ogg");
                // A null clip reports that there is no recording to play. The file's bytes are
                // moved into the clip to spare a copy.
                return bytes ? AudioClip::FromOggVorbis(mn(n), std::move(*bytes)) : nullptr;
            },
            [=, melody = std::move(melody), bass = std::move(bass)] { return Tune(mn(n), bpm, melody, bass, squareLead); });
    };
    const auto ambiance = [&](EMusicName n, float seconds, float noiseLevel, float callHz, int calls, bool croak) {
        _music[n] = later([=] { return Ambiance(mn(n), seconds, noiseLevel, callHz, calls, croak); });
    };
    // Each tune has 16 melody entries and 4 bass entries, eight beats in both parts. Melody notes
    // last 0.9 of a beat but start half a beat apart, so they overlap; the closing rest lets the
    // last one finish before the loop point.
    tune(EMusicName::Menu, 96, {3, 7, 10, 7, 8, 7, 5, R, 3, 5, 7, 10, 12, 10, 7, R}, {3, 8, 3, 10}, false);
    tune(EMusicName::Map, 108, {0, 4, 7, 9, 7, 4, 2, 4, 5, 9, 12, 9, 7, 4, 2, R}, {0, 5, 0, 7}, false);
    tune(EMusicName::Capture, 120, {7, R, 9, 7, 4, R, 2, 4, 7, R, 9, 12, 9, 7, 4, R}, {0, 0, 5, 7}, false);
    tune(EMusicName::Fight, 140, {0, 0, 3, 5, 7, 5, 3, 0, -2, -2, 0, 3, 5, 3, 0, R}, {0, -4, -2, 0}, true);
    tune(EMusicName::FightBoss, 150, {0, 1, 0, -2, 0, 3, 1, 0, 6, 5, 3, 1, 0, 1, -2, R}, {0, 1, -2, 0}, true);
    tune(EMusicName::FightWin, 126, {0, 4, 7, 12, 7, 12, 16, R, 14, 12, 11, 12, 7, 4, 0, R}, {0, 5, 7, 0}, false);
    tune(EMusicName::FightLose, 80, {7, 5, 3, 2, 0, R, -2, R, 0, 2, 3, 2, 0, R, R, R}, {0, -4, -5, 0}, false);
    tune(EMusicName::Ending, 88, {12, 11, 9, 7, 9, 11, 12, R, 7, 9, 11, 12, 14, 12, 11, R}, {0, 5, 7, 0}, false);
    ambiance(EMusicName::Farm, 14, 0.15f, 2400, 7, false);
    ambiance(EMusicName::Lake, 14, 0.3f, 1800, 4, false);
    ambiance(EMusicName::Forest, 14, 0.22f, 3000, 9, false);
    ambiance(EMusicName::Swamp, 14, 0.2f, 140, 7, true);
}
