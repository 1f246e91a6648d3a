#pragma once
// Decides, when the player arrives at a destination, which species the visit offers: one per
// possible search, drawn by rarity from the destination's unlocked species. The book raises the
// rarer shares; a visit holds at most one rare, one epic and one legendary species; the list is
// shuffled. The individual bugs are rolled later, one per search, by the bug registry.
#include <map>
#include <vector>

#include "game/bugs/BugDataObject.h"
#include "game/bugs/EBugRarity.h"
#include "game/bugs/RarityChances.h"
#include "game/economy/EDestinationName.h"

class GachaManager {
public:
    using Weights = std::map<EBugRarity, int>;

    // Parts per 100,000 by destination and rarity; below 1 a rarity is never drawn there.
    static const std::map<EDestinationName, Weights>& BaseWeights();
    // How fast each rarity's weight grows per book level.
    static const std::map<EBugRarity, float>& RarityCoefficients();

    // Fresh pools and the chances of the current book level (at capture-scene start).
    static void Initialize();
    // The chances of every destination for a book level (the shop and bug book show them too).
    static std::map<EDestinationName, RarityChances> CalculateGachaChances(int bookLevel);
    // Draws the visit's species list for the current destination.
    static void GenerateGacha();
    static const std::vector<BugDataObjectPtr>& ShuffledResult();
    static const RarityChances& CurrentDestinationChances();

    // Back to a fresh process (every engine Init).
    static void ResetStatics();

private:
    static void UpdateCurrentDestinationChances();
    static void RefillPools();
    static BugDataObjectPtr DrawBugFromPool(EBugRarity rarity);
    static int GetBugsCount();
};
