/*
 * Exercises whole-file storage confined to one directory, and then the rules that choose the data
 * directory. The storage cases write through the class and look at the result through it or
 * directly on disk, so stray temporary files and escapes from the directory show up. Failures are
 * injected at a chosen write step through a static switch, which has to be reset before normal
 * writes work again. The data directory cases change process-wide environment variables and
 * restore them afterwards.
 */
#include "engine/storage/Storage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/storage/DataDir.h"
#include "tests/engine/storage/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::StartsWith;

// Reads past Storage, so files outside its directory can be checked as well.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Spill(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Directory iteration has no fixed order, so the names are sorted to allow exact comparison.
std::vector<std::string> Names(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetEcho(false); }
    void TearDown() override {
        Storage::FailWritesAt(Storage::WriteStep::None);
        Log::SetEcho(true);
    }

    engine::testutil::TempDir temp;
    // The fixture does not create this subdirectory, and its parent gives the confinement case a
    // place outside the storage directory. It depends on temp being declared first.
    Storage storage{temp.path() / "data"};
};

TEST_F(StorageTest, WritesCreateTheDirectoryAndReplaceWholeFiles) {
    // The explicit length keeps the embedded zero byte: 4 + 1 + 4 + 1 = 10 bytes. Without it the
    // string would end after "save".
    const std::string bytes("save\0data\xff", 10);
    ASSERT_TRUE(storage.WriteAll("main", bytes));
    EXPECT_EQ(storage.ReadAll("main"), bytes);
    EXPECT_TRUE(storage.Exists("main"));

    // Shorter than the previous content, so a leftover tail of the old bytes would be noticed.
    ASSERT_TRUE(storage.WriteAll("main", "short"));
    EXPECT_EQ(storage.ReadAll("main"), "short");
    ASSERT_TRUE(storage.WriteAll("empty", ""));
    EXPECT_EQ(storage.ReadAll("empty"), "");
    // No temporary files are left behind.
    EXPECT_THAT(Names(storage.directory()), ElementsAre("empty", "main"));
}

TEST_F(StorageTest, MissingFilesAreAnOrdinaryAnswer) {
    LogCapture log;
    EXPECT_FALSE(storage.ReadAll("nothing").has_value());
    EXPECT_FALSE(storage.Exists("nothing"));
    // Delete reports whether the file is gone afterwards, so a missing file counts as success.
    EXPECT_TRUE(storage.Delete("nothing"));
    EXPECT_TRUE(log.Lines().empty());

    ASSERT_TRUE(storage.WriteAll("gone", "x"));
    EXPECT_TRUE(storage.Delete("gone"));
    EXPECT_FALSE(storage.Exists("gone"));
}

TEST_F(StorageTest, FailedWriteLeavesTheOldFile) {
    ASSERT_TRUE(storage.WriteAll("Release202500701_mainsavedata", "old progress"));
    for (const auto step : {Storage::WriteStep::Create, Storage::WriteStep::Write, Storage::WriteStep::Sync,
                            Storage::WriteStep::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        LogCapture log;
        Storage::FailWritesAt(step);
        // The new text is longer than the old, so even a partial overwrite would change what is
        // read back.
        EXPECT_FALSE(storage.WriteAll("Release202500701_mainsavedata", "new progress, much longer than before"));
        Storage::FailWritesAt(Storage::WriteStep::None);
        EXPECT_EQ(storage.ReadAll("Release202500701_mainsavedata"), "old progress");
        EXPECT_TRUE(log.Contains("Release202500701_mainsavedata"));
        EXPECT_THAT(Names(storage.directory()), ElementsAre("Release202500701_mainsavedata"));  // no temporary file
    }
    EXPECT_TRUE(storage.WriteAll("Release202500701_mainsavedata", "new progress"));
    EXPECT_EQ(storage.ReadAll("Release202500701_mainsavedata"), "new progress");
}

TEST_F(StorageTest, ReadOnlyDirectoryKeepsTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    ASSERT_TRUE(storage.WriteAll("prefs.json", "{}"));
    // Without write permission on the directory no entry can be created or renamed in it, while
    // existing files stay readable.
    fs::permissions(storage.directory(), fs::perms::owner_read | fs::perms::owner_exec);
    LogCapture log;
    EXPECT_FALSE(storage.WriteAll("prefs.json", "{\"ints\":{}}"));
    // Has to be restored before the case ends: TempDir resets permissions only on its own top
    // directory, and could not empty this one.
    fs::permissions(storage.directory(), fs::perms::owner_all);
    EXPECT_EQ(storage.ReadAll("prefs.json"), "{}");
    EXPECT_TRUE(log.Contains("prefs.json"));
}

TEST_F(StorageTest, NamesAreConfinedToTheDirectory) {
    ASSERT_TRUE(storage.WriteAll("inside", "x"));
    Spill(temp.path() / "outside", "keep");
    // Backslashes are refused too, although Linux allows them in file names.
    const char* refused[] = {"", ".", "..", "../outside", "sub/file", "/etc/passwd", "..\\outside", "a\\b"};
    for (const char* name : refused) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_FALSE(storage.WriteAll(name, "bad"));
        EXPECT_FALSE(storage.ReadAll(name).has_value());
        EXPECT_FALSE(storage.Exists(name));
        EXPECT_FALSE(storage.Delete(name));
        EXPECT_FALSE(storage.Rename("inside", name));
        EXPECT_FALSE(storage.Rename(name, "moved"));
        EXPECT_FALSE(storage.MoveAside(name).has_value());
        // One message for each of the seven calls above; Rename is tried with the bad name as
        // target and as source.
        EXPECT_EQ(log.Count("Refused storage file name"), 7);
    }
    // The length of 3 keeps the zero byte, at which a C string would be cut to "a".
    EXPECT_FALSE(Storage::IsValidName(std::string("a\0b", 3)));
    EXPECT_EQ(Slurp(temp.path() / "outside"), "keep");
    EXPECT_EQ(storage.ReadAll("inside"), "x");
    EXPECT_FALSE(fs::exists(storage.directory() / "sub"));
    // Dots inside a plain name are fine.
    for (const char* name : {"..hidden", "a..b", ".prefs", "Release202500701_mainsavedata"}) {
        EXPECT_TRUE(Storage::IsValidName(name)) << name;
    }
}

TEST_F(StorageTest, RenameNeverReplaces) {
    ASSERT_TRUE(storage.WriteAll("a", "A"));
    ASSERT_TRUE(storage.WriteAll("b", "B"));
    LogCapture log;
    // A plain POSIX rename would silently replace the target, so the refusal has to come from
    // Storage.
    EXPECT_FALSE(storage.Rename("a", "b"));
    EXPECT_TRUE(log.Contains("Cannot rename"));
    EXPECT_EQ(storage.ReadAll("a"), "A");
    EXPECT_EQ(storage.ReadAll("b"), "B");
    EXPECT_TRUE(storage.Rename("a", "c"));
    EXPECT_FALSE(storage.Exists("a"));
    EXPECT_EQ(storage.ReadAll("c"), "A");
}

TEST_F(StorageTest, MoveAsideNeverOverwrites) {
    ASSERT_TRUE(storage.WriteAll("save", "damaged 1"));
    ASSERT_TRUE(storage.WriteAll("save.damaged-20250701-120000", "earlier copy"));
    // Passing the stamp makes the name predictable; since that name is taken, "-1" is appended.
    EXPECT_EQ(storage.MoveAside("save", "20250701-120000"), "save.damaged-20250701-120000-1");
    EXPECT_EQ(storage.ReadAll("save.damaged-20250701-120000"), "earlier copy");
    EXPECT_EQ(storage.ReadAll("save.damaged-20250701-120000-1"), "damaged 1");
    EXPECT_FALSE(storage.Exists("save"));

    // Twice within the same second on the real clock: two copies.
    ASSERT_TRUE(storage.WriteAll("save", "damaged 2"));
    const auto first = storage.MoveAside("save");
    ASSERT_TRUE(storage.WriteAll("save", "damaged 3"));
    const auto second = storage.MoveAside("save");
    ASSERT_TRUE(first && second);
    // Holds whether or not the clock ticks between the calls: either the stamps differ or the
    // second copy gets a suffix.
    EXPECT_NE(*first, *second);
    EXPECT_THAT(*first, StartsWith("save.damaged-"));
    EXPECT_EQ(storage.ReadAll(*first), "damaged 2");
    EXPECT_EQ(storage.ReadAll(*second), "damaged 3");

    LogCapture log;
    EXPECT_FALSE(storage.MoveAside("save").has_value());  // nothing left to move
    EXPECT_TRUE(log.Contains("Cannot move"));
}

// Environment variables belong to the whole process, so this fixture records them before a case
// and puts them back after it. DataDir is reset on both sides because a path set by one case would
// otherwise hide the defaults in the next.
class DataDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
            const char* value = std::getenv(name);
            // An unset variable is kept as nullopt, so teardown removes it again instead of
            // leaving it set but empty.
            saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        DataDir::ResetToDefault();
    }
    void TearDown() override {
        for (const auto& [name, value] : saved) {
            if (value) ::setenv(name.c_str(), value->c_str(), 1); else ::unsetenv(name.c_str());
        }
        DataDir::ResetToDefault();
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    engine::testutil::TempDir temp;
};

TEST_F(DataDirTest, FollowsXdgRules) {
    ::setenv("HOME", "/home/player", 1);
    ::setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(DataDir::Path(), fs::path("/srv/data/BugSummer"));
    ::setenv("XDG_DATA_HOME", "relative/data", 1);  // not absolute: ignored
    EXPECT_EQ(DataDir::Path(), fs::path("/home/player/.local/share/BugSummer"));
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DataDir::Path(), fs::path("/home/player/.local/share/BugSummer"));
}

TEST_F(DataDirTest, OverrideIsAbsoluteAndCreatedOnDemand) {
    // Two missing levels: SetPath only records the path, and Ensure has to create both.
    const fs::path target = temp.path() / "nested" / "dir";
    DataDir::SetPath(target);
    EXPECT_EQ(DataDir::Path(), target);
    EXPECT_FALSE(fs::exists(target));
    EXPECT_TRUE(DataDir::Ensure());
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_TRUE(DataDir::storage().WriteAll("f", "1"));
    EXPECT_TRUE(fs::exists(target / "f"));

    DataDir::SetPath("relative-dir");
    EXPECT_TRUE(DataDir::Path().is_absolute());
    EXPECT_EQ(DataDir::Path(), fs::current_path() / "relative-dir");

    // A plain file already holds this path, so no directory can be created there.
    Spill(temp.path() / "plain-file", "x");
    DataDir::SetPath(temp.path() / "plain-file");
    LogCapture log;
    Log::SetEcho(false);
    EXPECT_FALSE(DataDir::Ensure());
    Log::SetEcho(true);
    EXPECT_TRUE(log.Contains("Cannot create the data directory"));
}

}  // namespace
}  // namespace engine
