#pragma once
// The fixed tournament: a ladder of opponents fought in order, then, once the last one is
// beaten, a post-game list that the player cycles through. The lists are game data set by the
// scene; the player's place on them is class-wide and travels in the save.
#include <vector>

#include "game/core/SingletonMultiScene.h"
#include "game/tournament/OpponentDataObject.h"
#include "game/tutorial/GuideData.h"

struct TournamentManagerSaveData;  // the save record: game/persistence/TournamentManagerSaveData.h

class TournamentManager : public SingletonMultiScene<TournamentManager> {
public:
    static int CurrentOpponentIndex();
    static void SetCurrentOpponentIndex(int index);
    static int PostGameOpponentIndex();
    static bool IsPostGame();
    static const std::vector<GuideData>& GuideDatas();
    // How many opponents the ladder and the post-game hold (0 before the scene set them).
    static int LadderSize() { return static_cast<int>(Ladder().size()); }
    static int PostGameSize() { return static_cast<int>(PostGame().size()); }

    // The post-game opponent selected in the post-game, else the next ladder opponent; null
    // when the list has no such entry.
    static OpponentDataObject* CurrentOpponent();
    // Profile rank of the next ladder opponent that awards a badge above the player's; 0 if none.
    static int GetNextBadgeRank();
    static void Initialize() {}
    static void LoadSave(const TournamentManagerSaveData& saved);
    static TournamentManagerSaveData PrepareSaveData();
    // After every normal win and from the setup screen's next button.
    static void NextOpponent();
    // The setup screen's previous button: only in the post-game.
    static void PreviousOpponent();
    // The ladder opponent at |id| modulo the ladder length (season opponents borrow its faces).
    static OpponentDataObject* GetOpponentByHash(int id);

    // ---- game data (the scene sets these on its copy) --------------------------------------------
    std::vector<OpponentDataObjectPtr> _opponents;
    std::vector<OpponentDataObjectPtr> _postGameOpponents;
    std::vector<GuideData> _guideDatas;

    static void ResetStatics();

    void DumpState(nlohmann::json& out) const override;

private:
    static const std::vector<OpponentDataObjectPtr>& Ladder();
    static const std::vector<OpponentDataObjectPtr>& PostGame();
};
