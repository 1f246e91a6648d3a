#pragma once
// Capture tests: the shipped tables, a save in a temporary data directory, the player data set
// as a test needs it, and the real "Game - Capture" scene built headless and advanced on the
// virtual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "../persistence/SaveTestEnv.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/headless/ObjectFinder.h"
#include "engine/resources/Resources.h"
#include "engine/ui/EventSystem.h"
#include "game/ads/SDK.h"
#include "game/boot/GameDataSetup.h"
#include "game/catching/CaptureManager.h"
#include "game/catching/CatchManager.h"
#include "game/catching/CaughtManager.h"
#include "game/config/ConfigManager.h"
#include "game/dialogue/DialogueManager.h"
#include "game/flow/GlobalData.h"
#include "game/flow/SceneNames.h"
#include "game/map/DestinationDataObject.h"
#include "game/persistence/MainSaveData.h"
#include "game/persistence/SaveManager.h"
#include "game/player/PlayerData.h"
#include "game/scenes/CaptureScene.h"

namespace capturetest {

constexpr double kStep = 1.0 / 60.0;

// An advertisement host that only records; the test reports the reward itself.
class QuietHost : public IAdHost {
public:
    void CallStatic(std::string_view, std::optional<bool>) override {}
};

class CaptureTest : public savetest::SaveTestEnv {
protected:
    void SetUp() override {
        SaveTestEnv::SetUp();
        engine::Resources::Reset();
        _config = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        ASSERT_TRUE(_config->LoadAll());
        engine::DontDestroyOnLoad(&_config->gameObject());
        GameDataSetup::Ensure();
        SaveManager::LoadMainSave(SaveManager::LoadManagers);
        engine::Random::InitState(7);
        engine::SceneManager::RegisterScene(std::string(SceneNames::SCENE_CAPTURE), CaptureSceneBuilder::Build);
        engine::SceneManager::RegisterScene(std::string(SceneNames::SCENE_MAP), [](engine::Scene&) {});
        // The advertisement component with a host that stays silent: a test reports the reward.
        _sdk = engine::GameObject::Create("SDK")->AddComponent<SDK>();
        _sdk->openHost = [](SDK&) { return std::make_unique<QuietHost>(); };
        Frames(1);
    }
    void TearDown() override {
        engine::Resources::Reset();
        SaveTestEnv::TearDown();
    }

    // The player's data as a save with these values would give it.
    static void SetPlayer(const std::function<void(PlayerSaveData&)>& change) {
        PlayerSaveData data = PlayerData::PrepareSaveData();
        change(data);
        PlayerData::LoadSave(data);
    }

    static void UseDestination(EDestinationName destination) {
        GlobalData::SetDestination(std::make_shared<DestinationDataObject>(destination));
    }

    static void Frames(int n, double dt = kStep) {
        for (int i = 0; i < n; ++i) engine::Engine::RunFrame(dt);
    }
    static void Seconds(double s) { Frames(static_cast<int>(s / kStep + 0.5)); }

    // Runs frames until that scene is active and its curtain has opened.
    static bool RunUntilScene(std::string_view name, int limit = 900) {
        const auto settled = [&] {
            return engine::SceneManager::GetActiveScene().name() == name && !engine::SceneManager::IsTransitioning();
        };
        for (int i = 0; i < limit && !settled(); ++i) Frames(1);
        return settled();
    }

    // Clicks a tutorial dialogue that is running through to its end, as a player taps the box;
    // false when none was running.
    static bool ClickThroughDialogue(int limit = 1200) {
        if (!DialogueManager::IsRunning()) return false;
        for (int i = 0; i < limit && DialogueManager::IsRunning(); ++i) {
            Click("DialogueBox/Box/ClickArea");
            Frames(1);
        }
        return !DialogueManager::IsRunning();
    }

    // Loads the capture scene and runs its first frames (the visit starts).
    void LoadCapture() {
        engine::SceneManager::LoadScene(SceneNames::SCENE_CAPTURE);
        Frames(3);
        ASSERT_NE(CaptureManager::Instance(), nullptr);
    }

    static engine::GameObject* Find(const std::string& path) {
        std::string error;
        return engine::ObjectFinder::FindUnique(path, error);
    }
    static bool Click(const std::string& path) {
        engine::GameObject* go = Find(path);
        engine::EventSystem* events = engine::EventSystem::current();
        return go && events && go->activeInHierarchy() && events->SimulateClick(*go);
    }

    // Searches the first spot not searched yet and waits for the catch to begin.
    bool SearchASpot() {
        for (int i = 1; i <= 5; ++i) {
            if (Click("Spot" + std::to_string(i) + "/Clickable")) {
                Seconds(1.6);
                return CatchManager::Instance()->IsCatching();
            }
        }
        return false;
    }

    // Puts the cursor in the middle of the first zone of that kind and presses catch.
    static void PressIn(bool catchZone) {
        CatchBar* bar = CatchManager::Bar();
        for (const auto& zone : bar->Zones())
            if (zone && zone->IsCatch() == catchZone) {
                bar->SetCursor(zone->CurrentPosition(), 1);
                break;
            }
        CatchManager::Instance()->OnCatchButtonClicked();
    }
    // Presses with the cursor outside every zone.
    static void PressOutside() {
        CatchBar* bar = CatchManager::Bar();
        for (float v = -1.0f; v <= 1.0f; v += 0.01f) {
            bool inside = false;
            for (const auto& zone : bar->Zones()) inside = inside || (zone && zone->IsHit(v));
            if (!inside) {
                bar->SetCursor(v, 1);
                break;
            }
        }
        CatchManager::Instance()->OnCatchButtonClicked();
    }
    // Catches the current bug, walking closer as often as its distances ask.
    void CatchCurrent() {
        for (int step = 0; step < 6 && CatchManager::Instance()->IsCatching(); ++step) {
            bool hasCatchZone = false;
            for (const auto& zone : CatchManager::Bar()->Zones()) hasCatchZone = hasCatchZone || zone->IsCatch();
            PressIn(hasCatchZone);
            if (CatchManager::Instance()->LastStatus() == ECatchStatus::Catch) break;
            Seconds(1.2);
        }
    }

    ConfigManager* _config = nullptr;
    SDK* _sdk = nullptr;
};

}  // namespace capturetest
