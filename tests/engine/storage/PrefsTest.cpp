/*
 * Checks a typed key-value store that lives in memory and reaches prefs.json only through Save.
 * Cases set values, save, then reload to drop the memory, so that the next getter has to answer
 * from the file. A second Storage on the same directory looks at the files without going through
 * Prefs. The later cases cover damaged files, unreadable files and failed writes, where neither
 * the user's file nor the unsaved changes may be lost.
 */
#include "engine/storage/Prefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/Storage.h"
#include "tests/engine/storage/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Prefs::ResetForTests(temp.path());
    }
    // The injected write failure, the store and the log echo are static, so each is put back here
    // or it would leak into the next case.
    void TearDown() override {
        Storage::FailWritesAt(Storage::WriteStep::None);
        Prefs::ResetForTests();
        Log::SetEcho(true);
    }
    // As a new process would see the store.
    void Reload() { Prefs::ResetForTests(temp.path()); }
    std::vector<std::string> DamagedCopies() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(temp.path())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("prefs.json.damaged-")) names.push_back(name);
        }
        return names;
    }
    // The temporary stream closes at the end of the statement, so the text is in the file before a
    // following Reload.
    void WriteFile(const std::string& text) const { std::ofstream(temp.path() / "prefs.json", std::ios::binary) << text; }

    // Must stay declared before storage, whose initializer reads temp.path().
    testutil::TempDir temp;
    Storage storage{temp.path()};
};

TEST_F(PrefsTest, ValuesSurviveAReloadWithTheirTypes) {
    Prefs::SetInt("soundsVolume", 3);
    Prefs::SetInt("negative", std::numeric_limits<int>::min());
    Prefs::SetFloat("whole", 1.0f);
    Prefs::SetFloat("tenth", 0.1f);
    // JSON has no number for NaN or infinity, yet both must come back as floats.
    Prefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Prefs::SetFloat("-inf", -std::numeric_limits<float>::infinity());
    Prefs::SetString("name", "小虫 \"quoted\"\n");
    Prefs::SetString("empty", "");
    ASSERT_TRUE(Prefs::Save());

    Reload();
    EXPECT_EQ(Prefs::GetInt("soundsVolume", 0), 3);
    EXPECT_EQ(Prefs::GetInt("negative", 0), std::numeric_limits<int>::min());
    EXPECT_EQ(Prefs::GetFloat("whole", 0), 1.0f);
    EXPECT_EQ(Prefs::GetFloat("tenth", 0), 0.1f);
    // NaN is unequal even to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan", 0)));
    EXPECT_EQ(Prefs::GetFloat("-inf", 0), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(Prefs::GetString("name"), "小虫 \"quoted\"\n");
    // A stored empty string counts as present, so the caller's default is not used.
    EXPECT_TRUE(Prefs::HasKey("empty"));
    EXPECT_EQ(Prefs::GetString("empty", "default"), "");

    // A key answers only under its own type.
    EXPECT_EQ(Prefs::GetInt("name", -1), -1);
    // A float without a fraction must not turn into an int on its way through the file.
    EXPECT_EQ(Prefs::GetInt("whole", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("soundsVolume", -1.0f), -1.0f);
    EXPECT_EQ(Prefs::GetString("soundsVolume", "none"), "none");
    EXPECT_EQ(Prefs::GetInt("missing", 7), 7);
    // Setting another type replaces the value.
    Prefs::SetString("soundsVolume", "loud");
    EXPECT_EQ(Prefs::GetInt("soundsVolume", -1), -1);
    EXPECT_EQ(Prefs::GetString("soundsVolume"), "loud");
}

TEST_F(PrefsTest, OnlySaveWrites) {
    Prefs::SetInt("FirstTime", 1);
    EXPECT_FALSE(storage.Exists("prefs.json"));
    Reload();
    EXPECT_FALSE(Prefs::HasKey("FirstTime"));

    // Nothing changed: nothing written.
    EXPECT_TRUE(Prefs::Save());
    EXPECT_FALSE(storage.Exists("prefs.json"));
}

TEST_F(PrefsTest, DeletionsPersist) {
    Prefs::SetInt("FirstTime", 1);
    Prefs::SetInt("musicVolume", 2);
    ASSERT_TRUE(Prefs::Save());
    Reload();
    Prefs::DeleteKey("FirstTime");
    // Deleting an absent key is harmless, and the save after it still succeeds.
    Prefs::DeleteKey("never there");
    ASSERT_TRUE(Prefs::Save());
    Reload();
    EXPECT_FALSE(Prefs::HasKey("FirstTime"));
    EXPECT_EQ(Prefs::GetInt("musicVolume", 3), 2);

    Prefs::DeleteAll();
    ASSERT_TRUE(Prefs::Save());
    Reload();
    EXPECT_FALSE(Prefs::HasKey("musicVolume"));
    EXPECT_EQ(Prefs::GetInt("musicVolume", 3), 3);
}

TEST_F(PrefsTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    // Each text fails at a different level: no content, bad syntax, a root that is not an object,
    // a wrong value type, an integer above the int maximum of 2147483647, a boolean as float, and
    // a section that is not an object.
    const std::string cases[] = {
        "",
        "not json {",
        "[1, 2]",
        R"({"ints": {"soundsVolume": "three"}})",
        R"({"ints": {"big": 3000000000}})",
        R"({"floats": {"f": true}})",
        R"({"strings": ["a"]})",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        // Clears the previous round's copy, so the single copy expected below belongs to this
        // text.
        for (const auto& name : DamagedCopies()) fs::remove(temp.path() / name);
        WriteFile(text);
        Reload();
        // The file is read by the first getter, not by Reload, so a capture started here still
        // sees the message.
        LogCapture log;
        EXPECT_EQ(Prefs::GetInt("soundsVolume", 3), 3);
        EXPECT_TRUE(log.Contains("is damaged"));
        const auto copies = DamagedCopies();
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(storage.ReadAll(copies[0]), text);
        EXPECT_FALSE(storage.Exists("prefs.json"));

        Prefs::SetInt("soundsVolume", 1);
        ASSERT_TRUE(Prefs::Save());
        EXPECT_EQ(storage.ReadAll(copies[0]), text);  // the damaged copy stays as it was
        Reload();
        EXPECT_EQ(Prefs::GetInt("soundsVolume", 3), 1);
    }
}

// A file that is there but cannot be read may be perfectly good: it is neither moved aside nor
// written over.
TEST_F(PrefsTest, UnreadableFileStaysAndBlocksSaving) {
    fs::create_directory(temp.path() / "prefs.json");  // opens, but does not read as a file
    Reload();
    LogCapture log;
    EXPECT_EQ(Prefs::GetInt("soundsVolume", 3), 3);
    EXPECT_TRUE(log.Contains("could not be read"));
    EXPECT_FALSE(log.Contains("is damaged"));
    EXPECT_TRUE(DamagedCopies().empty());
    Prefs::SetInt("soundsVolume", 1);
    // Saving is refused although a value changed in memory, because writing would replace a file
    // whose content is unknown.
    EXPECT_FALSE(Prefs::Save());
    EXPECT_TRUE(log.Contains("Preferences not saved: the unreadable preference file"));
    EXPECT_TRUE(fs::is_directory(temp.path() / "prefs.json"));
    EXPECT_TRUE(DamagedCopies().empty());
}

TEST_F(PrefsTest, UnknownSectionsAreIgnored) {
    // No Reload is needed after writing: the store set up by the fixture has not read its file
    // yet.
    WriteFile(R"({"ints": {"a": 1}, "later": {"x": [1]}})");
    EXPECT_EQ(Prefs::GetInt("a", 0), 1);
    EXPECT_TRUE(DamagedCopies().empty());
}

TEST_F(PrefsTest, FailedSaveKeepsChangesForTheNextTry) {
    Prefs::SetInt("resolution", 1);
    ASSERT_TRUE(Prefs::Save());
    Prefs::SetInt("resolution", 4);
    Storage::FailWritesAt(Storage::WriteStep::Sync);
    LogCapture log;
    EXPECT_FALSE(Prefs::Save());
    EXPECT_TRUE(log.Contains("prefs.json"));
    Storage::FailWritesAt(Storage::WriteStep::None);
    EXPECT_EQ(Prefs::GetInt("resolution", 0), 4);
    // The failed save must leave the change marked as pending. Otherwise this call would find
    // nothing to write, still return true, and the reload would give 1 instead of 4.
    ASSERT_TRUE(Prefs::Save());
    Reload();
    EXPECT_EQ(Prefs::GetInt("resolution", 0), 4);
}

}  // namespace
}  // namespace engine
