/*
 * Tests which demo page opens in which scene, and that it does not come back once seen. Both
 * scenes build the same panel, so the page depends on the scene's name, the player's day and what
 * was already shown. Each load creates a new DemoPanel, so the memory of seen pages has to outlive
 * the component. It ends with Engine::Init.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/demo/DemoPanel.h"
#include "game/persistence/PlayerSaveData.h"
#include "game/player/PlayerData.h"

namespace {

class DemoPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Init({});
        for (const char* name : {"Game - Map", "Game - Fight"})
            engine::SceneManager::RegisterScene(name, [this](engine::Scene&) { Build(); });
    }
    // Runs on each scene load and points _demo at the new panel, so a pointer kept from before an
    // Open must not be used after it.
    void Build() {
        auto* go = engine::GameObject::Create("DemoPanel");
        _demo = go->AddComponent<DemoPanel>();
        _demo->_panel = engine::GameObject::Create("Panel", &go->transform());
        _demo->_startPage = engine::GameObject::Create("Start", &go->transform());
        _demo->_fightPage = engine::GameObject::Create("Fight", &go->transform());
        _demo->_newBugsPage = engine::GameObject::Create("NewBugs", &go->transform());
    }
    // Runs a few frames so that the load and the panel's start are over before the checks. Frames
    // still run while the time scale is 0.
    void Open(const char* scene) {
        engine::SceneManager::LoadScene(scene);
        for (int i = 0; i < 3; ++i) engine::Engine::RunFrame(1.0 / 60);
    }
    // The pages are siblings of _panel and not its children, so a page's own flag says nothing
    // about whether the panel is open. Both have to be checked.
    bool Shown(const engine::Ref<engine::GameObject>& page) const { return _demo->_panel->activeSelf() && page->activeSelf(); }

    DemoPanel* _demo = nullptr;
};

TEST_F(DemoPanelTest, EachPageShowsOncePerRunAndStopsTimeWhileOpen) {
    Open("Game - Map");
    EXPECT_TRUE(Shown(_demo->_startPage));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    _demo->OnButtonCoolClicked();
    EXPECT_FALSE(_demo->_panel->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    Open("Game - Map");  // not day 15: nothing
    EXPECT_FALSE(_demo->_panel->activeSelf());

    // Day 15 brings the new bugs page in the same Map scene. The start page must stay hidden, as
    // it was already seen.
    PlayerSaveData day15;
    day15.Day = 15;
    PlayerData::LoadSave(day15);
    Open("Game - Map");
    EXPECT_TRUE(Shown(_demo->_newBugsPage));
    EXPECT_FALSE(_demo->_startPage->activeSelf());
    _demo->OnButtonCoolClicked();
    Open("Game - Map");
    EXPECT_FALSE(_demo->_panel->activeSelf());

    Open("Game - Fight");
    EXPECT_TRUE(Shown(_demo->_fightPage));
    _demo->OnButtonCoolClicked();
    Open("Game - Fight");
    EXPECT_FALSE(_demo->_panel->activeSelf());

    engine::Engine::Init({});  // a new run of the program
    EXPECT_FALSE(DemoPanel::IsIntroDone());
}

}  // namespace
