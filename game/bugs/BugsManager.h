#pragma once
// The registry of everything bug-shaped: every species, every fight card, the bug book (species
// caught at least once) and the countdown that guarantees a shiny bug every so often. The one
// place where a new individual bug is generated. The species and card lists belong to the
// instance (set where the scene is built, or from the tables); the bug book and the countdown are
// class-wide and travel in the save.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/bugs/BugData.h"
#include "game/bugs/BugDataObject.h"
#include "game/bugs/ShinyTuning.h"
#include "game/core/SingletonMultiScene.h"

struct BugsManagerSaveData;  // the save record: game/persistence/BugsManagerSaveData.h

class ConfigTables;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class BugsManager : public SingletonMultiScene<BugsManager> {
public:
    // ---- the lists of the instance ---------------------------------------------------------------
    static const std::vector<BugDataObjectPtr>& BugsData();
    static const std::vector<CardDataObjectPtr>& Cards();
    // One species asset per species of the tables, and one card asset per card, in table order.
    static std::vector<BugDataObjectPtr> SpeciesFromTables(const ConfigTables& tables);
    static std::vector<CardDataObjectPtr> CardsFromTables(const ConfigTables& tables);
    // Fills both lists of this instance from the tables (what the editor data holds).
    void SetupFromTables(const ConfigTables& tables);

    // Every species of the game, in editor order.
    std::vector<BugDataObjectPtr> _bugsData;
    // Every fight card; the first card with an id is the one found by that id.
    void SetCards(std::vector<CardDataObjectPtr> cards);
    void AddCard(CardDataObjectPtr card);

    // ---- class-wide operations -------------------------------------------------------------------
    static void Initialize() {}
    // The bug book and countdown from the save manager's loaded record.
    static void LoadSave(const BugsManagerSaveData& data);
    static BugsManagerSaveData PrepareSaveData();

    static void DiscoverBug(const std::string& bugSpeciesID);
    static bool IsBugDiscovered(std::string_view bugSpeciesID);
    static int GetDiscoveredCount(const std::vector<BugDataObjectPtr>& species, EBugRarity rarity);
    static bool AreAllBugsDiscovered();
    static const std::vector<std::string>& BugsDiscovered();

    // A new bug of the species at the level. forceShiny, when given, decides the shiny flag
    // without a draw and leaves the countdown alone.
    static BugDataPtr GenerateBugData(const BugDataObjectPtr& species, int level,
                                      std::optional<bool> forceShiny = std::nullopt);
    // Builds the species' fight figure for the bug under the parent (the template instantiates
    // the figure and then initialises it with the bug); null when the species has no template.
    static engine::GameObject* InstantiateBug(const BugDataPtr& bugData, engine::Transform* parent);

    static BugDataObjectPtr GetBugDataObjectByID(std::string_view bugSpeciesID);
    static CardDataObjectPtr GetCardDataObjectByID(int id);
    // A species drawn uniformly; null when there is none.
    static BugDataObjectPtr GetRandomBugDataObject();
    // The tenth bug generated after this is shiny.
    static void ForceNextShiny();

    static int NextShiny();
    static void SetNextShiny(int countdown);  // tools and tests

    // The capture tuning the shiny rules read.
    static ShinyTuning Tuning();

    static void ResetStatics();

    void DumpState(nlohmann::json& out) const override;

private:
    static void ResetNextShiny();

    std::vector<CardDataObjectPtr> _cards;
    std::unordered_map<int, CardDataObjectPtr> _cardsById;
};
