#pragma once
// A bug species: its id, its balance record (read from the tables on first use and kept), its
// fight cards (resolved on first use and kept), and the templates and picture that show it.
// Read-only for the game apart from the two caches.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/bugs/BugDataPtr.h"
#include "game/bugs/EBugRarity.h"
#include "game/bugs/EBugType.h"
#include "game/bugs/ETerrariumSpotType.h"
#include "game/bugs/FightStats.h"
#include "game/config/CatchDistanceData.h"
#include "game/config/IBugs.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class CardDataObject;
using CardDataObjectPtr = std::shared_ptr<CardDataObject>;

// Builds a bug's figure (fight figure or interface picture) under a parent and sets it up for that
// bug; returns the figure's root object.
using BugFigureTemplate = std::function<engine::GameObject*(const BugDataPtr& bug, engine::Transform* parent)>;

class BugDataObject {
public:
    using RecordPtr = std::shared_ptr<const IBugs>;

    explicit BugDataObject(std::string bugSpeciesID);
    // A species whose balance record is already known (tools and tests that run without the
    // shipped tables). The cache is filled as if the record had been read.
    BugDataObject(std::string bugSpeciesID, RecordPtr record);

    // ---- properties (through the balance record; neutral values when it is missing) -------------
    int Id() const;
    const std::string& BugSpeciesID() const { return _bugSpeciesID; }
    const std::string& DefaultName() const;  // by the current language
    const std::string& ScientificName() const;
    const std::string& Description() const;
    EBugType BugType() const;
    bool IsBeetle() const { return BugType() == EBugType::Beetle; }
    bool IsBee() const { return BugType() == EBugType::Bee; }
    EBugRarity Rarity() const;
    const std::vector<CatchDistanceData>& CatchData() const;
    int DayLocked() const;
    float SizeMin() const;
    float SizeMax() const;
    FightStats BaseFightStats() const;
    ETerrariumSpotType TerrariumSpotType() const;
    bool IsTerrariumFighter() const;

    // The species' cards, one entry per card id of the record (an id without a card leaves an
    // empty entry and logs).
    const std::vector<CardDataObjectPtr>& Cards() const;
    // The guarded setter: nothing in the game should assign the cards; it logs the error and
    // stores them anyway.
    void SetCards(std::vector<CardDataObjectPtr> cards);

    const BugFigureTemplate& FigureTemplate() const { return _figureTemplate; }
    const BugFigureTemplate& UITemplate() const { return _uiTemplate; }
    const engine::SpriteRef& FullSprite() const { return _fullSprite; }

    // Editor data: set where the species' assets are put together.
    void SetFigureTemplate(BugFigureTemplate t) { _figureTemplate = std::move(t); }
    void SetUITemplate(BugFigureTemplate t) { _uiTemplate = std::move(t); }
    void SetFullSprite(engine::SpriteRef s) { _fullSprite = std::move(s); }

    // The balance record (fetched from the tables on first use); null when the tables have none.
    const IBugs* Bugs() const;
    // The guarded record setter: logs the error with the record as JSON, then stores it.
    void SetBugsGuarded(RecordPtr record);

    // Clears both caches, as loading the asset does.
    void ClearCaches();

private:
    std::string _bugSpeciesID;
    mutable std::vector<CardDataObjectPtr> _cardsData;
    BugFigureTemplate _figureTemplate;
    BugFigureTemplate _uiTemplate;
    engine::SpriteRef _fullSprite;
    mutable RecordPtr _bugs;
};

using BugDataObjectPtr = std::shared_ptr<BugDataObject>;
