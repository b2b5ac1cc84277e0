/*
 * Lays finished pictures side by side in a captioned grid. Read loads and decodes each entry, and
 * the first picture sets the size that the others must share. They are all decoded before the
 * sheet is made.
 */
#include "sheet/tile_sheet.h"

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
    // Splits at the first "=", so a caption may hold more of them: "a.png=x=y" is captioned "x=y".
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

void DrawTileSheet(const TileSheetOptions& options) {
    std::vector<Picture> pictures;
    for (const std::string& entry : options.Pictures) pictures.push_back(Read(entry));
    const glm::ivec2 size(pictures.front().Pixels.Width(), pictures.front().Pixels.Height());
    // It brings up the asset folder, where the captions' font lies.
    const Studio studio(size);
    Sheet sheet(size, options.Columns, static_cast<int>(pictures.size()));
    for (const Picture& picture : pictures) {
        // Sheet::Add copies a fixed number of pixels without looking at the picture's own size, so
        // a mismatch has to stop here.
        if (picture.Pixels.Width() != size.x || picture.Pixels.Height() != size.y)
            throw Error("\"{}\" is not {}x{}", picture.Caption, size.x, size.y);
        sheet.Add(picture.Pixels, picture.Caption);
    }
    sheet.Save(options.Output);
}

}  // namespace zv
