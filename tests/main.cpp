// Test entry point: the log's echo to stderr is off so test output stays readable; tests that
// care about log lines capture them with engine::LogCapture. Set BUGSUMMER_TEST_LOG=1 to see them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const char* echo = std::getenv("BUGSUMMER_TEST_LOG");
    engine::Log::SetEcho(echo != nullptr && echo[0] == '1');
    return RUN_ALL_TESTS();
}
