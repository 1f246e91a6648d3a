#pragma once
// Achievements reached during this run of the program: catches, knockbacks, buffs, wins,
// badges. Kept in memory only: nothing saves, shows or reports them. The gameplay code calls the
// checks at fixed moments and hands over what each check looks at.
#include <map>
#include <string_view>
#include <vector>

#include "game/achievements/EAchievementName.h"
#include "game/bugs/BugData.h"
#include "game/core/SingletonMultiScene.h"
#include "game/economy/EDestinationName.h"

class AchievementsManager : public SingletonMultiScene<AchievementsManager> {
public:
    static constexpr std::string_view STAT_BUGS = "stat_bugs";
    static constexpr std::string_view STAT_SHINIES = "stat_shinies";
    static constexpr std::string_view STAT_PETS = "stat_pets";
    static constexpr int TARGET_BUGS = 100;
    static constexpr int TARGET_SHINIES = 3;
    static constexpr int TARGET_PETS = 10;
    static constexpr float THRESHOLD_KNOCKBACK = 8.0f;
    static constexpr int THRESHOLD_MODIFIERS = 10;
    static constexpr int INDEX_OPPONENT_LAST = 30;
    static constexpr int INDEX_OPPONENT_KLEM = 5;
    static constexpr float TIME_FIGHT_FAST = 10.0f;
    static constexpr float TIME_FIGHT_SLOW = 120.0f;

    static void UnlockAchievement(EAchievementName name);
    static bool IsUnlocked(EAchievementName name);
    static const std::map<EAchievementName, bool>& AchievementStatus();

    // The player's badge level changed.
    static void CheckAchievementsBadges();
    // A team was knocked back with this power.
    static void CheckKnockback(float knockbackPower);
    // A bug was caught.
    static void CheckCatch(const BugData& caughtBug);
    // A visit ended at the destination being visited (None when no visit runs).
    static void CheckCaught(EDestinationName currentDestination);
    // A modifier was added; the player's side now holds this many.
    static void CheckFightModifiers(int playerModifierCount);
    // The player won against the tournament opponent with this index, after totalFightTime
    // seconds, with these teams.
    static void CheckWin(int currentOpponentIndex, float totalFightTime, const std::vector<BugDataPtr>& playerTeam,
                         int opponentTeamSize);
    static void CheckStatsAchievements();

    static void AddStatPets();
    static void AddStatBugs();
    static void AddStatShinies();
    static int StatBugs();
    static int StatShinies();
    static int StatPets();
    static bool ShouldStoreStats();

    static void ResetAchievements();
    static void ResetStatics();

};
