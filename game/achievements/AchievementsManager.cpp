/*
 * Keeps the unlocked achievements and three running counts in one shared State that lives for the
 * run. Gameplay code calls the Check methods, which compare what they are handed with the header's
 * limits and unlock through UnlockAchievement. CheckCatch also raises the bug and shiny counts,
 * but the counts unlock nothing by themselves: CheckStatsAchievements has to be called after them.
 * Badge changes arrive through a listener registered during static initialisation, and the reset
 * handler puts the whole State back to its defaults.
 */
#include "game/achievements/AchievementsManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/bugs/BugsManager.h"
#include "game/config/ConfigManager.h"
#include "game/player/PlayerData.h"

namespace {

struct State {
    // Holds an entry only for achievements that were unlocked, so a missing name means locked.
    std::map<EAchievementName, bool> achievementStatus;
    int statBugs = 0;
    int statShinies = 0;
    int statPets = 0;
    // Raised by every unlock and every count. Only ResetStatics lowers it again.
    bool shouldStoreStats = false;
};

// A function-local static is built on first use, so a handler or listener that runs during static
// initialisation still finds it constructed.
State& S() {
    static State state;
    return state;
}

const engine::ResetHandler kReset([] { AchievementsManager::ResetStatics(); });
// The player's badge rises in game/player, which does not know the achievements.
const int kBadgeListener =
    PlayerData::OnBadgeLevelChangedEvent().Add([](int) { AchievementsManager::CheckAchievementsBadges(); });

// Whether every species living at the destination is in the bug book.
bool IsDestinationComplete(EDestinationName destination) {
    // Without a config manager or a map for the destination the answer is no, so missing data
    // never unlocks anything.
    const ConfigManager* config = ConfigManager::single();
    if (!config) return false;
    const auto map = config->GetMap(destination);
    if (!map) return false;
    // An id with no species entry counts as undiscovered, so a single unknown id keeps the
    // destination incomplete. An empty id list counts as complete.
    return std::all_of(map->BugIds.begin(), map->BugIds.end(), [config](int bugId) {
        const auto* species = config->SpeciesByV1().find(bugId);
        return species && BugsManager::IsBugDiscovered(*species);
    });
}

}  // namespace

// Repeating an unlock leaves the map as it was but still raises shouldStoreStats.
void AchievementsManager::UnlockAchievement(EAchievementName name) {
    S().achievementStatus[name] = true;
    S().shouldStoreStats = true;
}

// Uses find instead of operator[], which would insert a false entry that AchievementStatus would
// then show.
bool AchievementsManager::IsUnlocked(EAchievementName name) {
    auto it = S().achievementStatus.find(name);
    return it != S().achievementStatus.end() && it->second;
}

// Returns the live map, not a copy: later unlocks show up in it and a reset empties it.
const std::map<EAchievementName, bool>& AchievementsManager::AchievementStatus() { return S().achievementStatus; }

void AchievementsManager::CheckAchievementsBadges() {
    const int badge = PlayerData::BadgeLevel();
    // Relies on the first three enum values being the badges in rising order: level 1 casts to
    // value 0, level 3 to value 2. Other levels unlock nothing.
    if (badge >= 1 && badge <= 3) UnlockAchievement(static_cast<EAchievementName>(badge - 1));
}

void AchievementsManager::CheckKnockback(float knockbackPower) {
    if (knockbackPower >= THRESHOLD_KNOCKBACK) UnlockAchievement(EAchievementName::ACHIEVEMENT_BIG_KNOCKBACK);
}

// Every catch counts as a bug, and a shiny one counts in both totals. A rare shiny therefore
// unlocks two achievements and raises two counts.
void AchievementsManager::CheckCatch(const BugData& caughtBug) {
    AddStatBugs();
    if (caughtBug.Rarity() == EBugRarity::Rare) UnlockAchievement(EAchievementName::ACHIEVEMENT_FIRST_RARE);
    if (caughtBug.IsShiny()) {
        UnlockAchievement(EAchievementName::ACHIEVEMENT_FIRST_SHINY);
        AddStatShinies();
    }
}

void AchievementsManager::CheckCaught(EDestinationName currentDestination) {
    // None skips only the destination part; the check for the full book below runs on every call.
    if (currentDestination != EDestinationName::None && IsDestinationComplete(currentDestination)) {
        switch (currentDestination) {
            case EDestinationName::Lake: UnlockAchievement(EAchievementName::ACHIEVEMENT_CATCH_LAKE); break;
            case EDestinationName::Forest: UnlockAchievement(EAchievementName::ACHIEVEMENT_CATCH_FOREST); break;
            case EDestinationName::Swamp: UnlockAchievement(EAchievementName::ACHIEVEMENT_CATCH_SWAMP); break;
            // Takes every destination not named above, so a new enum value would unlock the farm
            // achievement until it gets its own case.
            default: UnlockAchievement(EAchievementName::ACHIEVEMENT_CATCH_FARM); break;
        }
    }
    if (BugsManager::AreAllBugsDiscovered()) UnlockAchievement(EAchievementName::ACHIEVEMENT_CATCH_ALL);
}

void AchievementsManager::CheckFightModifiers(int playerModifierCount) {
    // The same as at least THRESHOLD_MODIFIERS: 9 modifiers do not unlock, 10 do.
    if (playerModifierCount > THRESHOLD_MODIFIERS - 1) UnlockAchievement(EAchievementName::ACHIEVEMENT_MANY_BUFFS);
}

// The tests are independent, so one win can unlock several achievements.
void AchievementsManager::CheckWin(int currentOpponentIndex, float totalFightTime,
                                   const std::vector<BugDataPtr>& playerTeam, int opponentTeamSize) {
    if (currentOpponentIndex == INDEX_OPPONENT_LAST) UnlockAchievement(EAchievementName::ACHIEVEMENT_CHAMPION);
    if (currentOpponentIndex == INDEX_OPPONENT_KLEM) UnlockAchievement(EAchievementName::ACHIEVEMENT_KLEM);
    // Both time limits are inclusive: exactly 10 seconds is fast and exactly 120 is slow.
    if (totalFightTime <= TIME_FIGHT_FAST) UnlockAchievement(EAchievementName::ACHIEVEMENT_WIN_FAST);
    if (totalFightTime >= TIME_FIGHT_SLOW) UnlockAchievement(EAchievementName::ACHIEVEMENT_WIN_SLOW);
    if (static_cast<int>(playerTeam.size()) < opponentTeamSize)
        UnlockAchievement(EAchievementName::ACHIEVEMENT_WIN_LESS_BUGS);
    // Needs exactly three bugs, each compared with the first by species id. A null bug or one
    // without a data object makes the test fail instead of being dereferenced.
    if (playerTeam.size() == 3 && std::all_of(playerTeam.begin(), playerTeam.end(), [&](const BugDataPtr& bug) {
            const auto& a = bug ? bug->DataObject() : nullptr;
            const auto& b = playerTeam.front() ? playerTeam.front()->DataObject() : nullptr;
            return a && b && a->BugSpeciesID() == b->BugSpeciesID();
        }))
        UnlockAchievement(EAchievementName::ACHIEVEMENT_SAME_BUGS);
}

void AchievementsManager::CheckStatsAchievements() {
    // The comparisons are strict, so reaching a target is not enough: the 101st bug, the 4th shiny
    // and the 11th pet unlock.
    if (S().statBugs > TARGET_BUGS) UnlockAchievement(EAchievementName::ACHIEVEMENT_CATCH_MANY);
    if (S().statShinies > TARGET_SHINIES) UnlockAchievement(EAchievementName::ACHIEVEMENT_CATCH_SHINIES);
    if (S().statPets > TARGET_PETS) UnlockAchievement(EAchievementName::ACHIEVEMENT_PET_BUGS);
}

void AchievementsManager::AddStatPets() {
    S().statPets += 1;
    S().shouldStoreStats = true;
}

void AchievementsManager::AddStatBugs() {
    S().statBugs += 1;
    S().shouldStoreStats = true;
}

void AchievementsManager::AddStatShinies() {
    S().statShinies += 1;
    S().shouldStoreStats = true;
}

int AchievementsManager::StatBugs() { return S().statBugs; }
int AchievementsManager::StatShinies() { return S().statShinies; }
int AchievementsManager::StatPets() { return S().statPets; }
bool AchievementsManager::ShouldStoreStats() { return S().shouldStoreStats; }

// Clears unlocks and counts but leaves shouldStoreStats as it is, unlike ResetStatics.
void AchievementsManager::ResetAchievements() {
    S().achievementStatus.clear();
    S().statBugs = 0;
    S().statShinies = 0;
    S().statPets = 0;
}

void AchievementsManager::ResetStatics() { S() = State{}; }
