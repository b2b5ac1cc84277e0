#pragma once

namespace zv {

/// `zelvire-sheet tile PICTURE.png[=CAPTION]...`: lays pictures of one size, such as the driver's shots, side by side.
int RunTileSheet(int argc, char** argv);

}  // namespace zv
