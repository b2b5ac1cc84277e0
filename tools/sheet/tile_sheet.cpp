#include "sheet/tile_sheet.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <sstream>

#include "sheet/studio.h"

namespace zv {
namespace {

struct Picture {
    Image Pixels;
    std::string Caption;
};

/// "FILE.png=Caption", or the file's stem as the caption.
Picture Read(const std::string& entry) {
    const size_t split = entry.find('=');
    const std::filesystem::path path = entry.substr(0, split);
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    std::string error;
    std::optional<Image> image = Image::Decode(bytes.str(), &error);
    if (!image) throw Error("{} cannot be read: {}", path.string(), error);
    return {std::move(*image), split == std::string::npos ? path.stem().string() : entry.substr(split + 1)};
}

}  // namespace

int RunTileSheet(int argc, char** argv) {
    CLI::App app("Lays pictures of one size side by side, each with its caption.");
    std::vector<std::string> entries;
    std::string output = "tiles.png";
    int columns = 8;
    app.add_option("pictures", entries, "FILE.png or FILE.png=Caption")->required();
    app.add_option("-o,--output", output, "The PNG file to write");
    app.add_option("--columns", columns, "Pictures in a row")->check(CLI::Range(1, 100));
    CLI11_PARSE(app, argc, argv);
    try {
        std::vector<Picture> pictures;
        for (const std::string& entry : entries) pictures.push_back(Read(entry));
        const glm::ivec2 size(pictures.front().Pixels.Width(), pictures.front().Pixels.Height());
        // It brings up the asset folder, where the captions' font lies.
        const Studio studio(size);
        Sheet sheet(size, columns, static_cast<int>(pictures.size()));
        for (const Picture& picture : pictures) {
            if (picture.Pixels.Width() != size.x || picture.Pixels.Height() != size.y)
                throw Error("\"{}\" is not {}x{}", picture.Caption, size.x, size.y);
            sheet.Add(picture.Pixels, picture.Caption);
        }
        sheet.Save(output);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}

}  // namespace zv
