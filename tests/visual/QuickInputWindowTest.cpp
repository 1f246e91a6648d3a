// A fast player through the real window (Xvfb in the test command): a click whose press and
// release reach the window in the same frame, and a burst of Backspaces in one frame, each act as
// they would spread over frames. The events go in as SDL's own, so the window backend's reading of
// them is what is tested. No display: skipped.
#include <gtest/gtest.h>

#ifdef BUGSUMMER_HAS_DESKTOP

#include <SDL2/SDL.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/scene2d/Camera.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/headless/ObjectFinder.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "game/bugs/BugData.h"
#include "game/bugs/BugsManager.h"
#include "game/catching/CaptureSpot.h"
#include "game/collection/BugPanel.h"
#include "game/collection/CollectionManager.h"
#include "game/dialogue/DialogueManager.h"
#include "game/flow/GlobalData.h"
#include "game/flow/SceneNames.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/hud/TableHUDManager.h"
#include "game/map/DestinationDataObject.h"
#include "game/map/MapDestination.h"
#include "game/player/PlayerData.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/visual/WindowFixture.h"

namespace {

class QuickInputWindow : public visual::WindowTest {
protected:
    QuickInputWindow() : WindowTest({.folder = "quick_input"}) {}
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        PinClock(1780308000);
        StartGame(visual::kEnglish);
        ASSERT_TRUE(ReachMapPastTheGuides());
        ASSERT_TRUE(loop->Run(30));
    }

    static engine::GameObject* Find(std::string_view path) {
        std::string error;
        engine::GameObject* go = engine::ObjectFinder::FindUnique(path, error);
        EXPECT_NE(go, nullptr) << path << ": " << error;
        return go;
    }
    // The window pixel showing the design-canvas point `p`, through the window's letterbox.
    SDL_Point WindowPixel(engine::Vec2 p) const {
        auto& sdl = static_cast<engine::SdlPlatform&>(*platform);
        const engine::Vec2 origin = sdl.WindowToCanvas(0, 0), far = sdl.WindowToCanvas(1000, 1000);
        const float sx = (far.x - origin.x) / 1000, sy = (far.y - origin.y) / 1000;
        return {static_cast<int>((p.x - origin.x) / sx + 0.5f), static_cast<int>((p.y - origin.y) / sy + 0.5f)};
    }
    // Where a player clicks `go`: the middle of its rectangle, or of the world object on screen.
    static engine::Vec2 CanvasPoint(engine::GameObject& go) {
        if (const auto* rt = engine::ComponentCast<const engine::RectTransform>(&go.transform())) return rt->GetWorldRect().center();
        return engine::Camera::main()->WorldToScreenPoint(go.transform().position()).xy();
    }
    static void Push(const SDL_Event& e) {
        SDL_Event copy = e;
        ASSERT_EQ(SDL_PushEvent(&copy), 1) << SDL_GetError();
    }
    // A press and its release on `path`, both waiting for the same frame.
    void ClickInOneFrame(std::string_view path) {
        engine::GameObject* go = Find(path);
        ASSERT_NE(go, nullptr);
        const SDL_Point at = WindowPixel(CanvasPoint(*go));
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = at.x;
        e.motion.y = at.y;
        Push(e);
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            e = {};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = at.x;
            e.button.y = at.y;
            Push(e);
        }
        ASSERT_TRUE(loop->Run(4));
    }
    static void KeyInOneFrame(SDL_Keycode key, int times) {
        for (int i = 0; i < times; ++i)
            for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
                SDL_Event e{};
                e.type = type;
                e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
                e.key.keysym.sym = key;
                e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
                Push(e);
            }
    }
};

TEST_F(QuickInputWindow, AMapCardOpensOnAClickInOneFrame) {
    engine::GameObject* farm = Find("Farm/Picture");
    ASSERT_NE(farm, nullptr);
    MapDestination* card = nullptr;
    for (engine::Transform* t = &farm->transform(); t && !card; t = t->parent()) card = t->gameObject().GetComponent<MapDestination>();
    ASSERT_NE(card, nullptr);
    for (int attempt = 0; attempt < 3; ++attempt) {
        ClickInOneFrame("Farm/Picture");
        nlohmann::json state;
        card->DumpState(state);
        EXPECT_TRUE(state["_isOpen"].get<bool>()) << "click " << attempt + 1;
        card->CloseInfo();
        ASSERT_TRUE(loop->Run(30));
    }
    Shot("map_card_open", 20);
}

TEST_F(QuickInputWindow, TheRenameFieldTakesEveryBackspaceOfABurst) {
    auto bug = std::make_shared<BugData>();
    bug->Initialize(BugsManager::GetBugDataObjectByID("SevenSpotLadybird"), false);
    bug->SetDisplayName(std::string(25, 'a'));
    CollectionManager::AddBug(bug);
    TableHUDManager::MoveToCollection();
    ASSERT_TRUE(loop->Run(40));
    // The first bug's word from Mabel, read to its end.
    for (int i = 0; i < 600 && DialogueManager::IsRunning(); ++i) {
        if (DialogueManager::IsShowingDialogue()) DialogueManager::Instance()->OnMouseClick();
        ASSERT_TRUE(loop->Run(1));
    }
    ASSERT_FALSE(DialogueManager::IsRunning());
    ClickInOneFrame("Tile0");
    ASSERT_TRUE(loop->Run(20));
    ClickInOneFrame("ButtonRename");
    ASSERT_TRUE(BugNameDisplay::IsTextBeingEdited());
    engine::InputField* field = Find("NameField")->GetComponent<engine::InputField>();
    ASSERT_NE(field, nullptr);
    ASSERT_EQ(field->text(), std::string(25, 'a'));
    // The edit starts with the name selected; End keeps it and types after it.
    ASSERT_TRUE(field->allSelected());
    KeyInOneFrame(SDLK_END, 1);
    ASSERT_TRUE(loop->Run(2));
    ASSERT_FALSE(field->allSelected());
    KeyInOneFrame(SDLK_BACKSPACE, 20);
    ASSERT_TRUE(loop->Run(60));
    EXPECT_EQ(field->text(), std::string(5, 'a')) << "each of the 20 Backspaces deletes one character";
    Shot("rename_after_burst", 2);
}

TEST_F(QuickInputWindow, ACaptureSpotIsSearchedOnAClickInOneFrame) {
    GlobalData::SetDestination(std::make_shared<DestinationDataObject>(EDestinationName::Farm));
    SceneTransitionManager::LoadScene(SceneNames::SCENE_CAPTURE, false);
    ASSERT_TRUE(RunUntil([] { return Scene() == SceneNames::SCENE_CAPTURE && !engine::SceneManager::IsTransitioning(); }));
    ASSERT_TRUE(loop->Run(30));
    engine::GameObject* spot = Find("Spot2/Clickable");
    ASSERT_NE(spot, nullptr);
    CaptureSpot* search = nullptr;
    for (engine::Transform* t = &spot->transform(); t && !search; t = t->parent()) search = t->gameObject().GetComponent<CaptureSpot>();
    ASSERT_NE(search, nullptr);
    ASSERT_FALSE(search->HasSearched());
    ClickInOneFrame("Spot2/Clickable");
    EXPECT_TRUE(search->HasSearched());
    Shot("capture_spot_searched", 20);
}

}  // namespace

#endif  // BUGSUMMER_HAS_DESKTOP
