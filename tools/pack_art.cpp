// Build step: paints the game's art atlases and writes them as the packed assets the game loads,
// so neither the first frame of the loading screen nor the first visit of the map, a capture or a
// fight paints them.
//   pack_art OUT_DIR   writes atlas.bin, map.bin, capture.bin and fight.bin into OUT_DIR
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "game/art/CaptureArt.h"
#include "game/art/GameArt.h"
#include "game/fight/FightArt.h"
#include "game/map/MapArt.h"

namespace {

// Written beside, then moved in place: a build cut short never leaves half a file.
bool Write(const std::filesystem::path& path, const std::string& packed) {
    const std::string tmp = path.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(packed.data(), static_cast<std::streamsize>(packed.size()));
        if (!out) {
            std::cerr << "pack_art: cannot write " << tmp << '\n';
            return false;
        }
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::cerr << "pack_art: cannot write " << path.string() << '\n';
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: pack_art OUT_DIR\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    const std::pair<const char*, std::function<std::string()>> atlases[] = {
        {"atlas.bin", GameArt::PackedFile},
        {"map.bin", MapArt::PackedFile},
        {"capture.bin", CaptureArt::PackedFile},
        {"fight.bin", FightArt::PackedFile}};
    for (const auto& [name, pack] : atlases) {
        // A picture that does not fit its atlas is left out with an error line: that fails the
        // build here rather than leaving a hole in the game.
        engine::LogCapture log;
        const std::string packed = pack();
        bool failed = false;
        for (const engine::LogLine& line : log.Lines())
            if (line.level == engine::LogLevel::Error) {
                std::cerr << "pack_art: " << name << ": " << line.text << '\n';
                failed = true;
            }
        if (failed || !Write(dir / name, packed)) return 1;
    }
    return 0;
}
