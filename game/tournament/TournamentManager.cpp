/*
 * Keeps the player's place among the opponents and turns it into the one to fight. The place (two
 * indexes and the flag that picks the list) lives in TournamentState, while the lists come from
 * the scene's instance through Read, so an index can lie outside its list. NextOpponent moves the
 * place, CurrentOpponent looks it up through At, and LoadSave and PrepareSaveData exchange it with
 * the save record.
 */
#include "game/tournament/TournamentManager.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/persistence/MainSaveData.h"
#include "game/player/PlayerData.h"
#include "game/tournament/TournamentState.h"

namespace {
// This manager's part of the game state (game/state/GameState.h), reached through its owner.
using State = TournamentState;

State& S() { return TournamentState::Current(); }

// Ladder, PostGame and GuideDatas return references, so the fallbacks they pass to Read must
// outlive the call.
const std::vector<OpponentDataObjectPtr> kNoOpponents;
const std::vector<GuideData> kNoGuides;

// Loaded and assigned indexes are stored unchanged, so the range is tested here; an index outside
// the list gives null.
OpponentDataObject* At(const std::vector<OpponentDataObjectPtr>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

}  // namespace

int TournamentManager::CurrentOpponentIndex() { return S().currentOpponentIndex; }
void TournamentManager::SetCurrentOpponentIndex(int index) { S().currentOpponentIndex = index; }
int TournamentManager::PostGameOpponentIndex() { return S().postGameOpponentIndex; }
bool TournamentManager::IsPostGame() { return S().isPostGame; }

const std::vector<OpponentDataObjectPtr>& TournamentManager::Ladder() {
    return Read([](const auto& self) -> const auto& { return self._opponents; }, kNoOpponents);
}

const std::vector<OpponentDataObjectPtr>& TournamentManager::PostGame() {
    return Read([](const auto& self) -> const auto& { return self._postGameOpponents; }, kNoOpponents);
}

const std::vector<GuideData>& TournamentManager::GuideDatas() {
    return Read([](const auto& self) -> const auto& { return self._guideDatas; }, kNoGuides);
}

OpponentDataObject* TournamentManager::CurrentOpponent() {
    return S().isPostGame ? At(PostGame(), S().postGameOpponentIndex) : At(Ladder(), S().currentOpponentIndex);
}

int TournamentManager::GetNextBadgeRank() {
    if (S().isPostGame) return 0;
    const auto& ladder = Ladder();
    // The search includes the current opponent. A negative index is raised to 0 first, because
    // cast to unsigned it would be huge and the loop would not run.
    for (std::size_t i = static_cast<std::size_t>(std::max(S().currentOpponentIndex, 0)); i < ladder.size(); ++i) {
        if (ladder[i] && ladder[i]->RewardBadge() > PlayerData::BadgeLevel()) return ladder[i]->ProfileRank();
    }
    return 0;
}

void TournamentManager::NextOpponent() {
    State& st = S();
    if (st.isPostGame) {
        ++st.postGameOpponentIndex;
        if (static_cast<std::size_t>(st.postGameOpponentIndex) >= PostGame().size()) st.postGameOpponentIndex = 0;
        return;
    }
    int last = static_cast<int>(Ladder().size()) - 1;
    if (st.currentOpponentIndex < last) {
        ++st.currentOpponentIndex;
    } else {
        // The ladder index stays on the last entry and the flag takes over: with 5 opponents, a
        // call at index 4 selects post-game entry 0.
        st.isPostGame = true;
        st.postGameOpponentIndex = 0;
    }
}

void TournamentManager::PreviousOpponent() {
    State& st = S();
    if (!st.isPostGame) return;
    --st.postGameOpponentIndex;
    // Wraps to the end: with 3 entries, 0 becomes -1 and then 2. For an empty list the max turns
    // -1 into 0.
    if (st.postGameOpponentIndex < 0) st.postGameOpponentIndex = std::max(static_cast<int>(PostGame().size()) - 1, 0);
}

OpponentDataObject* TournamentManager::GetOpponentByHash(int id) {
    const auto& ladder = Ladder();
    if (ladder.empty()) {
        engine::Log::Warning("没有可用的普通对战对手");
        return nullptr;
    }
    // |id| in 64 bits, so the smallest int has a magnitude too.
    auto magnitude = static_cast<std::size_t>(std::llabs(static_cast<long long>(id)));
    // With 5 opponents, id -7 has magnitude 7 and picks entry 2. The empty check above also
    // prevents a modulo by zero.
    return ladder[magnitude % ladder.size()].get();
}

void TournamentManager::LoadSave(const TournamentManagerSaveData& saved) {
    S().currentOpponentIndex = saved.CurrentOpponentIndex;
    S().postGameOpponentIndex = saved.PostGameOpponentIndex;
    S().isPostGame = saved.IsPostGame;
}

TournamentManagerSaveData TournamentManager::PrepareSaveData() {
    return {S().currentOpponentIndex, S().postGameOpponentIndex, S().isPostGame};
}

void TournamentManager::ResetStatics() { S() = State{}; }

void TournamentManager::DumpState(nlohmann::json& out) const {
    out["CurrentOpponentIndex"] = S().currentOpponentIndex;
    out["PostGameOpponentIndex"] = S().postGameOpponentIndex;
    out["IsPostGame"] = S().isPostGame;
    out["opponents"] = _opponents.size();
    out["postGameOpponents"] = _postGameOpponents.size();
}
