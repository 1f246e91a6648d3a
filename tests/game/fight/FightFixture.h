/*
 * Gives the fight tests their common ground, from small builders for effects and modifiers to a
 * whole running fight. The data goes one way: MakeCard enters cards in the registry, MakeBug names
 * them by id, SetTeams puts the bugs into the collection and the opponent into GlobalData, and
 * LoadFight builds the scene from these. Keep to that order, since the scene's start-up reads what
 * is there. Afterwards Frames and Seconds move the fight along, and Left and Right reach the
 * teams.
 */
#pragma once
// Fight tests: the real "Game - Fight" scene built headless, with species, cards, the player's
// team and the opponent made in code (no shipped tables), a save loaded into a temporary data
// directory, and frames advanced on the virtual clock.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../persistence/SaveTestEnv.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/bugs/BugsManager.h"
#include "game/collection/CollectionManager.h"
#include "game/fight/FightManager.h"
#include "game/fight/FightModifiersManager.h"
#include "game/fight/FightOpponentCardsManager.h"
#include "game/fight/FightParams.h"
#include "game/fight/FightPlayerCardsManager.h"
#include "game/fight/FightStartEndManager.h"
#include "game/fight/FightTeamsManager.h"
#include "game/flow/GlobalData.h"
#include "game/scenes/FightScene.h"
#include "game/scenes/SceneCatalog.h"

namespace fighttest {

constexpr double kStep = 1.0 / 60.0;

inline CardEffectData Effect(ECardEffect effect, float p1 = 0, float p2 = 0, bool onOpponent = false) {
    CardEffectData e;
    e.Effect = effect;
    e.FloatParam1 = p1;
    e.FloatParam2 = p2;
    e.IsOnOpponent = onOpponent;
    return e;
}

// Wraps a modifier in an effect of the Modifier kind; its two number parameters stay 0, as the
// values sit in the modifier itself.
inline CardEffectData ModifierEffect(FightModifierData m, bool onOpponent = false) {
    CardEffectData e = Effect(ECardEffect::Modifier, 0, 0, onOpponent);
    e.Modifier = std::move(m);
    return e;
}

// The defaults give a modifier with no stat change that lasts 5 seconds.
inline FightModifierData Mod(EModifierEffect effect, FightStats stats = {}, float duration = 5, bool permanent = false) {
    FightModifierData m;
    m.Effect = effect;
    m.Stats = stats;
    m.Duration = duration;
    m.IsPermanent = permanent;
    return m;
}

class FightTest : public savetest::SaveTestEnv {
protected:
    void SetUp() override {
        SaveTestEnv::SetUp();
        // The save is loaded before a test adds its own bugs, so that loading cannot replace them.
        SaveManager::LoadMainSave(SaveManager::LoadManagers);
        _registry = engine::GameObject::Create("BugsManager")->AddComponent<BugsManager>();
        // Only the fight scene has a real builder. The others are empty but must be registered,
        // because the flow moves on to them by name, for example to the map after a win.
        engine::SceneManager::RegisterScene(std::string(SceneNames::SCENE_LOADING), [](engine::Scene&) {});
        engine::SceneManager::RegisterScene(std::string(SceneNames::SCENE_FIGHT), FightScene::Build);
        engine::SceneManager::RegisterScene(std::string(SceneNames::SCENE_MAP), [](engine::Scene&) {});
        engine::SceneManager::RegisterScene(std::string(SceneNames::SCENE_OUTRO), [](engine::Scene&) {});
    }

    static void Frames(int n, double dt = kStep) {
        for (int i = 0; i < n; ++i) engine::Engine::RunFrame(dt);
    }
    // Adding 0.5 rounds to the nearest frame: 3.2 seconds are 192 frames. Without it a quotient
    // such as 191.9999 would be cut to 191.
    static void Seconds(double s) { Frames(static_cast<int>(s / kStep + 0.5)); }

    // The number is stored as text in the record and as a number in the card object. Bugs refer to
    // it by that number, so an id should be used once per test.
    CardDataObjectPtr MakeCard(int id, ECardCategory category, int cost, std::vector<CardEffectData> effects,
                               float pause = 0, bool quick = false) {
        auto record = std::make_shared<ICardData>();
        record->ID = std::to_string(id);
        record->Title = "Card" + record->ID;
        record->eCardCategory = category;
        record->Cost = cost;
        record->cardEffectData = std::move(effects);
        record->PauseDuration = pause;
        record->IsQuickCast = quick;
        auto card = std::make_shared<CardDataObject>(id, record);
        _registry->AddCard(card);
        return card;
    }

    // A bug whose fight stats are exactly `stats` (level 1, no species base).
    BugDataPtr MakeBug(FightStats stats, std::vector<int> cardIds, EBugType type = EBugType::Bee, float size = 5) {
        auto record = std::make_shared<IBugs>();
        // Counts up from 101000 with the species made so far, so each bug gets a species of its
        // own: 101000, then 101001.
        record->Id = 101000 + static_cast<int>(_species.size());
        record->BugSpeciesID = "sp" + std::to_string(record->Id);
        record->BugType = type;
        // Equal limits leave no room for chance in the bug's size.
        record->SizeMin = size;
        record->SizeMax = size;
        record->CardDataIds = std::move(cardIds);
        auto species = std::make_shared<BugDataObject>(record->BugSpeciesID, record);
        _species.push_back(species);
        auto bug = std::make_shared<BugData>();
        bug->SetBugDataObject(species);
        // The species record carries no stats, so the wanted figures go in as the bug's individual
        // values.
        bug->SetIVs(stats);
        bug->SetLevel(1);
        return bug;
    }

    // Player bugs are both added and selected, as owning a bug does not put it in the team.
    // Nothing here clears earlier bugs, so a second call in one test adds to them.
    void SetTeams(const std::vector<BugDataPtr>& player, const std::vector<BugDataPtr>& opponent, bool boss = false,
                  int badge = 0) {
        for (const auto& bug : player) {
            CollectionManager::AddBug(bug);
            CollectionManager::SelectBug(bug);
        }
        // The end-of-fight tests count on these figures: 100 money, 7 candies and rank 90. Change
        // them together with those tests.
        auto row = std::make_shared<IOpponentData>();
        row->Id = 101;
        row->ProfileRank = 90;
        row->RewardMoney = 100;
        row->RewardCandies = 7;
        row->RewardBadge = badge;
        row->IsBoss = boss;
        row->bugDatas = opponent;
        _opponent = std::make_shared<OpponentDataObject>(101);
        _opponent->SetOpponentData(row);
        GlobalData::SetOpponent(_opponent);
    }

    // Loads the fight scene and runs its first frame (the start-up); the ready-go routine is
    // stopped unless `keepStart`, so a test starts the fight itself.
    void LoadFight(bool keepStart = false) {
        engine::SceneManager::LoadScene(SceneNames::SCENE_FIGHT);
        Frames(2);
        // A failed ASSERT leaves only this helper and not the test that called it; here it stops
        // before the managers are used.
        ASSERT_NE(FightManager::Instance(), nullptr);
        if (!keepStart) FightStartEndManager::Instance()->StopAllCoroutines();
    }

    // Both go straight through the manager's pointer, so they may be called only after LoadFight.
    static FightTeam& Left() { return *FightTeamsManager::PlayerTeam(); }
    static FightTeam& Right() { return *FightTeamsManager::OpponentTeam(); }

    BugsManager* _registry = nullptr;
    std::vector<BugDataObjectPtr> _species;
    OpponentDataObjectPtr _opponent;
};

}  // namespace fighttest
