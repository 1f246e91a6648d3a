// Runs tests/e2e/collection.script through the script runner on the map scene, reached through
// the curtain from the main menu, on a save holding a collection, with a fixed seed; then reads
// the save back as a new process would and checks what the script did: the level and the name
// kept, the sold bug gone with its candies paid, the ladybird shining with its materials used up.
#include <fstream>
#include <sstream>

#include "../game/collection/CollectionScreenFixture.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/headless/Script.h"
#include "engine/platform/headless/ScriptRunner.h"
#include "engine/input/Key.h"
#include "engine/platform/InputEvent.h"
#include "game/achievements/AchievementsManager.h"
#include "game/flow/SceneNames.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/persistence/MainSaveData.h"
#include "game/tutorial/TutorialManager.h"

using namespace collectiontest;

namespace {

#ifndef BUGSUMMER_SOURCE_DIR
#define BUGSUMMER_SOURCE_DIR "."
#endif

std::string ReadScript() {
    std::ifstream in(std::string(BUGSUMMER_SOURCE_DIR) + "/tests/e2e/collection.script");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class CollectionScript : public CollectionScreenTest {
protected:
    void WriteSave() {
        PlayerSaveData player = PlayerData::PrepareSaveData();
        player.Day = 9;
        player.BootsLevel = 2;
        player.Candies = 300;
        // A player on day 9 has long had the map's first dialogues and the four guides; the
        // terrarium, open since day 8, is still to be introduced.
        player.CompleteGuideIds = {1, 2, 3, 4};
        PlayerData::LoadSave(player);
        TutorialManager::SetIsTutoMapDone(true);
        TutorialManager::SetIsNewBugs6Done(true);
        TutorialManager::SetIsTutoCollectionEmptyDone(true);
        TutorialManager::SetIsTutoCollectionFirstDone(true);
        Own("SevenSpotLadybird", 1, false, 1);
        Own("SevenSpotLadybird", 1, false, 2);
        _ladybird = Own("SevenSpotLadybird", 4, false, 3);
        _ladybird->SetFavorite(true);
        _pillBug = Own("PillBug", 2, false, 4);
        _beetle = Own("StagBeetle", 5, false, 5);
        CollectionManager::SelectBug(_beetle);
        _bee = Own("HoneyBee", 1, false, 6);
        _bee->SetFavorite(true);
        Own("EmperorDragonfly", 3, false, 0)->SetFavorite(true);
        ASSERT_TRUE(SaveManager::SaveMain(false));
    }

    // Types into the focused field as a player with an IME would, then presses Return.
    static void Type(engine::FrameLoop& loop, const std::string& text) {
        for (int i = 0; i < 40; ++i) {
            loop.Inject(engine::InputEvent::KeyDown(engine::Key::Backspace));
            loop.Step();
            loop.Inject(engine::InputEvent::KeyUp(engine::Key::Backspace));
        }
        loop.Inject(engine::InputEvent::Composition(text.substr(0, 1)));
        loop.Step();
        loop.Inject(engine::InputEvent::Composition(""));
        loop.Inject(engine::InputEvent::TextInput(text));
        loop.Step();
        loop.Inject(engine::InputEvent::KeyDown(engine::Key::Return));
        loop.Step();
        loop.Inject(engine::InputEvent::KeyUp(engine::Key::Return));
        loop.Step();
    }

    BugDataPtr _ladybird, _pillBug, _beetle, _bee;
};

TEST_F(CollectionScript, RunsTheCollectionScriptOnASaveWithACollection) {
    WriteSave();
    SceneTransitionManager::LoadScene(SceneNames::SCENE_MAP);
    ASSERT_TRUE(RunUntilScene(SceneNames::SCENE_MAP));
    Frames(1);
    const int candiesBefore = PlayerData::Candies();
    const int beeCost = _bee->LevelUpCost();
    const int pillBugPrice = _pillBug->SellPrice();

    // The script in segments, the typing between them.
    const std::string text = ReadScript();
    ASSERT_FALSE(text.empty()) << "tests/e2e/collection.script not found";
    std::vector<std::pair<std::string, std::string>> segments{{"", ""}};  // text typed before, commands
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("# type: ", 0) == 0) segments.emplace_back(line.substr(8), "");
        else segments.back().second += line + "\n";
    }
    engine::LogCapture scriptLog;
    engine::FrameLoop loop(engine::CurrentPlatform());
    std::ostringstream dumps;
    for (const auto& [typed, commands] : segments) {
        if (!typed.empty()) Type(loop, typed);
        auto parsed = engine::ParseScript(commands, "collection.script");
        ASSERT_TRUE(parsed.ok()) << (parsed.errors.empty() ? "" : parsed.errors.front());
        engine::Script script = *parsed.script;
        engine::ScriptRunner runner(script, loop, scriptLog, dumps);
        const engine::ScriptOutcome outcome = runner.Run();
        ASSERT_TRUE(outcome.ok()) << outcome.message;
    }
    EXPECT_NE(dumps.str().find("\"lastAnimation\""), std::string::npos);
    for (const engine::LogLine& line : scriptLog.Lines()) {  // every text and sound found, nothing broke
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
        EXPECT_NE(line.level, engine::LogLevel::Warning) << line.text;
    }
    EXPECT_EQ(TableHUDManager::CurrentScreen(), ETableHUDScreen::Map);
    EXPECT_TRUE(TutorialManager::IsTutoCollectionTerrariumDone());
    EXPECT_FALSE(Find("Canvas/DialogueBox/Box")->activeSelf()) << "the introduction was clicked through";

    // Read back as a new process would.
    SaveManager::ResetState();
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
    const auto& bugs = CollectionManager::Bugs();
    EXPECT_EQ(bugs.size(), 4u) << "the pill bug sold and two ladybirds used up";
    BugDataPtr bee, ladybird;
    for (const BugDataPtr& bug : bugs) {
        if (bug->DataObject()->BugSpeciesID() == "HoneyBee") bee = bug;
        if (bug->DataObject()->BugSpeciesID() == "SevenSpotLadybird") ladybird = bug;
        EXPECT_NE(bug->DataObject()->BugSpeciesID(), "PillBug");
    }
    ASSERT_TRUE(bee && ladybird);
    EXPECT_EQ(bee->Level(), 2);
    EXPECT_EQ(bee->DisplayName(), "Buzzy");
    EXPECT_TRUE(ladybird->IsShiny());
    EXPECT_EQ(ladybird->GetShinyStarCount(), 1);
    EXPECT_EQ(PlayerData::Candies(), candiesBefore - beeCost + pillBugPrice);
    EXPECT_GE(AchievementsManager::StatPets(), 1);
}

}  // namespace
