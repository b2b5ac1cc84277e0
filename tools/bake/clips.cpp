// Bakes a folder of *.clips files into the one file that the game loads.

#include <fmt/core.h>

#include <fstream>

#include "clips/baker.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: zelvire-bake-clips FOLDER OUTPUT\n");
        return 2;
    }
    try {
        zv::clips::Source source;
        source.AddFolder(argv[1]);
        const std::string bytes = zv::EncodeClips(zv::clips::BakeAll(source));
        std::ofstream output(argv[2], std::ios::binary);
        if (!(output << bytes << std::flush)) throw std::runtime_error(fmt::format("{}: cannot be written", argv[2]));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
