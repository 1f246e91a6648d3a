// Build step: paints the game's art atlas and writes it as the packed asset the game loads, so the
// first frame of the loading screen does not paint it.
//   pack_art OUT_FILE
#include <cstdio>
#include <fstream>
#include <iostream>

#include "game/art/GameArt.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: pack_art OUT_FILE\n";
        return 2;
    }
    const std::string packed = GameArt::PackedFile();
    const std::string tmp = std::string(argv[1]) + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(packed.data(), static_cast<std::streamsize>(packed.size()));
        if (!out) {
            std::cerr << "pack_art: cannot write " << tmp << '\n';
            return 1;
        }
    }
    if (std::rename(tmp.c_str(), argv[1]) != 0) {
        std::cerr << "pack_art: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
