#pragma once
// The tutorial's one-time flags: which dialogues the player has seen in this save. The flags
// only go from false to true in play; they are read from the save and written by every save.
//
// The dialogues are offered at fixed places: when the map or the fight starts, on the first visits
// of the collection, fight setup and shop screens, and at the first catch events. Each sets its
// flag as it starts, so it shows at most once per save.
#include <functional>

#include "game/core/SingletonMultiScene.h"

struct TutorialManagerSaveData;  // the save record: game/persistence/TutorialManagerSaveData.h

// The dialogue keys of the tutorial's dialogues in the dialogue table (set in the scene).
struct TutorialDialogueKeys {
    int _dialogueTypeKeyMap = 11;
    int _dialogueTypeKeyCollectionEmpty = 12;
    int _dialogueTypeKeyCllectionFirst = 13;
    int _dialogueTypeKeyCollectionTerrarium = 14;
    int _dialogueTypeKeyFightSetpTerrarium = 15;
    int _dialogueTypeKeyFightSetup = 16;
    int _dialogueTypeKeyShop = 17;
    int _dialogueTypeKeyFirstRare = 18;
    int _dialogueTypeKeyCatchMiss = 19;
    int _dialogueTypeKeyCatchSuccess = 20;
    int _dialogueTypeKeyFight = 21;
    int _dialogueTypeKeyBadge = 22;
    int _dialogueTypeKeyBugs6 = 23;
    int _dialogueTypeKeyBugs15 = 24;
    int _dialogueTypeKeyBugs25 = 25;
    int _dialogueTypeKeyPostGame = 26;
};

class TutorialManager : public SingletonMultiScene<TutorialManager> {
public:
    static bool IsTutoMapDone();
    static bool IsTutoCollectionEmptyDone();
    static bool IsTutoCollectionFirstDone();
    static bool IsTutoCollectionTerrariumDone();
    static bool IsTutoFightSetupTerrariumDone();
    static bool IsTutoFightSetupDone();
    static bool IsTutoShopDone();
    static bool IsTutoFirstRareDone();
    static bool IsTutoCatchMissDone();
    static bool IsTutoCatchSuccessDone();
    static bool IsTutoFightDone();
    static bool IsTutoBadgeDone();
    static bool IsNewBugs6Done();
    static bool IsNewBugs15Done();
    static bool IsNewBugs25Done();
    static bool IsPostGameDone();

    static void SetIsTutoMapDone(bool done);
    static void SetIsTutoCollectionEmptyDone(bool done);
    static void SetIsTutoCollectionFirstDone(bool done);
    static void SetIsTutoCollectionTerrariumDone(bool done);
    static void SetIsTutoFightSetupTerrariumDone(bool done);
    static void SetIsTutoFightSetupDone(bool done);
    static void SetIsTutoShopDone(bool done);
    static void SetIsTutoFirstRareDone(bool done);
    static void SetIsTutoCatchMissDone(bool done);
    static void SetIsTutoCatchSuccessDone(bool done);
    static void SetIsTutoFightDone(bool done);
    static void SetIsTutoBadgeDone(bool done);
    static void SetIsNewBugs6Done(bool done);
    static void SetIsNewBugs15Done(bool done);
    static void SetIsNewBugs25Done(bool done);
    static void SetIsPostGameDone(bool done);

    // Each starts at most one dialogue and tells whether it did; the callback goes to the dialogue.
    static bool TrySceneStartTutorial(std::function<void()> callback = {});
    static bool TryCollectionTutorial(std::function<void()> callback = {});
    static bool TryFightSetupTutorial(std::function<void()> callback = {});
    static bool TryShopTutorial(std::function<void()> callback = {});
    static bool TryFirstRareTutorial(std::function<void()> callback = {});
    static bool TryCatchMissTutorial(std::function<void()> callback = {});
    static bool TryCatchSuccessTutorial(std::function<void()> callback = {});

    static TutorialDialogueKeys& Keys();
    static constexpr int SHINY_COUNTDOWN_DAY25 = 10;

    static void Initialize() {}
    static void LoadSave(const TutorialManagerSaveData& saved);
    static TutorialManagerSaveData PrepareSaveData();
    static void ResetState();


private:
    static bool Offer(int key, std::function<void()> callback, bool shouldDelay);
};
