#pragma once
// The fight scene's one door to sound and music. Every fight rule that makes a noise calls it;
// it keeps a short journal of what was asked (the screens' tests read it) and forwards each
// request through `output`, which plays it on the game's sound and music managers unless a test
// puts something else there.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "game/audio/EMusicName.h"
#include "game/audio/ESoundName.h"
#include "game/core/Singleton.h"

class FightAudio : public Singleton<FightAudio> {
public:
    enum class Request { Sound, MusicChannelSound, SceneMusic, FightMusic, FadeOutMusic, FightEndMusic };
    struct Entry {
        Request request;
        int value;  // the sound or music name, or the win flag of FightEndMusic
    };

    static void PlaySound(ESoundName sound);
    static void PlayOnMusicChannel(ESoundName sound);
    static void SetSceneMusic(EMusicName music);
    static void StartFightMusic(bool isBoss);
    static void FadeOutMusic();
    static void StartFightEndMusic(bool isWin);

    // How many times `sound` was asked for since the scene started.
    static int SoundCount(ESoundName sound);
    static const std::vector<Entry>& Journal();

    // Plays a request on SoundsManager and MusicManager: sounds on the sounds group (the win jingle
    // on the music group), the fight scene's music prepared at start-up and started on "go", the
    // fight's fade-out and the end-of-fight music.
    static void PlayOnAudioManagers(const Entry& entry);

    std::function<void(const Entry&)> output = PlayOnAudioManagers;


protected:
    void Awake() override;

private:
    static void Note(Request request, int value);
    static constexpr std::size_t kJournalLimit = 512;
    std::vector<Entry> _journal;
};
