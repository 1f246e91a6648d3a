// The game saving in a loop is killed with SIGKILL at random moments; after each kill the main
// save decrypts and parses and holds every save completed before the kill.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "../../engine/storage/TempDir.h"
#include "engine/storage/Storage.h"
#include "game/persistence/Encryption.h"
#include "game/persistence/MainSaveData.h"
#include "game/persistence/SaveJson.h"
#include "game/persistence/SaveManager.h"

namespace {

using Clock = std::chrono::steady_clock;

struct ChildRun {
    int readyMoney = -1;
    int lastCompleted = -1;
};

// Starts the child, kills it `delay` after it is ready, and gathers what it reported.
ChildRun RunAndKill(const std::filesystem::path& dir, std::chrono::milliseconds delay) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], 1);
        ::close(fds[0]);
        ::close(fds[1]);
        ::execl(BUGSUMMER_SAVE_KILL_CHILD, BUGSUMMER_SAVE_KILL_CHILD, dir.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    ChildRun run;
    std::string buffer;
    auto take = [&] {
        for (auto end = buffer.find('\n'); end != std::string::npos; end = buffer.find('\n')) {
            const std::string line = buffer.substr(0, end);
            buffer.erase(0, end + 1);
            if (line.rfind("ready ", 0) == 0) run.readyMoney = std::stoi(line.substr(6));
            if (line.rfind("saved ", 0) == 0) run.lastCompleted = std::stoi(line.substr(6));
        }
    };
    auto readSome = [&](int timeoutMs) {
        pollfd p{fds[0], POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) return false;
        char chunk[4096];
        const ssize_t n = ::read(fds[0], chunk, sizeof chunk);
        if (n <= 0) return false;
        buffer.append(chunk, static_cast<std::size_t>(n));
        take();
        return true;
    };
    // Generous: a child under the sanitizers on two busy cores takes seconds to load its save.
    const auto giveUp = Clock::now() + std::chrono::seconds(120);
    while (run.readyMoney < 0 && Clock::now() < giveUp) readSome(50);
    const auto killAt = Clock::now() + delay;
    while (Clock::now() < killAt) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(killAt - Clock::now()).count();
        readSome(static_cast<int>(std::max<long long>(left, 0)));
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    while (readSome(0)) {
    }  // what it wrote before it died
    ::close(fds[0]);
    return run;
}

TEST(SaveKillTest, TheMainSaveHoldsEveryCompletedSaveAfterEachKill) {
    engine::testutil::TempDir dir;
    std::mt19937 random(20250610);
    std::uniform_int_distribution<int> delayMs(0, 40);
    const engine::Storage storage(dir.path());
    // A fixed number of kills, however long each takes on the machine (ctest's time-out bounds it).
    int kills = 0;
    int completed = -1;
    for (; kills < 30; ++kills) {
        const ChildRun run = RunAndKill(dir.path(), std::chrono::milliseconds(delayMs(random)));
        ASSERT_GE(run.readyMoney, 0) << "the child did not start (kill " << kills << ")";
        // The start found every save completed before the previous kill.
        EXPECT_GE(run.readyMoney, completed) << "kill " << kills;
        completed = std::max(completed, run.lastCompleted);

        const auto text = storage.ReadAll(SaveManager::MAIN_SAVE_FILE);
        ASSERT_TRUE(text.has_value()) << "kill " << kills;
        MainSaveData record;
        std::string error;
        ASSERT_EQ(SaveJson::ReadSaveText(Encryption::AESDecryption(*text, "summerbug25"), record, error,
                                         {.requireSections = true}),
                  SaveJson::ReadTextResult::Read)
            << "kill " << kills << ": " << error;
        EXPECT_GE(record.PlayerSaveData.Money, completed) << "kill " << kills;
        EXPECT_EQ(record.CollectionManagerSaveData.Bugs.size(), 2000u);
    }
    // The next start leaves no temporary file of a killed write behind.
    RunAndKill(dir.path(), std::chrono::milliseconds(0));
    int temporaries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (entry.path().filename().string().find(".tmp-") != std::string::npos) ++temporaries;
    EXPECT_LE(temporaries, 1);  // at most the one the last kill left
}

}  // namespace
