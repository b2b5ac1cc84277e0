#pragma once

#include <string>
#include <vector>

namespace zv {

struct ClipSheetOptions {
    /// Clip names, prefixes that end in '*', or names of clip files.
    std::vector<std::string> Clips;
    std::vector<std::string> Shown;
    std::vector<float> Times;
    std::string Output = "sheet.png";
    int Frames = 8;
    int Columns = 0;
    int Size = 220;
    float Yaw = 35;
    float Pitch = 10;
    bool CloseUp = false;
};

/// Bakes the clips from their text and draws some moments of each.
void DrawClipSheet(const ClipSheetOptions& options);

}  // namespace zv
