#pragma once
// The collection screens on a table of their own: the real boot (shipped tables, language,
// species, the save in a temporary folder), a collection put together for the test, then a scene
// holding the map table's screens as the map scene does, opened through the table HUD.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../engine/storage/TempDir.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/headless/ObjectFinder.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "game/bugs/BugsManager.h"
#include "game/collection/CollectionManager.h"
#include "game/flow/SceneNames.h"
#include "game/hud/TableHUDManager.h"
#include "game/hud/TableScreen.h"
#include "game/localization/LocalInit.h"
#include "game/persistence/SaveManager.h"
#include "game/player/PlayerData.h"
#include "game/scenes/SceneCatalog.h"
#include "game/scenes/TableScreenCatalog.h"
#include "game/uikit/SceneSetup.h"
#include "game/uikit/UIKit.h"

namespace collectiontest {

inline constexpr double kStep = 1.0 / 60;
inline constexpr const char* kTableScene = "Test - Collection table";

// A scene with the table's screens under "Canvas/Table", the collection open.
inline void BuildTableScene(engine::Scene&) {
    SceneSetup::Basics();
    engine::GameObject* canvas = SceneSetup::ScreenCanvas();
    UIKit::Background(canvas->transform());
    engine::GameObject* table = UIKit::Stretched("Table", canvas->transform());
    TableHUDManager::Initialize();
    TableScreens::BuildAll(table->transform());
    // Stands in for the table HUD's collection button.
    UIKit::Button("ButtonOpenCollection", canvas->transform(), {-860, 500}, {160, 60}, "ui_collection",
                  [] { TableHUDManager::MoveToCollection(); });
}

class CollectionScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::DataDir::SetPath(_dir.path());
        engine::Prefs::ResetForTests(_dir.path());
        engine::Engine::Init({7});
        engine::Resources::Reset();
        engine::SetPlatform(std::make_unique<engine::HeadlessPlatform>(engine::HeadlessConfig{}));
        LocalInit::OverrideLanguageForRun(Chinese() ? "ChineseSimplified" : "English");
        SceneCatalog::RegisterScenes();
        engine::SceneManager::RegisterScene(kTableScene, BuildTableScene);
        engine::SceneManager::LoadScene(0);
        ASSERT_TRUE(RunUntilScene(SceneNames::SCENE_MAIN_MENU)) << "the boot did not reach the main menu";
        // The menu reads the save as it starts, a frame after its scene is active; a test's bugs
        // come after that, or the menu's read would replace them with copies from the file.
        for (int i = 0; i < 60 && !SaveManager::IsSaveLoaded(); ++i) engine::Engine::RunFrame(kStep);
        ASSERT_TRUE(SaveManager::IsSaveLoaded()) << "the main menu did not read the save";
        SaveManager::LoadMainSave(SaveManager::LoadManagers);  // as the way to the map does
    }
    void TearDown() override {
        engine::Engine::Shutdown();
        engine::Engine::Init({});
        engine::Prefs::ResetForTests();
        engine::DataDir::ResetToDefault();
        engine::Resources::Reset();
        engine::SetPlatform(nullptr);
        LocalInit::OverrideLanguageForRun("");
    }
    virtual bool Chinese() const { return false; }

    static bool RunUntilScene(std::string_view name, int limit = 900) {
        // The scene counts once its curtain has opened.
        const auto settled = [&] {
            return engine::SceneManager::GetActiveScene().name() == name && !engine::SceneManager::IsTransitioning();
        };
        for (int i = 0; i < limit && !settled(); ++i) engine::Engine::RunFrame(kStep);
        return settled();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::RunFrame(kStep);
    }

    // A bug of a shipped species, owned by the player.
    static BugDataPtr Own(const char* species, int level = 1, bool shiny = false, int session = 1) {
        BugDataObjectPtr kind = BugsManager::GetBugDataObjectByID(species);
        EXPECT_NE(kind, nullptr) << species;
        auto bug = std::make_shared<BugData>();
        bug->Initialize(kind, shiny);
        bug->SetLevel(level);
        bug->SetCaughtSession(session);
        bug->SetCaughtLocation("farm");
        bug->SetCaughtDay(3);
        CollectionManager::AddBug(bug);
        BugsManager::DiscoverBug(species);
        return bug;
    }

    // Opens the table scene and the collection on it.
    void OpenCollection() {
        SaveManager::SaveMain(false);
        engine::SceneManager::LoadScene(kTableScene);
        ASSERT_TRUE(RunUntilScene(kTableScene));
        Frames(1);
        TableHUDManager::MoveToCollection();
        Frames(1);
    }

    static engine::GameObject* Find(std::string_view path) {
        std::string error;
        engine::GameObject* go = engine::ObjectFinder::FindUnique(path, error);
        EXPECT_NE(go, nullptr) << error;
        return go;
    }
    // Clicks an object through the event system, as the player's pointer would.
    static void Click(std::string_view path) {
        engine::GameObject* go = Find(path);
        ASSERT_NE(go, nullptr);
        ASSERT_TRUE(engine::EventSystem::current());
        ASSERT_TRUE(go->activeInHierarchy()) << path << " is hidden";
        ASSERT_TRUE(engine::EventSystem::current()->SimulateClick(*go)) << path;
        Frames(1);
    }

    engine::testutil::TempDir _dir;
};

}  // namespace collectiontest
