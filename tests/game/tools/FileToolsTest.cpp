// The toolbox's file utilities: MD5 of a file, copies, downloads (sync and as a routine), the
// shipped-files address, and the XOR text and file scrambling.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "../../server/CloudTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "game/persistence/Encryption.h"
#include "game/tools/FileMD5Calculator.h"
#include "game/tools/FileTransfer.h"

using TarrowmillGame::Tools::FileMD5Calculator;
using TarrowmillGame::Tools::FileTransfer;
using cloudtest::PumpUntil;
using cloudtest::RawServer;
namespace fs = std::filesystem;

namespace {

// The temporary stream closes at the end of the statement, so the bytes are on disk before the
// next line of a test reads them. Missing directories are not created, and a failed open goes
// unreported.
void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}
// The stream buffer iterators keep whitespace and zero bytes, which formatted reading would not. A
// missing file reads as an empty string, so use fs::exists or Names to check for absence.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
// Nothing but `expected` names in the directory: no part file left behind.
std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    // directory_iterator promises no order, so the names are sorted to make comparisons stable.
    std::sort(names.begin(), names.end());
    return names;
}

// GoogleTest builds a new fixture for each test, so each one has its own TempDir. The engine and
// the HTTP client are process-wide and are therefore reset in TearDown.
class FileTools : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Init(); }
    void TearDown() override {
        engine::Engine::Init();
        engine::net::SetHttpClient(nullptr);
    }
    cloudtest::TempDir dir;
};

TEST_F(FileTools, Md5OfFiles) {
    Write(dir.path / "empty", "");
    Write(dir.path / "abc", "abc");
    EXPECT_EQ(FileMD5Calculator::CalculateFileMD5(dir.File("empty")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(FileMD5Calculator::CalculateFileMD5(dir.File("abc")), "900150983cd24fb0d6963f7d28e17f72");
    engine::LogCapture log;
    // A missing file gives an empty optional, which keeps it distinct from an empty file with its
    // valid digest above.
    EXPECT_FALSE(FileMD5Calculator::CalculateFileMD5(dir.File("missing")).has_value());
    EXPECT_TRUE(log.Contains("文件不存在: " + dir.File("missing")));
}

TEST_F(FileTools, CopyCreatesTheDirectoryAndReplaces) {
    Write(dir.path / "src", "new bytes");
    fs::create_directories(dir.path / "old");
    Write(dir.path / "old" / "dst", "old");
    engine::LogCapture log;
    // Neither "deep" nor "deep/er" exists yet, so the copy has to create both levels.
    EXPECT_TRUE(FileTransfer::CopyFileSync(dir.File("src"), dir.File("deep/er/dst")));
    EXPECT_TRUE(FileTransfer::CopyFileSync(dir.File("src"), dir.File("old/dst")));
    EXPECT_EQ(Read(dir.path / "deep/er/dst"), "new bytes");
    EXPECT_EQ(Read(dir.path / "old/dst"), "new bytes");
    EXPECT_TRUE(log.Contains("✅ 文件成功复制到: " + dir.File("old/dst")));
    EXPECT_FALSE(FileTransfer::CopyFileSync(dir.File("nothing"), dir.File("old/dst")));
    EXPECT_TRUE(log.Contains("❌ 复制文件失败: "));
    // A copy whose source is missing must fail before the existing target is touched.
    EXPECT_EQ(Read(dir.path / "old/dst"), "new bytes");
    // A temporary file left beside the target would show up as a second name.
    EXPECT_EQ(Names(dir.path / "old"), std::vector<std::string>{"dst"});
}

TEST_F(FileTools, DownloadSyncSkipsOnlyNonEmptyFiles) {
    // The length is given because the text holds a zero byte: built from the bare literal, the
    // string would end after "bin".
    const std::string payload("bin\0ary\r\n\xff", 10);
    RawServer server(RawServer::Answer(payload));
    Write(dir.path / "full", "keep");
    Write(dir.path / "empty", "");
    engine::LogCapture log;
    EXPECT_TRUE(FileTransfer::DownloadFileSync(server.Url("/f"), dir.File("full")));
    EXPECT_EQ(Read(dir.path / "full"), "keep");
    EXPECT_TRUE(log.Contains("⏩ 文件已存在，跳过: " + dir.File("full")));
    // A file of size zero does not count as already downloaded, so it is fetched and replaced.
    EXPECT_TRUE(FileTransfer::DownloadFileSync(server.Url("/f"), dir.File("empty")));
    EXPECT_EQ(Read(dir.path / "empty"), payload);
    EXPECT_TRUE(FileTransfer::DownloadFileSync(server.Url("/f"), dir.File("sub/new")));
    EXPECT_EQ(Read(dir.path / "sub/new"), payload);
    EXPECT_TRUE(log.Contains("开始下载文件: " + server.Url("/f")));
    EXPECT_TRUE(log.Contains("=====DownloadFileSync下载完成"));
    EXPECT_TRUE(log.Contains("✅ 文件已复制到: " + dir.File("sub/new")));
}

TEST_F(FileTools, CutOrFailedDownloadLeavesNoFile) {
    // The answer announces 1000 bytes, sends 15 and closes. The status is still 200, so only the
    // missing length reveals the cut.
    RawServer cut([](int fd) {
        RawServer::ReadRequest(fd);
        RawServer::Send(fd, "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\nonly part of it");
        ::close(fd);
    });
    engine::LogCapture log;
    EXPECT_FALSE(FileTransfer::DownloadFileSync(cut.Url("/f"), dir.File("cut")));
    EXPECT_FALSE(FileTransfer::DownloadFileSync("http://127.0.0.1:" + std::to_string(cloudtest::DeadPort()) + "/f",
                                                dir.File("dead")));
    // The download must refuse a file: address even though it names something on this machine.
    EXPECT_FALSE(FileTransfer::DownloadFileSync("file:///etc/hostname", dir.File("local")));
    EXPECT_EQ(log.Count("❌ 下载文件失败: "), 3);
    // Neither the targets nor any partly written file may remain after the three failures.
    EXPECT_TRUE(Names(dir.path).empty());
}

// An empty component is enough: it only gives the download routines an owner to run on.
struct Runner : engine::Component {};

TEST_F(FileTools, DownloadAsyncResumesInALaterFrame) {
    const std::string payload = "async bytes";
    RawServer server(RawServer::Answer(payload));
    auto* runner = engine::GameObject::Create("runner")->AddComponent<Runner>();
    Write(dir.path / "empty", "");
    std::vector<std::pair<bool, std::string>> results;
    auto record = [&](bool ok, const std::string& text) { results.emplace_back(ok, text); };
    engine::LogCapture log;

    runner->StartCoroutine(FileTransfer::DownloadFileAsync(server.Url("/a"), dir.File("empty"), record));
    // Here the routine differs from DownloadFileSync, which fetches again when the file is empty.
    // The callback has already run when StartCoroutine returns.
    ASSERT_EQ(results.size(), 1u);  // any existing file is skipped, at once
    EXPECT_EQ(results[0], std::make_pair(true, dir.File("empty")));

    runner->StartCoroutine(FileTransfer::DownloadFileAsync(server.Url("/a"), dir.File("got/it"), record));
    // Still one result, because the routine waits for the network and can only report in a later
    // frame. PumpUntil below keeps things moving until it does.
    EXPECT_EQ(results.size(), 1u);
    ASSERT_TRUE(PumpUntil([&] { return results.size() == 2; }));
    EXPECT_EQ(results[1], std::make_pair(true, dir.File("got/it")));
    EXPECT_EQ(Read(dir.path / "got/it"), payload);
    EXPECT_TRUE(log.Contains("✅ 文件成功下载到: " + dir.File("got/it")));

    runner->StartCoroutine(FileTransfer::DownloadFileAsync(
        "http://127.0.0.1:" + std::to_string(cloudtest::DeadPort()) + "/a", dir.File("never"), record));
    ASSERT_TRUE(PumpUntil([&] { return results.size() == 3; }));
    // The callback's text depends on the flag: the target path on success, the error message on
    // failure.
    EXPECT_FALSE(results[2].first);
    EXPECT_EQ(results[2].second.rfind("❌ 下载文件失败: ", 0), 0u);
    EXPECT_FALSE(fs::exists(dir.path / "never"));
}

TEST_F(FileTools, StoppedDownloadRoutineCancelsItsRequest) {
    // With no handler the request gets no answer, so it stays open until something cancels it.
    RawServer silent(nullptr);
    auto* runner = engine::GameObject::Create("runner")->AddComponent<Runner>();
    bool called = false;
    runner->StartCoroutine(FileTransfer::DownloadFileAsync(silent.Url("/never"), dir.File("never"),
                                                           [&](bool, const std::string&) { called = true; }));
    // Waiting for the request to be in flight matters: destroying the runner earlier would not
    // test cancelling at all.
    ASSERT_TRUE(PumpUntil([] { return engine::net::DefaultHttpClient().InFlight() == 1; }));
    // Destroying the game object ends the routines of its components, and the request has to end
    // with them. The callback is not told, so its captured variables may be gone by then.
    engine::DestroyImmediate(&runner->gameObject());
    EXPECT_TRUE(PumpUntil([] { return engine::net::DefaultHttpClient().InFlight() == 0; }));
    EXPECT_FALSE(called);
    EXPECT_TRUE(Names(dir.path).empty());
}

TEST_F(FileTools, StreamingAddressStaysInsideTheShippedFiles) {
    FileTransfer::SetStreamingAssetsPath(dir.path.string());
    // Backslashes become forward slashes, so table paths written the Windows way still give a
    // valid address.
    EXPECT_EQ(FileTransfer::GetStreamingAssetsURL("tables\\a.txt"), "file://" + dir.File("tables/a.txt"));
    engine::LogCapture log;
    fs::create_directories(dir.path / "in");
    // "in/out/passwd" looks as if it stays inside, but the link leads to /etc. Comparing path text
    // alone would miss this, so links must be resolved first.
    fs::create_symlink("/etc", dir.path / "in" / "out");
    // "a/../../b" enters one directory and climbs two, ending beside the root. An absolute path
    // and an empty one are refused as well.
    for (const char* bad : {"../secret", "a/../../b", "/etc/passwd", "", "in/out/passwd"})
        EXPECT_EQ(FileTransfer::GetStreamingAssetsURL(bad), "") << bad;
    EXPECT_EQ(log.Count("path leaves the shipped files"), 5);
    FileTransfer::SetStreamingAssetsPath("");
}

TEST_F(FileTools, TextScramblingIsItsOwnInverse) {
    std::u16string text = u"Bug Summer 夏天的虫子";
    std::u16string one = Encryption::TextEncryption(text, u"K");
    // The cast is needed because XOR promotes both char16_t values to int.
    for (std::size_t i = 0; i < text.size(); ++i) EXPECT_EQ(one[i], static_cast<char16_t>(text[i] ^ u'K'));
    EXPECT_EQ(Encryption::TextDecryption(one, u"K"), text);
    // Over UTF-8 texts too, also when the scrambled text holds lone surrogates (0xD800 ^ key).
    for (std::string key : {"key", "夏", "\xed\xa0\x80" /* a lone surrogate */}) {
        std::string plain = "夏天 bugs 🐞 and \"quotes\"";
        std::string scrambled = Encryption::TextEncryption(plain, key);
        EXPECT_NE(scrambled, plain);
        EXPECT_EQ(Encryption::TextDecryption(scrambled, key), plain) << key;
    }
}

TEST_F(FileTools, FileScramblingPutsANameHeaderInFront) {
    const std::string bytes("save\0data\xff", 10);
    Write(dir.path / "save.dat", bytes);
    ASSERT_TRUE(Encryption::FileEncryption(dir.File("save.dat"), "k3y"));
    std::string onDisk = Read(dir.path / "save.dat");
    // The header is the file name followed by the key, scrambled with that key: "save.dat" and
    // "k3y" give 8 + 3 = 11 units. Each takes one byte on disk, so the file grows from 10 to 21
    // bytes.
    std::u16string header = Encryption::TextEncryption(std::u16string(u"save.datk3y"), std::u16string(u"k3y"));
    ASSERT_EQ(onDisk.size(), header.size() + bytes.size());
    // A header unit above 127 is stored as '?', which loses it. That does no harm to reading back,
    // which depends on the header's length and not its content.
    for (std::size_t i = 0; i < header.size(); ++i)
        EXPECT_EQ(onDisk[i], header[i] > 127 ? '?' : static_cast<char>(header[i]));
    auto back = Encryption::FileDecryption(dir.File("save.dat"), "k3y");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(std::string(back->begin(), back->end()), bytes);

    // A name of the same length gives the same bytes back; another length shifts them.
    fs::rename(dir.path / "save.dat", dir.path / "evas.dat");
    back = Encryption::FileDecryption(dir.File("evas.dat"), "k3y");
    EXPECT_EQ(std::string(back->begin(), back->end()), bytes);
    // "s.dat" gives a header of 5 + 3 = 8, so the data is taken from 3 bytes too early. Renaming a
    // scrambled file is therefore only harmless when the name keeps its length.
    fs::rename(dir.path / "evas.dat", dir.path / "s.dat");
    back = Encryption::FileDecryption(dir.File("s.dat"), "k3y");
    EXPECT_NE(std::string(back->begin(), back->end()), bytes);

    EXPECT_FALSE(Encryption::FileEncryption(dir.File("missing"), "k3y"));
    EXPECT_FALSE(Encryption::FileDecryption(dir.File("missing"), "k3y").has_value());
    // "tiny" and the key need a header of 7 bytes, and the file has 2.
    Write(dir.path / "tiny", "ab");
    EXPECT_FALSE(Encryption::FileDecryption(dir.File("tiny"), "k3y").has_value());  // shorter than its header
}

}  // namespace
