#pragma once
// A fresh game process with the bug and player managers in place (an empty data directory, a
// pinned clock, English texts) and small species built in the test, without the shipped tables.
#include <memory>
#include <string>

#include "../persistence/SaveTestEnv.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/bugs/BugData.h"
#include "game/bugs/BugsManager.h"
#include "game/bugs/BugsParams.h"
#include "game/collection/CollectionManager.h"
#include "game/localization/LocalLanguage.h"
#include "game/player/PlayerData.h"

namespace bugstest {

struct SpeciesSpec {
    std::string id = "ant";
    EBugRarity rarity = EBugRarity::Common;
    FightStats base{10, 10, 10};
    float sizeMin = 1.0f;
    float sizeMax = 2.0f;
    ETerrariumSpotType spot = ETerrariumSpotType::Ground;
};

class BugsTestWorld : public savetest::SaveTestEnv {
protected:
    void SetUp() override {
        SaveTestEnv::SetUp();
        LocalLanguage::Set(SystemLanguage::English);
        engine::Random::InitState(12345);
        auto* go = engine::GameObject::Create("Managers");
        _params = go->AddComponent<BugsParams>();
        _bugs = go->AddComponent<BugsManager>();
        go->AddComponent<CollectionManager>();
        go->AddComponent<PlayerData>();
    }

    // A species with a known record, registered with the bug registry.
    BugDataObjectPtr AddSpecies(const SpeciesSpec& spec) {
        auto record = std::make_shared<IBugs>();
        record->BugSpeciesID = spec.id;
        record->DefaultName = spec.id + " (en)";
        record->DefaultNameCN = spec.id + " (cn)";
        record->BugRarity = spec.rarity;
        record->FightStats = spec.base;
        record->SizeMin = spec.sizeMin;
        record->SizeMax = spec.sizeMax;
        record->TerrariumSpotType = spec.spot;
        auto species = std::make_shared<BugDataObject>(spec.id, record);
        _bugs->_bugsData.push_back(species);
        return species;
    }

    // A bug of the species with the given level and individual values.
    static BugDataPtr MakeBug(const BugDataObjectPtr& species, int level = 1, FightStats ivs = {},
                              int caughtSession = 0) {
        auto bug = std::make_shared<BugData>();
        bug->SetBugDataObject(species);
        bug->SetLevel(level);
        bug->SetIVs(ivs);
        bug->SetCaughtSession(caughtSession);
        return bug;
    }

    BugsParams* _params = nullptr;
    BugsManager* _bugs = nullptr;
};

}  // namespace bugstest
