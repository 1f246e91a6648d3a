// The collection screen, the bug panel, the shiny upgrade, the terrarium and the bug book on the
// map table, driven through their buttons as the player would.
#include "CollectionScreenFixture.h"

#include "game/collection/BugPanel.h"
#include "game/collection/CollectionUIManager.h"
#include "game/collection/CollectionWidgets.h"

using namespace collectiontest;

namespace {

TEST_F(CollectionScreenTest, OpensWithThePlayersBugsOnTheFirstPage) {
    for (int i = 0; i < 13; ++i) Own(i % 2 ? "HoneyBee" : "StagBeetle", 1 + i % 4, false, i + 1);
    OpenCollection();
    CollectionUIManager* screen = CollectionUIManager::Instance();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsOpen());
    EXPECT_EQ(screen->PageCount(), 2);
    EXPECT_TRUE(Find("ButtonPageRight")->activeSelf());
    EXPECT_FALSE(Find("ButtonPageLeft")->activeSelf());
    Click("ButtonPageRight");
    EXPECT_EQ(screen->PageIndex(), 1);
    EXPECT_TRUE(Find("Tile0")->activeSelf());
    EXPECT_FALSE(Find("Tile1")->activeSelf());
}

}  // namespace
