// Build step: writes the game's icon (game/art/GameIcon.h) at the sizes desktops ask for, as the
// hicolor theme lays them out.
//   make_icon OUT_DIR NAME   writes OUT_DIR/<N>x<N>/apps/NAME.png for N = 16 .. 512
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/render/PngWriter.h"
#include "game/art/GameIcon.h"

namespace {
constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_icon OUT_DIR NAME\n";
        return 2;
    }
    for (int size : kSizes) {
        const std::filesystem::path dir =
            std::filesystem::path(argv[1]) / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        const std::filesystem::path file = dir / (std::string(argv[2]) + ".png");
        if (ec || !engine::WritePng(GameIcon::PaintIcon(size), file.string())) {
            std::cerr << "make_icon: cannot write " << file.string() << '\n';
            return 1;
        }
    }
    return 0;
}
