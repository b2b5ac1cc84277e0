#pragma once

#include <string>
#include <vector>

namespace zv {

struct TileSheetOptions {
    /// FILE.png or FILE.png=Caption.
    std::vector<std::string> Pictures;
    std::string Output = "tiles.png";
    int Columns = 8;
};

/// `zelvire-sheet tile PICTURE.png[=CAPTION]...`: lays pictures of one size, such as the driver's shots, side by side.
void DrawTileSheet(const TileSheetOptions& options);

}  // namespace zv
