/*
 * Each static call becomes a request with one integer value and goes through Note, which journals
 * it and then hands it to `output`. By default `output` is PlayOnAudioManagers, where a switch
 * turns the request back into a call on SoundsManager or MusicManager. SoundCount and Journal read
 * the same journal.
 */
#include "game/fight/FightAudio.h"

#include <algorithm>

#include "game/audio/MusicManager.h"
#include "game/audio/SoundsManager.h"
#include "game/flow/SceneNames.h"

void FightAudio::Awake() {
    Singleton::Awake();
    // Note trims before it appends, so the size never passes kJournalLimit and this one allocation
    // is enough.
    _journal.reserve(kJournalLimit);
}

void FightAudio::Note(Request request, int value) {
    With([request, value](auto& self) {
        const Entry entry{request, value};
        // The journal is a window on the recent past: once full it drops its older half.
        if (self._journal.size() >= kJournalLimit)
            self._journal.erase(self._journal.begin(), self._journal.begin() + kJournalLimit / 2);
        // When the journal was full, 256 of its 512 entries have just gone, so this line leaves
        // 257. The entry is stored before `output` runs, so an output that reads the journal
        // already finds it there.
        self._journal.push_back(entry);
        if (self.output) self.output(entry);
    });
}

void FightAudio::PlayOnAudioManagers(const Entry& entry) {
    switch (entry.request) {
        case Request::Sound: SoundsManager::PlaySound(static_cast<ESoundName>(entry.value)); break;
        case Request::MusicChannelSound:
            SoundsManager::PlaySound(static_cast<ESoundName>(entry.value), 1.0f, 1.0f, EAudioMixer::Music);
            break;
        // The music manager picks the boss track itself; the fight only says which scene it is.
        case Request::SceneMusic: MusicManager::SetSceneMusic(SceneNames::SCENE_FIGHT); break;
        case Request::FightMusic: MusicManager::StartMusic(); break;
        case Request::FadeOutMusic: MusicManager::FadeOutFight(); break;
        case Request::FightEndMusic: MusicManager::StartFightEndMusic(entry.value != 0); break;
    }
}

void FightAudio::PlaySound(ESoundName sound) { Note(Request::Sound, static_cast<int>(sound)); }
void FightAudio::PlayOnMusicChannel(ESoundName sound) { Note(Request::MusicChannelSound, static_cast<int>(sound)); }
void FightAudio::SetSceneMusic(EMusicName music) { Note(Request::SceneMusic, static_cast<int>(music)); }
// The track goes into the journal for its readers; PlayOnAudioManagers starts the music without
// looking at the value.
void FightAudio::StartFightMusic(bool isBoss) {
    Note(Request::FightMusic, static_cast<int>(isBoss ? EMusicName::FightBoss : EMusicName::Fight));
}
void FightAudio::FadeOutMusic() { Note(Request::FadeOutMusic, 0); }
void FightAudio::StartFightEndMusic(bool isWin) { Note(Request::FightEndMusic, isWin ? 1 : 0); }

// Counts Sound requests only: the same sound asked for on the music channel is a different
// request.
int FightAudio::SoundCount(ESoundName sound) {
    const auto& j = Journal();
    return static_cast<int>(std::count_if(j.begin(), j.end(), [sound](const Entry& e) {
        return e.request == Request::Sound && e.value == static_cast<int>(sound);
    }));
}

const std::vector<FightAudio::Entry>& FightAudio::Journal() {
    // Static, because the fallback is returned by reference and must outlive the call.
    static const std::vector<Entry> none;
    return Read([](const auto& self) -> const auto& { return self._journal; }, none);
}
