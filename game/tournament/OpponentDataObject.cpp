/*
 * Resolves one opponent lazily: OpponentData finds the row for the current id, and the profile
 * getters, the dialogue getters and the portrait fallback read through it. The caches are mutable,
 * so the const getters can fill them on first use, and Reload empties them so that the next read
 * fetches afresh. A read made while there is no ConfigManager caches nothing, so a later one can
 * still succeed; until then the profile getters give zero, false or empty values.
 */
#include "game/tournament/OpponentDataObject.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/config/ConfigManager.h"
#include "game/localization/LocalInit.h"
#include "game/widgets/SpriteParams.h"

namespace {

// A null row becomes JSON null, so the log line ends in "null" and the pointer is not read.
nlohmann::ordered_json RowJson(const IOpponentData* row) {
    if (row == nullptr) return nullptr;
    return {{"Id", row->Id},
            {"ProfileName", row->ProfileName},
            {"ProfileNameCN", row->ProfileNameCN},
            {"ProfileWins", row->ProfileWins},
            {"ProfileRank", row->ProfileRank},
            {"IsBoss", row->IsBoss},
            {"RewardMoney", row->RewardMoney},
            {"RewardCandies", row->RewardCandies},
            {"RewardBadge", row->RewardBadge},
            {"SeasonRank", row->SeasonRank}};
}

// Starts from an explicit array, so that an empty list is logged as [] and not as null.
nlohmann::ordered_json LinesJson(const std::vector<IDialogue>& lines) {
    auto out = nlohmann::ordered_json::array();
    for (const IDialogue& line : lines) {
        out.push_back({{"Id", line.Id},
                       {"Face", line.Face},
                       {"Name", line.Name},
                       {"NameCN", line.NameCN},
                       {"Dialogue", line.Dialogue},
                       {"DialogueCN", line.DialogueCN},
                       {"Type", line.Type}});
    }
    return out;
}

// Copies the lines, so the asset owns its list; missing tables and a key without an entry both
// give an empty one.
std::vector<IDialogue> FetchLines(int key) {
    const ConfigManager* tables = ConfigManager::single();
    if (tables == nullptr) return {};
    const std::vector<IDialogue>* lines = tables->GetDialogues(key);
    return lines ? *lines : std::vector<IDialogue>{};
}

const std::vector<BugDataPtr>& NoTeam() {
    static const std::vector<BugDataPtr> empty;
    return empty;
}

}  // namespace

// Once something was read, the id has to change through here: writing iOpponentDataId directly
// leaves the old id's row and lines in the caches.
void OpponentDataObject::SetOpponentDataId(int id) {
    iOpponentDataId = id;
    Reload();
}

void OpponentDataObject::Reload() {
    _opponentData.reset();
    // Cleared too, or an id once found missing would not be looked up again.
    _opponentDataMissing = false;
    _dialogueStart.clear();
    _dialogueWin.clear();
}

std::shared_ptr<const IOpponentData> OpponentDataObject::OpponentData() const {
    // An id the table does not hold is looked up once: every read of a profile field would
    // otherwise search the table again and log the same line.
    if (!_opponentData && !_opponentDataMissing) {
        if (const ConfigManager* tables = ConfigManager::single()) {
            _opponentData = tables->GetOpponentData(iOpponentDataId);
            // Example: id 99, absent from a filled table, sets the flag, and later reads return
            // null without a search. With an empty table the flag stays false and the next read
            // tries again.
            _opponentDataMissing = !_opponentData && !tables->OpponentDatas().empty();  // a table that is read
        }
    }
    return _opponentData;
}

const std::vector<IDialogue>& OpponentDataObject::DialogueStart() const {
    // An empty list counts as not fetched yet, so a key that has no lines is looked up again at
    // each call.
    if (_dialogueStart.empty()) {
        if (auto row = OpponentData()) _dialogueStart = FetchLines(row->DialogueTypeKeyStart);
    }
    return _dialogueStart;
}

const std::vector<IDialogue>& OpponentDataObject::DialogueWin() const {
    if (_dialogueWin.empty()) {
        if (auto row = OpponentData()) _dialogueWin = FetchLines(row->DialogueTypeKeyWin);
    }
    return _dialogueWin;
}

void OpponentDataObject::SetOpponentData(std::shared_ptr<const IOpponentData> data) {
    // Logged before the move, which would leave data null.
    engine::Log::Error("非法设置数据 OpponentDataObject IOpponentData：" + RowJson(data.get()).dump());
    _opponentData = std::move(data);
}

void OpponentDataObject::SetDialogueStart(std::vector<IDialogue> lines) {
    engine::Log::Error("非法设置数据 DialogueStart：" + LinesJson(lines).dump());
    _dialogueStart = std::move(lines);
}

void OpponentDataObject::SetDialogueWin(std::vector<IDialogue> lines) {
    engine::Log::Error("非法设置数据 DialogueWin：" + LinesJson(lines).dump());
    _dialogueWin = std::move(lines);
}

std::string OpponentDataObject::ProfileName() const {
    auto row = OpponentData();
    if (!row) return {};
    return LocalInit::IsChinese() ? row->ProfileNameCN : row->ProfileName;
}

int OpponentDataObject::ProfileWins() const { auto row = OpponentData(); return row ? row->ProfileWins : 0; }
int OpponentDataObject::ProfileRank() const { auto row = OpponentData(); return row ? row->ProfileRank : 0; }
bool OpponentDataObject::IsBoss() const { auto row = OpponentData(); return row && row->IsBoss; }
int OpponentDataObject::RewardMoney() const { auto row = OpponentData(); return row ? row->RewardMoney : 0; }
int OpponentDataObject::RewardCandies() const { auto row = OpponentData(); return row ? row->RewardCandies : 0; }
int OpponentDataObject::RewardBadge() const { auto row = OpponentData(); return row ? row->RewardBadge : 0; }
int OpponentDataObject::SeasonRank() const { auto row = OpponentData(); return row ? row->SeasonRank : 0; }

const std::vector<BugDataPtr>& OpponentDataObject::FightTeam() const {
    // The row is cached for the life of this asset, so the reference stays valid.
    auto row = OpponentData();
    return row ? row->bugDatas : NoTeam();
}

void OpponentDataObject::SetFaces(engine::SpriteRef neutral, engine::SpriteRef attack, engine::SpriteRef ouch) {
    _faceNeutral = std::move(neutral);
    _faceAttack = std::move(attack);
    _faceOuch = std::move(ouch);
}

void OpponentDataObject::CopyFacesFrom(const OpponentDataObject* other) {
    if (other == nullptr) return;
    // Faces that other has not set replace ours as well, so Face then falls back on the portrait
    // name taken below.
    SetFaces(other->_faceNeutral, other->_faceAttack, other->_faceOuch);
    if (!other->_faceName.empty()) {
        _faceName = other->_faceName;
    } else if (auto row = other->OpponentData()) {
        _faceName = row->Face;
    }
}

// A face set on the asset wins, then _faceName, then the row's Face. With the name "ant" and the
// ending "_hit" the sprite asked for is "ant_hit".
engine::SpriteRef OpponentDataObject::Face(const engine::SpriteRef& set, std::string_view ending) const {
    if (set) return set;
    std::string name = _faceName;
    if (name.empty())
        if (auto row = OpponentData()) name = row->Face;
    if (name.empty()) return nullptr;
    return SpriteParams::GetSpriteByName(name + std::string(ending));
}
