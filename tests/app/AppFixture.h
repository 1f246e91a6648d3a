#pragma once
// Runs the whole program in-process (App::Main) with a fresh temporary directory for its data and
// script files; the output and error text of the last run are kept for the test to read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "engine/core/Log.h"
#include "engine/storage/DataDir.h"
#include "tests/engine/storage/TempDir.h"

namespace apptest {

class AppRun : public testing::Test {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    void TearDown() override {
        engine::DataDir::ResetToDefault();  // runs with --data-dir leave it set
    }

    int Main(std::vector<std::string> args) {
        out.str({});
        err.str({});
        return App::Main(args, out, err);
    }
    // A file in the test's directory with that text; its path.
    std::string WriteFile(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }

    engine::testutil::TempDir _tempDir;
    const std::filesystem::path dir = _tempDir.path();
    std::ostringstream out, err;
};

}  // namespace apptest
