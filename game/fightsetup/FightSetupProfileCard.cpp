/*
 * Fills the two profile cards of a fight setup screen. The player's card reads the collection and
 * PlayerData at the moment of the call, while the opponent's card is handed its data and keeps a
 * copy of the team for later readers. Widgets are tested before use, so a card with some of them
 * unset still fills the rest.
 */
#include "game/fightsetup/FightSetupProfileCard.h"

#include "game/collection/CollectionManager.h"
#include "game/fightsetup/BugFightSetupDisplay.h"
#include "game/fightsetup/FightSetupTeamActions.h"
#include "game/hud/TableHUDManager.h"
#include "game/localization/LocalInit.h"
#include "game/player/PlayerData.h"

std::string FightSetupWinsText(int wins) { return LocalInit::Get("wins") + ": " + std::to_string(wins); }
std::string FightSetupRankText(int rank) { return LocalInit::Get("rank") + ": #" + std::to_string(rank); }

void FightSetupStats::Show(const FightStats& stats) {
    if (strength) strength->SetText(std::to_string(stats.Strength));
    if (defense) defense->SetText(std::to_string(stats.Defense));
    if (energy) energy->SetText(std::to_string(stats.Energy));
}

void FightSetupProfileCardPlayer::Initialize() {
    if (_winsText) _winsText->SetText(FightSetupWinsText(PlayerData::Wins()));
    if (_rankText) _rankText->SetText(FightSetupRankText(PlayerData::Rank()));
    if (_teamActions) _teamActions->Initialize();
}

void FightSetupProfileCardPlayer::Refresh() {
    const auto& team = CollectionManager::FightTeam();
    // A slot past the end of the team is refreshed with nullptr: with two bugs and three slots,
    // the third gets no bug.
    for (std::size_t i = 0; i < _bugDisplays.size(); ++i)
        if (_bugDisplays[i]) _bugDisplays[i]->Refresh(i < team.size() ? team[i] : nullptr);
    _stats.Show(CollectionManager::GetFightTeamStats());
    if (_cardsButton) _cardsButton->interactable = !team.empty();
}

void FightSetupProfileCardPlayer::OnChangeTeamClicked() { TableHUDManager::MoveToCollection(); }

void FightSetupProfileCardOpponent::Initialize(const OpponentDataObject* opponent) {
    // Kept as a bare pointer and not owned, so the object must outlive any use of Data(); the team
    // below is copied.
    _data = opponent;
    _fightTeam.clear();
    if (opponent) _fightTeam = opponent->FightTeam();
    if (_profilePicture) _profilePicture->sprite = opponent ? opponent->FaceNeutral() : nullptr;
    if (_nameText) _nameText->SetText(opponent ? opponent->ProfileName() : std::string());
    if (_winsText) _winsText->SetText(FightSetupWinsText(opponent ? opponent->ProfileWins() : 0));
    if (_rankText) _rankText->SetText(FightSetupRankText(opponent ? opponent->ProfileRank() : 0));
    const bool boss = opponent && opponent->IsBoss();
    if (_bossBackground) _bossBackground->SetActive(boss);
    if (_bossLightnings) _bossLightnings->SetActive(boss);
    FightStats sum;
    for (std::size_t i = 0; i < _bugDisplays.size(); ++i) {
        const BugDataPtr bug = i < _fightTeam.size() ? _fightTeam[i] : nullptr;
        if (_bugDisplays[i]) _bugDisplays[i]->Refresh(bug);
    }
    // Sums the whole team and not just the bugs that found a slot, skipping null entries.
    for (const BugDataPtr& bug : _fightTeam)
        if (bug) sum = sum + bug->FightStats();
    _stats.Show(sum);
}
