// The map table with every screen and the shipped tables: the destination popups open the bug
// book, and the guide's first two steps open the Farm's popup and go there.
#include <gtest/gtest.h>

#include "../fightsetup/ShippedGame.h"
#include "../persistence/SaveTestEnv.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/headless/ObjectFinder.h"
#include "engine/ui/EventSystem.h"
#include "game/flow/GlobalData.h"
#include "game/flow/SceneNames.h"
#include "game/map/DestinationDataObject.h"
#include "game/map/MapDestination.h"
#include "game/map/MapManager.h"
#include "game/player/PlayerData.h"
#include "game/terrarium/PokedexPanel.h"
#include "game/tutorial/GuidUIManager.h"
#include "game/tutorial/TutorialManager.h"

namespace {

using shipped::Frames;

// Fixture whose static helpers drive the loaded scene through global managers. An ASSERT inside a
// void helper returns from that helper alone, so a test carries on after a failed OpenMap or Click
// unless it checks the result itself.
class MapWiringTest : public savetest::SaveTestEnv {
protected:
    void SetUp() override {
        SaveTestEnv::SetUp();
        ASSERT_TRUE(shipped::LoadGameData("English"));
        // An empty builder is enough for the capture scene, because the tests look at tickets and
        // global data and not at what that scene holds.
        engine::SceneManager::RegisterScene(std::string(SceneNames::SCENE_CAPTURE), [](engine::Scene&) {});
    }
    void TearDown() override {
        engine::Resources::Reset();
        SaveTestEnv::TearDown();
    }
    // The map after its first dialogue; `guidesDone` also finishes the guide.
    static void OpenMap(bool guidesDone) {
        // The tutorial flag and the guide ids are set before LoadScene, so the map already finds
        // them when it starts. With guidesDone false, ids 1 to 4 are left alone and the guide can
        // begin at step 1.
        TutorialManager::SetIsTutoMapDone(true);
        if (guidesDone)
            for (int id = 1; id <= 4; ++id) PlayerData::AddCompleteGuideId(id);
        engine::SceneManager::LoadScene(std::string(SceneNames::SCENE_MAP));
        Frames(2);
    }
    // A failed lookup records a non-fatal failure with the finder's message and still returns
    // null, so callers must check before using the result.
    static engine::GameObject* Find(std::string_view path) {
        std::string error;
        engine::GameObject* go = engine::ObjectFinder::FindUnique(path, error);
        EXPECT_NE(go, nullptr) << error;
        return go;
    }
    // Requires the object to be active in the hierarchy before simulating the click, then runs one
    // frame so that its effects can settle.
    static void Click(std::string_view path) {
        engine::GameObject* go = Find(path);
        ASSERT_NE(go, nullptr);
        ASSERT_TRUE(go->activeInHierarchy()) << path << " is hidden";
        ASSERT_TRUE(engine::EventSystem::current()->SimulateClick(*go)) << path;
        Frames(1);
    }
    static MapDestination* Destination(const char* name) {
        engine::GameObject* go = Find(std::string("Map/Board/") + name);
        return go ? go->GetComponent<MapDestination>() : nullptr;
    }
};

TEST_F(MapWiringTest, EachPopupsBookButtonOpensTheBookOnItsPlace) {
    OpenMap(true);
    ASSERT_TRUE(MapManager::HasPokedex());
    const struct { const char* name; EDestinationName destination; } places[] = {
        {"Farm", EDestinationName::Farm}, {"Lake", EDestinationName::Lake}, {"Swamp", EDestinationName::Swamp}};
    for (const auto& place : places) {
        MapDestination* destination = Destination(place.name);
        ASSERT_NE(destination, nullptr);
        // Calls the handler directly instead of clicking the board, then runs 30 frames so the
        // popup is up before its book button has to be active.
        destination->OnDestinationClicked();
        Frames(30);
        Click(std::string("Map/Board/") + place.name + "/Info/Popup/ButtonBook");
        PokedexPanel* book = PokedexPanel::Instance();
        ASSERT_NE(book, nullptr);
        EXPECT_TRUE(book->IsOpened()) << place.name;
        EXPECT_TRUE(MapManager::IsPokedexOpened());
        EXPECT_EQ(book->Destination(), place.destination);
        EXPECT_FALSE(book->Entries().empty()) << place.name;
        EXPECT_TRUE(book->gameObject().activeInHierarchy()) << "the book shows over the map";
        // Closing the book on each pass keeps the next place's opened checks from succeeding on
        // state left by the previous one.
        Click("BugBook/Panel/ButtonBookClose");
        EXPECT_FALSE(MapManager::IsPokedexOpened());
    }
}

TEST_F(MapWiringTest, TheGuidesFirstStepsOpenTheFarmAndGoThere) {
    OpenMap(false);
    ASSERT_TRUE(GuidUIManager::IsShowGuide());
    EXPECT_EQ(GuidUIManager::CurrentGuideId(), 1);
    GuidUIManager::OnGuideClick();
    MapDestination* farm = Destination("Farm");
    ASSERT_NE(farm, nullptr);
    // No frame runs between the guide click and this check, so the popup must open within
    // OnGuideClick itself.
    EXPECT_TRUE(farm->_isOpen) << "the Farm's popup opened";
    EXPECT_TRUE(PlayerData::CheckCompleteGuideId(1));
    Frames(30);  // the Go step follows 0.3 s after the popup
    ASSERT_TRUE(GuidUIManager::IsShowGuide());
    EXPECT_EQ(GuidUIManager::CurrentGuideId(), 2);
    // Read before the click because the check needs only a drop, whatever the starting balance or
    // the price.
    const int tickets = PlayerData::FarmTicket();
    GuidUIManager::OnGuideClick();
    EXPECT_TRUE(PlayerData::CheckCompleteGuideId(2));
    EXPECT_LT(PlayerData::FarmTicket(), tickets) << "Go was pressed on the Farm";
    ASSERT_TRUE(GlobalData::DestinationDataObject());
    EXPECT_EQ(GlobalData::DestinationDataObject()->DestinationName(), EDestinationName::Farm);
}

}  // namespace
