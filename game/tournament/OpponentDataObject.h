#pragma once
// One computer opponent: a row of the opponent table, its dialogue lines and its portraits.
// The tournament's opponents are set up with the game data; season opponents are made at run
// time. The row and the dialogue lists are fetched on first use and cached; the caches are
// dropped whenever the asset is (re)loaded or its id changes.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/config/IDialogue.h"
#include "game/config/IOpponentData.h"

class OpponentDataObject {
public:
    OpponentDataObject() = default;
    explicit OpponentDataObject(int opponentDataId) : iOpponentDataId(opponentDataId) {}

    int iOpponentDataId = 0;

    void SetOpponentDataId(int id);
    // The asset is (re)loaded: the cached row and dialogue lists are fetched again on next use.
    void Reload();

    // The table row; null (and the table's " 不存在" line) when the id is not in the table.
    std::shared_ptr<const IOpponentData> OpponentData() const;
    const std::vector<IDialogue>& DialogueStart() const;
    const std::vector<IDialogue>& DialogueWin() const;
    // Assigning a cache from outside is a fault of the caller: it is logged, then stored.
    void SetOpponentData(std::shared_ptr<const IOpponentData> data);
    void SetDialogueStart(std::vector<IDialogue> lines);
    void SetDialogueWin(std::vector<IDialogue> lines);

    // Read from the row; neutral values when there is none.
    std::string ProfileName() const;  // Chinese column when the game language is Chinese
    int ProfileWins() const;
    int ProfileRank() const;
    bool IsBoss() const;
    const std::vector<BugDataPtr>& FightTeam() const;
    int RewardMoney() const;
    int RewardCandies() const;
    int RewardBadge() const;  // badge level won, 0 for none
    int SeasonRank() const;

    // The faces set on the asset; without them the shared portraits of the row's portrait name
    // (with "_attack" and "_hit" for the other two moods).
    engine::SpriteRef FaceNeutral() const { return Face(_faceNeutral, ""); }
    engine::SpriteRef FaceAttack() const { return Face(_faceAttack, "_attack"); }
    engine::SpriteRef FaceOuch() const { return Face(_faceOuch, "_hit"); }
    void SetFaces(engine::SpriteRef neutral, engine::SpriteRef attack, engine::SpriteRef ouch);
    // Takes the three portraits of `other` when there is one (its portrait name too, for the
    // faces it has not had set).
    void CopyFacesFrom(const OpponentDataObject* other);

private:
    mutable std::shared_ptr<const IOpponentData> _opponentData;
    mutable bool _opponentDataMissing = false;  // the table has no row for the id (until Reload)
    mutable std::vector<IDialogue> _dialogueStart;
    mutable std::vector<IDialogue> _dialogueWin;
    engine::SpriteRef _faceNeutral;
    engine::SpriteRef _faceAttack;
    engine::SpriteRef _faceOuch;
    std::string _faceName;  // portrait name taken from another opponent; else the row's

    engine::SpriteRef Face(const engine::SpriteRef& set, std::string_view ending) const;
};

using OpponentDataObjectPtr = std::shared_ptr<OpponentDataObject>;
