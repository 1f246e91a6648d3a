// The sync listener is how a file system that lives in memory (the browser's) learns that a
// change must be persisted: it hears of every change that reached the directory, once, and of
// nothing else.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/Storage.h"
#include "tests/engine/storage/TempDir.h"

namespace engine {
namespace {

class StorageSyncListenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Storage::SetSyncListener([this](const std::filesystem::path& directory) { synced.push_back(directory); });
    }
    void TearDown() override {
        Storage::SetSyncListener(nullptr);
        Storage::FailWritesAt(Storage::WriteStep::None);
        Log::SetEcho(true);
    }

    testutil::TempDir dir;
    std::vector<std::filesystem::path> synced;
};

TEST_F(StorageSyncListenerTest, HearsOfEachChangeOnceWithItsDirectory) {
    Storage storage(dir.path());
    ASSERT_TRUE(storage.WriteAll("save", "one"));
    ASSERT_TRUE(storage.WriteAll("save", "two"));
    ASSERT_TRUE(storage.Rename("save", "renamed"));
    ASSERT_TRUE(storage.MoveAside("renamed", "stamp").has_value());
    ASSERT_TRUE(storage.Delete("renamed.damaged-stamp"));
    EXPECT_EQ(synced, std::vector<std::filesystem::path>(5, dir.path()));
}

TEST_F(StorageSyncListenerTest, HearsNothingOfReadsRefusalsAndFailedWrites) {
    Storage storage(dir.path());
    ASSERT_TRUE(storage.WriteAll("save", "kept"));
    synced.clear();
    EXPECT_TRUE(storage.ReadAll("save").has_value());
    EXPECT_TRUE(storage.Exists("save"));
    EXPECT_TRUE(storage.Delete("never-there"));  // nothing changed
    EXPECT_FALSE(storage.WriteAll("../escape", "x"));
    EXPECT_FALSE(storage.Rename("missing", "other"));
    for (auto step : {Storage::WriteStep::Create, Storage::WriteStep::Write, Storage::WriteStep::Sync,
                      Storage::WriteStep::Rename}) {
        Storage::FailWritesAt(step);
        EXPECT_FALSE(storage.WriteAll("save", "lost"));
    }
    EXPECT_TRUE(synced.empty());
    EXPECT_EQ(storage.ReadAll("save"), "kept");
}

}  // namespace
}  // namespace engine
