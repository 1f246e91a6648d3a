#include "game/tournament/TournamentManager.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/persistence/SaveManager.h"
#include "game/player/PlayerData.h"

namespace {
const std::vector<OpponentDataObjectPtr> kNoOpponents;
const std::vector<GuideData> kNoGuides;

OpponentDataObject* At(const std::vector<OpponentDataObjectPtr>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

const engine::ResetHandler kReset([] { TournamentManager::ResetStatics(); });
}  // namespace

const std::vector<OpponentDataObjectPtr>& TournamentManager::Ladder() {
    TournamentManager* self = Instance();
    return self ? self->_opponents : kNoOpponents;
}

const std::vector<OpponentDataObjectPtr>& TournamentManager::PostGame() {
    TournamentManager* self = Instance();
    return self ? self->_postGameOpponents : kNoOpponents;
}

const std::vector<GuideData>& TournamentManager::GuideDatas() {
    TournamentManager* self = Instance();
    return self ? self->_guideDatas : kNoGuides;
}

OpponentDataObject* TournamentManager::CurrentOpponent() {
    return _isPostGame ? At(PostGame(), _postGameOpponentIndex) : At(Ladder(), _currentOpponentIndex);
}

int TournamentManager::GetNextBadgeRank() {
    if (_isPostGame) return 0;
    const auto& ladder = Ladder();
    for (std::size_t i = static_cast<std::size_t>(std::max(_currentOpponentIndex, 0)); i < ladder.size(); ++i) {
        if (ladder[i] && ladder[i]->RewardBadge() > PlayerData::BadgeLevel()) return ladder[i]->ProfileRank();
    }
    return 0;
}

void TournamentManager::NextOpponent() {
    if (_isPostGame) {
        ++_postGameOpponentIndex;
        if (static_cast<std::size_t>(_postGameOpponentIndex) >= PostGame().size()) _postGameOpponentIndex = 0;
        return;
    }
    int last = static_cast<int>(Ladder().size()) - 1;
    if (_currentOpponentIndex < last) {
        ++_currentOpponentIndex;
    } else {
        _isPostGame = true;
        _postGameOpponentIndex = 0;
    }
}

void TournamentManager::PreviousOpponent() {
    if (!_isPostGame) return;
    --_postGameOpponentIndex;
    if (_postGameOpponentIndex < 0) _postGameOpponentIndex = std::max(static_cast<int>(PostGame().size()) - 1, 0);
}

OpponentDataObject* TournamentManager::GetOpponentByHash(int id) {
    const auto& ladder = Ladder();
    if (ladder.empty()) {
        engine::Log::Warning("没有可用的普通对战对手");
        return nullptr;
    }
    // |id| in 64 bits, so the smallest int has a magnitude too.
    auto magnitude = static_cast<std::size_t>(std::llabs(static_cast<long long>(id)));
    return ladder[magnitude % ladder.size()].get();
}

void TournamentManager::LoadSave() {
    const TournamentManagerSaveData& saved = SaveManager::CurrentSaveData().TournamentManagerSaveData;
    _currentOpponentIndex = saved.CurrentOpponentIndex;
    _postGameOpponentIndex = saved.PostGameOpponentIndex;
    _isPostGame = saved.IsPostGame;
}

TournamentManagerSaveData TournamentManager::PrepareSaveData() {
    return {_currentOpponentIndex, _postGameOpponentIndex, _isPostGame};
}

void TournamentManager::ResetStatics() {
    _currentOpponentIndex = 0;
    _postGameOpponentIndex = 0;
    _isPostGame = false;
}

void TournamentManager::DumpState(nlohmann::json& out) const {
    out["CurrentOpponentIndex"] = _currentOpponentIndex;
    out["PostGameOpponentIndex"] = _postGameOpponentIndex;
    out["IsPostGame"] = _isPostGame;
    out["opponents"] = _opponents.size();
    out["postGameOpponents"] = _postGameOpponents.size();
}
