// The capture scene drawn through the real window (Xvfb in the test command): a visit to each
// destination shows its own landscape with the spots and the searches left, and the catch bar
// mid-swing shows its zones and cursor, in English and in Chinese. Screenshots go to
// $BUGSUMMER_SHOTS/capture (else /tmp/bugsummer-shots/capture). With no display the test is
// skipped.
#include <gtest/gtest.h>

#ifdef BUGSUMMER_HAS_DESKTOP

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/headless/ObjectFinder.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/dialogue/DialogueManager.h"
#include "game/ads/AdsBridge.h"
#include "game/ads/DevAdHost.h"
#include "game/boot/GameDataSetup.h"
#include "game/catching/CaptureManager.h"
#include "game/catching/CatchManager.h"
#include "game/catching/ECatchStatus.h"
#include "game/config/ConfigManager.h"
#include "game/flow/GlobalData.h"
#include "game/flow/SceneNames.h"
#include "game/localization/LocalLanguage.h"
#include "game/map/DestinationDataObject.h"
#include "game/persistence/SaveManager.h"
#include "game/player/PlayerData.h"
#include "game/scenes/CaptureScene.h"
#include "game/uikit/UIStyle.h"
#include "tests/visual/Pixels.h"
#include "tests/visual/WindowFixture.h"

namespace {

using visual::Area;
using visual::At;
using visual::Count;
using visual::Pixel;

bool Ink(Pixel p) { return p.r < 110 && p.g < 100 && p.b < 90; }
bool CatchGreen(Pixel p) { return p.g > p.r + 50 && p.g > p.b + 50 && p.g > 150; }
bool ApproachYellow(Pixel p) { return p.r > 200 && p.g > 180 && p.b < 140; }

struct Visit {
    EDestinationName destination;
    const char* name;
    Area signature;  // a part of the landscape no spot or control covers
    std::function<bool(Pixel)> looks;
    int minShare;  // percent of the signature that must look so
};

const Visit kVisits[] = {
    {EDestinationName::Farm, "Farm", {1680, 530, 60, 140}, [](Pixel p) { return p.r > 150 && p.g < 110 && p.b < 100; }, 60},
    {EDestinationName::Lake, "Lake", {1050, 50, 150, 40}, [](Pixel p) { return p.b > p.r + 60; }, 90},
    {EDestinationName::Forest, "Forest", {560, 640, 300, 120}, [](Pixel p) { return p.g > p.r + 15 && p.g > p.b; }, 70},
    {EDestinationName::Swamp, "Swamp", {1230, 250, 50, 40}, [](Pixel p) { return p.g > p.r && p.g >= p.b && p.r < 130; }, 80},
};

class CaptureVisual : public visual::WindowTest {
protected:
    CaptureVisual() : WindowTest({.folder = "capture", .shotName = "{what}"}) {}
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        auto* config = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        ASSERT_TRUE(config->LoadAll());
        engine::DontDestroyOnLoad(&config->gameObject());
        GameDataSetup::Ensure();
        SaveManager::LoadMainSave(SaveManager::LoadManagers);
        PlayerData::AddCompleteGuideId(3);
        PlayerData::AddCompleteGuideId(4);
        engine::SceneManager::RegisterScene(std::string(SceneNames::SCENE_CAPTURE), CaptureSceneBuilder::Build);
        engine::SceneManager::RegisterScene(std::string(SceneNames::SCENE_MAP), [](engine::Scene&) {});
    }

    void Open(EDestinationName destination, bool chinese) {
        LocalLanguage::Set(chinese ? SystemLanguage::ChineseSimplified : SystemLanguage::English);
        engine::Random::InitState(3);
        GlobalData::SetDestination(std::make_shared<DestinationDataObject>(destination));
        engine::SceneManager::LoadScene(std::string(SceneNames::SCENE_CAPTURE));
        ASSERT_TRUE(loop->Run(6));
    }
    static int Share(const engine::Bitmap& shot, Area a, const std::function<bool(Pixel)>& test) {
        return 100 * Count(shot, a, test) / (a.width * a.height);
    }
};

TEST_F(CaptureVisual, EachDestinationShowsItsLandscapeSpotsAndSearchesInBothLanguages) {
    for (const bool chinese : {false, true})
        for (const Visit& visit : kVisits) {
            Open(visit.destination, chinese);
            const std::string name = std::string("capture_") + visit.name + (chinese ? "_zh" : "_en");
            const engine::Bitmap shot = Shot(name);
            ASSERT_EQ(shot.width, 1920);
            EXPECT_GE(Share(shot, visit.signature, visit.looks), visit.minShare) << name << ": the landscape";
            // The searches-left caption and count on their cream panel.
            EXPECT_GT(Count(shot, {960 - 300, 540 + 470 - 35, 420, 70}, Ink), 300) << name << ": searches caption";
            EXPECT_GT(Count(shot, {960 + 200, 540 + 470 - 35, 60, 70}, Ink), 60) << name << ": searches count";
            // Each spot's magnifier invites a search.
            for (const engine::Vec2 spot : {engine::Vec2{-620, -250}, {-250, -130}, {120, -300}, {470, -150}, {760, -320}})
                EXPECT_GT(Count(shot, {960 + static_cast<int>(spot.x) - 40, 540 + static_cast<int>(spot.y) + 70, 80, 80}, Ink), 80)
                    << name << ": the magnifier of the spot at " << spot.x;
            // The leave button's caption.
            EXPECT_GT(Count(shot, {960 + 800 - 120, 540 + 470 - 30, 240, 60}, [](Pixel p) { return p.r > 235 && p.g > 235 && p.b > 235; }), 100)
                << name << ": the leave button";
        }
}

TEST_F(CaptureVisual, TheCatchBarMidSwingShowsItsZonesAndCursor) {
    for (const bool chinese : {false, true})
        for (const Visit& visit : kVisits) {
            Open(visit.destination, chinese);
            std::string error;
            engine::GameObject* spot = engine::ObjectFinder::FindUnique("Spot2/Clickable", error);
            ASSERT_NE(spot, nullptr) << error;
            ASSERT_TRUE(engine::EventSystem::current()->SimulateClick(*spot));
            ASSERT_TRUE(loop->Run(48));  // the spot rustles and the bug hops out
            Shot(std::string("search_reveal_") + visit.name + (chinese ? "_zh" : "_en"));
            ASSERT_TRUE(loop->Run(52));  // the search ends, then the bar starts
            ASSERT_TRUE(CatchManager::Instance()->IsCatching());
            CatchManager::Bar()->SetCursor(0.15f, 1);
            ASSERT_TRUE(loop->Run(2));
            const std::string name = std::string("catch_bar_") + visit.name + (chinese ? "_zh" : "_en");
            const engine::Bitmap shot = Shot(name);
            const Area bar = {960 - 700, 540 - 300 - 20, 1400, 40};
            EXPECT_GT(Count(shot, bar, CatchGreen) + Count(shot, bar, ApproachYellow), 500) << name << ": the zones";
            // The cursor stands a little right of the middle, dark over the bar.
            EXPECT_GT(Count(shot, {960 + static_cast<int>(0.15f * 700) - 20, 540 - 300 - 40, 40, 80}, Ink), 150) << name << ": the cursor";
            // The catch button's caption.
            EXPECT_GT(Count(shot, {960 - 200, 540 - 430 - 40, 400, 80}, [](Pixel p) { return p.r > 235 && p.g > 235 && p.b > 235; }), 150)
                << name << ": the catch button";
        }
}

TEST_F(CaptureVisual, TheCatchShowAndTheShowOfTheVisitsCatches) {
    for (const bool chinese : {false, true}) {
        Open(EDestinationName::Lake, chinese);
        const std::string lang = chinese ? "_zh" : "_en";
        std::string error;
        engine::GameObject* spot = engine::ObjectFinder::FindUnique("Spot1/Clickable", error);
        ASSERT_NE(spot, nullptr) << error;
        ASSERT_TRUE(engine::EventSystem::current()->SimulateClick(*spot));
        ASSERT_TRUE(loop->Run(100));
        CatchManager* catcher = CatchManager::Instance();
        for (int step = 0; step < 5 && catcher->LastStatus() != ECatchStatus::Catch; ++step) {
            ASSERT_TRUE(catcher->IsCatching());
            bool hasCatch = false;
            for (const auto& zone : CatchManager::Bar()->Zones()) hasCatch = hasCatch || zone->IsCatch();
            for (const auto& zone : CatchManager::Bar()->Zones())
                if (zone->IsCatch() == hasCatch) {
                    CatchManager::Bar()->SetCursor(zone->CurrentPosition(), 1);
                    break;
                }
            catcher->OnCatchButtonClicked();
            ASSERT_TRUE(loop->Run(80));
        }
        ASSERT_TRUE(loop->Run(60));
        const engine::Bitmap show = Shot("catch_show" + lang);
        // The show's panel: the title and the bug's name in ink on cream.
        EXPECT_GT(Count(show, {960 - 300, 540 + 360 - 90, 600, 90}, Ink), 300) << "catch show title" << lang;
        EXPECT_GT(Count(show, {960 - 400, 540 + 200 - 30, 800, 60}, Ink), 200) << "catch show name" << lang;
        engine::GameObject* end = engine::ObjectFinder::FindUnique("ButtonShowEnd", error);
        ASSERT_NE(end, nullptr) << error;
        ASSERT_TRUE(engine::EventSystem::current()->SimulateClick(*end));
        ASSERT_TRUE(loop->Run(4));
        // The first catch's dialogue comes before the way on: the player reads it to its end.
        for (int i = 0; i < 600 && DialogueManager::IsRunning(); ++i) {
            if (DialogueManager::IsShowingDialogue()) DialogueManager::Instance()->OnMouseClick();
            ASSERT_TRUE(loop->Run(1));
        }
        ASSERT_FALSE(DialogueManager::IsRunning());
        ASSERT_TRUE(loop->Run(4));
        engine::GameObject* leave = engine::ObjectFinder::FindUnique("ButtonBack", error);
        ASSERT_NE(leave, nullptr) << error;
        ASSERT_TRUE(engine::EventSystem::current()->SimulateClick(*leave));
        // Searches are left: the visit ends on the player's word.
        ASSERT_TRUE(loop->Run(2));
        engine::GameObject* confirm = engine::ObjectFinder::FindUnique("ButtonLeaveYes", error);
        ASSERT_NE(confirm, nullptr) << error;
        if (CaptureManager::SearchsLeft() > 0) {
            Shot("leave_confirm" + lang);
            ASSERT_TRUE(engine::EventSystem::current()->SimulateClick(*confirm));
        }
        ASSERT_TRUE(loop->Run(30));
        const engine::Bitmap caught = Shot("caught_show" + lang);
        EXPECT_GT(Count(caught, {960 - 400, 540 + 300 - 40, 800, 80}, Ink), 300) << "caught show title" << lang;
        // One catch: the middle place of the odd row holds its picture.
        EXPECT_GT(Count(caught, {960 - 100, 540 + 40 - 100, 200, 200}, [](Pixel p) { return p.r < 235 || p.b < 200; }), 2000)
            << "the caught bug" << lang;
        engine::GameObject* showButton = engine::ObjectFinder::FindUnique("ButtonShow", error);
        ASSERT_NE(showButton, nullptr) << error;
        ASSERT_TRUE(engine::EventSystem::current()->SimulateClick(*showButton));
        ASSERT_TRUE(loop->Run(4));
        const engine::Bitmap panel = Shot("bug_panel" + lang);
        // The panel: the bug's name, its details and the keep and sell captions.
        EXPECT_GT(Count(panel, {960 - 400, 540 + 300 - 35, 800, 70}, Ink), 200) << "bug panel name" << lang;
        EXPECT_GT(Count(panel, {960 - 400, 540 - 160 - 25, 800, 50}, Ink), 150) << "bug panel details" << lang;
    }
}

// Without an advertisement host a miss offers no paid retry: the box says the bug got away and
// where the next one comes from, over its one button in the middle.
TEST_F(CaptureVisual, TheMissedBoxWithoutAnAdvertisementHostHasItsOneButtonInTheMiddle) {
    DevAdHost::SetEnabled(false);
    struct Back {
        ~Back() { DevAdHost::SetEnabled(std::nullopt); }
    } back;
    for (const bool chinese : {false, true}) {
        Open(EDestinationName::Farm, chinese);
        ASSERT_FALSE(AdsBridge::CanShowRewarded());
        std::string error;
        engine::GameObject* spot = engine::ObjectFinder::FindUnique("Spot2/Clickable", error);
        ASSERT_NE(spot, nullptr) << error;
        ASSERT_TRUE(engine::EventSystem::current()->SimulateClick(*spot));
        ASSERT_TRUE(loop->Run(100));
        CatchManager* catcher = CatchManager::Instance();
        ASSERT_TRUE(catcher->IsCatching());
        // The cursor where no zone is: the farthest of a few places from every zone.
        float best = 0, bestGap = -1;
        for (const float at : {-0.95f, -0.7f, -0.4f, 0.4f, 0.7f, 0.95f}) {
            float gap = 2;
            for (const auto& zone : CatchManager::Bar()->Zones()) gap = std::min(gap, std::abs(zone->CurrentPosition() - at));
            if (gap > bestGap) best = at, bestGap = gap;
        }
        CatchManager::Bar()->SetCursor(best, 1);
        catcher->OnCatchButtonClicked();
        ASSERT_EQ(catcher->LastStatus(), ECatchStatus::Miss);
        ASSERT_TRUE(loop->Run(30));
        ASSERT_TRUE(catcher->IsMissPromptShown());
        const engine::Bitmap shot = Shot(std::string("missed_no_ads") + (chinese ? "_zh" : "_en"));
        const auto light = [](Pixel p) { return p.r > 235 && p.g > 235 && p.b > 235; };
        // Give up's caption in the middle under the message, nothing where the retry stood.
        EXPECT_GT(Count(shot, {960 - 120, 540 - 93 - 30, 240, 60}, light), 100) << "Give up in the middle";
        EXPECT_GT(Count(shot, {960 - 340, 540 + 12 - 40, 680, 80}, Ink), 300) << "the message";
        engine::GameObject* retry = engine::ObjectFinder::FindUnique("ButtonRetry", error);
        ASSERT_NE(retry, nullptr) << error;
        EXPECT_FALSE(retry->activeInHierarchy()) << "no retry without a video";
        engine::GameObject* giveUp = engine::ObjectFinder::FindUnique("ButtonGiveUp", error);
        ASSERT_NE(giveUp, nullptr) << error;
        EXPECT_EQ(static_cast<engine::RectTransform&>(giveUp->transform()).anchoredPosition().x, 0.0f);
        // The box as tall as what it holds: the panel's padding under Give up, no more.
        engine::GameObject* panel = engine::ObjectFinder::FindUnique("CatchAlert/Panel", error);
        ASSERT_NE(panel, nullptr) << error;
        const engine::Rect box = static_cast<engine::RectTransform&>(panel->transform()).GetWorldRect();
        const engine::Rect button = static_cast<engine::RectTransform&>(giveUp->transform()).GetWorldRect();
        EXPECT_NEAR(button.yMin() - box.yMin(), UIStyle::Padding, 1.0f) << "room under Give up";
        EXPECT_LT(box.height, 380.0f);
        ASSERT_TRUE(engine::EventSystem::current()->SimulateClick(*giveUp));
        ASSERT_TRUE(loop->Run(60));
        EXPECT_FALSE(catcher->IsMissPromptShown());
    }
}

}  // namespace

#endif  // BUGSUMMER_HAS_DESKTOP
