/*
 * A set of independent yes/no flags and the table that maps them to JSON keys.
 */
#pragma once
// Which one-time tutorial dialogues the player has seen.
#include "game/persistence/SaveField.h"

struct TutorialManagerSaveData {
    // False is the starting value on purpose: a save written before a flag existed has no key for
    // it, and the dialogue then counts as not yet seen.
    bool IsTutoMapDone = false;
    bool IsTutoCollectionEmptyDone = false;
    bool IsTutoCollectionFirstDone = false;
    bool IsTutoCollectionTerrariumDone = false;
    bool IsTutoFightSetupTerrariumDone = false;
    bool IsTutoFightSetupDone = false;
    bool IsTutoShopDone = false;
    bool IsTutoFirstRareDone = false;
    bool IsTutoCatchMissDone = false;
    bool IsTutoCatchSuccessDone = false;
    bool IsTutoFightDone = false;
    bool IsTutoBadgeDone = false;
    bool IsNewBugs6Done = false;
    bool IsNewBugs15Done = false;
    bool IsNewBugs25Done = false;
    bool IsPostGameDone = false;

    // Keeping the order of the written text makes lookup cheap. After IsTutoMapDone (index 0) the
    // reader tries index 1 first, and after IsPostGameDone (index 15) it wraps to 0, so keys in
    // this order match at the first comparison, while an unknown key costs all 16. The fast reader
    // takes only true, false or null for these fields; a 1 in place of true makes it give up.
    static constexpr auto Fields() {
        using T = TutorialManagerSaveData;
        return std::tuple{Field("IsTutoMapDone", &T::IsTutoMapDone),
                          Field("IsTutoCollectionEmptyDone", &T::IsTutoCollectionEmptyDone),
                          Field("IsTutoCollectionFirstDone", &T::IsTutoCollectionFirstDone),
                          Field("IsTutoCollectionTerrariumDone", &T::IsTutoCollectionTerrariumDone),
                          Field("IsTutoFightSetupTerrariumDone", &T::IsTutoFightSetupTerrariumDone),
                          Field("IsTutoFightSetupDone", &T::IsTutoFightSetupDone),
                          Field("IsTutoShopDone", &T::IsTutoShopDone),
                          Field("IsTutoFirstRareDone", &T::IsTutoFirstRareDone),
                          Field("IsTutoCatchMissDone", &T::IsTutoCatchMissDone),
                          Field("IsTutoCatchSuccessDone", &T::IsTutoCatchSuccessDone),
                          Field("IsTutoFightDone", &T::IsTutoFightDone),
                          Field("IsTutoBadgeDone", &T::IsTutoBadgeDone),
                          Field("IsNewBugs6Done", &T::IsNewBugs6Done),
                          Field("IsNewBugs15Done", &T::IsNewBugs15Done),
                          Field("IsNewBugs25Done", &T::IsNewBugs25Done),
                          Field("IsPostGameDone", &T::IsPostGameDone)};
    }
    friend bool operator==(const TutorialManagerSaveData&, const TutorialManagerSaveData&) = default;
};
