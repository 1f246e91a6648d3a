#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/resources/MemorySource.h"
#include "game/config/ConfigTables.h"
#include "game/resources/XResourceManager.h"

namespace {

// Serves text assets for every path in `present`, counts loads, and can forget (unload) an asset
// behind the manager's back.
class CountingLoader : public EngineResourceLoader {
public:
    // std::less<> allows a lookup by string_view without building a string first.
    std::set<std::string, std::less<>> present;
    // Failed attempts count as well, since the number rises before the path is checked.
    int loads = 0;
    std::set<const void*> unloaded;
    std::vector<const void*> unloadOrder;

    std::shared_ptr<const TextAsset> LoadTextAsset(std::string_view path) override {
        ++loads;
        if (!present.count(path)) return nullptr;
        return std::make_shared<TextAsset>(TextAsset{std::string(path), "text of " + std::string(path)});
    }
    engine::SpriteRef LoadSprite(std::string_view path) override {
        ++loads;
        if (!present.count(path)) return nullptr;
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = std::string(path);
        return sprite;
    }
    bool IsLoaded(const void* asset) const override { return !unloaded.count(asset); }
    // Only records the call and frees nothing. The shared pointers held by a test stay valid, so
    // their addresses can still be compared.
    void Unload(const void* asset) override {
        unloaded.insert(asset);
        unloadOrder.push_back(asset);
    }
};

class XResourceManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto owned = std::make_unique<CountingLoader>();
        // The manager takes ownership of the loader. This plain pointer stays usable until
        // TearDown replaces the loader.
        loader = owned.get();
        loader->present = {"configs/a", "ui/icon"};
        XResourceManager::Single().SetLoader(std::move(owned));
    }
    void TearDown() override {
        XResourceManager::Single().SetLoader(nullptr);
        engine::Resources::Reset();
    }
    CountingLoader* loader = nullptr;
};

}  // namespace

TEST_F(XResourceManagerTest, SecondLoadOfAPathGivesTheSameAssetWithoutLoading) {
    auto& manager = XResourceManager::Single();
    auto first = manager.LoadTextAsset("configs/a");
    auto second = manager.LoadTextAsset("configs/a");
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(loader->loads, 1);
    // Each kind has its own cache.
    EXPECT_TRUE(manager.LoadSprite("configs/a"));
    EXPECT_EQ(loader->loads, 2);
}

TEST_F(XResourceManagerTest, UnloadedOrDisposedAssetsAreLoadedAgain) {
    auto& manager = XResourceManager::Single();
    auto text = manager.LoadTextAsset("configs/a");
    auto icon = manager.LoadSprite("ui/icon");
    manager.Dispose();
    EXPECT_EQ(loader->unloadOrder, (std::vector<const void*>{icon.get(), text.get()}));  // sprites before texts
    // Forgets the unload marks, so the asset would count as loaded again. The third load below
    // therefore shows that Dispose emptied the cache itself.
    loader->unloaded.clear();
    // The old text is still held by its variable, so its address cannot be reused and a different
    // pointer really means a new asset.
    EXPECT_NE(manager.LoadTextAsset("configs/a"), text);
    EXPECT_EQ(loader->loads, 3);

    auto fresh = manager.LoadTextAsset("configs/a");
    // The asset is still in the cache, but the manager asks IsLoaded before handing it out and
    // loads it again.
    loader->unloaded.insert(fresh.get());  // unloaded by someone else
    EXPECT_NE(manager.LoadTextAsset("configs/a"), fresh);
    EXPECT_EQ(loader->loads, 4);
}

TEST_F(XResourceManagerTest, FailedLoadsAreRetriedWithOneErrorEach) {
    engine::LogCapture log;
    auto& manager = XResourceManager::Single();
    EXPECT_FALSE(manager.LoadTextAsset("configs/missing"));
    EXPECT_FALSE(manager.LoadTextAsset("configs/missing"));
    // A failure is not cached: two requests make two loads and two errors, so an asset that
    // appears later can still be found.
    EXPECT_EQ(log.Count("没有找到资源：configs/missing"), 2);
    EXPECT_EQ(loader->loads, 2);
}

TEST(EngineResourceLoaderTest, ConfigAssetsComeFromThePackedResources) {
    auto source = std::make_unique<engine::MemorySource>();
    source->Add("configs/notes.txt", "hello");
    engine::Resources::SetSource(std::move(source));
    // Without a loader of its own the manager falls back to the engine's resources, set one line
    // earlier.
    XResourceManager::Single().SetLoader(nullptr);
    ConfigTables tables;
    // The short name is looked up under "configs/", and the text comes back without its extension
    // being given. An absent asset gives an empty string.
    EXPECT_EQ(tables.LoadAssets("notes"), "hello");
    EXPECT_EQ(tables.LoadAssets("absent"), "");
    // The manager outlives the test, so the cached notes are dropped before the source goes.
    XResourceManager::Single().Dispose();
    engine::Resources::Reset();
}

TEST(DirectorySourceTest, PathsStayInsideTheAssetDirectory) {
    auto source = engine::MakeDirectorySource(BUGSUMMER_SOURCE_DIR "/tests");
    EXPECT_FALSE(source->Read("../CMakeLists").has_value());
    EXPECT_FALSE(source->Read("/etc/passwd").has_value());
    // The first ".." only undoes "game"; the second leaves the directory. Looking at the start of
    // the path alone would miss this case.
    EXPECT_FALSE(source->Read("game/../../CMakeLists").has_value());
    EXPECT_TRUE(source->Read("CMakeLists").has_value());  // "CMakeLists.txt", extension added
}
